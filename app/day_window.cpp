#include "app/day_window.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>

#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/month_sheet.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/date_difference.hpp"
#include "controls/tool_panel/program_slots.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/texts/period_text.hpp"
#include "core/texts/tool_programs.hpp"
#include "platform/desktop.hpp"

namespace kal {
namespace {

constexpr int kMargin = 10;
constexpr int kFieldHeight = 21;
// The opened holiday list grows the control to 100 pixels; it lies over the panel.
constexpr int kListHeight = 100;

std::string WithLineEnds(QString text) {
  return text.replace("\n\r", "\r\n").toStdString();
}

}  // namespace

DayWindow::DayWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Kalender");
  edit_ = new TDateEdt(this);  // first, so that it has the first place in the focus chain
  edit_->move(kMargin, kMargin);
  edit_->SetShowHint(true);
  beam_ = new TBeam(this);
  beam_->setObjectName("TBeam");
  beam_->move(kMargin, kMargin + kFieldHeight + 2);
  beam_->stackUnder(edit_);  // the opened holiday list lies over the panel
  description_ = new QLabel(this);
  description_->setObjectName("Description");
  description_->setTextFormat(Qt::PlainText);
  description_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  sheet_ = new TMoCal(this);
  sheet_->stackUnder(edit_);
  connect(edit_, &TDateEdt::OnChange, this, &DayWindow::DayChanged);
  connect(sheet_, &TMoCal::OnClick, this, &DayWindow::TakePickedDay);
  connect(beam_, &TBeam::OnClick, this, &DayWindow::BeamNotified);
  resize(1, 1);  // grows to what the description needs
  DayChanged();
}

// The date-change path of the owner: the panel gets the day and region and refreshes.
void DayWindow::DayChanged() {
  const QString date = QString::fromStdString(JDToDateText(edit_->K_JD().toStdString()));
  const bool gregorian = edit_->Calendar() == "G";
  beam_->SetDateKey(date + edit_->Land());
  beam_->SetRegion(edit_->Land());
  if (beam_->Gregorian() != gregorian) {
    beam_->SetGregorian(gregorian);
    beam_->Button("Progr")->setVisible(gregorian);
    if (!gregorian) beam_->ShowCalendarState();
  }
  beam_->RefreshProgram();
  ShowDescription();
  ShowSheet();
}

void DayWindow::ShowSheet() {
  sheet_->ShowMonth(edit_->K_JD().toInt(), edit_->Calendar() == "G", edit_->Land());
}

// A day picked on the sheet goes into the date edit, as the composite panel will do.
void DayWindow::TakePickedDay() {
  edit_->SetJDText(QString::number(sheet_->PickedJD()));
}

void DayWindow::BeamNotified(QObject* sender) {
  const QString tag = beam_->ActionTag();
  const bool fromCopy = sender && sender->objectName() == "Copy";
  const int jd = edit_->K_JD().toInt();
  if (tag.startsWith("back") || tag.startsWith("forw")) {
    const int moved = SteppedJD(jd, tag.toStdString(), beam_->StepCount());
    edit_->SetJDText(QString::number(moved).rightJustified(7, '0'));
  } else if (tag == "CK") {
    if (fromCopy && TBeam::CopyRequested()) {
      CopyToClipboard(WithLineEnds(edit_->K_DateText()));
      TBeam::SetCopyRequested(false);
    }
  } else if (tag == "chClock") {
    // The clock's legal time of day becomes the window's time of day.
    if (auto* clock = qobject_cast<TClockProgram*>(beam_->Program(0))) {
      edit_->SetTimeText(clock->LegalTimeOfDay());
    }
  } else if (tag == "Change") {
    DayChanged();
  } else if (tag.startsWith('C') || tag == "P7" || tag == "P8" || tag == "P9") {
    // A result: a program tag of the same name comes from Progr, not from Copy.
    if (fromCopy && TBeam::CopyRequested()) {
      CopyToClipboard(beam_->ResultText().toStdString());
      TBeam::SetCopyRequested(false);
    }
  } else if (tag == "PDblDateDiff") {
    // Until the second date edit exists, the period runs from the selected day to today.
    auto* program = qobject_cast<TDateDiffProgram*>(beam_->ShownProgram());
    const int today = TodayJD();
    if (program) {
      program->Memo()->setPlainText(
          QString::fromStdString(PeriodText(JDToDateText(std::to_string(std::min(jd, today))),
                                            JDToDateText(std::to_string(std::max(jd, today))),
                                            program->FirstCounts(), program->LastCounts())));
    }
  }
  if (sender && sender->objectName() == "Progr") Layout();
  if (!sender && tag == "P") Layout();
}

// The sheet follows the panel's height; the description stands right of the sheet.
void DayWindow::Layout() {
  const int top = beam_->y() + std::max(beam_->height(), kListHeight - kFieldHeight) + kMargin;
  sheet_->move(kMargin, top);
  description_->move(kMargin + std::max(sheet_->width(), TBeam::kWidth) + kMargin, top);
  const QSize needed(description_->x() + description_->width() + kMargin,
                     top + std::max(sheet_->height(), description_->height()) + kMargin);
  if (width() < needed.width() || height() < needed.height()) resize(needed.expandedTo(size()));
}

void DayWindow::ShowDescription() {
  description_->setText(TooltipText(edit_->K_DateText()));
  description_->adjustSize();
  Layout();
}

}  // namespace kal
