#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/working_days.hpp"
#include "tests/support/chrono_reference.hpp"

namespace kal {
namespace {

using test_support::ChronoJD;

// The literal definition, one day at a time: the weekday from the day number (day number 0
// is a Monday) and the holiday flag of the day's information in the calendar asked for.
bool WorkingByDay(int jd, const WorkWeek& week) {
  const int weekDay = jd % 7 + 1;
  if (weekDay == 7 || (weekDay == 6 && !week.saturdays)) return false;
  DayInfo info;
  const std::string jdText = std::to_string(jd);
  const int status = week.calendar == kJulian ? JulDayInfoOfJD(jdText, week.region, info)
                                              : DayInfoOfJD(jdText, week.region, info);
  return status == 1 && info.HolidayFlag != 1;
}

// The working-day flags of a stretch of days with their running count, so that many
// periods inside it are checked against one day-by-day walk.
struct Stretch {
  int first = 0;
  std::vector<int> before;  // working days from `first` up to the day before first + i

  Stretch(int firstJD, int lastJD, const WorkWeek& week) : first(firstJD) {
    before.push_back(0);
    for (int jd = firstJD; jd <= lastJD; ++jd) {
      before.push_back(before.back() + (WorkingByDay(jd, week) ? 1 : 0));
    }
  }
  int Last() const { return first + static_cast<int>(before.size()) - 2; }
  int Count(int a, int b) const { return b < a ? 0 : before[b - first + 1] - before[a - first]; }
  bool Working(int jd) const { return Count(jd, jd) == 1; }
  // The n-th working day after (n > 0) or before (n < 0) jd within the stretch.
  std::optional<int> Nth(int jd, int n) const {
    const int step = n > 0 ? 1 : -1;
    int left = n > 0 ? n : -n;
    for (int day = jd + step; day >= first && day <= Last(); day += step) {
      if (Working(day) && --left == 0) return day;
    }
    return std::nullopt;
  }
};

std::vector<WorkWeek> EveryRegionBothCalendars() {
  std::vector<WorkWeek> weeks;
  for (const KnownRegion& region : KnownRegions()) {
    for (const int calendar : {kGregorian, kJulian}) {
      for (const bool saturdays : {false, true})
        weeks.push_back({region.code, calendar, saturdays});
    }
  }
  return weeks;
}

// Random stretches of two years anywhere in the range, and the range's first and last
// years; in each, random periods with every choice of counted ends, and random additions.
TEST(WorkingDayPeriods, AgreeWithADayByDayCount) {
  std::mt19937 random(20270101);
  constexpr int kStretchDays = 730;
  std::uniform_int_distribution<int> anywhere(kFirstJD, kLastJD - kStretchDays);
  for (const WorkWeek& week : EveryRegionBothCalendars()) {
    for (const int start : {kFirstJD, anywhere(random), anywhere(random), kLastJD - kStretchDays}) {
      const Stretch stretch(start, start + kStretchDays, week);
      std::uniform_int_distribution<int> day(stretch.first, stretch.Last());
      for (int i = 0; i < 40; ++i) {
        const int a = day(random);
        const int b = day(random);
        const bool firstCounts = i % 2 == 0;
        const bool lastCounts = i % 4 < 2;
        const int low = std::min(a, b), high = std::max(a, b);
        const bool lowCounts = a <= b ? firstCounts : lastCounts;
        const bool highCounts = a <= b ? lastCounts : firstCounts;
        const int expected = stretch.Count(lowCounts ? low : low + 1, highCounts ? high : high - 1);
        EXPECT_EQ(WorkingDaysBetween(a, b, firstCounts, lastCounts, week), expected)
            << week.region << " " << week.calendar << " " << a << " " << b;
        EXPECT_EQ(WorkingDaysIn(low, high, week), stretch.Count(low, high));

        const int n = std::uniform_int_distribution<int>(-300, 300)(random);
        if (const std::optional<int> nth = stretch.Nth(a, n)) {
          EXPECT_EQ(NthWorkingDay(a, n, week), nth)
              << week.region << " " << week.calendar << " " << a << " " << n;
        }
      }
    }
  }
}

// Long periods are summed year by year; the walk here goes day by day.
TEST(WorkingDayPeriods, WholeCenturiesAgreeWithADayByDayCount) {
  const WorkWeek weeks[] = {{"D-BY", kGregorian, false}, {"A", kJulian, true}};
  for (const WorkWeek& week : weeks) {
    const int first = ChronoJD(1550, 3, 17);
    const int last = ChronoJD(1850, 9, 2);
    const Stretch stretch(first, last, week);
    const int total = stretch.Count(first, last);
    EXPECT_EQ(WorkingDaysIn(first, last, week), total) << week.region;
    EXPECT_EQ(NthWorkingDay(first - 1, total, week), stretch.Nth(first - 1, total));
    EXPECT_EQ(NthWorkingDay(last + 1, -total, week), stretch.Nth(last + 1, -total));
  }
}

TEST(WorkingDayPeriods, KnownYears) {
  struct Case {
    const char* region;
    int year;
    bool saturdays;
    int workingDays;
  };
  // Monday to Friday less the legal holidays on them, counted from the state laws.
  const Case cases[] = {
      {"D-NI", 2024, false, 252},  // 262 weekdays, 10 holidays on them
      {"D-BY", 2024, false, 251},  // Fronleichnam, Allerheiligen; no Reformationstag
      {"D-BE", 2024, false, 252},  // Frauentag (08.03.), no Reformationstag
      {"D-NI", 2024, true, 304},   // 314 weekdays with Saturdays, the same holidays
      {"CH", 2024, false, 262},    // no holiday rules: weekdays only
  };
  for (const Case& c : cases) {
    const WorkWeek week{c.region, kGregorian, c.saturdays};
    EXPECT_EQ(WorkingDaysIn(ChronoJD(c.year, 1, 1), ChronoJD(c.year, 12, 31), week), c.workingDays)
        << c.region << " " << c.year;
  }
}

TEST(WorkingDayPeriods, CountedEndsAsThePeriodFunctionsTakeThem) {
  const WorkWeek week{"D-NI", kGregorian, false};
  const int monday = ChronoJD(2024, 3, 4);
  const int friday = ChronoJD(2024, 3, 8);
  struct Case {
    int from, to;
    bool firstCounts, lastCounts;
    int expected;
  };
  const Case cases[] = {
      {monday, friday, true, true, 5},   {monday, friday, false, true, 4},
      {monday, friday, true, false, 4},  {monday, friday, false, false, 3},
      {friday, monday, true, true, 5},   {friday, monday, true, false, 4},  // exchanged flags
      {monday, monday, true, true, 1},   {monday, monday, true, false, 0},
      {monday, monday, false, false, 0}, {monday, monday + 1, false, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorkingDaysBetween(c.from, c.to, c.firstCounts, c.lastCounts, week), c.expected)
        << c.from << " " << c.to << " " << c.firstCounts << c.lastCounts;
  }
}

TEST(WorkingDayPeriods, RangeEndsAreClear) {
  const WorkWeek week{"A", kGregorian, false};
  EXPECT_EQ(WorkingDaysIn(kFirstJD - 1, kFirstJD + 10, week), std::nullopt);
  EXPECT_EQ(WorkingDaysIn(kLastJD - 10, kLastJD + 1, week), std::nullopt);
  EXPECT_EQ(WorkingDaysIn(kFirstJD, kLastJD, week).has_value(), true);
  EXPECT_EQ(WorkingDaysIn(kLastJD, kFirstJD, week), 0);
  // Both ends inside the range but not counted.
  EXPECT_EQ(WorkingDaysBetween(kLastJD, kLastJD, false, false, week), 0);
  EXPECT_EQ(WorkingDaysBetween(kFirstJD - 1, kFirstJD, true, true, week), std::nullopt);

  // 31.12.3000 is Silvester in Austria, a Wednesday; 30.12. the last working day.
  EXPECT_EQ(NthWorkingDay(kLastJD - 2, 1, week), kLastJD - 1);
  EXPECT_EQ(NthWorkingDay(kLastJD - 2, 2, week), std::nullopt);
  EXPECT_EQ(NthWorkingDay(kLastJD, 1, week), std::nullopt);
  // 01.01.0001 is a Monday, long before any holiday law: the first working day.
  EXPECT_EQ(NthWorkingDay(kFirstJD + 2, -2, week), kFirstJD);
  EXPECT_EQ(NthWorkingDay(kFirstJD + 2, -3, week), std::nullopt);
  EXPECT_EQ(NthWorkingDay(kFirstJD, 0, week), kFirstJD);
  EXPECT_EQ(NthWorkingDay(kLastJD + 1, 0, week), std::nullopt);
  for (const int n : {INT_MAX, INT_MIN, INT_MIN + 1, kLastJD - kFirstJD}) {
    EXPECT_EQ(NthWorkingDay(ChronoJD(2024, 1, 1), n, week), std::nullopt) << n;
  }
}

TEST(WorkingDayPeriods, HolidaysAndLocalDaysOnWorkingDays) {
  const WorkWeek week{"D-BY", kGregorian, false};
  const int first = ChronoJD(2024, 8, 1);
  const int last = ChronoJD(2024, 8, 31);
  // Both August days of Bavaria hold in part of the state only: Augsburg's 08.08. and, in
  // the Catholic communities, 15.08.; neither lowers the state's count.
  EXPECT_EQ(WorkingDaysIn(first, last, week), 22);
  EXPECT_TRUE(HolidaysOnWorkingDays(first, last, week).empty());
  const std::vector<NamedDay> local = LocalHolidaysOnWorkingDays(first, last, week);
  ASSERT_EQ(local.size(), 2u);
  EXPECT_EQ(local[0].date, "08.08.2024");
  EXPECT_EQ(local[0].legalIn, "im Stadtgebiet von Augsburg");
  EXPECT_EQ(local[1].date, "15.08.2024");

  // The holidays listed are exactly the weekdays the count leaves out.
  const WorkWeek lower{"D-NI", kGregorian, false};
  const int year = ChronoJD(2024, 1, 1), yearEnd = ChronoJD(2024, 12, 31);
  const std::vector<NamedDay> holidays = HolidaysOnWorkingDays(year, yearEnd, lower);
  EXPECT_EQ(holidays.size(), 10u);
  for (const NamedDay& day : holidays) {
    EXPECT_TRUE(day.legal);
    EXPECT_LE(day.weekDay, 5) << day.date;
  }
  // No legal holiday of Lower Saxony falls on a Saturday in 2024.
  EXPECT_EQ(HolidaysOnWorkingDays(year, yearEnd, {"D-NI", kGregorian, true}).size(), 10u);
  EXPECT_TRUE(HolidaysOnWorkingDays(kLastJD, kLastJD + 1, lower).empty());
}

}  // namespace
}  // namespace kal
