#include "core/calendar/legal_day.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/texts/clock_rows.hpp"
#include "core/texts/day_description.hpp"

namespace kal {
namespace {

using namespace std::chrono;

int JD(int y, unsigned m, unsigned d) {
  return static_cast<int>(sys_days{year{y} / month{m} / day{d}}.time_since_epoch().count()) +
         2440588;
}

int SecondsOf(const std::string& clock) {
  return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 +
         std::stoi(clock.substr(6, 2));
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The zone of a day and the zone its clock times are given in, and that the day description
// and the clock say the same of it.
TEST(LegalDay, ZoneAndClockZoneAgreeInDescriptionAndClock) {
  struct Case {
    const char* date;
    int jd;
    const char* region;
    const char* zone;
    const char* clockZone;
    int legalTime;
  };
  const Case cases[] = {
      {"15.06.1400", JD(1400, 6, 15), "D-NI", "WOZ", "MEZ", 1},
      {"15.06.1890", JD(1890, 6, 15), "D-NI", "MOZ", "MEZ", 1},
      {"15.06.1891", JD(1891, 6, 15), "A-W", "MEZ", "MEZ", 1},
      {"15.06.1892", JD(1892, 6, 15), "D-BY", "MEZ", "MEZ", 1},
      {"15.06.1892", JD(1892, 6, 15), "D-NI", "MOZ", "MEZ", 1},
      {"24.05.1945", JD(1945, 5, 24), "D-BE", "MEHSZ", "MEHSZ", 3},
      {"24.05.1945", JD(1945, 5, 24), "D-NI", "MESZ", "MESZ", 2},
      {"21.06.2024", JD(2024, 6, 21), "HR", "MESZ", "MESZ", 2},
      {"21.12.2024", JD(2024, 12, 21), "D-SH", "MEZ", "MEZ", 1},
  };
  for (const Case& c : cases) {
    const LegalDay day = LegalDayOf(c.jd, c.region);
    const std::string label = std::string(c.date) + " " + c.region;
    EXPECT_EQ(day.zone, c.zone) << label;
    EXPECT_EQ(day.clockZone, c.clockZone) << label;
    EXPECT_EQ(day.legalTime, c.legalTime) << label;
    EXPECT_EQ(day.beforeZoneTime, day.zone != day.clockZone) << label;
    ASSERT_EQ(day.sunrise.size(), 8u) << label;

    DayDescription description;
    ASSERT_EQ(DescribeDayOfJD(c.jd, c.region, true, description), 1) << label;
    EXPECT_TRUE(HasLine(description.K_slDateText,
                        day.sunrise.substr(0, 5) + " " + c.clockZone + " Sonnenaufgang"))
        << label;
    EXPECT_TRUE(HasLine(description.K_slDateText,
                        day.sunset.substr(0, 5) + " " + c.clockZone + " Sonnenuntergang"))
        << label;
    EXPECT_TRUE(HasLine(description.K_slDateText, "in " + day.capital + ":")) << label;

    const ClockView clock = ClockOf({c.date, c.region, "12:00:00", ClockTimeKind::Legal, true});
    ASSERT_TRUE(clock.ok) << label;
    EXPECT_EQ(clock.zone, c.zone) << label;
    EXPECT_EQ(clock.zoneName, c.clockZone) << label;
    EXPECT_EQ(clock.legalCode, c.legalTime) << label;
  }
}

// Sunrise comes before sunset, twilight around both, and the clock times move with the legal
// time: the same sun one hour later on the clock in summer time.
TEST(LegalDay, SunTimesFollowTheLegalClock) {
  const LegalDay winter = LegalDayOf(JD(2024, 3, 30), "D-NI");  // last day of MEZ
  const LegalDay summer = LegalDayOf(JD(2024, 3, 31), "D-NI");  // first day of MESZ
  EXPECT_LT(winter.civilDawn, winter.sunrise);
  EXPECT_LT(winter.sunrise, winter.sunset);
  EXPECT_LT(winter.sunset, winter.civilDusk);
  // One day apart the sun rises about two minutes earlier; the clock shows it an hour later.
  const int shift = SecondsOf(summer.sunrise) - SecondsOf(winter.sunrise);
  EXPECT_GT(shift, 3600 - 4 * 60) << winter.sunrise << " " << summer.sunrise;
  EXPECT_LT(shift, 3600) << winter.sunrise << " " << summer.sunrise;
  EXPECT_EQ(summer.switchText, "Sommerzeit: 02:00 MEZ = 03:00 MESZ\n\r");
  EXPECT_EQ(winter.switchText, "");
  EXPECT_EQ(LegalDayOf(JD(1890, 6, 15), "D-NI").switchText, "MEZ erst ab 01.04.1893\n\r");
}

}  // namespace
}  // namespace kal
