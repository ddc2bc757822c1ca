#pragma once

// The clock program of the tool panel: one moment of the owner's day in seven time scales,
// the legal row in red, every zone field editable. Everything it shows comes from ClockOf;
// the widget lays it out, takes the edits and tells the owner ("chClock" after every
// recompute, "Change" after an edit). The panel's CBSek hides the seconds.

#include <QString>
#include <array>

#include "controls/tool_panel/tool_panel.hpp"
#include "core/texts/clock_rows.hpp"

class QLabel;

namespace kal {

class TDateEdt;

class ClockProgram : public TBeamProgram {
  Q_OBJECT

 public:
  explicit ClockProgram(TBeam* beam);

  StepRow StepRowOnOpen() const override { return StepRow::Show; }
  void Opened() override;
  void Recompute() override;
  void Stepped() override;
  void SecondsHiddenChanged(bool hidden) override;
  QString ResultBlock() const override { return ResultText(); }

  // The owner's day as the clock last took it from the panel: the date string followed by
  // the region code.
  QString DateKey() const { return date_ + region_; }

  // The legal time of day the next recompute starts from (HH:MM:SS); the owner sets it as
  // its own time of day on "chClock".
  QString LegalTimeOfDay() const { return legalTime_; }
  void SetLegalTimeOfDay(const QString& time) { legalTime_ = time; }

  // Recompute for the stored legal time of day, or for the system time of day. A date that
  // is no day leaves the clock as it was.
  void RecomputeClockForLegalTime();
  void TakeSystemTime();
  // Fills every row from the stored UTC time.
  void RecomputeClock();

  bool SecondsHidden() const { return secondsHidden_; }
  QString ResultText() const { return QString::fromStdString(view_.resultText); }
  const ClockView& View() const { return view_; }

  TDateEdt* TimeField(int field) const { return fields_.at(field); }
  QLabel* Label(int number) const { return labels_.at(number); }
  QLabel* ShowLabel() const { return showLabel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Compute(const std::string& time, ClockTimeKind kind);
  void FieldEdited(int field);
  void ShowView();
  void PlaceLabels();
  // Tells the owner under `tag`, then puts the program's tag back.
  void NotifyWithTag(const char* tag, QObject* sender, bool guarded);

  QString date_;
  QString region_ = "D-NI";
  QString legalTime_;
  std::string utcTime_;
  ClockView view_;
  bool secondsHidden_ = true;
  bool writing_ = false;
  int editing_ = -1;  // the field whose edit is being computed
  std::array<TDateEdt*, kClockFields> fields_{};
  std::array<QLabel*, kClockLabels + 1> labels_{};  // [0] unused
  QLabel* showLabel_ = nullptr;
};

}  // namespace kal
