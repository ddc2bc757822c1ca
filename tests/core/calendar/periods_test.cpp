/*
 * Checks calculations on dates given as text: differences, shifts by days to years, repair of
 * incomplete dates, Roman dates and the breakdown of periods into years, months and days. Fixed
 * tables hold the edge cases with worked results, and random dates are compared with counts made
 * by std::chrono. Two flags run through the period functions and say whether the first and the
 * last day count; when the dates are reversed, the flags are exchanged along with them. Unreadable
 * dates must lead to zeros, an empty text or false, depending on the function.
 */
#include "core/calendar/periods.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "core/calendar/day_numbers.hpp"

namespace kal {
namespace {

TEST(DayDifference, CountsByTheFlags) {
  struct Case {
    const char* d1;
    const char* d2;
    bool f1;
    bool f2;
    int days;
  };
  // The first and last day of 2021 lie 364 days apart: with both counted this is 365, with one
  // 364, with none 363. Equal dates give 1 only if both flags are set. A result of 0 may therefore
  // mean an empty period or a date that cannot be read, such as 31.02.2021.
  const Case cases[] = {
      {"01.01.2021", "31.12.2021", true, true, 365},
      {"01.01.2021", "31.12.2021", false, true, 364},
      {"01.01.2021", "31.12.2021", false, false, 363},
      {"31.12.2021", "01.01.2021", true, false, 364},  // exchanged with the flags
      {"15.06.2021", "15.06.2021", true, true, 1},
      {"15.06.2021", "15.06.2021", true, false, 0},
      {"15.06.2021", "15.06.2021", false, false, 0},
      {"01.01.0001", "31.12.3000", true, true, 2817152 - 1721426 + 1},
      {"31.02.2021", "01.03.2021", true, true, 0},
      {"", "01.03.2021", true, true, 0},
      {"01.01.0000", "01.03.2021", true, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayDifference(c.d1, c.d2, c.f1, c.f2), c.days) << c.d1 << " " << c.d2;
  }
  // The start value -1 can be no correct result, so an output that is not written shows up. The
  // 365 days split into 52 weeks and 1 day.
  int weeks = -1;
  int days = -1;
  WeeksAndDays("01.01.2021", "31.12.2021", true, true, weeks, days);
  EXPECT_EQ(weeks, 52);
  EXPECT_EQ(days, 1);
}

TEST(DayDifference, AgreesWithChronoForRandomPairs) {
  using namespace std::chrono;
  // The fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937 random(1215);
  // The largest offset leads to 04.01.2999, which keeps each date inside the calendar that ends on
  // 31.12.3000.
  std::uniform_int_distribution<int> offsets(0, 1095000);
  const sys_days start = sys_days(year{1} / January / 1);
  for (int i = 0; i < 5000; ++i) {
    const sys_days a = start + days(offsets(random));
    const sys_days b = start + days(offsets(random));
    const auto text = [](sys_days d) {
      const year_month_day ymd(d);
      return FormatDate(static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()),
                        static_cast<int>(ymd.year()));
    };
    const int distance = static_cast<int>((a < b ? b - a : a - b).count());
    for (const bool f1 : {false, true}) {
      for (const bool f2 : {false, true}) {
        // With a after b the earlier date is b, so its flag f2 decides about the first day and f1
        // about the last.
        const bool forward = a <= b;
        const bool firstCounts = forward ? f1 : f2;
        const bool lastCounts = forward ? f2 : f1;
        // The distance already includes the last day but not the first, hence +1 for a counted
        // first day and -1 for an uncounted last one. Equal dates need their own case: with both
        // flags off the formula would give 0 + 0 - 1 = -1 instead of 0.
        const int expected =
            a == b ? (f1 && f2 ? 1 : 0) : distance + (firstCounts ? 1 : 0) - (lastCounts ? 0 : 1);
        ASSERT_EQ(DayDifference(text(a), text(b), f1, f2), expected) << text(a) << text(b);
      }
    }
  }
}

TEST(DateArithmetic, DaysWeeksMonthsYears) {
  struct Case {
    // A function pointer lets the operations share one table, as they all take a date and a count
    // and return a text.
    std::string (*op)(std::string_view, int);
    const char* date;
    int n;
    const char* result;
  };
  // A day missing in the target month becomes its last day: 31.01.2021 plus one month is
  // 28.02.2021. Days and weeks must stay within the calendar, while years may pass it: 2990 plus
  // 20 gives 3010, and a huge count stops at 9999. A negative month count works only inside the
  // same year: from June -5 reaches January, and -6 gives an empty text. The ends of int are there
  // because adding or negating them without care would overflow.
  const Case cases[] = {
      {AddDays, "31.12.2020", 1, "01.01.2021"},
      {AddDays, "31.12.3000", 1, ""},
      {SubDays, "01.01.0001", 1, ""},
      {SubDays, "01.03.2020", 1, "29.02.2020"},
      {AddDays, "01.01.2000", 2147483647, ""},
      {SubDays, "01.01.2000", -2147483647 - 1, ""},
      {AddWeeks, "25.12.2020", 1, "01.01.2021"},
      {SubWeeks, "01.01.2021", 1, "25.12.2020"},
      {AddWeeks, "01.01.2021", 2147483647, ""},
      {AddMonths, "31.01.2021", 1, "28.02.2021"},
      {AddMonths, "31.01.2020", 1, "29.02.2020"},
      {AddMonths, "15.11.2021", 14, "15.01.2023"},
      {AddMonths, "15.11.2021", 2147483647, ""},
      {AddMonths, "15.06.2021", -5, "15.01.2021"},
      {AddMonths, "15.06.2021", -6, ""},
      {SubMonths, "31.03.2021", 1, "28.02.2021"},
      {SubMonths, "15.01.2021", 13, "15.12.2019"},
      {SubMonths, "15.01.2021", 12, "15.01.2020"},
      {SubMonths, "15.06.2021", -6, "15.12.2021"},
      {SubMonths, "15.06.2021", -7, ""},
      {SubMonths, "15.06.0001", 6, ""},
      {AddYears, "29.02.2020", 1, "28.02.2021"},
      {AddYears, "15.06.2990", 20, "15.06.3010"},
      {AddYears, "15.06.2020", 2147483647, "15.06.9999"},
      {AddYears, "15.06.2020", -2020, ""},
      {SubYears, "15.06.2020", 2020, ""},
      {SubYears, "15.06.2020", 2019, "15.06.0001"},
      {SubYears, "29.02.2024", 4, "29.02.2020"},
      {SubYears, "15.06.2020", -2147483647 - 1, ""},
      {AddDays, "30.02.2021", 1, ""},
      // Before the year 1 no date is read, even where the shift would reach the range.
      {AddDays, "01.01.-001", 1000, ""},
      {SubDays, "01.01.-001", -1000, ""},
      {AddWeeks, "01.01.-001", 200, ""},
      {SubDays, "01.01.3001", 1, "31.12.3000"},
      {AddMonths, "xx.01.2021", 1, ""},
      {AddYears, "", 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.op(c.date, c.n), c.result) << c.date << " " << c.n;
  }
}

TEST(DatePieces, OnlyOfDatesThatConvert) {
  EXPECT_EQ(DayOfDateText("05.03.2021"), "05");
  EXPECT_EQ(MonthOfDateText("05.03.2021"), "03");
  EXPECT_EQ(YearOfDateText("05.03.2021"), "2021");
  // The year comes back as it was written, without padding. Years beyond 3000 are accepted as
  // well, which fits AddYears giving 3010.
  EXPECT_EQ(YearOfDateText("05.03.7"), "7");
  EXPECT_EQ(YearOfDateText("15.06.3010"), "3010");
  EXPECT_EQ(DayOfDateText("31.04.2021"), "");
  EXPECT_EQ(MonthOfDateText(""), "");
  EXPECT_EQ(YearOfDateText("05.03.0000"), "");
}

// The return value tells whether the text already was a complete date; the repaired date is
// written to the second argument in either case.
TEST(CompleteDate, MakesAnyTextADate) {
  struct Case {
    const char* text;
    const char* date;
    bool unchanged;
  };
  // Each part is repaired by itself and the day then fitted to the month: in "  .13.2021" the
  // blank day becomes 01 and month 13 becomes 12. Values that are too large go to the upper limit,
  // as 99.99.2021 becomes 31.12.2021, and a missing year becomes 2000. A year that is read but not
  // valid, such as 0000, gives the first day of the calendar instead.
  const Case cases[] = {
      {"31.04.2021", "30.04.2021", false},
      {"15.06.2021", "15.06.2021", true},
      {"  .13.2021", "01.12.2021", false},
      {"ab.cd.efgh", "01.01.2000", false},
      {"31.02.2021", "28.02.2021", false},
      {"31.02.2020", "29.02.2020", false},
      {"5 .3 .2021", "05.03.2021", false},
      {"00.00.2021", "01.01.2021", false},
      {"99.99.2021", "31.12.2021", false},
      {"15-06-2021", "15.06.2021", false},
      {"15.06.2021 und mehr", "15.06.2021", false},
      {"", "01.01.2000", false},
      {"15.06.", "15.06.2000", false},
      {"-1.06.2021", "01.06.2021", false},
      // No day can make these valid.
      {"15.06.0000", "01.01.0001", false},
      {"15.06.  21", "01.01.0001", false},
  };
  for (const Case& c : cases) {
    std::string date = "stale";
    EXPECT_EQ(CompleteDate(c.text, date), c.unchanged) << c.text;
    EXPECT_EQ(date, c.date) << c.text;
  }
}

TEST(CompleteDate, AlwaysGivesADateForRandomTexts) {
  std::mt19937 random(7);
  // Digits fill most of the alphabet, so many texts come close to a date; the other characters
  // supply separators, signs and letters that a number parser might accept.
  const std::string alphabet = "0123456789012345678901234567890123.. -+aE";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  // Lengths from 0 to 14 cover the empty text, cut-off dates and texts longer than the ten
  // characters of a date.
  std::uniform_int_distribution<int> lengths(0, 14);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = lengths(random); n > 0; --n) text.push_back(alphabet[pick(random)]);
    std::string date;
    const bool unchanged = CompleteDate(text, date);
    std::string jd;
    ASSERT_EQ(DateToJD(date, jd), 1) << "'" << text << "' -> '" << date << "'";
    ASSERT_EQ(date.size(), 10u) << text;
    // Holds in both directions: true must mean that nothing was altered, and false that something
    // was.
    ASSERT_EQ(unchanged, date == text) << text;
  }
}

