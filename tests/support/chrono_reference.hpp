#pragma once

// Day numbers worked out with std::chrono, independently of the core, so that tests compare
// the core with a second computation instead of with itself.

#include <chrono>

namespace kal::test_support {

// Day number of 01.01.1970, the epoch of std::chrono::sys_days.
inline constexpr int kUnixEpochJD = 2440588;

inline int ChronoJD(std::chrono::year_month_day date) {
  return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count()) + kUnixEpochJD;
}

inline int ChronoJD(int year, unsigned month, unsigned day) {
  return ChronoJD(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
}

inline std::chrono::year_month_day ChronoDateOfJD(int jd) {
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{jd - kUnixEpochJD}}};
}

// std::chrono has no Julian calendar; this is the classic day number formula for it.
inline int JulianCalendarJD(int year, int month, int day) {
  const int a = (14 - month) / 12;
  const int y = year + 4800 - a;
  const int m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}

}  // namespace kal::test_support
