#pragma once

// Sun times at a place: equation of time, declination, sunrise, sunset and twilight, from
// the sun's apparent place by a low-precision almanac series (within a minute of an
// astronomical library over 1900-2100; the README gives the figures). The equation of time
// and the declination are those of noon universal time of the day; rise and set use the
// sun of the moment of the event. Angles are in radians unless a name says degrees;
// coordinates are decimal degrees, north and east positive. Every function gives 0 for a
// day number outside the valid range.
//
// No time: when the sun does not reach the altitude on that day (polar day or night for
// that altitude, as astronomical twilight in a Hannover summer), HalfDayHours, SunRise and
// SunSet return an empty std::optional. So does an unknown altitude type.

#include <optional>
#include <string_view>

namespace kal {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kOneOverPi = 0.31830988618379067154L;

// Altitude types of the sun's centre for the rise and set functions.
inline constexpr int kSunRiseSet = 0;            // -0° 50': upper limb, standard refraction
inline constexpr int kCivilTwilight = 1;         // -6°
inline constexpr int kNauticalTwilight = 2;      // -12°
inline constexpr int kAstronomicalTwilight = 3;  // -18°

// Altitude h0 of a type in radians; nothing for an unknown type.
std::optional<long double> SunAltitude(int type);

// " 52 30 59" (sign position, degrees in three characters, minutes, seconds) in degrees;
// a piece that is not a number counts 0.
long double CoordinateDegrees(std::string_view text);

// True minus mean solar time, in minutes.
long double EquationOfTime(int jd);
long double SolarDeclination(int jd);

// Hours from the sun's crossing of the altitude to local noon, with the noon declination.
std::optional<long double> HalfDayHours(int jd, int type, long double latitude);

// Universal time of mean solar time, in hours (noon is at 12 - longitude / 15): less the
// day's EquationOfTime / 60 it is the universal time of the event.
std::optional<long double> SunRise(int jd, int type, long double longitude, long double latitude);
std::optional<long double> SunSet(int jd, int type, long double longitude, long double latitude);

// The day's EquationOfTime, SolarDeclination and the SunRise and SunSet values the day
// displays show, sharing one noon position of the sun: a month sheet needs 42 days at once.
struct SunDay {
  long double equation = 0;     // minutes
  long double declination = 0;  // radians
  std::optional<long double> civilDawn, sunrise, sunset, civilDusk;
};
SunDay SunDayOf(int jd, long double longitude, long double latitude);

long double DegreesToHours(long double degrees);

// The legal clock time of a rise or set value as the displays show it: seconds since
// midnight of (hours - equation / 60 + offset) hours, cut toward zero.
long long LegalClockSeconds(long double universalHours, long double equationMinutes,
                            int offsetHours);

}  // namespace kal
