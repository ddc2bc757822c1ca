#include "core/calendar/working_days.hpp"

#include <gtest/gtest.h>

#include "core/calendar/day_numbers.hpp"

namespace kal {
namespace {

TEST(WorkingDays, NextWorkingDate) {
  struct Case {
    const char* date;
    const char* region;
    const char* next;
  };
  const Case cases[] = {
      {"25.12.2021", "D-NI", "27.12.2021"},  // Saturday, Sunday, then Monday
      {"31.12.2021", "D-NI", "31.12.2021"},  // Silvester is no holiday in Germany
      {"31.12.2021", "A", "31.12.2021"},     // nor in Austria
      {"24.12.2020", "A-W", "24.12.2020"},   // Heiligabend closes banks, it is a working day
      {"25.12.2020", "A-W", "28.12.2020"},   // both Christmas days and the Sunday
      {"02.04.2021", "A-W", "02.04.2021"},   // Karfreitag is none in Austria since 2019
      {"15.11.2021", "A-W", "15.11.2021"},   // Leopold is Vienna's state day, no holiday
      {"02.04.2021", "D-NI", "06.04.2021"},  // Karfreitag to the day after Ostermontag
      {"06.01.2021", "D-BY", "07.01.2021"}, {"06.01.2021", "D-NI", "06.01.2021"},
      {"01.01.2021", "CH", "01.01.2021"},  // no holiday rules
      {"31.02.2021", "D-NI", ""},           {"kein Datum", "D-NI", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextWorkingDate(c.date, c.region), c.next) << c.date << " " << c.region;
  }
}

TEST(WorkingDays, SaturdaysAndHolidays) {
  const int saturday = GregorianJD(2021, 11, 6);
  EXPECT_TRUE(IsWorkingDaySat(saturday, "D-NI"));
  EXPECT_FALSE(IsWorkingDay(saturday, "D-NI"));
  EXPECT_FALSE(IsHoliday(saturday, "D-NI"));
  EXPECT_EQ(NextWorkingDaySat(saturday, "D-NI"), std::to_string(saturday));
  EXPECT_EQ(NextWorkingDay(saturday, "D-NI"), std::to_string(saturday + 2));

  const int unitySunday = GregorianJD(2021, 10, 3);
  EXPECT_TRUE(IsHoliday(unitySunday, "D-NI"));
  EXPECT_FALSE(IsWorkingDaySat(unitySunday, "D-NI"));

  const int christmasSaturday = GregorianJD(2021, 12, 25);
  EXPECT_FALSE(IsWorkingDaySat(christmasSaturday, "D-NI"));
  EXPECT_EQ(NextWorkingDaySat(christmasSaturday, "D-NI"),
            std::to_string(GregorianJD(2021, 12, 27)));
}

TEST(WorkingDays, SearchStopsAtTheEndOfTheRange) {
  // 31.12.3000, the last day of the range, is a Wednesday and no holiday: it is reached.
  EXPECT_FALSE(IsHoliday(kLastJD, "A"));
  EXPECT_EQ(NextWorkingDay(kLastJD, "A"), std::to_string(kLastJD));
  EXPECT_EQ(NextWorkingDaySat(kLastJD, "A"), std::to_string(kLastJD));
  EXPECT_EQ(NextWorkingDay(kLastJD + 1, "D-NI"), "");
  EXPECT_EQ(NextWorkingDay(0, "D-NI"), "");
  EXPECT_EQ(NextWorkingDay(-2147483647 - 1, "D-NI"), "");
  EXPECT_EQ(NextWorkingDay(2147483647, "D-NI"), "");
  EXPECT_FALSE(IsWorkingDay(kLastJD + 1, "D-NI"));
  EXPECT_FALSE(IsHoliday(kFirstJD - 1, "D-NI"));
  EXPECT_EQ(NextWorkingDate("31.12.3000", "A"), "31.12.3000");
}

TEST(WorkingDays, WeekCounts) {
  struct Case {
    const char* week;
    const char* region;
    int result;
    int working;
    int holidays;
    int workingSat;
  };
  const Case cases[] = {
      // 01.01.2024 (Monday, Neujahr) to 07.01.2024; 06.01. is a Saturday.
      {"1:2024", "D-NI", 0, 4, 1, 5},
      {"01:2024", "D-BY", 0, 4, 2, 4},
      // 14.12.2020 to 20.12.2020, no holiday.
      {"51:2020", "D-NI", 0, 5, 0, 6},
      // Easter week 2021: Ostermontag 05.04.
      {"14:2021", "D-NI", 0, 4, 1, 5},
      {"53:2020", "D-NI", 0, 4, 1, 5},  // 28.12.2020 to 03.01.2021 with Neujahr
      {"53:2021", "D-NI", -2, 0, 0, 0},
      {"0:2021", "D-NI", -2, 0, 0, 0},
      {"x1:2021", "D-NI", 0, 0, 0, 0},
      {"", "D-NI", 0, 0, 0, 0},
      {"1:", "D-NI", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int working = -1, holidays = -1, workingSat = -1;
    EXPECT_EQ(WeekWorkCounts(c.week, c.region, working, holidays, workingSat), c.result) << c.week;
    EXPECT_EQ(working, c.working) << c.week;
    EXPECT_EQ(holidays, c.holidays) << c.week;
    EXPECT_EQ(workingSat, c.workingSat) << c.week;
  }
}

TEST(WorkingDays, MonthCounts) {
  struct Case {
    const char* month;
    const char* region;
    int working;
    int holidays;
    int workingSat;
  };
  const Case cases[] = {
      // October 2021 begins on a Friday; 3 and 31 October are Sundays and not counted.
      {"10.2021", "D-NI", 21, 0, 26},
      // February 2021: four whole weeks.
      {"2.2021", "D-NI", 20, 0, 24},
      // May 2024: Tag der Arbeit (Wed), Himmelfahrt (Thu), Pfingstmontag (Mon), and in
      // Bavaria Fronleichnam (Thu 30.05.).
      {"05.2024", "D-NI", 20, 3, 24},
      {"05.2024", "D-BY", 19, 4, 23},
      // December 2020 in Vienna: 8 and 25 (Tue, Fri); 26 is a Saturday; 24 and 31 are none.
      {"12.2020", "A-W", 21, 3, 24},
      {"13.2021", "D-NI", 0, 0, 0},
      {"", "D-NI", 0, 0, 0},
  };
  for (const Case& c : cases) {
    int working = -1, holidays = -1, workingSat = -1;
    EXPECT_EQ(MonthWorkCounts(c.month, c.region, working, holidays, workingSat), 0) << c.month;
    EXPECT_EQ(working, c.working) << c.month << " " << c.region;
    EXPECT_EQ(holidays, c.holidays) << c.month << " " << c.region;
    EXPECT_EQ(workingSat, c.workingSat) << c.month << " " << c.region;
  }
}

}  // namespace
}  // namespace kal