TEST(RomanDate, ConvertsBothWays) {
  struct Case {
    const char* civil;
    const char* roman;
  };
  // The Roman year begins in March, so December is month 10, and January and February are months
  // 11 and 12 of the year before: 10.02.2021 becomes 10.12.2020. The Roman year is written without
  // leading zeros, as in 31.11.1.
  const Case cases[] = {
      {"15.12.2020", "15.10.2020"}, {"10.02.2021", "10.12.2020"}, {"01.03.2021", "01.01.2021"},
      {"31.01.0002", "31.11.1"},    {"29.02.2020", "29.12.2019"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RomanDate(c.civil), c.roman);
    EXPECT_EQ(RomanToCivilDate(c.roman), c.civil);
  }
  EXPECT_EQ(RomanDate("29.02.2021"), "");
  // The twelfth month of 2020 is February 2021, which has 28 days. 29.12.2019 does exist, because
  // it stands for 29.02.2020.
  EXPECT_EQ(RomanToCivilDate("29.12.2020"), "");
  EXPECT_EQ(RomanToCivilDate("10.13.2020"), "");
  EXPECT_EQ(RomanToCivilDate("kein Datum"), "");
}

struct BreakdownCase {
  const char* d1;
  const char* d2;
  bool f1;
  bool f2;
  // The tables fill this by position, so a change in the order of the members of PeriodBreakdown
  // would shift the expected numbers without a compile error.
  PeriodBreakdown expected;  // Years, DaysFirstYear, DaysLastYear, DaysOutside, MonthsFirst,
                             // DaysFirstMonth, MonthsLast, DaysLastMonth, Months, Days,
                             // LeapFirst, LeapLast
};

