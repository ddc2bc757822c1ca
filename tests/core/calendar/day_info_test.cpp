#include "core/calendar/day_info.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/regions.hpp"

namespace kal {
namespace {

DayInfo Sentinel() {
  DayInfo info;
  const std::string mark(1, '?');
  for (std::string* text : {&info.ConvertedText, &info.WeekDayName, &info.HolidayText,
                            &info.MoonText, &info.HolidayRegions, &info.VersionText}) {
    *text = mark;
  }
  info.DaysInYear = info.DayOfYear = info.WeekDay = info.Week = info.WeekYear = -7;
  info.DaysInWeekYear = info.YearOfMoonCircle = info.MoonAge = info.EasterDay = -7;
  info.HolidayFlag = -7;
  return info;
}

TEST(DayInfo, NewYear2000InLowerSaxony) {
  DayInfo info = Sentinel();
  ASSERT_EQ(DayInfoOfDate("01.01.2000", "D-NI", info), 1);
  EXPECT_EQ(info.ConvertedText, "2451545");
  EXPECT_EQ(info.WeekDay, 6);
  EXPECT_EQ(info.WeekDayName, "Samstag");
  EXPECT_EQ(info.DayOfYear, 1);
  EXPECT_EQ(info.DaysInYear, 366);
  EXPECT_EQ(info.Week, 52);
  EXPECT_EQ(info.WeekYear, 1999);
  EXPECT_EQ(info.DaysInWeekYear, 365);
  EXPECT_EQ(info.YearOfMoonCircle, 6);
  EXPECT_EQ(info.MoonAge, 24);
  EXPECT_EQ(info.MoonText, "abnehmender Mond, 24 d alt");
  EXPECT_EQ(info.EasterDay, 114);  // 23 April
  EXPECT_EQ(info.HolidayFlag, 1);
  EXPECT_EQ(info.HolidayText, "Neujahr");
  EXPECT_EQ(info.HolidayRegions, "");
  EXPECT_EQ(info.VersionText, CoreVersion());
}

TEST(DayInfo, JulianCalendar) {
  DayInfo info = Sentinel();
  ASSERT_EQ(JulDayInfoOfDate("01.01.2000", "D-NI", info), 1);
  EXPECT_EQ(info.ConvertedText, "2451558");
  EXPECT_EQ(info.WeekDay, 5);
  EXPECT_EQ(info.DaysInYear, 366);
  EXPECT_EQ(info.EasterDay, 108);  // 17 April (Julian)
  EXPECT_EQ(info.HolidayText, "Neujahr");
  // 1900 is a leap year of the Julian calendar only.
  ASSERT_EQ(JulDayInfoOfJD(std::to_string(JulianJD(1900, 3, 1)), "D-NI", info), 1);
  EXPECT_EQ(info.ConvertedText, "01.03.1900");
  EXPECT_EQ(info.DayOfYear, 61);
  EXPECT_EQ(info.DaysInYear, 366);
  ASSERT_EQ(DayInfoOfJD(std::to_string(GregorianJD(1900, 3, 1)), "D-NI", info), 1);
  EXPECT_EQ(info.DayOfYear, 60);
  EXPECT_EQ(info.DaysInYear, 365);
  // Before 1583 the Gregorian rule knows no Easter; the Julian one does.
  ASSERT_EQ(DayInfoOfDate("01.01.1500", "D", info), 1);
  EXPECT_EQ(info.EasterDay, -1);
  ASSERT_EQ(JulDayInfoOfDate("01.01.1500", "D", info), 1);
  EXPECT_EQ(info.EasterDay, JulEasterDay(1500));
}

TEST(DayInfo, FailedConversionSetsOnlyTheVersion) {
  struct Case {
    const char* input;
    int (*builder)(std::string_view, std::string_view, DayInfo&);
    int status;
  };
  const Case cases[] = {
      {"31.02.2001", DayInfoOfDate, 0},
      {"29.02.1900", DayInfoOfDate, 0},
      {"01.01.0000", DayInfoOfDate, -2},
      {"01/01/2000", DayInfoOfDate, -2},
      {"01.01.0001", JulDayInfoOfDate, -1},
      {"1721425", DayInfoOfJD, -1},
      {"2817153", JulDayInfoOfJD, -1},
      {"abc", DayInfoOfJD, -1},
      {"", JulDayInfoOfJD, -1},
  };
  for (const Case& c : cases) {
    DayInfo info = Sentinel();
    EXPECT_EQ(c.builder(c.input, "D-NI", info), c.status) << c.input;
    DayInfo expected = Sentinel();
    expected.VersionText = CoreVersion();
    EXPECT_EQ(info.VersionText, expected.VersionText) << c.input;
    EXPECT_EQ(info.ConvertedText, "?") << c.input;
    EXPECT_EQ(info.HolidayText, "?") << c.input;
    EXPECT_EQ(info.DayOfYear, -7) << c.input;
    EXPECT_EQ(info.HolidayFlag, -7) << c.input;
  }
}

// The date conversion accepts years beyond the range and signed years; the record is
// built for them without a fault, with no Easter date outside the Gregorian rule.
TEST(DayInfo, YearsOutsideTheRangeAreHandled) {
  for (const char* date : {"01.01.9999", "31.12.9999", "08.05.3001", "01.01.-999", "15.05.-004"}) {
    for (const char* region : {"D-NI", "A-W", "HR", "DK", "CH"}) {
      DayInfo info;
      ASSERT_EQ(DayInfoOfDate(date, region, info), 1) << date;
      EXPECT_EQ(info.EasterDay, -1) << date;
      EXPECT_TRUE(info.HolidayFlag == 0 || !info.HolidayText.empty()) << date;
    }
  }
}

TEST(DayInfo, CoreVersionNamesTheHolidayTables) {
  EXPECT_EQ(CoreVersion(), "4.064." + HolidayTablesVersion());
  EXPECT_EQ(HolidayTablesVersion().rfind("4.020 ", 0), 0u);
}

void ExpectSameApartFromConversion(const DayInfo& a, const DayInfo& b, int jd) {
  EXPECT_EQ(a.DaysInYear, b.DaysInYear) << jd;
  EXPECT_EQ(a.DayOfYear, b.DayOfYear) << jd;
  EXPECT_EQ(a.WeekDay, b.WeekDay) << jd;
  EXPECT_EQ(a.Week, b.Week) << jd;
  EXPECT_EQ(a.WeekYear, b.WeekYear) << jd;
  EXPECT_EQ(a.DaysInWeekYear, b.DaysInWeekYear) << jd;
  EXPECT_EQ(a.YearOfMoonCircle, b.YearOfMoonCircle) << jd;
  EXPECT_EQ(a.MoonAge, b.MoonAge) << jd;
  EXPECT_EQ(a.EasterDay, b.EasterDay) << jd;
  EXPECT_EQ(a.HolidayFlag, b.HolidayFlag) << jd;
  EXPECT_EQ(a.WeekDayName, b.WeekDayName) << jd;
  EXPECT_EQ(a.HolidayText, b.HolidayText) << jd;
  EXPECT_EQ(a.HolidayRegions, b.HolidayRegions) << jd;
  EXPECT_EQ(a.MoonText, b.MoonText) << jd;
  EXPECT_EQ(a.VersionText, b.VersionText) << jd;
}

TEST(DayInfo, DateAndDayNumberBuildersAgree) {
  for (int jd = kFirstJD; jd <= kLastJD; jd += 97) {
    const std::string jdText = std::to_string(jd);
    DayInfo byNumber, byDate;
    ASSERT_EQ(DayInfoOfJD(jdText, "D-BY", byNumber), 1);
    ASSERT_EQ(DayInfoOfDate(byNumber.ConvertedText, "D-BY", byDate), 1);
    EXPECT_EQ(byDate.ConvertedText, jdText);
    ExpectSameApartFromConversion(byNumber, byDate, jd);
    if (JDInRange(jd - 2) == 1 && JDInRange(jd + 13) == 1) {  // the Julian range is shifted
      ASSERT_EQ(JulDayInfoOfJD(jdText, "A-T", byNumber), 1);
      ASSERT_EQ(JulDayInfoOfDate(byNumber.ConvertedText, "A-T", byDate), 1);
      EXPECT_EQ(byDate.ConvertedText, jdText);
      ExpectSameApartFromConversion(byNumber, byDate, jd);
    }
  }
}

// ---- Robustness over the range ----------------------------------------------------------

std::vector<std::string> SweepRegions() {
  std::vector<std::string> regions;
  for (const RegionRow& row : RegionTable()) regions.push_back(row.code);
  for (const char* extra : {"HR", "DK", "CH", "NL", "", "\xff?-D-NI\n"}) regions.push_back(extra);
  return regions;
}

// Runs one builder and checks the flag against the two lookups, asked independently with
// the facts the record reports.
void CheckDay(int jd, const std::string& region, bool julian) {
  static DayInfo info;  // reused: the sweep builds millions of records
  const std::string jdText = std::to_string(jd);
  const int status =
      julian ? JulDayInfoOfJD(jdText, region, info) : DayInfoOfJD(jdText, region, info);
  if (status != 1) {
    ASSERT_NE(JDInRange(jd), 1) << jd;
    return;
  }
  const int year = std::stoi(info.ConvertedText.substr(6));
  const int leap = info.DaysInYear == 366 ? 1 : 0;
  std::string legalName, otherName;
  const int legal =
      LegalHolidayLookup(info.DayOfYear, info.EasterDay, year, region, leap, legalName);
  const int other = OtherHolidayLookup(info.DayOfYear, year, leap, region, otherName);
  ASSERT_EQ(info.HolidayFlag, legal == 1 || other == 1 ? 1 : 0) << jd << " " << region;
  if (info.HolidayFlag == 1) {
    ASSERT_FALSE(info.HolidayText.empty()) << jd << " " << region;
  }
}

void Sweep(bool julian) {
  BuildRegionTable();
  for (const std::string& region : SweepRegions()) {
    for (int jd = GregorianJD(1871, 1, 1); jd <= GregorianJD(2030, 12, 31); ++jd) {
      ASSERT_NO_FATAL_FAILURE(CheckDay(jd, region, julian));
    }
    const int calendar = julian ? kJulian : kGregorian;
    for (int year = 1; year <= 3000; ++year) {
      const int newYear = julian ? JulianJD(year, 1, 1) : GregorianJD(year, 1, 1);
      const int yearEnd = julian ? JulianJD(year, 12, 31) : GregorianJD(year, 12, 31);
      ASSERT_NO_FATAL_FAILURE(CheckDay(newYear, region, julian));
      ASSERT_NO_FATAL_FAILURE(CheckDay(yearEnd, region, julian));
      const int easter = EasterSundayJD(year, calendar);
      if (easter != 0) {
        ASSERT_NO_FATAL_FAILURE(CheckDay(easter, region, julian));
      }
    }
  }
}

TEST(DayInfoSweep, GregorianCalendar) {
  Sweep(false);
}

TEST(DayInfoSweep, JulianCalendar) {
  Sweep(true);
}

}  // namespace
}  // namespace kal
