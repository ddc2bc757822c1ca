#include "core/texts/year_planner.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/named_days.hpp"
#include "core/calendar/working_days.hpp"

namespace kal {
namespace {

// Weekday (1 Monday to 7 Sunday) by an independent computation: std::chrono for Gregorian
// dates, and for Julian ones the Julian day number by the Fliegel-Van Flandern formula.
int GregorianWeekDay(int year, int month, int day) {
  const std::chrono::weekday wd{std::chrono::sys_days{
      std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
      std::chrono::day{static_cast<unsigned>(day)}}};
  return static_cast<int>(wd.iso_encoding());
}

int JulianWeekDay(int year, int month, int day) {
  const int a = (14 - month) / 12;
  const int y = year + 4800 - a;
  const int m = month + 12 * a - 3;
  const long jd = day + (153 * m + 2) / 5 + 365L * y + y / 4 - 32083;
  return static_cast<int>(jd % 7) + 1;
}

bool JulianLeap(int year) {
  return year % 4 == 0;
}

int DaysIn(int year, int month, bool julian) {
  if (month == 2) {
    const bool leap = julian ? JulianLeap(year) : std::chrono::year{year}.is_leap();
    return leap ? 29 : 28;
  }
  return (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

TEST(YearPlanner, EveryDayAtItsPlaceWithItsWeekday) {
  const struct {
    int year;
    const char* region;
    bool julian;
  } cases[] = {
      {2025, "D-BY", false}, {2024, "D-NI", false}, {1900, "D-BE", false},
      {3000, "A-W", false},  {1700, "D-BY", true},  {1582, "D-BY", true},
      {1582, "D-NI", false}, {1000, "D", false},    {2, "D", true},
  };
  for (const auto& c : cases) {
    YearPlanner planner;
    ASSERT_TRUE(YearPlannerOf(c.year, c.region, c.julian, planner)) << c.year;
    int cells = 0;
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        const PlannerDay& cell = planner.days[month - 1][day - 1];
        const bool reformGap = !c.julian && c.year == 1582 && month == 10 && day >= 5 && day <= 14;
        const bool julianDate =
            c.julian || (c.year == 1582 && (month < 10 || (month == 10 && day <= 4)));
        const bool exists = day <= DaysIn(c.year, month, julianDate) && !reformGap;
        ASSERT_EQ(cell.exists, exists) << c.year << " " << day << "." << month;
        if (!exists) continue;
        ++cells;
        const int weekDay =
            julianDate ? JulianWeekDay(c.year, month, day) : GregorianWeekDay(c.year, month, day);
        EXPECT_EQ(cell.weekDay, weekDay) << c.year << " " << day << "." << month;
        EXPECT_EQ(cell.weekDayShort.size(), 2u);
        EXPECT_EQ(cell.week != 0, weekDay == 1) << c.year << " " << day << "." << month;
        if (cell.names.empty()) {
          EXPECT_TRUE(cell.cls == CellClass::kPlain ||
                      cell.cls == (weekDay == 6 ? CellClass::kSaturday : CellClass::kSunday) ||
                      cell.cls == CellClass::kHoliday)
              << c.year << " " << day << "." << month;
        }
      }
    }
    const int expected = c.julian || c.year == 1582
                             ? (JulianLeap(c.year) ? 366 : 365) - (c.julian ? 0 : 10)
                             : (std::chrono::year{c.year}.is_leap() ? 366 : 365);
    EXPECT_EQ(cells, expected) << c.year;
  }
}

TEST(YearPlanner, LegalHolidaysNamedAndShadedWeekendsByClass) {
  YearPlanner planner;
  ASSERT_TRUE(YearPlannerOf(2025, "D-BY", false, planner));
  EXPECT_EQ(planner.title, "Kalender 2025 – Bayern");
  EXPECT_EQ(planner.footer.rfind("Feiertage nach dem Stand ", 0), 0u);
  EXPECT_TRUE(planner.note.empty());
  std::set<int> legal;
  for (const NamedDay& day : NamedDaysOfYear(2025, "D-BY", kGregorian)) {
    if (day.legal) legal.insert(day.jd);
  }
  ASSERT_EQ(legal.size(), 14u);  // with Easter and Whit Sunday
  for (const auto& month : planner.days) {
    for (const PlannerDay& day : month) {
      if (!day.exists) continue;
      if (legal.count(day.jd)) {
        EXPECT_EQ(day.cls, CellClass::kHoliday) << day.jd;
        EXPECT_FALSE(day.names.empty()) << day.jd;
        EXPECT_FALSE(day.partly);
      } else if (day.weekDay == 7) {
        EXPECT_EQ(day.cls, CellClass::kSunday) << day.jd;
      } else if (day.weekDay == 6) {
        EXPECT_EQ(day.cls, CellClass::kSaturday) << day.jd;
      } else {
        EXPECT_EQ(day.cls, CellClass::kPlain) << day.jd;
      }
    }
  }
  // Holidays in part of the state keep their name, marked as such, and no holiday colour.
  const PlannerDay& assumption = planner.days[7][14];
  EXPECT_EQ(assumption.names, "Mariä Himmelfahrt");
  EXPECT_TRUE(assumption.partly);
  EXPECT_EQ(assumption.cls, CellClass::kPlain);
  EXPECT_EQ(planner.days[0][5].names, "Heilige Drei Könige");
  EXPECT_EQ(planner.days[0][5].week, 2);

  ASSERT_TRUE(YearPlannerOf(1700, "D-NI", true, planner));
  EXPECT_EQ(planner.title, "Kalender 1700 – Niedersachsen (Julianischer Kalender)");
  ASSERT_TRUE(YearPlannerOf(1582, "D-NI", false, planner));
  EXPECT_NE(planner.note.find("15. Oktober 1582"), std::string::npos);
  // Thursday 04.10. (Julian) is followed by Friday 15.10. (Gregorian).
  EXPECT_EQ(planner.days[9][14].jd, planner.days[9][3].jd + 1);
  EXPECT_EQ(planner.days[9][3].weekDay, 4);
  EXPECT_TRUE(planner.days[9][3].julianDate);
  EXPECT_FALSE(planner.days[9][14].julianDate);
  EXPECT_FALSE(YearPlannerOf(0, "D", false, planner));
  EXPECT_FALSE(YearPlannerOf(3001, "D", false, planner));
}

TEST(YearWorkCounts, SumOfTheMonths) {
  const struct {
    int year;
    const char* region;
  } cases[] = {{2025, "D-BY"}, {2024, "D-NI"}, {2020, "A-W"},
               {1990, "D-SN"}, {3000, "D-BE"}, {1583, "D"}};
  for (const auto& c : cases) {
    int working = 0, holidays = 0, workingSat = 0;
    int sumWorking = 0, sumHolidays = 0, sumWorkingSat = 0;
    for (int month = 1; month <= 12; ++month) {
      int w = 0, h = 0, s = 0;
      MonthWorkCounts(std::to_string(month) + "." + std::to_string(c.year), c.region, w, h, s);
      sumWorking += w;
      sumHolidays += h;
      sumWorkingSat += s;
    }
    ASSERT_TRUE(YearWorkCounts(c.year, c.region, working, holidays, workingSat));
    EXPECT_EQ(working, sumWorking) << c.year << c.region;
    EXPECT_EQ(holidays, sumHolidays) << c.year << c.region;
    EXPECT_EQ(workingSat, sumWorkingSat) << c.year << c.region;
  }
  int working = 0, holidays = 0, workingSat = 0;
  // Bavaria 2025: 365 days, 104 weekend days, 12 legal holidays on weekdays or Saturday
  // (All Saints' Day), 11 of them from Monday to Friday.
  ASSERT_TRUE(YearWorkCounts(2025, "D-BY", working, holidays, workingSat));
  EXPECT_EQ(working, 365 - 104 - 11);
  EXPECT_EQ(holidays, 12);
  EXPECT_EQ(workingSat, 365 - 52 - 12);
  EXPECT_FALSE(YearWorkCounts(0, "D", working, holidays, workingSat));
  EXPECT_EQ(working + holidays + workingSat, 0);
}

}  // namespace
}  // namespace kal
