#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/named_days.hpp"
#include "core/calendar/regions.hpp"

namespace kal {
namespace {

// Every code of the region table, every country with holiday years, and two codes no rule
// knows.
std::vector<std::string> EveryRegion() {
  std::vector<std::string> codes;
  for (const RegionRow& row : RegionTable()) codes.push_back(row.code);
  for (const char* country : {"CH", "DK", "NL", "B", "S", "L", "PL", "FL", "NAM", "LT", "SLO", "HR",
                              "CZ", "SK", "XY", ""}) {
    codes.emplace_back(country);
  }
  return codes;
}

struct YearFacts {
  int year;
  int easter;
  int leap;
};

// Under the sanitizers every lookup is many times slower, so there the years step through
// the range, keeping every year of the changes around 1582, 1933-1995, 2015-2026 and 2300;
// the release build checks every year.
bool CheckedYear(int year) {
#if defined(__SANITIZE_ADDRESS__)
  const auto in = [year](int first, int last) { return year >= first && year <= last; };
  return year % 97 == 1 || in(1581, 1584) || in(1933, 1995) || in(2015, 2026) || in(2298, 2301) ||
         year == 3000;
#else
  return year >= 1;
#endif
}

// Easter and the leap flag of every checked year in both calendars, computed once.
std::vector<YearFacts> EveryYearInBothCalendars() {
  std::vector<YearFacts> years;
  for (int year = 1; year <= 3000; ++year) {
    if (!CheckedYear(year)) continue;
    years.push_back({year, EasterDay(year), IsLeapYear(year) ? 1 : 0});
    years.push_back({year, JulEasterDay(year), IsJulLeapYear(year) ? 1 : 0});
  }
  return years;
}

// One test per region, so that CTest can spread the regions over the cores.
class HolidaysOfYearIn : public ::testing::TestWithParam<std::string> {};

TEST_P(HolidaysOfYearIn, EqualsTheLookupsDayByDay) {
  static const std::vector<YearFacts> years = EveryYearInBothCalendars();
  const std::string& region = GetParam();
  std::string legalName;
  std::string otherName;
  int mismatches = 0;
  for (const YearFacts& y : years) {
    const std::vector<DayHolidays> expanded = HolidaysOfYear(y.easter, y.year, region, y.leap);
    ASSERT_EQ(expanded.size(), static_cast<std::size_t>(365 + y.leap)) << y.year;
    for (int d = 1; d <= 365 + y.leap; ++d) {
      const int legal = LegalHolidayLookup(d, y.easter, y.year, region, y.leap, legalName);
      const int other = OtherHolidayLookup(d, y.year, y.leap, region, otherName);
      const DayHolidays& day = expanded[static_cast<std::size_t>(d - 1)];
      if (day.legal == legal && day.legalName == legalName && day.other == other &&
          day.otherName == otherName) {
        continue;
      }
      ADD_FAILURE() << region << " " << y.year << " (Easter " << y.easter << ") day " << d << ": "
                    << day.legal << " \"" << day.legalName << "\" / " << day.other << " \""
                    << day.otherName << "\", day by day " << legal << " \"" << legalName << "\" / "
                    << other << " \"" << otherName << "\"";
      ASSERT_LT(++mismatches, 20);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRegion, HolidaysOfYearIn, ::testing::ValuesIn(EveryRegion()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = std::to_string(info.index) + "_";
                           for (char c : info.param) {
                             const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                             name += plain ? c : '_';
                           }
                           return name;
                         });

// The list of named days equals what the day information of each day says, in the years
// where the calendar, the range or the rules change.
TEST(NamedDaysOfYear, EqualsTheDayInformation) {
  DayInfo info;
  for (const std::string& region : EveryRegion()) {
    for (int calendar : {kGregorian, kJulian}) {
      for (int year : {1, 2, 1582, 1583, 1871, 1945, 1970, 1990, 2017, 2024, 2299, 2300, 3000}) {
        std::vector<NamedDay> expected;
        if (HasHolidayRules(region)) {
          const int first = calendar == kJulian ? JulianJD(year, 1, 1) : GregorianJD(year, 1, 1);
          const int last = calendar == kJulian ? JulianJD(year, 12, 31) : GregorianJD(year, 12, 31);
          for (int jd = first; jd <= last; ++jd) {
            const std::string jdText = std::to_string(jd);
            const int status = calendar == kJulian ? JulDayInfoOfJD(jdText, region, info)
                                                   : DayInfoOfJD(jdText, region, info);
            if (status != 1 || info.HolidayText.empty()) continue;
            const std::optional<LocalHoliday> local = LocalHolidayOf(jd, region);
            expected.push_back({jd, info.ConvertedText, info.WeekDay, info.HolidayText,
                                info.HolidayFlag == 1, local ? local->where : ""});
          }
        }
        const std::vector<NamedDay> days = NamedDaysOfYear(year, region, calendar);
        ASSERT_EQ(days.size(), expected.size()) << region << " " << year << " " << calendar;
        for (std::size_t i = 0; i < days.size(); ++i) {
          EXPECT_EQ(days[i].jd, expected[i].jd);
          EXPECT_EQ(days[i].date, expected[i].date);
          EXPECT_EQ(days[i].weekDay, expected[i].weekDay);
          EXPECT_EQ(days[i].names, expected[i].names);
          EXPECT_EQ(days[i].legal, expected[i].legal) << region << " " << days[i].date;
          EXPECT_EQ(days[i].legalIn, expected[i].legalIn) << region << " " << days[i].date;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kal