// Compares member by member, so that a failure names the member and not just the case.
void ExpectBreakdown(const PeriodBreakdown& got, const PeriodBreakdown& want,
                     const std::string& where) {
  EXPECT_EQ(got.Years, want.Years) << where;
  EXPECT_EQ(got.DaysFirstYear, want.DaysFirstYear) << where;
  EXPECT_EQ(got.DaysLastYear, want.DaysLastYear) << where;
  EXPECT_EQ(got.DaysOutside, want.DaysOutside) << where;
  EXPECT_EQ(got.MonthsFirst, want.MonthsFirst) << where;
  EXPECT_EQ(got.DaysFirstMonth, want.DaysFirstMonth) << where;
  EXPECT_EQ(got.MonthsLast, want.MonthsLast) << where;
  EXPECT_EQ(got.DaysLastMonth, want.DaysLastMonth) << where;
  EXPECT_EQ(got.Months, want.Months) << where;
  EXPECT_EQ(got.Days, want.Days) << where;
  EXPECT_EQ(got.LeapFirst, want.LeapFirst) << where;
  EXPECT_EQ(got.LeapLast, want.LeapLast) << where;
}

TEST(CalendarYearBreakdown, Examples) {
  // The first row counts from 16.03.2019: 291 days remain in 2019, 2020 is the one whole year, and
  // 10.06. is day 161 of 2021, so 291 + 161 = 452 days lie outside. In months this is April to
  // December (9) and January to May (5), with 16 days of March and 10 of June left over: 14 months
  // and 26 days.
  const BreakdownCase cases[] = {
      {"15.03.2019", "10.06.2021", false, true, {1, 291, 161, 452, 9, 16, 5, 10, 14, 26, 0, 0}},
      {"15.03.2021", "10.06.2021", false, true, {0, 0, 87, 87, 0, 0, 2, 26, 2, 26, 0, 0}},
      {"15.12.2020", "10.02.2021", false, true, {0, 16, 41, 57, 0, 16, 1, 10, 1, 26, 1, 0}},
      // A last day that ends its year makes a whole year.
      {"01.01.2021", "31.12.2021", true, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"01.01.2020", "31.12.2020", false, true, {0, 0, 365, 365, 0, 0, 11, 30, 11, 30, 1, 1}},
      // Reversed dates are exchanged with their flags.
      {"10.06.2021", "15.03.2021", true, false, {0, 0, 87, 87, 0, 0, 2, 26, 2, 26, 0, 0}},
      // An empty period breaks down to nothing, even on the first day of a year.
      {"01.01.2021", "01.01.2021", false, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"01.03.2021", "01.03.2021", false, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const BreakdownCase& c : cases) {
    PeriodBreakdown got;
    EXPECT_TRUE(CalendarYearBreakdown(c.d1, c.d2, c.f1, c.f2, got));
    ExpectBreakdown(got, c.expected, std::string(c.d1) + " " + c.d2);
  }
  PeriodBreakdown got;
  EXPECT_FALSE(CalendarYearBreakdown("31.02.2021", "10.06.2021", false, true, got));
  EXPECT_FALSE(CalendarYearBreakdown("15.03.2021", "15.03.0000", false, true, got));
}

TEST(RomanYearBreakdown, Examples) {
  // Both dates of the first row fall in one Roman year, so all 16 + 31 + 10 = 57 days stand under
  // the first year. In the second row the first year runs to 29.02.2020 and leaves 351 days; the
  // last starts on 01.03.2021 and gives 31 + 30 + 31 + 10 = 102.
  const BreakdownCase cases[] = {
      {"15.12.2020", "10.02.2021", false, true, {0, 57, 0, 57, 0, 16, 0, 10, 1, 26, 1, 1}},
      {"15.03.2019", "10.06.2021", false, true, {1, 351, 102, 453, 11, 16, 3, 10, 14, 26, 1, 0}},
  };
  for (const BreakdownCase& c : cases) {
    PeriodBreakdown got;
    EXPECT_TRUE(RomanYearBreakdown(c.d1, c.d2, c.f1, c.f2, got));
    ExpectBreakdown(got, c.expected, std::string(c.d1) + " " + c.d2);
  }
}

TEST(TimeYearBreakdown, Examples) {
  struct Case {
    const char* d1;
    const char* d2;
    bool f1;
    bool f2;
    // False does not mean that the outputs are zero: one day counted on both sides returns false
    // and still gives 1 day.
    bool ok;
    int years;
    int months;
    int days;
    int afterAnniversary;
  };
  // Years run from anniversary to anniversary. From 15.03.2019 two years lead to 15.03.2021, two
  // months to 15.05. and 26 days to 10.06.; the last number counts the 87 days since the
  // anniversary on 15.03.2021. An anniversary missing in its year moves to the end of the month,
  // so 29.02.2020 to 28.02.2021 is a full year.
  const Case cases[] = {
      {"15.03.2019", "10.06.2021", false, true, true, 2, 2, 26, 87},
      {"29.02.2020", "28.02.2021", false, true, true, 1, 0, 0, 0},
      {"31.01.2021", "28.02.2021", false, true, true, 0, 1, 0, 28},
      {"15.03.2020", "10.03.2021", false, true, true, 0, 11, 23, 360},
      // Without the last day the anniversary is not reached.
      {"15.03.2020", "15.03.2021", false, false, true, 0, 11, 27, 364},
      {"15.03.2020", "15.03.2021", false, true, true, 1, 0, 0, 0},
      // From the first of a month with that day counting: whole months to the month's end.
      {"01.03.2021", "31.05.2021", true, true, true, 0, 3, 0, 92},
      {"15.06.2021", "15.06.2021", true, true, false, 0, 0, 1, 1},
      {"15.06.2021", "15.06.2021", false, true, false, 0, 0, 0, 0},
      // Counting 01.01.0001 shifts the first day to 31.12.0000, before the range.
      {"01.01.0001", "15.06.2021", true, true, true, 2020, 5, 15, 166},
      {"01.01.0001", "15.01.0001", true, true, true, 0, 0, 15, 15},
      {"01.01.0001", "31.12.0001", true, true, true, 1, 0, 0, 0},
      {"aa.bb.cccc", "15.06.2021", true, true, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The start values of -1 also check that the outputs are written when the function returns
    // false.
    int years = -1;
    int months = -1;
    int days = -1;
    int after = -1;
    EXPECT_EQ(TimeYearBreakdown(c.d1, c.d2, c.f1, c.f2, years, months, days, after), c.ok)
        << c.d1 << " " << c.d2;
    EXPECT_EQ(years, c.years) << c.d1 << " " << c.d2;
    EXPECT_EQ(months, c.months) << c.d1 << " " << c.d2;
    EXPECT_EQ(days, c.days) << c.d1 << " " << c.d2;
    EXPECT_EQ(after, c.afterAnniversary) << c.d1 << " " << c.d2;
  }
}

}  // namespace
}  // namespace kal

