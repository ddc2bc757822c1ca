#include "core/calendar/sun_times.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/legal_time.hpp"
#include "core/calendar/regions.hpp"

namespace kal {
namespace {

struct Place {
  long double latitude;
  long double longitude;
};

Place CapitalOf(const char* region) {
  std::string latitude, longitude, capital;
  RegionPlace(region, latitude, longitude, capital);
  return {CoordinateDegrees(latitude), CoordinateDegrees(longitude)};
}

long long ClockSeconds(const char* clock) {
  int h = 0, m = 0, s = 0;
  std::sscanf(clock, "%d:%d:%d", &h, &m, &s);
  return h * 3600LL + m * 60 + s;
}

TEST(CoordinateDegrees, DegreesMinutesSecondsByPosition) {
  struct Case {
    const char* text;
    double degrees;
  };
  const Case cases[] = {
      {" 52 30 59", 52.516388888888889},
      {"  9 10 39", 9.1775},
      {" 48 12 00", 48.2},
      {" 09 44 57", 9.749166666666667},
      {"  0 00 00", 0},
      {" 52", 52},
      {"xxx 30 00", 0.5},
      {"", 0},
      {"garbage!", 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(static_cast<double>(CoordinateDegrees(c.text)), c.degrees, 1e-12) << c.text;
  }
}

// The legal clock times of civil dawn, sunrise, sunset and civil dusk as the displays show
// them, with the declination (degrees, noon UT) and the equation of time (minutes). The
// figures are PyEphem 4.1.4's (rise and set of the sun's centre at -0° 50' without
// refraction, twilight at -6°) and agree with the published almanac times to the minute;
// 18.10.2010 is the day the old day-of-year formulas missed by nine minutes.
TEST(SunTimes, HandCheckedDaysInHannoverAndVienna) {
  struct Case {
    const char* region;
    int year, month, day;
    const char* dawn;
    const char* rise;
    const char* set;
    const char* dusk;
    double declination;
    double equation;
  };
  const Case cases[] = {
      {"D-NI", 2010, 10, 18, "07:16:40", "07:51:15", "18:20:19", "18:54:51", -9.6796, 14.811},
      {"D-NI", 2024, 3, 20, "05:48:51", "06:22:47", "18:34:57", "19:08:59", 0.1465, -7.308},
      {"D-NI", 2024, 6, 20, "04:08:37", "04:58:29", "21:46:59", "22:36:51", 23.4378, -1.706},
      {"D-NI", 2024, 9, 22, "06:33:32", "07:07:34", "19:18:32", "19:52:27", 0.0119, 7.472},
      {"D-NI", 2024, 12, 21, "07:47:33", "08:29:03", "16:09:34", "16:51:04", -23.4383, 1.709},
      {"A-W", 2024, 3, 20, "05:25:45", "05:56:48", "18:07:47", "18:38:55", 0.1465, -7.308},
      {"A-W", 2024, 6, 20, "04:12:15", "04:53:53", "20:58:34", "21:40:12", 23.4378, -1.706},
      {"A-W", 2024, 9, 22, "06:10:28", "06:41:35", "18:51:40", "19:22:42", 0.0119, 7.472},
      {"A-W", 2024, 12, 21, "07:05:54", "07:42:33", "16:03:02", "16:39:41", -23.4383, 1.709},
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.region) + " " + std::to_string(c.day) + "." +
                              std::to_string(c.month) + "." + std::to_string(c.year);
    const int jd = GregorianJD(c.year, c.month, c.day);
    const Place place = CapitalOf(c.region);
    std::string zone, text;
    const int offset = LegalTime(jd, c.region, zone, text);
    const long double equation = EquationOfTime(jd);
    auto clock = [&](std::optional<long double> hours) {
      EXPECT_TRUE(hours.has_value()) << where;
      return LegalClockSeconds(hours.value_or(0), equation, offset);
    };
    const auto lat = place.latitude, lon = place.longitude;
    EXPECT_NEAR(clock(SunRise(jd, kCivilTwilight, lon, lat)), ClockSeconds(c.dawn), 10) << where;
    EXPECT_NEAR(clock(SunRise(jd, kSunRiseSet, lon, lat)), ClockSeconds(c.rise), 10) << where;
    EXPECT_NEAR(clock(SunSet(jd, kSunRiseSet, lon, lat)), ClockSeconds(c.set), 10) << where;
    EXPECT_NEAR(clock(SunSet(jd, kCivilTwilight, lon, lat)), ClockSeconds(c.dusk), 10) << where;
    EXPECT_NEAR(static_cast<double>(SolarDeclination(jd) * 180 / kPi), c.declination, 0.005)
        << where;
    EXPECT_NEAR(static_cast<double>(equation), c.equation, 0.05) << where;
  }
}

// The equation of time at its winter low and autumn high, and the declination's change of
// sign around the equinoxes of 2024 (20.03. 03:06 UTC, 22.09. 12:44 UTC), which the old
// formula put days early.
TEST(SunTimes, EquationOfTimeExtremesAndEquinoxes) {
  struct Case {
    int year, month, day;
    double equation;     // minutes
    double declination;  // degrees
  };
  const Case cases[] = {
      {2024, 2, 11, -14.194, -14.0964}, {2024, 11, 3, 16.450, -15.3004},
      {2024, 3, 19, -7.604, -0.2486},   {2024, 3, 20, -7.308, 0.1465},
      {2024, 9, 22, 7.472, 0.0119},     {2024, 9, 23, 7.824, -0.3773},
  };
  for (const Case& c : cases) {
    const int jd = GregorianJD(c.year, c.month, c.day);
    const double declination = static_cast<double>(SolarDeclination(jd) * 180 / kPi);
    EXPECT_NEAR(static_cast<double>(EquationOfTime(jd)), c.equation, 0.05) << c.month;
    EXPECT_NEAR(declination, c.declination, 0.005) << c.month;
  }
}

TEST(SunTimes, NoTimeWhereTheSunDoesNotReachTheAltitude) {
  const int midsummer = GregorianJD(2021, 6, 21), midwinter = GregorianJD(2021, 12, 21);
  const Place hannover = CapitalOf("D-NI");
  EXPECT_FALSE(HalfDayHours(midsummer, kAstronomicalTwilight, hannover.latitude));
  EXPECT_FALSE(SunRise(midsummer, kAstronomicalTwilight, hannover.longitude, hannover.latitude));
  EXPECT_FALSE(SunSet(midsummer, kAstronomicalTwilight, hannover.longitude, hannover.latitude));
  EXPECT_TRUE(SunRise(midsummer, kNauticalTwilight, hannover.longitude, hannover.latitude));
  EXPECT_TRUE(SunRise(midsummer, kAstronomicalTwilight, 16.37L, 48.2L));  // Wien
  EXPECT_FALSE(SunRise(midsummer, kSunRiseSet, 0, 90));                   // midnight sun
  EXPECT_FALSE(SunSet(midwinter, kSunRiseSet, 0, 80));                    // polar night
  EXPECT_FALSE(SunRise(midwinter, kSunRiseSet, 0, -90));
  for (const int type : {-1, 4, 100}) {
    EXPECT_FALSE(SunAltitude(type)) << type;
    EXPECT_FALSE(SunRise(midsummer, type, 0, 50)) << type;
  }
}

TEST(SunTimes, RiseAndTwilightExistEverywhereInTheRegionTableAllYear) {
  for (const RegionRow& row : RegionTable()) {
    const Place place = CapitalOf(row.code.c_str());
    for (int jd = GregorianJD(2020, 1, 1); jd <= GregorianJD(2020, 12, 31); ++jd) {
      for (const int type : {kSunRiseSet, kCivilTwilight}) {
        const auto rise = SunRise(jd, type, place.longitude, place.latitude);
        const auto set = SunSet(jd, type, place.longitude, place.latitude);
        ASSERT_TRUE(rise && set) << row.code << " " << jd;
        ASSERT_LT(*rise, *set) << row.code << " " << jd;
      }
      EXPECT_LT(*SunRise(jd, kCivilTwilight, place.longitude, place.latitude),
                *SunRise(jd, kSunRiseSet, place.longitude, place.latitude));
    }
  }
}

TEST(SunTimes, NothingIsComputedOutsideTheRange) {
  for (const int jd : {kFirstJD - 1, kLastJD + 1, 0, -2147483647 - 1, 2147483647}) {
    EXPECT_EQ(EquationOfTime(jd), 0) << jd;
    EXPECT_EQ(SolarDeclination(jd), 0) << jd;
    EXPECT_EQ(HalfDayHours(jd, kSunRiseSet, 52), 0) << jd;
    EXPECT_EQ(SunRise(jd, kSunRiseSet, 9.7L, 52), 0) << jd;
    EXPECT_EQ(SunSet(jd, kAstronomicalTwilight, 9.7L, 52), 0) << jd;
  }
  EXPECT_NE(EquationOfTime(kFirstJD), 0);
  EXPECT_NE(EquationOfTime(kLastJD), 0);
}

// The day displays take their sun from SunDayOf; it must give exactly what the single
// functions give, also at the polar edge of the rise and outside the range.
TEST(SunTimes, SunDayIsTheSingleFunctionsBitForBit) {
  const Place places[] = {CapitalOf("D-NI"), CapitalOf("A-W"), {69.6L, 18.9L}, {0, 0}};
  std::vector<int> days = {kFirstJD - 1, kFirstJD, kLastJD, kLastJD + 1};
  for (int jd = GregorianJD(2024, 1, 1); jd <= GregorianJD(2024, 12, 31); jd += 3) {
    days.push_back(jd);
  }
  for (const Place& place : places) {
    for (const int jd : days) {
      const SunDay day = SunDayOf(jd, place.longitude, place.latitude);
      EXPECT_EQ(day.equation, EquationOfTime(jd)) << jd;
      EXPECT_EQ(day.declination, SolarDeclination(jd)) << jd;
      EXPECT_EQ(day.civilDawn, SunRise(jd, kCivilTwilight, place.longitude, place.latitude)) << jd;
      EXPECT_EQ(day.sunrise, SunRise(jd, kSunRiseSet, place.longitude, place.latitude)) << jd;
      EXPECT_EQ(day.sunset, SunSet(jd, kSunRiseSet, place.longitude, place.latitude)) << jd;
      EXPECT_EQ(day.civilDusk, SunSet(jd, kCivilTwilight, place.longitude, place.latitude)) << jd;
    }
  }
}

TEST(SunTimes, DegreesToHoursAndClockSeconds) {
  EXPECT_EQ(DegreesToHours(15), 1);
  EXPECT_EQ(DegreesToHours(-7.5L), -0.5L);
  // 2.5 h - (-6 min) + 2 h = 4.6 h = 04:36:00, cut to whole seconds.
  EXPECT_EQ(LegalClockSeconds(2.5L, -6, 2), 16560);
  EXPECT_EQ(LegalClockSeconds(2.5L + 0.9L / 3600, 0, 1), 12600);
}

}  // namespace
}  // namespace kal
