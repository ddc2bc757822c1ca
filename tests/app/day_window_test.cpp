#include "app/day_window.hpp"

#include <gtest/gtest.h>

#include <QLabel>

#include "controls/date_edit.hpp"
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

}  // namespace
}  // namespace kal
