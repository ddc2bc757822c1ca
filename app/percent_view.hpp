#pragma once

// TPercentView: the percent view of the calculator window (Panel2). Three rows split an
// amount by a percentage into the percentage amount and the rest; the view gathers its
// inputs, hands them to the core's percent run and shows the six fields. What concerns the
// whole window (which view is in front, the report panel) it leaves to the window and asks
// for by its signals.

#include <QFrame>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "app/calculator_form.hpp"
#include "core/texts/percent_run.hpp"

class QComboBox;
class QPushButton;

namespace kal {

class TWyVersion;

class TPercentView : public QFrame {
  Q_OBJECT

 public:
  explicit TPercentView(QWidget* parent);
  ~TPercentView() override;

  // Lists, hints and presets as the window is first shown; after the window emptied its
  // fields.
  void Prepare(const QString& versionCaption);
  PercentInput InputOfControls(bool finalResult) const;
  // A percent run of the shown inputs; `finalResult` when "Endergebnis" started it.
  void Run(bool finalResult);
  // The report of both roundings; the fields then show the second one.
  std::vector<std::string> Report();

 signals:
  // An input changed, or "Zwischenergebnis" (false) or "Endergebnis" (true) was pressed.
  void RunRequested(bool finalResult);
  void ReportRequested();    // "Text"
  void InterestRequested();  // "Zinsen"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void SetAccessibleNames();
  void Wire();
  void ShowFields(const PercentRun& run);
  void TakeAsAmount(QLineEdit* field);
  // An empty percentage counts as 0 and shows so.
  void ZeroEmptyPercentage();

  ClickEdit *Edt_Perc1, *Edt_Cap1, *Edt_Perc2, *Edt_Cap2, *Edt_Perc3, *Edt_Cap3;
  QComboBox *CB_RoundP, *CB_RoundDeciPerP, *CB_RoundDeciIntP, *CB_RoundDeciExtP, *CB_RoundModusP;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
  TWyVersion* Lbl_Version_Proz;
  std::vector<std::pair<QLineEdit*, std::string PercentFields::*>> fieldControls_;
};

}  // namespace kal
