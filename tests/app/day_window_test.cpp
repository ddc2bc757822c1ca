#include "app/day_window.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "controls/date_edit.hpp"
#include "controls/month_sheet.hpp"
#include "controls/sep_edit.hpp"
#include "controls/step_panel.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/program_slots.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/services/clock.hpp"
#include "core/texts/day_description.hpp"
#include "platform/desktop.hpp"
#include "platform/message_sink.hpp"

namespace kal {
namespace {

// The description as the core writes it, with one line break per line.
QString Shown(int jd, const char* region) {
  DayDescription description;
  EXPECT_EQ(DescribeDayOfJD(jd, region, true, description), 1);
  return QString::fromStdString(description.K_DateText).replace("\n\r", "\n");
}

TEST(DayWindow, ShowsTheDescriptionOfEveryAcceptedDay) {
  ScopedClock clock({2024, 12, 24, 9, 0, 0, 0});
  auto sink = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages(sink);
  DayWindow window;
  TDateEdt* edit = window.DateEdit();
  EXPECT_EQ(window.Description()->text(), Shown(2460669, "D-NI"));  // 24.12.2024

  edit->SetDateText("01.05.2024");
  EXPECT_EQ(window.Description()->text(), Shown(2460432, "D-NI"));
  edit->SetLand("D-BY");
  EXPECT_EQ(window.Description()->text(), Shown(2460432, "D-BY"));
  // Below the control, even when its holiday list is open.
  EXPECT_GE(window.Description()->y(), edit->y() + 100);
  EXPECT_GE(window.height(), window.Description()->geometry().bottom());
  EXPECT_TRUE(sink->Messages().empty());
}

// The sheet below the date edit follows the accepted day; a day picked on it goes into the
// date edit.
TEST(DayWindow, SheetFollowsTheDateEditAndPicksIntoIt) {
  ScopedClock clock({2024, 12, 24, 9, 0, 0, 0});
  auto sink = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages(sink);
  DayWindow window;
  window.show();
  TDateEdt* edit = window.DateEdit();
  TMoCal* sheet = window.Sheet();
  EXPECT_GE(sheet->y(), edit->y() + 100);
  EXPECT_EQ(sheet->YearLabel()->text(), "2024");
  EXPECT_EQ(sheet->DayLabel(30)->palette().color(QPalette::Window), QColor(0, 255, 0));

  edit->SetDateText("01.05.2024");
  EXPECT_EQ(sheet->MonthLabel()->text(), "Mai");
  edit->SetLand("D-BY");
  EXPECT_EQ(sheet->MonthLabel()->toolTip().section('\n', 0, 0), "Mai 2024:");

  QLabel* ninth = sheet->DayLabel(11);  // Thursday 09.05.2024, Christi Himmelfahrt
  QTest::mouseClick(ninth, Qt::LeftButton, {}, ninth->rect().center());
  EXPECT_EQ(edit->K_Date(), "09.05.2024");
  EXPECT_EQ(sheet->SelectedJD(), 2460440);
  EXPECT_EQ(window.Description()->text().section('\n', 1, 1), "Donnerstag, 09.05.2024");

  QTest::mouseClick(sheet->CornerPanel(), Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(edit->K_Date(), "24.12.2024");
  EXPECT_EQ(sheet->MonthLabel()->text(), "Dezember");
  EXPECT_TRUE(sink->Messages().empty());
}

}  // namespace
}  // namespace kal

namespace kal {
namespace {

TEST(DayWindow, OwnsTheToolPanelUnderTheDateEdit) {
  ScopedClock clock({2024, 12, 24, 9, 0, 0, 0});
  auto sink = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages(sink);
  DayWindow window;
  TDateEdt* edit = window.DateEdit();
  TBeam* beam = window.Beam();
  EXPECT_EQ(beam->y(), edit->y() + 23);
  EXPECT_EQ(beam->DateKey(), "24.12.2024D-NI");

  // A step of two weeks back moves the date edit's day, and the panel follows.
  beam->Count()->SetFloatValue(2);
  QTest::mouseClick(beam->findChild<StepPanel*>("DblBtn"), Qt::LeftButton);  // Jahre
  QTest::mouseClick(beam->findChild<StepPanel*>("DblBtn"), Qt::LeftButton);  // Tage
  QTest::mouseClick(beam->findChild<StepPanel*>("DblBtn"), Qt::LeftButton);  // Wochen
  QTest::mouseClick(beam->Button("Back"), Qt::LeftButton);
  EXPECT_EQ(edit->K_Date(), "10.12.2024");
  EXPECT_EQ(beam->DateKey(), "10.12.2024D-NI");

  // The deadline program shows the rows of the edit's day and region.
  beam->SetShowProgr("calcDate");
  edit->SetDateText("31.01.2024");
  EXPECT_EQ(beam->findChild<QLabel*>("Lbl_Term14")->text(), "29.02.2024, Do");
  EXPECT_GE(window.Description()->y(), beam->geometry().bottom());
  edit->SetLand("D-BY");
  EXPECT_EQ(beam->DateKey(), "31.01.2024D-BY");

  // Copy gives the program's block; in the calendar state the day description.
  QTest::mouseClick(beam->Button("Copy"), Qt::LeftButton);
  EXPECT_EQ(ClipboardText(), beam->ResultText().toStdString());
  QTest::mouseClick(beam->Button("Kal"), Qt::LeftButton);
  QTest::mouseClick(beam->Button("Copy"), Qt::LeftButton);
  EXPECT_EQ(ClipboardText(), Shown(2460341, "D-BY").replace("\n", "\r\n").toStdString());

  // The Julian calendar takes Progr away.
  edit->SetCalendar("J");
  EXPECT_FALSE(beam->Gregorian());
  EXPECT_FALSE(beam->Button("Progr")->isVisible());
  EXPECT_TRUE(sink->Messages().empty());
}

// The clock's legal time of day becomes the window's; the date-format blocks are copied.
TEST(DayWindow, TakesTheClocksTimeAndCopiesTheFormatBlocks) {
  auto sink = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages(sink);
  DayWindow window;
  TBeam* beam = window.Beam();
  window.DateEdit()->SetDateText("05.03.2026");
  auto* clock = qobject_cast<TClockProgram*>(beam->Program(0));
  ASSERT_NE(clock, nullptr);
  clock->Clock()->SetLegalTimeOfDay("07:08:09");
  beam->SetShowProgr("Time");
  EXPECT_EQ(window.DateEdit()->K_Time(), "07:08:09");
  // An edited clock field moves the window's time of day with the legal time.
  clock->Clock()->TimeField(4)->SetTimeText("10:08");
  EXPECT_EQ(window.DateEdit()->K_Time(), "11:08:00");

  for (const char* program : {"NumDateForm", "ANumDateForm", "ITDateForm"}) {
    beam->SetShowProgr(program);
    CopyToClipboard("");
    QTest::mouseClick(beam->Button("Copy"), Qt::LeftButton);
    EXPECT_EQ(ClipboardText(), beam->ResultText().toStdString()) << program;
    EXPECT_FALSE(ClipboardText().empty()) << program;
  }
  EXPECT_EQ(ClipboardText().rfind("XSDateTime\r\n2026-03-05T", 0), 0u);
  EXPECT_TRUE(sink->Messages().empty());
}

}  // namespace
}  // namespace kal
