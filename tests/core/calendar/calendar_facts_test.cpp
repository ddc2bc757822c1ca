#include "core/calendar/calendar_facts.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/moon.hpp"

namespace kal {
namespace {

int JD(const char* gregorianDate) {
  return std::stoi(DateToJDText(gregorianDate));
}

TEST(Names, WeekdaysAndMonths) {
  EXPECT_EQ(WeekDayOf(2451545), 6);
  EXPECT_EQ(WeekDayNameOf(6), "Samstag");
  EXPECT_EQ(WeekDayNameOf(7), "Sonntag");
  EXPECT_EQ(WeekDayNameOf(0), "");
  EXPECT_EQ(WeekDayNameOf(8), "");
  EXPECT_EQ(MonthNameOf(3), "März");
  EXPECT_EQ(MonthNameOf(12), "Dezember");
  EXPECT_EQ(MonthNameOf(0), "");
  EXPECT_EQ(MonthNameOf(13), "");
  EXPECT_EQ(WeekDayOfDate("01.01.2000"), 6);
  EXPECT_EQ(WeekDayNameOfDate("01.01.2000"), "Samstag");
  EXPECT_EQ(WeekDayOfDate("31.04.2000"), 0);
  EXPECT_EQ(WeekDayNameOfDate("31.04.2000"), "");
  EXPECT_EQ(WeekDayOfDate("01.01.3001"), 0);
}

TEST(DaysInMonth, LengthsAndBadMonths) {
  EXPECT_EQ(DaysInMonth(2, 1900), 28);
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(2, 2023), 28);
  EXPECT_EQ(DaysInMonth(4, 2023), 30);
  EXPECT_EQ(DaysInMonth(12, 2023), 31);
  EXPECT_EQ(DaysInMonth(13, 2023), 0);
  EXPECT_EQ(DaysInMonth(0, 2023), 0);
}

TEST(DayOfYear, BothCalendarsAndFailures) {
  EXPECT_EQ(DayOfYearOf("31.12.2000"), 366);
  EXPECT_EQ(DayOfYearOf("01.03.1900"), 60);
  EXPECT_EQ(JulDayOfYearOf("01.03.1900"), 61);
  EXPECT_EQ(DayOfYearOf("31.04.2000"), 0);
  EXPECT_EQ(DayOfYearOf("01.01.0000"), -2);
  EXPECT_EQ(JulDayOfYearOf("01.01.0001"), -1);
}

TEST(WeekOfYear, IsoWeeksAtTheTurnOfTheYear) {
  struct Case {
    const char* date;
    int week;
    int year;
  };
  const Case cases[] = {
      {"01.01.2021", 53, 2020}, {"04.01.2021", 1, 2021},  {"31.12.2024", 1, 2025},
      {"29.12.2008", 1, 2009},  {"31.12.2004", 53, 2004}, {"01.01.2000", 52, 1999},
      {"03.01.2010", 53, 2009}, {"28.12.2015", 53, 2015}, {"01.01.0001", 1, 1},
  };
  for (const Case& c : cases) {
    int week = 0;
    int year = 0;
    EXPECT_EQ(WeekOfYear(c.date, week, year), 1) << c.date;
    EXPECT_EQ(week, c.week) << c.date;
    EXPECT_EQ(year, c.year) << c.date;
  }
  int week = -7;
  int year = -7;
  EXPECT_EQ(WeekOfYear("31.02.2021", week, year), 0);
  EXPECT_EQ(WeekOfYear("01-01-2021", week, year), -2);
  EXPECT_EQ(week, -7);
  EXPECT_EQ(year, -7);
}

TEST(WeekOfYear, JulianWeeks) {
  // Julian 01.01.2000 is a Friday (JD 2451558) and Julian 1999 began on a Thursday, so the
  // day belongs to week 53 of 1999.
  int week = 0;
  int year = 0;
  EXPECT_EQ(JulWeekOfYear("01.01.2000", week, year), 1);
  EXPECT_EQ(WeekDayOf(2451558), 5);
  EXPECT_EQ(week, 53);
  EXPECT_EQ(year, 1999);
  EXPECT_EQ(JulWeekOfYear("01.01.0001", week, year), -1);
}

TEST(MondayOfWeek, ExistingAndMissingWeeks) {
  std::string monday = "stale";
  EXPECT_EQ(MondayOfWeek(53, 2021, monday), -2);
  EXPECT_EQ(monday, "");
  EXPECT_EQ(MondayOfWeek(1, 2009, monday), 1);
  EXPECT_EQ(monday, DateToJDText("29.12.2008"));
  EXPECT_EQ(MondayOfWeek(53, 2020, monday), 1);
  EXPECT_EQ(monday, DateToJDText("28.12.2020"));
  EXPECT_EQ(MondayOfWeek(1, 0, monday), -2);
  EXPECT_EQ(monday, "");
  EXPECT_EQ(MondayOfWeek(0, 2021, monday), -2);
  EXPECT_EQ(MondayOfWeek(54, 2021, monday), -2);
  EXPECT_EQ(JulMondayOfWeek(1, 2000, monday), 1);
  EXPECT_EQ(monday, JulDateToJDText("04.01.2000"));
}

// Every week of every year from 1583 on: the Monday found lies in that week, and week 53
// is refused exactly in the years that do not have it (checked with std::chrono).
TEST(MondayOfWeek, AgreesWithIsoWeeksForEveryYear) {
  using namespace std::chrono;
  for (int y = 1583; y <= 2999; ++y) {
    const weekday jan1{sys_days{year{y} / January / 1}};
    const bool leap = year{y}.is_leap();
    const bool has53 = jan1 == Thursday || (leap && jan1 == Wednesday);
    for (int w = 1; w <= 53; ++w) {
      std::string monday;
      const int status = MondayOfWeek(w, y, monday);
      if (w == 53 && !has53) {
        EXPECT_EQ(status, -2) << y;
        continue;
      }
      ASSERT_EQ(status, 1) << w << "/" << y;
      const int jd = std::stoi(monday);
      EXPECT_EQ(WeekDayOf(jd), 1);
      int week = 0;
      int weekYear = 0;
      WeekOfYear(JDToDateText(monday), week, weekYear);
      ASSERT_EQ(week, w) << y;
      ASSERT_EQ(weekYear, y) << w;
    }
  }
}

// ISO week, its year and the weekday of every day, against std::chrono.
TEST(WholeRange, WeekdayAndIsoWeekAgreeWithChrono) {
  using namespace std::chrono;
  for (int jd = kFirstJD; jd <= kLastJD; ++jd) {
    const sys_days day{days{jd - 2440588}};
    const unsigned iso = weekday{day}.iso_encoding();
    ASSERT_EQ(WeekDayOf(jd), static_cast<int>(iso)) << jd;
    const sys_days thursday = day + days{4 - static_cast<int>(iso)};
    const year_month_day thursdayDate{thursday};
    const int expectedWeek =
        static_cast<int>((thursday - sys_days{thursdayDate.year() / January / 1}).count() / 7 + 1);
    int week = 0;
    int weekYear = 0;
    ASSERT_EQ(WeekOfYear(JDToDateText(std::to_string(jd)), week, weekYear), 1) << jd;
    ASSERT_EQ(week, expectedWeek) << jd;
    ASSERT_EQ(weekYear, static_cast<int>(thursdayDate.year())) << jd;
  }
}

TEST(MoonCircleYear, GoldenNumbers) {
  EXPECT_EQ(MoonCircleYear(2000), 6);
  EXPECT_EQ(MoonCircleYear(1), 2);
  EXPECT_EQ(MoonCircleYear(18), 19);
  EXPECT_EQ(MoonCircleYear(19), 1);
  EXPECT_EQ(MoonCircleYear(0), -1);
  EXPECT_EQ(MoonCircleYear(-5), -1);
}

TEST(WeekdaysInMonth, NthAndLast) {
  EXPECT_EQ(NthWeekdayOfMonth(5, 2021, 2, 7), JD("09.05.2021"));
  EXPECT_EQ(NthWeekdayOfMonth(2, 2021, 5, 1), 0);
  EXPECT_EQ(NthWeekdayOfMonth(3, 2021, 5, 3), JD("31.03.2021"));
  EXPECT_EQ(NthWeekdayOfMonth(5, 2021, 1, 6), JD("01.05.2021"));
  EXPECT_EQ(NthWeekdayOfMonth(5, 2021, 0, 6), 0);
  EXPECT_EQ(NthWeekdayOfMonth(5, 2021, 6, 6), 0);
  EXPECT_EQ(NthWeekdayOfMonth(5, 2021, 1, 8), 0);
  EXPECT_EQ(NthWeekdayOfMonth(13, 2021, 1, 1), 0);
  EXPECT_EQ(NthWeekdayOfMonth(5, 0, 1, 1), 0);
  EXPECT_EQ(LastWeekdayOfMonth(10, 2021, 7), JD("31.10.2021"));
  EXPECT_EQ(LastWeekdayOfMonth(10, 2021, 1), JD("25.10.2021"));
  EXPECT_EQ(LastWeekdayOfMonth(2, 2024, 4), JD("29.02.2024"));
  EXPECT_EQ(LastWeekdayOfMonth(2, 2024, 0), 0);
  EXPECT_EQ(LastWeekdayOfMonth(0, 2024, 1), 0);
}

TEST(MoonOfDay, AgesAndTexts) {
  struct Case {
    const char* date;
    int age;
    const char* text;
  };
  const Case cases[] = {
      {"26.05.2021", 15, "Vollmond, 15 d alt"},
      {"27.05.2021", 16, "abnehmender Mond, 16 d alt"},
      {"02.06.2021", 22, "abnehmender Halbmond, 22 d alt"},
      {"09.06.2021", 0, "Neumond, 0 Tage alt"},
      {"10.06.2021", 0, "zunehmender Mond, 0 d alt"},
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_EQ(MoonOfDay(DateToJDText(c.date), text), c.age) << c.date;
    EXPECT_EQ(text, c.text) << c.date;
  }
  // A text that is not a number counts as day number 0: no crash, some age.
  std::string text;
  const int age = MoonOfDay("abc", text);
  EXPECT_GE(age, 0);
  EXPECT_LE(age, 30);
}

}  // namespace
}  // namespace kal
