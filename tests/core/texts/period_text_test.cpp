#include "core/texts/period_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kal {
namespace {

std::string Joined(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// The counts of the three breakdowns for 15.03.2019 to 10.06.2021 (first day not counted,
// last day counted) as the period rules give them: time years 2, 2 months, 26 days, 87 days
// after the anniversary, 818 days; calendar years 1 with 291 + 161 days and 9 + 5 months,
// 16 + 10 days; Roman years 1 with 351 + 102 days (the Roman year 2019 ends on 29.02.2020),
// 11 + 3 months, 16 + 10 days.
TEST(PeriodText, OverThreeCalendarYears) {
  EXPECT_EQ(PeriodText("15.03.2019", "10.06.2021", false, true),
            Joined({
                "Vom 15.03.2019 (exkl.) bis 10.06.2021 (inkl.):",
                "",
                "2 Zeitjahre, 87 Tage",
                "2 Zeitjahre, 2 Zeitmonate, 26 Tage",
                "2 Zeitjahre, 2 Zeitmonate, 3 Zeitwochen, 5 Tage",
                "26 Zeitmonate, 26 Tage",
                "26 Zeitmonate, 3 Zeitwochen, 5 Tage",
                "116 Zeitwochen, 6 Tage",
                "818 Tage",
                "1 Kalenderjahr, 452 Tage",
                "          (291 Tage in 2019, 161 Tage in 2021)",
                "1 Kalenderjahr, 14 Kalendermonate, 26 Tage",
                "          (9 Kalendermonate, 16 Tage in 2019\r\n"
                "           5 Kalendermonate, 10 Tage in 2021)",
                "1 Röm.Kalenderjahr, 453 Tage",
                "          (351 Tage in 2019*, 102 Tage in 2021)",
                "1 Röm.Kalenderjahr, 14 Röm.Kalendermonate, 26 Tage",
                "          (11 Röm.Kalendermonate, 16 Tage in 2019*\r\n"
                "           3 Röm.Kalendermonate, 10 Tage in 2021)",
            }));
}

TEST(PeriodText, SameDayCountedOnce) {
  EXPECT_EQ(PeriodText("10.06.2021", "10.06.2021", true, true),
            Joined({
                "Vom 10.06.2021 (inkl.) bis 10.06.2021 (inkl.):",
                "",
                "0 Zeitjahre, 1 Tag",
                "0 Zeitjahre, 0 Zeitmonate, 1 Tag",
                "0 Zeitjahre, 0 Zeitmonate, 0 Zeitwochen, 1 Tag",
                "0 Zeitmonate, 1 Tag",
                "0 Zeitmonate, 0 Zeitwochen, 1 Tag",
                "0 Zeitwochen, 1 Tag",
                "1 Tag",
                "0 Kalenderjahre, 1 Tag",
                "0 Kalenderjahre, 0 Kalendermonate, 1 Tag",
                "0 Röm.Kalenderjahre, 1 Tag",
                "0 Röm.Kalenderjahre, 0 Röm.Kalendermonate, 1 Tag",
            }));
}

TEST(PeriodText, BracketLinesOnlyWhenThePeriodLeavesItsYear) {
  const struct {
    const char* start;
    const char* end;
    bool f2;
    bool brackets;
  } cases[] = {
      {"15.03.2019", "01.01.2020", false, false},  // ends with 31.12.2019
      {"15.03.2019", "01.01.2020", true, true},    // 01.01.2020 counts
      {"15.03.2019", "02.01.2020", false, true},
      {"15.03.2019", "01.01.2021", false, true},  // two years on
      {"15.03.2019", "31.12.2019", true, false},
  };
  for (const auto& c : cases) {
    const std::string text = PeriodText(c.start, c.end, false, c.f2);
    EXPECT_EQ(text.find("\r\n          (") != std::string::npos, c.brackets)
        << c.start << " " << c.end << "\n"
        << text;
  }
}

TEST(PeriodText, ReversedOrEmptyDates) {
  EXPECT_EQ(PeriodText("10.06.2021", "09.06.2021", true, true),
            std::string(kReversedPeriodNotice) + "\r\n");
  EXPECT_EQ(PeriodText("10.06.2021", "", true, true), "");
  EXPECT_EQ(PeriodText("10.06.2021", "31.02.2021", true, true), "");
  EXPECT_EQ(PeriodText("xx.06.2021", "10.06.2021", true, true), "");
}

// The date-difference program adds the working days of the region, counted with the same
// flags, as the last line.
TEST(DateDifferenceText, EndsWithTheWorkingDaysOfTheRegion) {
  struct Case {
    const char* start;
    const char* end;
    bool startCounts, endCounts;
    const char* region;
    const char* line;  // "" when no line is added
  };
  const Case cases[] = {
      // May 2024: 23 weekdays, three holidays on them in Lower Saxony.
      {"01.05.2024", "31.05.2024", true, true, "D-NI", "20 Arbeitstage (Mo–Fr) in D-NI"},
      {"01.05.2024", "31.05.2024", false, true, "D-NI", "20 Arbeitstage (Mo–Fr) in D-NI"},
      {"01.05.2024", "31.05.2024", true, false, "D-NI", "19 Arbeitstage (Mo–Fr) in D-NI"},
      // Fronleichnam (30.05.) in Bavaria as well.
      {"01.05.2024", "31.05.2024", true, true, "D-BY", "19 Arbeitstage (Mo–Fr) in D-BY"},
      {"06.05.2024", "06.05.2024", true, true, "D-NI", "1 Arbeitstag (Mo–Fr) in D-NI"},
      {"01.05.2024", "31.05.2024", true, true, "CH",
       "23 Arbeitstage (Mo–Fr) in CH, ohne Feiertage"},
      {"31.05.2024", "01.05.2024", true, true, "D-NI", ""},  // the notice only
      {"01.05.2024", "", true, true, "D-NI", ""},
  };
  for (const Case& c : cases) {
    const std::string period = PeriodText(c.start, c.end, c.startCounts, c.endCounts);
    const std::string expected = period + (*c.line ? std::string(c.line) + "\r\n" : "");
    EXPECT_EQ(DateDifferenceText(c.start, c.end, c.startCounts, c.endCounts, c.region), expected)
        << c.start << " " << c.end << " " << c.region;
  }
}

}  // namespace
}  // namespace kal
