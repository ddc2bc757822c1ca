#include "core/calendar/easter.hpp"

#include <gtest/gtest.h>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"

namespace kal {
namespace {

TEST(EasterDay, KnownYearsAndLimits) {
  struct Case {
    int year;
    int gregorian;
    int julian;
  };
  const Case cases[] = {
      {2000, 114, 108}, {2019, 111, 0}, {2008, 83, 0},   {1818, 81, 0},
      {1943, 115, 0},   {2285, 81, 0},  {1582, -1, 105}, {2300, 98, 0},
      {3000, 103, 0},   {3001, -1, 0},  {0, -1, -1},     {-4, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EasterDay(c.year), c.gregorian) << c.year;
    if (c.julian != 0) {
      EXPECT_EQ(JulEasterDay(c.year), c.julian) << c.year;
    }
  }
}

// Meeus/Jones/Butcher: day of the year of Gregorian Easter Sunday.
int GregorianComputus(int y) {
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return day + (month == 4 ? 31 : 0) + 59 + (IsLeapYear(y) ? 1 : 0);
}

// Meeus's Julian computus.
int JulianComputus(int y) {
  const int a = y % 4, b = y % 7, c = y % 19;
  const int d = (19 * c + 15) % 30;
  const int e = (2 * a + 4 * b - d + 34) % 7;
  const int month = (d + e + 114) / 31;
  const int day = (d + e + 114) % 31 + 1;
  return day + (month == 4 ? 31 : 0) + 59 + (IsJulLeapYear(y) ? 1 : 0);
}

// Every Gregorian year of the range, the paschal table's years and the computed ones after.
TEST(EasterDay, AgreesWithTheGregorianComputus) {
  for (int y = 1583; y <= 3000; ++y) ASSERT_EQ(EasterDay(y), GregorianComputus(y)) << y;
}

TEST(JulEasterDay, AgreesWithTheJulianComputus) {
  for (int y = 1; y <= 3000; ++y) ASSERT_EQ(JulEasterDay(y), JulianComputus(y)) << y;
}

TEST(EasterSundayJD, IsASundayInItsCalendar) {
  EXPECT_EQ(EasterSundayJD(2000, kGregorian), std::stoi(DateToJDText("23.04.2000")));
  EXPECT_EQ(EasterSundayJD(2000, kJulian), std::stoi(JulDateToJDText("17.04.2000")));
  EXPECT_EQ(EasterSundayJD(1582, kGregorian), 0);
  for (int y = 1; y <= 3000; ++y) ASSERT_EQ(WeekDayOf(EasterSundayJD(y, kJulian)), 7) << y;
  for (int y = 1583; y <= 3000; ++y) ASSERT_EQ(WeekDayOf(EasterSundayJD(y, kGregorian)), 7);
}

}  // namespace
}  // namespace kal
