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

}  // namespace

int EasterDay(int year) {
  if (year < 1583 || year > 2299) return -1;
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
