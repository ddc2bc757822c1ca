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

constexpr double kRadiansPerDegree = 0.017453292519943295;

// The angle in degrees brought into -180 to 180.
double SignedDegrees(double degrees) {
  return degrees - 360 * std::floor((degrees + 180) / 360);
}

struct SunPosition {
  double declination;      // radians
  double equationMinutes;  // apparent minus mean solar time
};

// The sun's apparent place by the low-precision almanac series in Julian centuries since
// J2000: mean longitude and anomaly, equation of centre, aberration and the main term of
// nutation, and the obliquity of the ecliptic. Good to about 0.01° over 1800-2200. The
// moment is taken as universal time: the sun moves less than 0.004° in the difference to
// terrestrial time there. Double precision is ample for a series of this accuracy and
// keeps a day's sun times fast.
SunPosition SunAt(double julianDate) {
  const double t = (julianDate - 2451545.0) / 36525;
  const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);
  const double anomaly = (357.52911 + t * (35999.05029 - t * 0.0001537)) * kRadiansPerDegree;
  const double sinM = std::sin(anomaly), cosM = std::cos(anomaly);
  // sin 2M and sin 3M from sin M and cos M.
  const double centre = (1.914602 - t * (0.004817 + t * 0.000014)) * sinM +
                        (0.019993 - t * 0.000101) * 2 * sinM * cosM +
                        0.000289 * sinM * (3 - 4 * sinM * sinM);
  const double node = (125.04 - 1934.136 * t) * kRadiansPerDegree;
  const double nutation = -0.00478 * std::sin(node);  // in longitude, degrees
  const double longitude = (meanLongitude + centre - 0.00569 + nutation) * kRadiansPerDegree;
  const double obliquity =
      (23.4392911 - t * (0.0130042 + t * (1.64e-7 - t * 5.04e-7)) + 0.00256 * std::cos(node)) *
      kRadiansPerDegree;
  const double sinL = std::sin(longitude), cosL = std::cos(longitude);
  const double sinE = std::sin(obliquity), cosE = std::cos(obliquity);
  const double rightAscension = std::atan2(cosE * sinL, cosL) / kRadiansPerDegree;
  const double equation =
      SignedDegrees(meanLongitude - 0.0057183 - rightAscension + nutation * cosE);
  return {std::asin(sinE * sinL), equation * 4};
}

// The day number stands for noon universal time of its day.
SunPosition SunAtNoon(int jd) {
  return SunAt(jd);
}

std::optional<long double> HalfDayOf(double declination, double altitude, double latitude) {
  const double cosine = (std::sin(altitude) - std::sin(latitude) * std::sin(declination)) /
                        (std::cos(latitude) * std::cos(declination));
  // Outside -1 to 1 the sun stays above or below the altitude all day (also at a pole,
  // where the quotient is infinite or not a number).
  if (!(cosine >= -1 && cosine <= 1)) return std::nullopt;
  return 12 * kOneOverPi * std::acos(cosine);
}

// Universal time in hours of the sun at the altitude, before noon (side -1) or after it
// (+1), with the sun's place of that moment.
std::optional<long double> UniversalTimeOfCrossing(const SunPosition& sun, double altitude,
                                                   long double longitude, double latitude,
                                                   int side) {
  const std::optional<long double> half = HalfDayOf(sun.declination, altitude, latitude);
  if (!half) return std::nullopt;
  return 12 + side * *half - longitude / 15 - sun.equationMinutes / 60;
}

// The crossing first with the sun of noon, then once more with the sun of that moment,
// which the declination's change over half a day needs; given in the mean solar time the
// displays turn into clock time by subtracting the equation of time of the day.
std::optional<long double> MeanTimeOfCrossing(const SunPosition& noon, int jd, int type,
                                              long double longitude, long double latitude,
                                              int side) {
  const std::optional<long double> altitude = SunAltitude(type);
  if (!altitude) return std::nullopt;
  const double phi = static_cast<double>(Radians(latitude));
  const std::optional<long double> first =
      UniversalTimeOfCrossing(noon, static_cast<double>(*altitude), longitude, phi, side);
  if (!first) return std::nullopt;
  const SunPosition then = SunAt(jd - 0.5 + static_cast<double>(*first) / 24);
  const std::optional<long double> refined =
      UniversalTimeOfCrossing(then, static_cast<double>(*altitude), longitude, phi, side);
  if (!refined) return std::nullopt;
  return *refined + noon.equationMinutes / 60;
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
      return Radians(-50.0L / 60);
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
  if (JDInRange(jd) != 1) return 0;
  return SunAtNoon(jd).equationMinutes;
}

long double SolarDeclination(int jd) {
  if (JDInRange(jd) != 1) return 0;
  return SunAtNoon(jd).declination;
}

std::optional<long double> HalfDayHours(int jd, int type, long double latitude) {
  if (JDInRange(jd) != 1) return 0.0L;
  const std::optional<long double> altitude = SunAltitude(type);
  if (!altitude) return std::nullopt;
  return HalfDayOf(SunAtNoon(jd).declination, static_cast<double>(*altitude),
                   static_cast<double>(Radians(latitude)));
}

std::optional<long double> SunRise(int jd, int type, long double longitude, long double latitude) {
  if (JDInRange(jd) != 1) return 0.0L;
  return MeanTimeOfCrossing(SunAtNoon(jd), jd, type, longitude, latitude, -1);
}

std::optional<long double> SunSet(int jd, int type, long double longitude, long double latitude) {
  if (JDInRange(jd) != 1) return 0.0L;
  return MeanTimeOfCrossing(SunAtNoon(jd), jd, type, longitude, latitude, +1);
}

SunDay SunDayOf(int jd, long double longitude, long double latitude) {
  SunDay day;
  if (JDInRange(jd) != 1) {
    day.civilDawn = day.sunrise = day.sunset = day.civilDusk = 0.0L;
    return day;
  }
  const SunPosition noon = SunAtNoon(jd);
  day.equation = noon.equationMinutes;
  day.declination = noon.declination;
  day.civilDawn = MeanTimeOfCrossing(noon, jd, kCivilTwilight, longitude, latitude, -1);
  day.sunrise = MeanTimeOfCrossing(noon, jd, kSunRiseSet, longitude, latitude, -1);
  day.sunset = MeanTimeOfCrossing(noon, jd, kSunRiseSet, longitude, latitude, +1);
  day.civilDusk = MeanTimeOfCrossing(noon, jd, kCivilTwilight, longitude, latitude, +1);
  return day;
}

long double DegreesToHours(long double degrees) {
  return degrees / 15;
}

long long LegalClockSeconds(long double universalHours, long double equationMinutes,
                            int offsetHours) {
  return SecondsOfHours(universalHours - equationMinutes / 60 + offsetHours);
}

}  // namespace kal
