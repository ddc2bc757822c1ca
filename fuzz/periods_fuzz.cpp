// Date completion and periods. The first byte holds the counting flags and the sign of the
// shift, the next two bytes the shift; the rest is split at its first newline into two
// date texts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/periods.hpp"
#include "core/numbers/int_text.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

// A completed text is always a date DateToJD takes, and unchanged only when it is the text.
void CheckCompletion(const std::string& text, const std::string& input) {
  std::string completed = "stale";
  const bool unchanged = kal::CompleteDate(text, completed);
  std::string jd;
  FUZZ_CHECK(completed.size() == 10 && kal::DateToJD(completed, jd) == 1, input);
  FUZZ_CHECK(unchanged == (completed == text), input);
}

// The count of a period is the distance of its dates, less one, plus one per counted end.
void CheckDifference(const std::string& d1, const std::string& d2, bool f1, bool f2,
                     const std::string& input) {
  kal::CivilDate date;
  int jd1 = 0, jd2 = 0;
  const bool read = kal::ReadPeriodDate(d1, date, jd1) && kal::ReadPeriodDate(d2, date, jd2);
  const int count = kal::DayDifference(d1, d2, f1, f2);
  int expected = 0;
  if (read) {
    expected = jd1 == jd2 ? (f1 && f2 ? 1 : 0)
                          : (jd1 < jd2 ? jd2 - jd1 : jd1 - jd2) - 1 + (f1 ? 1 : 0) + (f2 ? 1 : 0);
  }
  FUZZ_CHECK(count == expected, input);
  int weeks = 0, days = 0;
  kal::WeeksAndDays(d1, d2, f1, f2, weeks, days);
  FUZZ_CHECK(weeks * 7 + days == count && days >= 0 && days < 7, input);

  int years = 0, months = 0, monthDays = 0, after = 0;
  if (kal::TimeYearBreakdown(d1, d2, f1, f2, years, months, monthDays, after)) {
    FUZZ_CHECK(years >= 0 && months >= 0 && months <= 11 && monthDays >= 0 && monthDays <= 30,
               input);
    FUZZ_CHECK(after >= 0 && after <= 366, input);
  }
  kal::PeriodBreakdown breakdown;
  if (kal::CalendarYearBreakdown(d1, d2, f1, f2, breakdown))
    FUZZ_CHECK(breakdown.Years >= 0, input);
  if (kal::RomanYearBreakdown(d1, d2, f1, f2, breakdown)) FUZZ_CHECK(breakdown.Years >= 0, input);
}

// Shifting by days and back returns to the day; months move the month index by exactly n
// and never raise the day; a Roman date converts back.
void CheckShifts(const std::string& date, int n, const std::string& input) {
  kal::CivilDate from;
  int fromJD = 0;
  const bool readable = kal::ReadPeriodDate(date, from, fromJD);
  for (const bool weeks : {false, true}) {
    const std::string there = weeks ? kal::AddWeeks(date, n) : kal::AddDays(date, n);
    if (there.empty()) continue;
    FUZZ_CHECK(readable, input);
    const std::string back = weeks ? kal::SubWeeks(there, n) : kal::SubDays(there, n);
    FUZZ_CHECK(back == (kal::JDInRange(fromJD) == 1 ? kal::FormatDate(from) : ""), input);
  }
  if (!readable) {
    FUZZ_CHECK(kal::AddMonths(date, n).empty() && kal::RomanDate(date).empty(), input);
    return;
  }
  if (n >= 0) {
    const std::string moved = kal::AddMonths(date, n);
    kal::CivilDate to;
    int toJD = 0;
    if (!moved.empty()) {
      FUZZ_CHECK(kal::ReadPeriodDate(moved, to, toJD), input);
      FUZZ_CHECK((to.year * 12 + to.month) - (from.year * 12 + from.month) == n, input);
      FUZZ_CHECK(to.day <= from.day, input);
    }
    const std::string yearsLater = kal::AddYears(date, n);
    if (!yearsLater.empty()) {
      FUZZ_CHECK(kal::ReadPeriodDate(yearsLater, to, toJD), input);
      FUZZ_CHECK(to.year == std::min(from.year + n, 9999), input);
    }
  }
  const std::string roman = kal::RomanDate(date);
  FUZZ_CHECK(kal::RomanToCivilDate(roman) == kal::FormatDate(from), input);
  kal::DayOfDateText(date);
  kal::MonthOfDateText(date);
  kal::YearOfDateText(date);
  kal::SubMonths(date, n);
  kal::SubYears(date, n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (size < 3) return 0;
  const bool f1 = (data[0] & 1) != 0;
  const bool f2 = (data[0] & 2) != 0;
  const int magnitude = data[1] | (data[2] << 8);
  const int n = (data[0] & 4) != 0 ? -magnitude : magnitude;
  const std::string rest = input.substr(3);
  const std::size_t newline = rest.find('\n');
  const std::string d1 = rest.substr(0, newline);
  const std::string d2 = newline == std::string::npos ? "" : rest.substr(newline + 1);

  CheckCompletion(d1, input);
  CheckCompletion(d2, input);
  CheckDifference(d1, d2, f1, f2, input);
  CheckShifts(d1, n, input);
  return 0;
}
