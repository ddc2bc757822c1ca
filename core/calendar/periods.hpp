#pragma once

// Periods between two Gregorian date strings: day differences, date arithmetic, and the
// breakdowns into calendar years, Roman calendar years (1 March to the end of February)
// and time years (anniversary to anniversary).
//
// Counting flags: f1, the first (earlier) day counts; f2, the last day counts. Reversed
// dates are exchanged together with their flags. A period runs over the days after D1'
// up to and including D2', where D1' = D1 - 1 day when f1 is set and D2' = D2 - 1 day when
// f2 is not. Invalid dates give zero counts and empty texts.

#include <string>
#include <string_view>

#include "day_numbers.hpp"

namespace kal {

struct PeriodBreakdown {
  int Years = 0;
  int DaysFirstYear = 0;
  int DaysLastYear = 0;
  int DaysOutside = 0;
  int MonthsFirst = 0;
  int DaysFirstMonth = 0;
  int MonthsLast = 0;
  int DaysLastMonth = 0;
  int Months = 0;
  int Days = 0;
  int LeapFirst = 0;
  int LeapLast = 0;
};

// A date string that DateToJD accepts with a year of 1 or more: its pieces and its
// proleptic Gregorian day number. False otherwise.
bool ReadPeriodDate(std::string_view text, CivilDate& date, int& jd);

int DayDifference(std::string_view d1, std::string_view d2, bool f1, bool f2);
void WeeksAndDays(std::string_view d1, std::string_view d2, bool f1, bool f2, int& weeks,
                  int& days);

std::string DayOfDateText(std::string_view date);
std::string MonthOfDateText(std::string_view date);
std::string YearOfDateText(std::string_view date);

// Day and week arithmetic stays within 01.01.0001 to 31.12.3000. Month and year
// arithmetic is meant for n >= 0; its results are not held to that range, and a year
// below 1 gives "". AddYears stops at the year 9999.
std::string AddDays(std::string_view date, int n);
std::string SubDays(std::string_view date, int n);
std::string AddWeeks(std::string_view date, int n);
std::string SubWeeks(std::string_view date, int n);
std::string AddMonths(std::string_view date, int n);
std::string SubMonths(std::string_view date, int n);
std::string AddYears(std::string_view date, int n);
std::string SubYears(std::string_view date, int n);

// Turns a constructed, possibly impossible date text into a date string (31.04. becomes
// 30.04.); true when nothing had to change. A text that no lowering of the day can make
// valid (such as the year 0000) gives 01.01.0001 and false.
bool CompleteDate(std::string_view text, std::string& completed);

// Roman dates: month 1 is March, ..., 11 January, 12 February of the following civil
// year; the year is written without leading zeros ("10.12.2020" for 10.02.2021).
std::string RomanDate(std::string_view date);
std::string RomanToCivilDate(std::string_view romanDate);

// False only when a date cannot be read.
bool CalendarYearBreakdown(std::string_view d1, std::string_view d2, bool f1, bool f2,
                           PeriodBreakdown& breakdown);
bool RomanYearBreakdown(std::string_view d1, std::string_view d2, bool f1, bool f2,
                        PeriodBreakdown& breakdown);

// Whole time years, months and days, and the days after the last anniversary. False for
// equal dates (days and days after the anniversary are 1 when both flags are set) and
// for dates that cannot be read.
bool TimeYearBreakdown(std::string_view d1, std::string_view d2, bool f1, bool f2, int& years,
                       int& months, int& days, int& daysAfterAnniversary);

// A period in every unit at once, as the period program, the interest report and `kal zeitraum`
// show it: days, weeks and days, time years with their months and days and the days after
// the last anniversary, calendar years and Roman calendar years. Zero counts for dates that
// cannot be read.
struct PeriodUnits {
  int days = 0;
  int weeks = 0;
  int weekDays = 0;
  int timeYears = 0;
  int timeMonths = 0;
  int timeDays = 0;
  int daysAfterAnniversary = 0;
  PeriodBreakdown calendar;
  PeriodBreakdown roman;
};
PeriodUnits PeriodInEveryUnit(std::string_view d1, std::string_view d2, bool f1, bool f2);

}  // namespace kal
