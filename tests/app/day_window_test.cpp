#include "app/day_window.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "controls/date_edit.hpp"
#include "controls/month_sheet.hpp"
#include "core/services/clock.hpp"
#include "core/texts/day_description.hpp"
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
