/*
 * Adapts the clock and the date-format frames to the beam's program interface. Calls from the
 * beam, such as Recompute, pass the date key or the seconds setting inward to the held frame;
 * signals from the frame come back through small handlers that notify the owner or rebuild the
 * result text. Slots that are hidden, or busy with their own recompute, hold back reports that
 * would otherwise reach the owner needlessly. InstallClockAndFormatPrograms creates the slots and
 * lets the IT ones share one set of inputs.
 */
#include "controls/tool_panel/program_slots.hpp"

#include <QCheckBox>
#include <algorithm>

#include "controls/date_edit.hpp"

namespace kal {
namespace {

constexpr int kClockCycle = 0;
constexpr int kNumericCycle = 6;
constexpr int kAlphanumericCycle = 7;
constexpr int kFirstITCycle = 8;

// Sets a tag for one notification and puts the program's tag back.
void NotifyWithTag(TBeamProgram* program, const char* tag, QObject* sender, bool guarded) {
  TBeam* beam = program->Beam();
  beam->SetActionTag(tag);
  beam->Notify(sender, guarded);
  // Goes back to the program's own tag, not to whatever was set before, so the event tag holds
  // only for the length of the Notify call.
  beam->SetActionTag(program->Info().programTag);
}

}  // namespace

// --- the clock ---------------------------------------------------------------------------

TClockProgram::TClockProgram(TBeam* beam)
    : TBeamProgram(beam, kClockCycle), clock_(new ClockProgram(this)) {
  clock_->move(0, 0);
  // The panel's own CBSek stands in for the clock's box.
  clock_->SecondsBox()->hide();
  connect(clock_, &ClockProgram::chClock, this, &TClockProgram::LegalTimeChanged);
  connect(clock_, &ClockProgram::Change, this, &TClockProgram::FieldChanged);
}

void TClockProgram::Opened() {
  clock_->TimeField(3)->SetShow12h(true);
  QCheckBox* seconds = Beam()->CBSek();
  // Its caption needs a little more than 126 pixels in this font.
  seconds->resize(std::max(126, seconds->sizeHint().width()), seconds->height());
  seconds->show();
  seconds->raise();
}

void TClockProgram::Recompute() {
  // The day goes in before the recompute, which would otherwise still work on the previous date.
  clock_->SetDateKey(Beam()->DateKey());
  clock_->RecomputeClockForLegalTime();
}

void TClockProgram::Stepped() {
  Recompute();
  Beam()->Reported([this] { Beam()->BuildResultText(); });
}

void TClockProgram::SecondsHiddenChanged(bool hidden) {
  clock_->SecondsBox()->setChecked(hidden);
  // isHidden() asks about this frame alone, not its parents. A clock that is not on display takes
  // over the setting but reports nothing.
  if (!isHidden()) Beam()->Reported([this] { Beam()->BuildResultText(); });
}

QString TClockProgram::ResultBlock() const {
  return clock_->ResultText();
}

void TClockProgram::LegalTimeChanged() {
  // Announces the legal time without a sender and without rebuilding the result text, unlike
  // FieldChanged, which names the beam as sender and rebuilds.
  if (!isHidden()) NotifyWithTag(this, "chClock", nullptr, true);
}

void TClockProgram::FieldChanged() {
  Beam()->Reported([this] {
    // The tag is "Change" only inside this call; BuildResultText already runs under the program's
    // own tag again.
    NotifyWithTag(this, "Change", Beam(), false);
    Beam()->BuildResultText();
  });
}

// --- the date formats --------------------------------------------------------------------

TDateFormatProgram::TDateFormatProgram(TBeam* beam, int cycle, ITInputs* inputs)
    : TBeamProgram(beam, cycle) {
  if (cycle == kNumericCycle) {
    panel_ = new NumericFormatsProgram(this);
  } else if (cycle == kAlphanumericCycle) {
    panel_ = new AlphanumericFormatsProgram(this);
  } else {
    // Cycle 8 becomes program 8 - 8 + 9 = 9, and cycle 10 becomes program 11.
    auto* it = new ITFormatsProgram(cycle - kFirstITCycle + 9, inputs, this);
    panel_ = it;
    connect(it, &FormatProgram::ResultChanged, this, &TDateFormatProgram::InputsChanged);
  }
  panel_->move(0, 0);
}

ITInputs* TDateFormatProgram::Inputs() const {
  const auto* it = qobject_cast<const ITFormatsProgram*>(panel_);
  // Null for the numeric and alphanumeric panels, which have no inputs; Recompute relies on this
  // in its last branch.
  return it ? it->Inputs() : nullptr;
}

void TDateFormatProgram::Recompute() {
  // Loading the date can signal changed results before it returns; the flag makes InputsChanged
  // ignore them.
  recomputing_ = true;
  const QString key = Beam()->DateKey();
  if (auto* numeric = qobject_cast<NumericFormatsProgram*>(panel_)) {
    numeric->FillNumericFormats(key);
  } else if (auto* alpha = qobject_cast<AlphanumericFormatsProgram*>(panel_)) {
    alpha->FillAlphanumericFormats(key);
  } else if (ITInputs* inputs = Inputs()) {
    inputs->LoadITDate(key);
  }
  recomputing_ = false;
}

QString TDateFormatProgram::ResultBlock() const {
  return panel_->ResultText();
}

// An edit of the IT inputs hands the new blocks to the owner; a recompute leaves that to
// the panel.
void TDateFormatProgram::InputsChanged() {
  if (recomputing_ || isHidden()) return;
  Beam()->Reported([this] { Beam()->BuildResultText(); });
}

void InstallClockAndFormatPrograms(TBeam* beam) {
  beam->InstallProgram(new TClockProgram(beam));
  beam->InstallProgram(new TDateFormatProgram(beam, kNumericCycle));
  beam->InstallProgram(new TDateFormatProgram(beam, kAlphanumericCycle));
  // Must be created before the other two IT slots: it is given no inputs and makes them itself,
  // and the loop for cycles 9 and 10 hands the same object on. One edit therefore serves all three
  // panels.
  auto* first = new TDateFormatProgram(beam, kFirstITCycle);
  beam->InstallProgram(first);
  for (int cycle = kFirstITCycle + 1; cycle <= kFirstITCycle + 2; ++cycle) {
    beam->InstallProgram(new TDateFormatProgram(beam, cycle, first->Inputs()));
  }
}

}  // namespace kal