namespace kal {
namespace {

// The whole calendar years (1 January to 31 December) and Roman years (1 March to the end
// of February) inside a period, counted year by year with the standard library; the days
// and weeks from the distance of the counted days.
TEST(PeriodInEveryUnit, CountsWholeYearsLikeAYearByYearWalk) {
  using namespace std::chrono;
  const auto jdOf = [](const year_month_day& ymd) {
    return static_cast<int>(sys_days(ymd).time_since_epoch().count()) + 2440588;
  };
  const auto text = [](const year_month_day& ymd) {
    return FormatDate(static_cast<int>(static_cast<unsigned>(ymd.day())),
                      static_cast<int>(static_cast<unsigned>(ymd.month())),
                      static_cast<int>(ymd.year()));
  };
  std::mt19937 random(2812);
  std::uniform_int_distribution<int> offsets(0, 1095000);
  std::uniform_int_distribution<int> lengths(0, 3000);
  const sys_days origin = sys_days(year{1} / January / 1);
  for (int i = 0; i < 3000; ++i) {
    const sys_days a = origin + days(offsets(random));
    // Each third pair is at most 3000 days long, to hit periods with few or no whole years; the
    // others reach 120,000 days, over 300 years. The second date is never before the first, so the
    // exchange of reversed dates is not exercised here.
    const sys_days b = a + days(i % 3 == 0 ? lengths(random) : lengths(random) * 40);
    if (year_month_day(b).year() > year{3000}) continue;
    for (const bool f1 : {false, true}) {
      for (const bool f2 : {false, true}) {
        // The period runs over the days (from, upTo].
        const int from = jdOf(year_month_day(a)) - (f1 ? 1 : 0);
        // An uncounted last day moves the end back by one, just as a counted first day moves the
        // open start back by one. For 01.01.2021 to 31.12.2021 with both flags set, the start is
        // 31.12.2020 and the end 31.12.2021, so the whole year lies inside.
        const int upTo = jdOf(year_month_day(b)) - (f2 ? 0 : 1);
        int calendarYears = 0, calendarDays = 0, romanYears = 0, romanDays = 0;
        for (int y = static_cast<int>(year_month_day(a).year()) - 1;
             y <= static_cast<int>(year_month_day(b).year()); ++y) {
          if (y < 1) continue;
          const int jan1 = jdOf(year{y} / January / 1);
          const int dec31 = jdOf(year{y} / December / 31);
          if (jan1 > from && dec31 <= upTo) {
            ++calendarYears;
            calendarDays += dec31 - jan1 + 1;
          }
          const int mar1 = jdOf(year{y} / March / 1);
          // The Roman year y ends in February of y + 1, and last picks the 28th or 29th.
          const int feb = jdOf(year_month_day(year{y + 1} / February / std::chrono::last));
          if (mar1 > from && feb <= upTo) {
            ++romanYears;
            romanDays += feb - mar1 + 1;
          }
        }
        // Equal dates with neither day counted give -1 here, which is raised to 0.
        const int counted = std::max(upTo - from, 0);
        const PeriodUnits u =
            PeriodInEveryUnit(text(year_month_day(a)), text(year_month_day(b)), f1, f2);
        const std::string label = text(year_month_day(a)) + " " + text(year_month_day(b)) +
                                  (f1 ? " inkl" : " exkl") + (f2 ? " inkl" : " exkl");
        ASSERT_EQ(u.days, a == b ? (f1 && f2 ? 1 : 0) : counted) << label;
        if (a == b) continue;
        // Together with the limit below this fixes the split: a rest of 7 or more would mean that
        // a full week was not counted as one.
        ASSERT_EQ(u.weeks * 7 + u.weekDays, counted) << label;
        ASSERT_LT(u.weekDays, 7) << label;
        ASSERT_EQ(u.calendar.Years, calendarYears) << label;
        // Whatever is not part of a whole year must be left over, so no day may be lost or counted
        // twice.
        ASSERT_EQ(u.calendar.DaysOutside, counted - calendarDays) << label;
        ASSERT_EQ(u.roman.Years, romanYears) << label;
        ASSERT_EQ(u.roman.DaysOutside, counted - romanDays) << label;
      }
    }
  }
}

}  // namespace
}  // namespace kal
