#pragma once

// The five date-format programs of the tool panel: the numeric (P7) and alphanumeric (P8)
// date patterns of the owner's day, and the three IT panels (P9, P10, P11), which show a
// date, time and zone offset of the user's choice in the notations of the IT world and
// share one set of inputs. Every value is a read-only field that a double click or the
// right mouse button copies. The values, hints, links and copied blocks come from
// format_panels in the core.

#include <QFrame>
#include <QPointer>
#include <QString>
#include <vector>

#include "controls/tool_panel/tool_panel.hpp"
#include "core/texts/format_panels.hpp"

class QLabel;
class QLineEdit;

namespace kal {

class TDateEdt;

// The common part of the five programs: the copy fields and the country-list label.
class FormatProgram : public TBeamProgram {
  Q_OBJECT

 public:
  StepRow StepRowOnOpen() const override { return StepRow::Show; }
  QString ResultBlock() const override { return resultText_; }
  QString ResultText() const { return resultText_; }
  // The field or label of the program named by its prefix and number ("Edt_P7_" 7).
  QLineEdit* Field(int number) const;
  QLabel* Caption(int number) const;

 protected:
  FormatProgram(TBeam* beam, int cycle);
  bool eventFilter(QObject* watched, QEvent* event) override;
  QLineEdit* MakeField(const QString& name, int left, int top, int width);
  QLabel* MakeLabel(const QString& name, int left, int top);
  QLabel* MakeCountryLabel(const QString& name, int width);
  void ShowFields(const std::vector<FormatField>& fields);
  void SetResult(const std::string& text) { resultText_ = QString::fromStdString(text); }
  void ShowPanel(const DatePanel& panel);

  std::vector<QLineEdit*> fields_;  // [n - 1] is field n
  std::vector<QLabel*> labels_;     // [n - 1] is label n
  std::vector<QString> links_;      // what a click on label n opens ("" nothing)

 private:
  QString resultText_;
};

// The numeric (P7) and the alphanumeric (P8) patterns of the date of the date key.
class NumericFormatsProgram : public FormatProgram {
  Q_OBJECT

 public:
  explicit NumericFormatsProgram(TBeam* beam);
  void Recompute() override;
};

class AlphanumericFormatsProgram : public FormatProgram {
  Q_OBJECT

 public:
  explicit AlphanumericFormatsProgram(TBeam* beam);
  void Recompute() override;
};

// The inputs of the three IT panels: date, time, the sign and amount of the zone offset,
// and the two offsets a double click takes over. They sit on the IT panel on display.
class ITInputs : public QFrame {
  Q_OBJECT

 public:
  explicit ITInputs(QWidget* parent = nullptr);

  // The owner's date and region (the date key); fires the date's change and so
  // RefreshLegalOffset.
  void LoadITDate(const QString& dateKey);
  // The legal offset of the date in its region and the offset now, then a recompute.
  void RefreshLegalOffset();
  void RecomputeITPanels();

  QString ZoneOffset() const;
  const ITPanels& Panels() const { return panels_; }

  TDateEdt* DateEdit() const { return date_; }
  TDateEdt* TimeEdit() const { return time_; }
  TDateEdt* DiffEdit() const { return diff_; }
  QLineEdit* SignEdit() const { return sign_; }
  QFrame* SignToggle() const { return toggle_; }
  QLabel* LegalOffsetLabel() const { return legalOffset_; }
  QLabel* SystemOffsetLabel() const { return systemOffset_; }

 signals:
  void Recomputed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ToggleSign();
  void TakeOffset(const QString& offset);
  void SetOffset(const QString& offset);
  void UpdateMask();

  TDateEdt* date_ = nullptr;
  TDateEdt* time_ = nullptr;
  TDateEdt* diff_ = nullptr;
  QLineEdit* sign_ = nullptr;
  QFrame* toggle_ = nullptr;
  QLabel* legalOffset_ = nullptr;
  QLabel* systemOffset_ = nullptr;
  QString region_ = "D-NI";
  ITPanels panels_;
  bool loading_ = false;
};

// One IT panel (cycle 8, 9 or 10: program 9, 10 or 11): its twelve rows under the shared
// inputs.
class ITFormatsProgram : public FormatProgram {
  Q_OBJECT

 public:
  // Without inputs the panel makes its own; the other IT panels are given them.
  ITFormatsProgram(TBeam* beam, int cycle, ITInputs* inputs = nullptr);
  int Program() const { return program_; }
  ITInputs* Inputs() const { return inputs_; }

  // The owner's day and region into the inputs, which recompute every IT panel.
  void Recompute() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowRows();

  int program_;
  QPointer<ITInputs> inputs_;
  bool recomputing_ = false;
};

}  // namespace kal
