#pragma once

// The date-difference program: two toggles that say whether the first and the last day of
// the period count, and the memo MemoBeam into which the owner writes the period between
// its two dates whenever a toggle flips.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls/tool_panel/tool_panel.hpp"

class QCheckBox;

namespace kal {

class StepPanel;
class TDateEdt;

class TDateDiffProgram : public TBeamProgram {
  Q_OBJECT

 public:
  explicit TDateDiffProgram(TBeam* beam);

  StepRow StepRowOnOpen() const override { return StepRow::Hide; }
  void Opened() override;
  void Hidden() override;
  void SecondsHiddenChanged(bool hidden) override;
  QString ResultBlock() const override;

  QLineEdit* EdtBegin() const { return begin_; }
  QLineEdit* EdtEnd() const { return end_; }
  StepPanel* BtnBegin() const { return beginBtn_; }
  StepPanel* BtnEnd() const { return endBtn_; }
  QPlainTextEdit* Memo() const { return memo_; }
  // Whether the first and the last day count ("inklusiv").
  bool FirstCounts() const;
  bool LastCounts() const;

 private:
  void Flip(QLineEdit* edit);
  void ApplyCBHour();

  QLineEdit* begin_;
  QLineEdit* end_;
  StepPanel* beginBtn_;
  StepPanel* endBtn_;
  QPlainTextEdit* memo_;
  TDateEdt* timeEdt_;
  TDateEdt* timeEdtE_;
  QCheckBox* cbHour_;
  QFrame* calc_;
};

}  // namespace kal
