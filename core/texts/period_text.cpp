#include "core/texts/period_text.hpp"

#include "core/calendar/holidays.hpp"
#include "core/calendar/periods.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/int_text.hpp"

namespace kal {
namespace {

constexpr const char* kEnd = "\r\n";

std::string Quantity(int n, const char* word, const char* ending) {
  std::string text = std::to_string(n) + " " + word;
  if (n != 1) text += ending;
  return text;
}

std::string Days(int n) {
  return Quantity(n, "Tag", "e");
}

std::string Counted(bool counts) {
  return counts ? " (inkl.)" : " (exkl.)";
}

std::string LeapMark(int leap) {
  return leap == 1 ? "*" : "";
}

struct BracketLines {
  std::string days;
  std::string months;
};

// The split of the first and the last year, for one kind of calendar year.
BracketLines BracketsOf(const PeriodBreakdown& b, const char* monthWord,
                        const std::string& startYear, const std::string& endYear) {
  const std::string indent(10, ' ');
  BracketLines lines;
  lines.days = indent + "(" + Days(b.DaysFirstYear) + " in " + startYear + LeapMark(b.LeapFirst) +
               ", " + Days(b.DaysLastYear) + " in " + endYear + LeapMark(b.LeapLast) + ")";
  lines.months = indent + "(" + Quantity(b.MonthsFirst, monthWord, "e") + ", " +
                 Days(b.DaysFirstMonth) + " in " + startYear + LeapMark(b.LeapFirst) + kEnd +
                 std::string(11, ' ') + Quantity(b.MonthsLast, monthWord, "e") + ", " +
                 Days(b.DaysLastMonth) + " in " + endYear + LeapMark(b.LeapLast) + ")";
  return lines;
}

}  // namespace

std::string PeriodText(std::string_view start, std::string_view end, bool startCounts,
                       bool endCounts) {
  CivilDate startDate, endDate;
  int startJD = 0, endJD = 0;
  if (end.empty() || !ReadPeriodDate(start, startDate, startJD) ||
      !ReadPeriodDate(end, endDate, endJD)) {
    return {};
  }
  if (endJD < startJD) return std::string(kReversedPeriodNotice) + kEnd;

  const bool f1 = startCounts;
  const bool f2 = endCounts;
  const PeriodUnits units = PeriodInEveryUnit(start, end, f1, f2);
  const int ty = units.timeYears, tm = units.timeMonths, td = units.timeDays;
  const int tyd = units.daysAfterAnniversary;
  const int weeks = units.weeks, weekDays = units.weekDays, days = units.days;
  const PeriodBreakdown& calendar = units.calendar;
  const PeriodBreakdown& roman = units.roman;

  const std::string startYear(start.substr(6, 4));
  const std::string endYear(end.substr(6, 4));
  // A period that ends before 1 January of the next year lies within one year.
  const bool withinOneYear =
      endDate.year == startDate.year + 1 && end.substr(0, 6) == "01.01." && !f2;
  const bool brackets = startYear != endYear && !withinOneYear;
  const BracketLines calendarBrackets = BracketsOf(calendar, "Kalendermonat", startYear, endYear);
  const BracketLines romanBrackets = BracketsOf(roman, "Röm.Kalendermonat", startYear, endYear);

  const std::string months = Quantity(ty * 12 + tm, "Zeitmonat", "e");
  const std::string timeWeeks = Quantity(td / 7, "Zeitwoche", "n") + ", " + Days(td % 7);
  std::string text;
  const auto line = [&text](const std::string& content) { text += content + kEnd; };
  line("Vom " + std::string(start) + Counted(f1) + " bis " + std::string(end) + Counted(f2) + ":");
  line("");
  line(Quantity(ty, "Zeitjahr", "e") + ", " + Days(tyd));
  line(Quantity(ty, "Zeitjahr", "e") + ", " + Quantity(tm, "Zeitmonat", "e") + ", " + Days(td));
  line(Quantity(ty, "Zeitjahr", "e") + ", " + Quantity(tm, "Zeitmonat", "e") + ", " + timeWeeks);
  line(months + ", " + Days(td));
  line(months + ", " + timeWeeks);
  line(Quantity(weeks, "Zeitwoche", "n") + ", " + Days(weekDays));
  line(Days(days));
  line(Quantity(calendar.Years, "Kalenderjahr", "e") + ", " + Days(calendar.DaysOutside));
  if (brackets) line(calendarBrackets.days);
  line(Quantity(calendar.Years, "Kalenderjahr", "e") + ", " +
       Quantity(calendar.Months, "Kalendermonat", "e") + ", " + Days(calendar.Days));
  if (brackets) line(calendarBrackets.months);
  line(Quantity(roman.Years, "Röm.Kalenderjahr", "e") + ", " + Days(roman.DaysOutside));
  if (brackets) line(romanBrackets.days);
  line(Quantity(roman.Years, "Röm.Kalenderjahr", "e") + ", " +
       Quantity(roman.Months, "Röm.Kalendermonat", "e") + ", " + Days(roman.Days));
  if (brackets) line(romanBrackets.months);
  return text;
}

std::string DateDifferenceText(std::string_view start, std::string_view end, bool startCounts,
                               bool endCounts, std::string_view region) {
  std::string text = PeriodText(start, end, startCounts, endCounts);
  CivilDate startDate, endDate;
  int startJD = 0, endJD = 0;
  if (text.empty() || !ReadPeriodDate(start, startDate, startJD) ||
      !ReadPeriodDate(end, endDate, endJD) || endJD < startJD) {
    return text;
  }
  const std::optional<int> count =
      WorkingDaysBetween(startJD, endJD, startCounts, endCounts, {std::string(region)});
  if (!count) return text;
  return text + Quantity(*count, "Arbeitstag", "e") + " (Mo–Fr) in " + std::string(region) +
         (HasHolidayRules(region) ? "" : ", ohne Feiertage") + kEnd;
}

}  // namespace kal
