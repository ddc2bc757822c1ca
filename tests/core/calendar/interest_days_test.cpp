#include "core/calendar/interest_days.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/periods.hpp"

namespace kal {
namespace {

struct Counted {
  bool ok = false;
  int days = -1;
  int years = -1;
  int normal = -1;
  int leap = -1;
  std::string label = "stale";
  std::string labelLeap = "stale";
};

Counted Count(int method, const char* d1, const char* d2, bool f1, bool f2) {
  Counted c;
  c.ok =
      InterestDays(method, d1, d2, f1, f2, c.days, c.years, c.normal, c.leap, c.label, c.labelLeap);
  return c;
}

TEST(InterestDays, MethodExamples) {
  struct Case {
    int method;
    const char* d1;
    const char* d2;
    bool f1;
    bool f2;
    int days;
    int years;
  };
  const Case cases[] = {
      {0, "15.03.2019", "10.06.2021", false, true, 445, 1},
      {9, "15.03.2019", "10.06.2021", false, true, 446, 1},
      {7, "15.03.2019", "10.06.2021", false, true, 452, 1},
      {5, "15.03.2019", "10.06.2021", false, true, 452, 1},
      {11, "15.03.2019", "10.06.2021", false, true, 86, 2},
      {5, "01.01.2020", "31.12.2020", false, true, 360, 0},
      {5, "01.01.2020", "31.12.2020", true, true, 0, 1},
      {5, "01.01.2021", "31.12.2021", false, true, 360, 0},
      {5, "01.01.2021", "31.12.2021", true, true, 0, 1},
      {0, "31.01.2021", "28.02.2021", false, true, 30, 0},
      {0, "31.01.2021", "28.02.2021", true, true, 31, 0},
      {0, "30.01.2021", "31.01.2021", false, true, 1, 0},
      {0, "30.01.2021", "31.01.2021", false, false, 0, 0},
      {0, "28.02.2021", "31.03.2021", false, true, 32, 0},
      {9, "28.02.2021", "31.03.2021", false, true, 30, 0},
      {0, "15.06.2021", "15.06.2021", true, false, 1, 0},
      {0, "15.06.2021", "15.06.2021", false, false, 0, 0},
      {0, "10.06.2021", "15.03.2019", true, false, 445, 1},  // exchanged with the flags
      {1, "15.03.2019", "10.06.2021", false, true, 445, 1},
  };
  for (const Case& c : cases) {
    const Counted got = Count(c.method, c.d1, c.d2, c.f1, c.f2);
    const std::string where = std::to_string(c.method) + " " + c.d1 + " " + c.d2;
    EXPECT_TRUE(got.ok) << where;
    EXPECT_EQ(got.days, c.days) << where;
    EXPECT_EQ(got.years, c.years) << where;
    EXPECT_EQ(got.normal, 0) << where;
    EXPECT_EQ(got.leap, 0) << where;
    EXPECT_EQ(got.label, c.days == 1 ? "Zinstag" : "Zinstage") << where;
    EXPECT_EQ(got.labelLeap, "") << where;
  }
}

TEST(InterestDays, ActualActualSplitsByLeapYearsWithLabels) {
  struct Case {
    int method;
    const char* d1;
    const char* d2;
    int normal;
    int leap;
    const char* label;
    const char* labelLeap;
  };
  const Case cases[] = {
      {3, "15.11.2019", "15.02.2020", 46, 46, "Zinstage im Normaljahr 2019",
       "Zinstage im Schaltjahr 2020"},
      {3, "15.11.2018", "15.02.2019", 92, 0, "Zinstage im Normaljahr 2018 und 2019",
       "Zinstage im Schaltjahr"},
      {3, "01.03.2021", "02.03.2021", 1, 0, "Zinstag im Normaljahr 2021", "Zinstage im Schaltjahr"},
      {3, "01.03.2020", "02.03.2020", 0, 1, "Zinstage im Normaljahr", "Zinstag im Schaltjahr 2020"},
      {3, "15.11.2020", "15.02.2021", 46, 46, "Zinstage im Normaljahr 2021",
       "Zinstage im Schaltjahr 2020"},
      // The Roman year 2019 runs to 29.02.2020 and is a leap year.
      {4, "15.11.2019", "15.02.2020", 0, 92, "Zinstage im Normaljahr",
       "Zinstage im Schaltjahr 2019 und 2020"},
  };
  for (const Case& c : cases) {
    const Counted got = Count(c.method, c.d1, c.d2, false, true);
    const std::string where = std::to_string(c.method) + " " + c.d1 + " " + c.d2;
    EXPECT_TRUE(got.ok) << where;
    EXPECT_EQ(got.normal, c.normal) << where;
    EXPECT_EQ(got.leap, c.leap) << where;
    EXPECT_EQ(got.days, c.normal + c.leap) << where;
    EXPECT_EQ(got.label, c.label) << where;
    EXPECT_EQ(got.labelLeap, c.labelLeap) << where;
  }
}

TEST(InterestDays, MethodTwoAndBadInputGiveNothing) {
  for (const Counted& got :
       {Count(2, "15.03.2019", "10.06.2021", false, true),
        Count(12, "15.03.2019", "10.06.2021", false, true),
        Count(-1, "15.03.2019", "10.06.2021", false, true),
        Count(3, "31.02.2021", "10.06.2021", false, true), Count(0, "", "10.06.2021", false, true),
        Count(7, "15.03.2019", "1x.06.2021", true, true),
        Count(11, "01.01.0000", "10.06.2021", true, true)}) {
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.days, 0);
    EXPECT_EQ(got.years, 0);
    EXPECT_EQ(got.normal, 0);
    EXPECT_EQ(got.leap, 0);
    EXPECT_EQ(got.label, "");
    EXPECT_EQ(got.labelLeap, "");
  }
  EXPECT_FALSE(Count(11, "15.06.2021", "15.06.2021", true, true).ok);
}

TEST(InterestDays, CaptionsAndListOrder) {
  EXPECT_EQ(InterestMethodCaption(0), "30/360 im Kalenderjahr");
  EXPECT_EQ(InterestMethodCaption(4), "actual/actual im Röm. Kalenderjahr");
  EXPECT_EQ(InterestMethodCaption(11), "30/360 im Zeitjahr (mit 31.)");
  EXPECT_EQ(InterestMethodCaption(2), "");
  EXPECT_EQ(InterestMethodCaption(12), "");
  const int order[] = {3, 4, 7, 8, 5, 6, 9, 10, 11, 0, 1};
  for (int entry = 0; entry < 11; ++entry) {
    EXPECT_EQ(InterestMethodOfListEntry(entry), order[entry]);
  }
  EXPECT_EQ(InterestMethodOfListEntry(11), -1);
  EXPECT_EQ(InterestMethodOfListEntry(-1), -1);
}

// Month ends, leap days and year ends of common, leap and century years.
std::vector<std::string> GridDates() {
  std::vector<std::string> dates;
  for (const int year : {2019, 2020, 2100}) {
    for (const int month : {1, 2, 3, 12}) {
      for (const int day : {1, 28, 29, 30, 31}) {
        if (day <= DaysInMonth(month, year)) dates.push_back(FormatDate(day, month, year));
      }
    }
  }
  dates.push_back("01.01.0001");
  dates.push_back("31.12.3000");
  return dates;
}

TEST(InterestDays, EveryMethodOverAGridGivesNonNegativeCounts) {
  const std::vector<std::string> dates = GridDates();
  for (const std::string& d1 : dates) {
    for (const std::string& d2 : dates) {
      for (const bool f1 : {false, true}) {
        for (const bool f2 : {false, true}) {
          const int span = DayDifference(d1, d2, f1, f2);
          for (int method = 0; method <= kInterestMethodCount; ++method) {
            int days = -1, years = -1, normal = -1, leap = -1;
            std::string label, labelLeap;
            InterestDays(method, d1, d2, f1, f2, days, years, normal, leap, label, labelLeap);
            const std::string where = std::to_string(method) + " " + d1 + " " + d2 + " " +
                                      std::to_string(f1) + std::to_string(f2);
            ASSERT_GE(days, 0) << where;
            ASSERT_GE(years, 0) << where;
            ASSERT_GE(normal, 0) << where;
            ASSERT_GE(leap, 0) << where;
            if (method == 3 || method == 4) {
              ASSERT_EQ(days, normal + leap) << where;
            }
            // Actual days: the days outside whole years plus 365 or 366 per whole year make
            // the day difference.
            if (method == 3 || method == 4 || method == 7 || method == 8) {
              ASSERT_GE(span, days + 365 * years) << where;
              ASSERT_LE(span, days + 366 * years) << where;
            }
            // Thirty-day months give one day for equal dates with either flag.
            if (span == 0 && method > 1) {
              ASSERT_EQ(days + years, 0) << where;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kal
