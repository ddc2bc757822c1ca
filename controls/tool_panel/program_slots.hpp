#pragma once

// The clock and the five date-format programs in the tool panel's cycle slots 0 and 6 to
// 10. Each slot holds the program's own frame and connects it to the panel: the owner's
// day, the step row, the seconds box CBSek and the notifications "chClock" and "Change".

#include "controls/tool_panel/clock.hpp"
#include "controls/tool_panel/date_formats.hpp"
#include "controls/tool_panel/tool_panel.hpp"

namespace kal {

class TClockProgram : public TBeamProgram {
  Q_OBJECT

 public:
  explicit TClockProgram(TBeam* beam);

  ClockProgram* Clock() const { return clock_; }
  // The time the owner sets as its own on "chClock".
  QString LegalTimeOfDay() const { return clock_->LegalTimeOfDay(); }

  StepRow StepRowOnOpen() const override { return StepRow::Show; }
  void Opened() override;
  void Recompute() override;
  void Stepped() override;
  void SecondsHiddenChanged(bool hidden) override;
  QString ResultBlock() const override;

 private:
  void LegalTimeChanged();
  void FieldChanged();

  ClockProgram* clock_;
};

class TDateFormatProgram : public TBeamProgram {
  Q_OBJECT

 public:
  // Cycle 6 (numeric), 7 (alphanumeric) or 8 to 10 (IT-1 to IT-3, all on `inputs`; the
  // first IT slot makes them when none are given).
  TDateFormatProgram(TBeam* beam, int cycle, ITInputs* inputs = nullptr);

  FormatProgram* Panel() const { return panel_; }
  ITInputs* Inputs() const;

  StepRow StepRowOnOpen() const override { return StepRow::Show; }
  void Recompute() override;
  QString ResultBlock() const override;

 private:
  void InputsChanged();

  FormatProgram* panel_;
  bool recomputing_ = false;
};

// Puts the clock and the five date-format programs into their slots.
void InstallClockAndFormatPrograms(TBeam* beam);

}  // namespace kal
