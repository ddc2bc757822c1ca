#pragma once

// TWyZins: the window of the interest and percent calculator. The interest view (Panel1) and
// the percent view (Panel2, a TPercentView) share the window; the report panel (Panel3) lies
// over both. The window only gathers what its controls hold, hands it to the core's interest
// run and shows what comes back (interest_binding says which control shows which field); it
// decides nothing but which panel is in front.

#include <QFrame>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "app/calculator_form.hpp"
#include "core/texts/interest_run.hpp"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kal {

class TKalender;
class TPercentView;
class TWyVersion;

class TWyZins : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString ViewState READ ViewState)

 public:
  // kWhenReached: a window that may never be shown makes its form when it is first shown or
  // its calendar is asked for; until then findChild finds none of its controls.
  enum class FormMaking { kNow, kWhenReached };

  explicit TWyZins(QWidget* parent = nullptr, FormMaking making = FormMaking::kNow);
  ~TWyZins() override;

  bool FormMade() const { return formMade_; }
  void setVisible(bool visible) override;

  // "Z" interest view, "%" percent view, "%T" percent report shown.
  QString ViewState() const { return state_; }
  // The date the next calendar pick goes into.
  EditedDate Edited() const { return edited_; }
  TKalender* Calendar();

  // The calculation run of the interest view (the "berechnen" button).
  void RentClick();
  // The percent run; `finalResult` when "Endergebnis" started it.
  void PercentClick(bool finalResult);

 signals:
  // A calculation run has been shown.
  void Calculated();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab goes through the inputs as they are read, row by row.
  bool focusNextPrevChild(bool next) override;

 private:
  void MakeForm();
  void BuildInterestView();
  void BuildReportPanel();
  void Prepare();
  void FillLists();
  void SetHints();
  void SetAccessibleNames();
  void Wire();
  // Tab within a shown report; false when no report is shown.
  bool FocusInReport(bool next);

  InterestInput InputOfControls() const;
  void ShowRun(const InterestRun& run);
  void ShowResultFields(const InterestRun& run);
  void ShowRunHints(const InterestRun& run);
  void NameStopAtField(const InterestRun& run);
  void ShowEuroColumn(bool shown);
  void ShowLeapRow(bool shown);

  QLineEdit* DateField(EditedDate which) const;
  // `focus`: the calendar's piece that takes the keyboard (a date field reached by Tab).
  void PickDate(EditedDate which, QWidget* focus = nullptr);
  void DatePicked();
  void ApplyPayRegion();
  void FollowEditedDate();

  void ShowReport();
  void ShowPeriodText();
  void CopyShownText();
  void ShowPercentView();
  void ShowInterestView();
  void ShowPercentReport();

  QString state_ = "Z";
  EditedDate edited_ = EditedDate::kStart;
  bool formMade_ = false;
  bool prepared_ = false;
  bool running_ = false;
  bool periodClickAttached_ = true;
  std::string shownEnd_;  // the end date the last run showed
  std::vector<std::string> memo1Lines_, memo2Lines_;
  // The controls that show the runs' fields and hints (see interest_binding).
  std::vector<std::pair<QLineEdit*, std::string InterestFields::*>> fieldControls_;
  std::vector<std::pair<QWidget*, std::string InterestHints::*>> hintControls_;

  QFrame* Panel1;
  TPercentView* Panel2;
  QFrame* Panel3;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;

  ClickEdit *Edt_Capital, *Edt_Capital_EUR, *Edt_rent;
  ClickEdit *Edt_Beginn, *Edt_Ende, *Edt_PayDate, *Edt_Valuta;
  ClickEdit *Edt_YearT, *Edt_NormalYearT, *Edt_LeapYearT;
  ClickEdit *Edt_Year, *Edt_NormalYear, *Edt_LeapYear;
  ClickEdit *Edt_YearSum, *Edt_NormalYearSum, *Edt_LeapYearSum;
  ClickEdit *Edt_RentSum, *Edt_Sum, *Edt_RentSum_EUR, *Edt_Sum_EUR;
  ClickEdit* Edt_CalDiffText;
  QComboBox *CB_Value, *CB_Rent, *CB_Begin, *CB_End, *CB_RoundModus, *CB_RoundDeciInt,
      *CB_RoundDeciExt, *CB_Round, *CB_ValutaModus, *CB_PayLand;
  QLabel *Label14, *Label15, *Label16, *Label22, *Label23, *Label24, *Label25, *Label26, *Label31;
  std::vector<QLabel*> currencyLabels_;  // Label17 to Label21
  QPushButton *Button1, *Btn_Text, *Btn_Clip, *Btn_info, *Btn_Percent;
  QLabel* Lbl_copy;
  TWyVersion* Lbl_Version;
  TKalender* Kalender1;
};

}  // namespace kal
