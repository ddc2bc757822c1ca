#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/legal_now.hpp"
#include "core/services/clock.hpp"
#include "core/services/time_of_day.hpp"
#include "tests/support/time_zone.hpp"

namespace kal {
namespace {

namespace chr = std::chrono;
using test_support::ScopedTimeZone;

long long UnixSeconds(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
  const chr::sys_days date{chr::year{y} / chr::month{m} / chr::day{d}};
  return date.time_since_epoch().count() * 86400LL + hh * 3600LL + mm * 60LL + ss;
}

std::string Shown(const LocalDateTime& t) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d +%d", t.day, t.month, t.year,
                t.hour, t.minute, t.second, t.utcOffsetSeconds / 3600);
  return text;
}

// The clocks change at the hour the law named, on the day it named.
TEST(LegalNow, ClockChangesAtTheirHour) {
  const struct {
    long long utc;
    const char* region;
    const char* legal;
  } cases[] = {
      {UnixSeconds(2026, 12, 15, 12, 8, 0), "D", "15.12.2026 13:08:00 +1"},
      {UnixSeconds(2026, 12, 14, 23, 30, 0), "D", "15.12.2026 00:30:00 +1"},
      {UnixSeconds(2026, 7, 15, 22, 30, 0), "D", "16.07.2026 00:30:00 +2"},
      {UnixSeconds(2019, 3, 31, 0, 59, 59), "D", "31.03.2019 01:59:59 +1"},
      {UnixSeconds(2019, 3, 31, 1, 0, 0), "D", "31.03.2019 03:00:00 +2"},
      {UnixSeconds(2019, 10, 27, 0, 59, 59), "D", "27.10.2019 02:59:59 +2"},
      {UnixSeconds(2019, 10, 27, 1, 0, 0), "D", "27.10.2019 02:00:00 +1"},
      {UnixSeconds(2019, 10, 26, 22, 30, 0), "D", "27.10.2019 00:30:00 +2"},
      // 1916: the first change came on the evening before the first summer day.
      {UnixSeconds(1916, 4, 30, 21, 59, 59), "D", "30.04.1916 22:59:59 +1"},
      {UnixSeconds(1916, 4, 30, 22, 0, 0), "D", "01.05.1916 00:00:00 +2"},
      {UnixSeconds(1916, 9, 30, 22, 59, 59), "D", "01.10.1916 00:59:59 +2"},
      {UnixSeconds(1916, 9, 30, 23, 0, 0), "D", "01.10.1916 00:00:00 +1"},
      // Double summer time of 1947 and its end.
      {UnixSeconds(1947, 5, 11, 0, 59, 59), "D", "11.05.1947 02:59:59 +2"},
      {UnixSeconds(1947, 5, 11, 1, 0, 0), "D", "11.05.1947 04:00:00 +3"},
      {UnixSeconds(1947, 6, 28, 23, 59, 59), "D", "29.06.1947 02:59:59 +3"},
      {UnixSeconds(1947, 6, 29, 0, 0, 0), "D", "29.06.1947 02:00:00 +2"},
      // Austria went back in the evening of 27.09.1980.
      {UnixSeconds(1980, 9, 27, 21, 59, 59), "A", "27.09.1980 23:59:59 +2"},
      {UnixSeconds(1980, 9, 27, 22, 0, 0), "A", "27.09.1980 23:00:00 +1"},
      {UnixSeconds(1980, 9, 28, 0, 30, 0), "D", "28.09.1980 02:30:00 +2"},
      {UnixSeconds(1975, 7, 1, 12, 0, 0), "D", "01.07.1975 13:00:00 +1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(LegalDateTimeOfUtc({c.utc, 0}, c.region)), c.legal) << c.utc << " " << c.region;
  }
}

// Since 1981 the change is at 01:00 UTC on the last Sunday of March and of September (up to
// 1995) or October; checked against that rule, counted independently.
TEST(LegalNow, EveryChangeSince1981) {
  const auto lastSunday = [](int y, unsigned m) {
    const chr::sys_days date{chr::year{y} / chr::month{m} / chr::Sunday[chr::last]};
    return date.time_since_epoch().count() * 86400LL + 3600;
  };
  for (int y = 1981; y <= 2999; ++y) {
    const long long start = lastSunday(y, 3);
    const long long end = lastSunday(y, y <= 1995 ? 9 : 10);
    const struct {
      long long utc;
      int hours;
    } moments[] = {{start - 1, 1},          {start, 2},           {end - 1, 2}, {end, 1},
                   {start - 86400 * 30, 1}, {end - 86400 * 30, 2}};
    for (const auto& m : moments) {
      ASSERT_EQ(LegalOffsetHoursAt(m.utc, kNowRegion), m.hours) << y << " " << m.utc;
    }
  }
}

TEST(LegalNow, FarOutsideTheCalendarStaysStandardTime) {
  EXPECT_EQ(LegalOffsetHoursAt(UnixSeconds(3001, 6, 1, 0, 0, 0), "D"), 1);
  EXPECT_EQ(LegalOffsetHoursAt(-(1LL << 60), "D"), 1);
  EXPECT_EQ(LegalOffsetHoursAt(1LL << 60, "D"), 1);
}

constexpr const char* kTimeZones[] = {"UTC", "Europe/Berlin", "America/New_York",
                                      "EST5EDT,M3.2.0,M11.1.0", "Asia/Kolkata"};

TEST(LegalNow, TodayAndTheTimeIgnoreTheMachinesTimeZone) {
  const ScopedUtcClock utc({UnixSeconds(2026, 12, 14, 23, 30, 15), 250});
  for (const char* zone : kTimeZones) {
    const ScopedTimeZone tz(zone);
    EXPECT_EQ(TodayDate(), "15.12.2026") << zone;
    EXPECT_EQ(NowTextMs(), "00:30:15.250") << zone;
    EXPECT_EQ(LocalNow().utcOffsetSeconds, 3600) << zone;
  }
}

// The real system clock: the legal minute is the same in every zone the machine may be set
// to. A minute that turns during the reading is read again.
TEST(LegalNow, TheSystemClockGivesTheSameLegalTimeInEveryZone) {
  const auto minute = [] {
    const LocalDateTime t = LocalNow();
    return Shown({t.year, t.month, t.day, t.hour, t.minute, 0, 0, t.utcOffsetSeconds});
  };
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::string before = minute();
    bool same = true;
    for (const char* zone : kTimeZones) {
      const ScopedTimeZone tz(zone);
      same = same && minute() == before;
    }
    if (minute() != before) continue;  // the minute turned: read again
    EXPECT_TRUE(same) << before;
    EXPECT_EQ(before, [] {
      const LocalDateTime t = LegalDateTimeOfUtc(UtcNow());
      return Shown({t.year, t.month, t.day, t.hour, t.minute, 0, 0, t.utcOffsetSeconds});
    }());
    return;
  }
  ADD_FAILURE() << "the minute kept turning";
}

}  // namespace
}  // namespace kal
