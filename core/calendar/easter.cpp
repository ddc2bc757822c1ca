#include "core/calendar/easter.hpp"

#include <array>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"

namespace kal {
namespace {

// Day of the year (common year) of the paschal full moon by the year in the lunar cycle.
constexpr std::array<int, 20> kGregorianFullMoon1583 = {
    0, 102, 91, 80, 99, 88, 107, 96, 85, 104, 93, 82, 101, 90, 108, 98, 87, 106, 95, 84};
constexpr std::array<int, 20> kJulianFullMoon = {0,  95,  84, 103, 92,  81, 100, 89, 108, 97,
                                                 86, 105, 94, 83,  102, 91, 80,  99, 88,  107};

// The first Sunday after day `fullMoon`, never that day itself.
int SundayAfter(int fullMoon, int newYearWeekDay) {
  return fullMoon + 7 - ((fullMoon + newYearWeekDay - 1) % 7);
}

// The paschal table's century corrections are written out up to 2299; Gauss's rule
// carries them on (Gregorian solar and lunar equations) for the later years.
constexpr int kLastTableYear = 2299;
constexpr int kLastYear = 3000;

int GaussEasterDay(int year) {
  const int a = year % 19, b = year % 4, c = year % 7;
  const int k = year / 100, p = (13 + 8 * k) / 25, q = k / 4;
  const int m = (15 - p + k - q) % 30;
  const int n = (4 + k - q) % 7;
  const int d = (19 * a + m) % 30;
  const int e = (2 * b + 4 * c + 6 * d + n) % 7;
  int marchDay = 22 + d + e;
  // The full moon may not fall after 18 April: 26 April becomes 19 April, and 25 April
  // becomes 18 April where that full moon belongs to the later part of the cycle.
  if (d == 29 && e == 6) marchDay -= 7;
  if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19) marchDay -= 7;
  return 59 + (IsLeapYear(year) ? 1 : 0) + marchDay;
}

int TableEasterDay(int year) {
  const int g = MoonCircleYear(year);
  int f = kGregorianFullMoon1583[g];
  if (year > 1699) ++f;
  if (year > 1899) ++f;
  if (year > 2199) ++f;
  if (year > 1899 && g == 6) {
    f -= 1;
    if (year > 2199) f -= 29;
  }
  if (year > 1699 && g == 14) f -= 29;
  if (year > 1899 && g == 17) f -= 1;
  if (IsLeapYear(year)) ++f;
  return SundayAfter(f, WeekDayOf(GregorianJD(year, 1, 1)));
}

}  // namespace

int EasterDay(int year) {
  if (year < 1583 || year > kLastYear) return -1;
  return year <= kLastTableYear ? TableEasterDay(year) : GaussEasterDay(year);
}

int JulEasterDay(int year) {
  if (year < 1) return -1;
  int f = kJulianFullMoon[MoonCircleYear(year)];
  if (IsJulLeapYear(year)) ++f;
  return SundayAfter(f, WeekDayOf(JulianJD(year, 1, 1)));
}

int EasterSundayJD(int year, int calendar) {
  if (calendar == kGregorian) {
    const int day = EasterDay(year);
    return day < 0 ? 0 : GregorianJD(year, 1, 1) + day - 1;
  }
  const int day = JulEasterDay(year);
  return day < 0 ? 0 : JulianJD(year, 1, 1) + day - 1;
}

}  // namespace kal
