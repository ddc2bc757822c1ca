#include "core/calendar/sun_times.hpp"

#include <cmath>

#include "core/calendar/day_numbers.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/time_of_day.hpp"

namespace kal {
namespace {

long double Radians(long double degrees) {
  return degrees * kPi / 180;
}

// Day of the year of the Gregorian date, 0 outside the valid range.
int DayOfYear(int jd) {
  if (JDInRange(jd) != 1) return 0;
  int year = 0, dayOfYear = 0;
  bool leap = false;
  YearOfJD(jd, kGregorian, year, leap, dayOfYear);
  return dayOfYear;
}

// Characters [pos, pos + count) without surrounding blanks, as an integer; 0 otherwise.
int PieceNumber(std::string_view text, std::size_t pos, std::size_t count) {
  if (pos >= text.size()) return 0;
  std::string_view piece = text.substr(pos, count);
  while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
  while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
  return ReadIntOrZero(piece);
}

}  // namespace

std::optional<long double> SunAltitude(int type) {
  switch (type) {
    case kSunRiseSet:
      return -0.0145L;
    case kCivilTwilight:
      return Radians(-6);
    case kNauticalTwilight:
      return Radians(-12);
    case kAstronomicalTwilight:
      return Radians(-18);
    default:
      return std::nullopt;
  }
}

long double CoordinateDegrees(std::string_view text) {
  const long double seconds =
      PieceNumber(text, 0, 3) * 3600.0L + PieceNumber(text, 4, 2) * 60.0L + PieceNumber(text, 7, 2);
  return seconds / 3600;
}

long double EquationOfTime(int jd) {
  const int d = DayOfYear(jd);
  if (d == 0) return 0;
  return 9.92L * std::sin(Radians((d - 80.8L) * 360 / 182.6211L)) -
         7.37L * std::sin(Radians((d - 3.7L) * 360 / 365.2596L));
}

long double SolarDeclination(int jd) {
  const int d = DayOfYear(jd);
  if (d == 0) return 0;
  return 0.40954L * std::sin((d - 79.35L) * 0.0172L);
}

std::optional<long double> HalfDayHours(int jd, int type, long double latitude) {
  if (DayOfYear(jd) == 0) return 0.0L;
  const std::optional<long double> altitude = SunAltitude(type);
  if (!altitude) return std::nullopt;
  const long double phi = Radians(latitude);
  const long double delta = SolarDeclination(jd);
  const long double cosine =
      (std::sin(*altitude) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
  // Outside -1 to 1 the sun stays above or below the altitude all day (also at a pole,
  // where the quotient is infinite or not a number).
  if (!(cosine >= -1 && cosine <= 1)) return std::nullopt;
  return 12 * kOneOverPi * std::acos(cosine);
}

std::optional<long double> SunRise(int jd, int type, long double longitude, long double latitude) {
  if (DayOfYear(jd) == 0) return 0.0L;
  const std::optional<long double> half = HalfDayHours(jd, type, latitude);
  if (!half) return std::nullopt;
  return 12 - *half - longitude / 15;
}

std::optional<long double> SunSet(int jd, int type, long double longitude, long double latitude) {
  if (DayOfYear(jd) == 0) return 0.0L;
  const std::optional<long double> half = HalfDayHours(jd, type, latitude);
  if (!half) return std::nullopt;
  return 12 + *half - longitude / 15;
}

long double DegreesToHours(long double degrees) {
  return degrees / 15;
}

long long LegalClockSeconds(long double universalHours, long double equationMinutes,
                            int offsetHours) {
  return SecondsOfHours(universalHours - equationMinutes / 60 + offsetHours);
}

}  // namespace kal
