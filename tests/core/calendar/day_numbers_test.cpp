#include "core/calendar/day_numbers.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/services/clock.hpp"
#include "tests/support/chrono_reference.hpp"

namespace kal {
namespace {

struct ConversionCase {
  const char* text;
  int gregorianStatus;
  const char* gregorianJD;
  int julianStatus;
  const char* julianJD;
};

TEST(DateToJD, ReferenceValuesAndStatusInBothCalendars) {
  const ConversionCase cases[] = {
      {"01.01.2000", 1, "2451545", 1, "2451558"},
      {"15.10.1582", 1, "2299161", 1, "2299171"},
      {"05.10.1582", 1, "2299151", 1, "2299161"},
      {"04.10.1582", 1, "2299150", 1, "2299160"},
      {"30.12.1899", 1, "2415019", 1, "2415031"},
      {"01.01.0001", 1, "1721426", -1, "1721424"},
      {"02.01.0001", 1, "1721427", -1, "1721425"},
      {"03.01.0001", 1, "1721428", 1, "1721426"},
      {"31.12.3000", 1, "2817152", -1, "2817173"},
      {"10.12.3000", 1, "2817131", 1, "2817152"},
      {"11.12.3000", 1, "2817132", -1, "2817153"},
      // No range check in DateToJD, and its century correction stops at 2900.
      {"01.01.3001", 1, "2817154", -1, "2817174"},
      {"29.02.1900", 0, "0", 1, "2415092"},
      {"29.02.2000", 1, "2451604", 1, "2451617"},
      {"31.04.2001", 0, "0", 0, "0"},
      {"30.02.2004", 0, "0", 0, "0"},
      {"01.13.2001", 0, "0", 0, "0"},
      {"00.01.2001", 0, "0", 0, "0"},
      {"32.01.2001", 0, "0", 0, "0"},
      {"01.01.0000", -2, "0", -2, "0"},
      {"01.01.-000", -2, "0", -2, "0"},
      {"01/01/2001", -2, "0", 1, "2451924"},
      {"01.01.20a1", 0, "0", 0, "0"},
      {"0a.01.2001", 0, "0", 0, "0"},
      {"", -2, "0", 0, "0"},
      {"01", -2, "0", 0, "0"},
      {"01.01.", 0, "0", 0, "0"},
      {"01.01.7", 1, "1723617", 1, "1723615"},
  };
  for (const ConversionCase& c : cases) {
    std::string gregorian = "stale";
    std::string julian = "stale";
    EXPECT_EQ(DateToJD(c.text, gregorian), c.gregorianStatus) << c.text;
    EXPECT_EQ(gregorian, c.gregorianJD) << c.text;
    EXPECT_EQ(JulDateToJD(c.text, julian), c.julianStatus) << c.text;
    EXPECT_EQ(julian, c.julianJD) << c.text;
    EXPECT_EQ(DateToJDText(c.text), c.gregorianStatus == 1 ? c.gregorianJD : "") << c.text;
    EXPECT_EQ(JulDateToJDText(c.text), c.julianStatus == 1 ? c.julianJD : "") << c.text;
  }
}

TEST(JDToDate, RangeAndBadNumbers) {
  struct Case {
    const char* jd;
    int status;
    const char* gregorian;
    const char* julian;
    int dayOfYear;  // Gregorian
  };
  const Case cases[] = {
      {"2451545", 1, "01.01.2000", "19.12.1999", 1},
      {"1721426", 1, "01.01.0001", "03.01.0001", 1},
      {"2817152", 1, "31.12.3000", "10.12.3000", 365},
      {"2299160", 1, "14.10.1582", "04.10.1582", 287},
      {"2817153", -1, "", "", 0},
      {"1721425", -1, "", "", 0},
      {"abc", -1, "", "", 0},
      {"", -1, "", "", 0},
      {"-2451545", -1, "", "", 0},
      {"99999999999999999999", -1, "", "", 0},
      {"2451545.5", -1, "", "", 0},
  };
  for (const Case& c : cases) {
    std::string date = "stale";
    int dayOfYear = 0;
    EXPECT_EQ(JDToDate(c.jd, date, dayOfYear), c.status) << c.jd;
    EXPECT_EQ(date, c.gregorian) << c.jd;
    if (c.status == 1) {
      EXPECT_EQ(dayOfYear, c.dayOfYear) << c.jd;
    }
    std::string julian = "stale";
    EXPECT_EQ(JDToJulDate(c.jd, julian, dayOfYear), c.status) << c.jd;
    EXPECT_EQ(julian, c.julian) << c.jd;
    EXPECT_EQ(JDToDateText(c.jd), c.gregorian);
    EXPECT_EQ(JDToJulDateText(c.jd), c.julian);
  }
}

TEST(DatePieces, DayMonthAndYearTexts) {
  struct Case {
    int (*check)(std::string_view, std::string&);
    const char* in;
    int status;
    const char* out;
  };
  const Case cases[] = {
      {CheckDayText, "3", 0, "3"},        {CheckDayText, "0", 0, "0"},
      {CheckDayText, "4", 1, "04"},       {CheckDayText, "9", 1, "09"},
      {CheckDayText, "31", 1, "31"},      {CheckDayText, "32", -1, ""},
      {CheckDayText, "00", -1, ""},       {CheckDayText, "", -1, ""},
      {CheckDayText, "a", -1, ""},        {CheckDayText, "1a", -1, ""},
      {CheckDayText, "a1", -1, ""},       {CheckDayText, " 5", 1, " 5"},
      {CheckDayText, "+5", 1, "+5"},      {CheckDayText, "-5", -1, ""},
      {CheckDayText, "123", -1, ""},      {CheckDayText, "05x", -1, ""},
      {CheckMonthText, "1", 0, "1"},      {CheckMonthText, "0", 0, "0"},
      {CheckMonthText, "2", 1, "02"},     {CheckMonthText, "12", 1, "12"},
      {CheckMonthText, "13", -1, ""},     {CheckMonthText, "-", -1, ""},
      {CheckYearText, "7", 1, "0007"},    {CheckYearText, "812", 1, "0812"},
      {CheckYearText, "-44", 1, "-0044"}, {CheckYearText, "0", -2, ""},
      {CheckYearText, "0000", -2, ""},    {CheckYearText, "-000", -2, ""},
      {CheckYearText, "19a", -1, ""},     {CheckYearText, "", -1, ""},
      {CheckYearText, "-", -1, ""},       {CheckYearText, "+200", -1, ""},
      {CheckYearText, " 200", -1, ""},    {CheckYearText, "12345", 1, "12345"},
      {CheckYearText, "9999", 1, "9999"}, {CheckYearText, "99999999999", -1, ""},
  };
  for (const Case& c : cases) {
    std::string out = "stale";
    EXPECT_EQ(c.check(c.in, out), c.status) << '"' << c.in << '"';
    EXPECT_EQ(out, c.out) << '"' << c.in << '"';
  }
}

TEST(DatePieces, FormattingAndDayAgainstMonth) {
  struct Case {
    int (*format)(std::string_view, std::string&);
    const char* in;
    int status;
    const char* out;
  };
  const Case cases[] = {
      {FormatDayText, "", -1, ""},     {FormatDayText, "1", 1, "01"},
      {FormatDayText, "3", 1, "03"},   {FormatDayText, "31", 1, "31"},
      {FormatDayText, "0", -1, ""},    {FormatDayText, "123", -1, ""},
      {FormatMonthText, "1", 1, "01"}, {FormatMonthText, "13", -1, ""},
  };
  for (const Case& c : cases) {
    std::string out = "stale";
    EXPECT_EQ(c.format(c.in, out), c.status) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
  }
  EXPECT_EQ(CheckDayOfMonth("29", "02"), 1);  // judged later by the leap rule
  EXPECT_EQ(CheckDayOfMonth("30", "02"), -1);
  EXPECT_EQ(CheckDayOfMonth("31", "04"), -1);
  EXPECT_EQ(CheckDayOfMonth("30", "11"), 1);
  EXPECT_EQ(CheckDayOfMonth("31", "12"), 1);
}

TEST(DayOfYearToDate, MonthBoundaries) {
  struct Case {
    int dayOfYear;
    bool leap;
    int status;
    int day;
    int month;
  };
  const Case cases[] = {
      {1, false, 1, 1, 1},   {31, false, 1, 31, 1}, {59, false, 1, 28, 2},   {60, false, 1, 1, 3},
      {60, true, 1, 29, 2},  {61, true, 1, 1, 3},   {365, false, 1, 31, 12}, {366, true, 1, 31, 12},
      {366, false, 0, 0, 0}, {0, true, 0, 0, 0},    {-5, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int day = -1;
    int month = -1;
    EXPECT_EQ(DayOfYearToDate(c.dayOfYear, c.leap, day, month), c.status) << c.dayOfYear;
    EXPECT_EQ(day, c.day) << c.dayOfYear;
    EXPECT_EQ(month, c.month) << c.dayOfYear;
  }
}

TEST(LeapYears, BothRules) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_TRUE(IsJulLeapYear(1900));
  EXPECT_TRUE(IsJulLeapYear(-4));
  EXPECT_FALSE(IsJulLeapYear(-3));
}

TEST(CrossCalendar, ConversionsAndValidity) {
  EXPECT_EQ(GregToJulDate("15.10.1582"), "05.10.1582");
  EXPECT_EQ(JulToGregDate("04.10.1582"), "14.10.1582");
  EXPECT_EQ(GregToJulDate("01.01.0001"), "03.01.0001");
  EXPECT_EQ(JulToGregDate("01.01.0001"), "");
  EXPECT_EQ(GregToJulDate("29.02.1900"), "");
  EXPECT_EQ(JulToGregDate("29.02.1900"), "13.03.1900");
  EXPECT_TRUE(IsValidDate("31.12.3000"));
  EXPECT_FALSE(IsValidDate("01.01.3001"));
  EXPECT_FALSE(IsValidDate("31.04.2001"));
  EXPECT_FALSE(IsValidDate(""));
}

TEST(Today, ReadsTheReplaceableClock) {
  ScopedClock clock({2026, 12, 15, 23, 59, 59, 999});
  EXPECT_EQ(TodayDate(), "15.12.2026");
  EXPECT_EQ(TodayJD(), 2461390);
  EXPECT_EQ(TodayJulDate(), "02.12.2026");
}

// The year search as first described: step year by year from 2000 with a running count
// of days; kept here as the reference for the closed form in the library.
void SteppingYearOfJD(int jd, int calendar, int& year, bool& leap, int& dayOfYear) {
  const bool gregorian = calendar == kGregorian;
  const auto isLeap = gregorian ? IsLeapYear : IsJulLeapYear;
  const int reference = gregorian ? 2451545 : 2451558;
  long years = 0;
  long leapDays = 0;
  if (jd >= reference) {
    year = 2000;
    while (true) {
      if (isLeap(year)) ++leapDays;
      ++years;
      if (jd < reference + 365 * years + leapDays) break;
      ++year;
    }
  } else {
    year = 1999;
    while (true) {
      if (isLeap(year)) ++leapDays;
      ++years;
      if (jd >= reference - 365 * years - leapDays) break;
      --year;
    }
  }
  leap = isLeap(year);
  std::string newYearJD;
  const std::string newYear =
      "01.01." + std::string(4 - std::to_string(year).size(), '0') + std::to_string(year);
  if (gregorian) {
    DateToJD(newYear, newYearJD);
  } else {
    JulDateToJD(newYear, newYearJD);
  }
  dayOfYear = jd - std::stoi(newYearJD) + 1;
}

TEST(WholeRange, YearOfJDMatchesTheSteppingSearch) {
  for (int jd = kFirstJD; jd <= kLastJD; ++jd) {
    for (const int calendar : {kGregorian, kJulian}) {
      int year = 0, expectedYear = 0, dayOfYear = 0, expectedDay = 0;
      bool leap = false, expectedLeap = false;
      ASSERT_EQ(YearOfJD(jd, calendar, year, leap, dayOfYear), 1);
      SteppingYearOfJD(jd, calendar, expectedYear, expectedLeap, expectedDay);
      ASSERT_EQ(year, expectedYear) << jd << " calendar " << calendar;
      ASSERT_EQ(leap, expectedLeap) << jd;
      ASSERT_EQ(dayOfYear, expectedDay) << jd;
    }
  }
}

// Every day of the range: both conversions go back and forth, and the Gregorian date
// agrees with std::chrono, the Julian date with a day-by-day walk through the Julian
// calendar written here.
TEST(WholeRange, ConversionsAgreeWithIndependentCalendars) {
  using namespace std::chrono;
  int julianDay = 3, julianMonth = 1, julianYear = 1;  // Julian date of 01.01.0001 Gregorian
  const auto julianMonthLength = [](int m, int y) {
    constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (m == 2 && y % 4 == 0) ? 29 : kLengths[m - 1];
  };
  std::string date, julianDate, back;
  int dayOfYear = 0;
  int lastJulianFound = 0;
  for (int jd = kFirstJD; jd <= kLastJD; ++jd) {
    const std::string jdText = std::to_string(jd);
    ASSERT_EQ(JDToDate(jdText, date, dayOfYear), 1) << jd;
    ASSERT_EQ(DateToJD(date, back), 1) << date;
    ASSERT_EQ(back, jdText);

    const year_month_day ymd = test_support::ChronoDateOfJD(jd);
    ASSERT_EQ(date, FormatDate(static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()),
                               static_cast<int>(ymd.year())));
    const auto newYear = sys_days{ymd.year() / January / 1};
    ASSERT_EQ(dayOfYear, (sys_days{ymd} - newYear).count() + 1) << date;

    ASSERT_EQ(JDToJulDate(jdText, julianDate, dayOfYear), 1) << jd;
    ASSERT_EQ(julianDate, FormatDate(julianDay, julianMonth, julianYear)) << jd;
    ASSERT_EQ(JulDateToJD(julianDate, back), 1) << julianDate;
    ASSERT_EQ(back, jdText);
    // The last day the Julian controls take.
    if (julianDate == "31.12.2999") lastJulianFound = jd;

    if (++julianDay > julianMonthLength(julianMonth, julianYear)) {
      julianDay = 1;
      if (++julianMonth > 12) {
        julianMonth = 1;
        ++julianYear;
      }
    }
  }
  EXPECT_EQ(lastJulianFound, kLastJulianJD);
}

}  // namespace
}  // namespace kal
