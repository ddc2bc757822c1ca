#include "controls/tool_panel/clock.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controls/date_edit.hpp"
#include "core/services/clock.hpp"
#include "core/services/launcher.hpp"
#include "tests/controls/tool_panel/typing.hpp"

namespace kal {
namespace {

bool IsRed(const QLabel* label) {
  return label->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

class ClockProgramTest : public ::testing::Test {
 protected:
  void Show(const char* dateKey, const char* legalTime, bool seconds = true) {
    if (seconds) clock_.SecondsBox()->setChecked(false);
    clock_.SetDateKey(dateKey);
    clock_.SetLegalTimeOfDay(legalTime);
    clock_.RecomputeClockForLegalTime();
  }
  QString Time(int field) const { return clock_.TimeField(field)->K_Time(); }

  ClockProgram clock_;
};

TEST_F(ClockProgramTest, WinterDayInHannover) {
  clock_.show();
  Show("15.12.2026D-NI", "12:00:00");
  const char* expected[] = {"15:00:00", "14:00:00", "13:00:00", "12:00:00", "11:00:00", "11:38:58"};
  for (int field = 0; field < 6; ++field) EXPECT_EQ(Time(field), expected[field]) << field;
  EXPECT_TRUE(IsRed(clock_.Label(14)));
  EXPECT_FALSE(IsRed(clock_.Label(12)));
  EXPECT_EQ(clock_.Label(18)->toolTip(), "MOZ = MEZ -00:21");
  EXPECT_EQ(clock_.Label(18)->text(), "Mittlere Ortzeit in Hannover");
  EXPECT_EQ(clock_.Label(3)->text(), "Hannover");
  EXPECT_FALSE(clock_.TimeField(5)->isEnabled());
  EXPECT_FALSE(clock_.TimeField(6)->isEnabled());
  EXPECT_TRUE(clock_.TimeField(4)->isEnabled());
  // Captions on their fields' lines, the second right after the first.
  QLabel* first = clock_.Label(14);
  EXPECT_EQ(first->y(), clock_.TimeField(3)->y() + 3);
  EXPECT_EQ(clock_.Label(26)->x(), first->x() + first->width());
  EXPECT_EQ(clock_.Label(5)->y(), clock_.Label(3)->y());
  EXPECT_TRUE(clock_.ResultText().startsWith("Uhrzeit am Di, 15.12.2026 = 02.12.2026 jul.\r\n"));
}

TEST_F(ClockProgramTest, SummerAnd1945) {
  Show("15.07.2026D-NI", "12:00:00");
  EXPECT_EQ(Time(4), "10:00:00");
  EXPECT_TRUE(IsRed(clock_.Label(12)));
  EXPECT_TRUE(
      clock_.ResultText().contains("12:00:00 Mittel. Sommerzeit = Ost. Zeit (gesetzl. Zeit)"));
  Show("01.07.1945D-BE", "12:00:00");
  EXPECT_EQ(Time(4), "09:00:00");
  EXPECT_TRUE(IsRed(clock_.Label(10)));
  EXPECT_FALSE(IsRed(clock_.Label(12)));
}

TEST_F(ClockProgramTest, BeforeStandardTimeTheMeanLocalRowIsLegal) {
  Show("01.06.1890D-NI", "12:00:00");
  EXPECT_TRUE(IsRed(clock_.Label(18)));
  EXPECT_FALSE(IsRed(clock_.Label(14)));
  EXPECT_EQ(Time(5), "12:00:00");
  EXPECT_EQ(Time(4), "11:21:02");
  EXPECT_TRUE(clock_.ResultText().contains("12:00:00 Mittlere Ortzeit in Hannover (gebr. Zeit)"));
}

// Typing a new UTC time moves every other row; the legal time of day and the date follow
// the MEZ row past midnight without changing the date.
TEST_F(ClockProgramTest, TypingIntoTheUtcField) {
  clock_.show();
  Show("15.12.2026D-NI", "12:00:00");
  QSignalSpy changes(&clock_, &ClockProgram::Change);
  QSignalSpy legal(&clock_, &ClockProgram::chClock);
  TypeHoursAndMinutes(clock_.TimeField(4), "23", "30");
  EXPECT_EQ(Time(4), "23:30:00");
  EXPECT_EQ(Time(3), "00:30:00");
  EXPECT_EQ(Time(0), "03:30:00");
  EXPECT_EQ(clock_.LegalTimeOfDay(), "00:30:00");
  EXPECT_EQ(clock_.DateKey(), "15.12.2026D-NI");
  EXPECT_EQ(clock_.View().utcDate, "14.12.2026");
  EXPECT_GT(changes.count(), 0);
  EXPECT_EQ(changes.count(), legal.count());
}

TEST_F(ClockProgramTest, SecondsBoxSwitchesTheFields) {
  clock_.show();
  clock_.SetDateKey("15.12.2026D-NI");
  clock_.SetLegalTimeOfDay("12:00:59");
  clock_.RecomputeClockForLegalTime();
  ASSERT_TRUE(clock_.SecondsHidden());
  EXPECT_EQ(Time(3), "12:00");
  EXPECT_EQ(Time(5), "11:39");
  EXPECT_TRUE(clock_.ResultText().contains("\r\n12:00 Mittel. Zeit"));
  QSignalSpy toggled(&clock_, &ClockProgram::SecondsToggled);
  QTest::mouseClick(clock_.SecondsBox(), Qt::LeftButton);
  ASSERT_FALSE(clock_.SecondsHidden());
  ASSERT_EQ(toggled.count(), 1);
  EXPECT_FALSE(toggled.at(0).at(0).toBool());
  EXPECT_EQ(clock_.TimeField(3)->Modus(), "T");
  EXPECT_EQ(Time(3), "12:00:59");
  EXPECT_EQ(Time(5), "11:39:57");
  EXPECT_TRUE(clock_.ResultText().contains("\r\n12:00:59 Mittel. Zeit"));
}

TEST_F(ClockProgramTest, SystemTimeAndLinks) {
  clock_.show();
  Show("15.12.2026D-NI", "12:00:00");
  const ScopedClock fixed({2026, 12, 15, 8, 15, 30, 0});
  QTest::mouseClick(clock_.ShowLabel(), Qt::LeftButton);
  EXPECT_EQ(clock_.LegalTimeOfDay(), "08:15:30");
  EXPECT_EQ(Time(3), "08:15:30");

  auto launcher = std::make_shared<RecordingLauncher>();
  const ScopedLauncher launching(launcher);
  QTest::mouseClick(clock_.Label(14), Qt::LeftButton);
  QTest::mouseClick(clock_.Label(10), Qt::LeftButton);
  QTest::mouseClick(clock_.Label(22), Qt::RightButton);
  QTest::mouseClick(clock_.Label(16), Qt::RightButton);
  const auto& opened = launcher->Requests();
  ASSERT_EQ(opened.size(), 4u);
  EXPECT_EQ(opened[0].target, "https://de.wikipedia.org/wiki/MEZ");
  EXPECT_EQ(opened[1].target, "https://de.wikipedia.org/wiki/Moskauer_Zeit");
  EXPECT_EQ(opened[2].target,
            "https://de.wikipedia.org/wiki/MESZ#Mitteleurop.C3.A4ische_Sommerzeit");
  EXPECT_EQ(opened[3].target, "https://de.wikipedia.org/wiki/Sommerzeit");
}

TEST_F(ClockProgramTest, ADateThatIsNoDayLeavesTheClock) {
  Show("15.12.2026D-NI", "12:00:00");
  const QString before = clock_.ResultText();
  QSignalSpy legal(&clock_, &ClockProgram::chClock);
  clock_.SetDateKey("31.02.2026D-NI");
  clock_.RecomputeClockForLegalTime();
  EXPECT_EQ(clock_.ResultText(), before);
  EXPECT_EQ(legal.count(), 0);
  EXPECT_EQ(Time(3), "12:00:00");
}

}  // namespace
}  // namespace kal
