#include "core/calendar/sun_times.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

TEST(SunTimes, EquationOfTimeAndDeclinationAtTheirMarks) {
  struct Case {
    int year, month, day;
    double equation;     // minutes
    double declination;  // radians
  };
  const Case cases[] = {
      {2021, 2, 13, -14.1728, 0.40954 * std::sin((44 - 79.35) * 0.0172)},
      {2021, 10, 31, 16.3946, 0.40954 * std::sin((304 - 79.35) * 0.0172)},
      {2021, 6, 21, -1.7606, 0.409434},
      {2021, 3, 20, -7.7060, -0.002465},
      {2021, 12, 21, 1.6612, -0.409370},
  };
  for (const Case& c : cases) {
    const int jd = GregorianJD(c.year, c.month, c.day);
    EXPECT_NEAR(static_cast<double>(EquationOfTime(jd)), c.equation, 1e-4) << c.month;
    EXPECT_NEAR(static_cast<double>(SolarDeclination(jd)), c.declination, 1e-5) << c.month;
  }
}

// Hannover at the solstices and equinoxes of 2021: the legal clock times of civil dawn,
// sunrise, sunset and civil dusk, worked out by hand from the formulas (21 June also
// gives the rise and set values 2.945 and 19.756 hours).
TEST(SunTimes, HannoverAtSolsticesAndEquinoxes) {
  struct Case {
    int year, month, day;
    const char* dawn;
    const char* rise;
    const char* set;
    const char* dusk;
  };
  const Case cases[] = {
      {2021, 3, 20, "05:50:02", "06:24:01", "18:33:27", "19:07:26"},
      {2021, 6, 21, "04:08:31", "04:58:27", "21:47:07", "22:37:04"},
      {2021, 9, 22, "06:40:12", "07:14:08", "19:12:27", "19:46:23"},
      {2021, 12, 21, "07:47:47", "08:29:19", "16:09:25", "16:50:56"},
  };
  const Place hannover = CapitalOf("D-NI");
  for (const Case& c : cases) {
    const int jd = GregorianJD(c.year, c.month, c.day);
    std::string zone, text;
    const int offset = LegalTime(jd, "D-NI", zone, text);
    const long double equation = EquationOfTime(jd);
    auto clock = [&](std::optional<long double> hours) {
      EXPECT_TRUE(hours.has_value()) << c.month;
      return LegalClockSeconds(hours.value_or(0), equation, offset);
    };
    const auto lat = hannover.latitude, lon = hannover.longitude;
    EXPECT_NEAR(clock(SunRise(jd, kCivilTwilight, lon, lat)), ClockSeconds(c.dawn), 60) << c.month;
    EXPECT_NEAR(clock(SunRise(jd, kSunRiseSet, lon, lat)), ClockSeconds(c.rise), 60) << c.month;
    EXPECT_NEAR(clock(SunSet(jd, kSunRiseSet, lon, lat)), ClockSeconds(c.set), 60) << c.month;
    EXPECT_NEAR(clock(SunSet(jd, kCivilTwilight, lon, lat)), ClockSeconds(c.dusk), 60) << c.month;
  }
  const int midsummer = GregorianJD(2021, 6, 21);
  EXPECT_NEAR(
      static_cast<double>(*SunRise(midsummer, kSunRiseSet, hannover.longitude, hannover.latitude)),
      2.945, 0.001);
  EXPECT_NEAR(
      static_cast<double>(*SunSet(midsummer, kSunRiseSet, hannover.longitude, hannover.latitude)),
      19.756, 0.001);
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

TEST(SunTimes, DegreesToHoursAndClockSeconds) {
  EXPECT_EQ(DegreesToHours(15), 1);
  EXPECT_EQ(DegreesToHours(-7.5L), -0.5L);
  // 2.5 h - (-6 min) + 2 h = 4.6 h = 04:36:00, cut to whole seconds.
  EXPECT_EQ(LegalClockSeconds(2.5L, -6, 2), 16560);
  EXPECT_EQ(LegalClockSeconds(2.5L + 0.9L / 3600, 0, 1), 12600);
}

}  // namespace
}  // namespace kal
