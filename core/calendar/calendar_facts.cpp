#include "core/calendar/calendar_facts.hpp"

#include <array>

#include "core/calendar/day_numbers.hpp"
#include "core/numbers/int_text.hpp"

namespace kal {
namespace {

constexpr std::array<const char*, 7> kWeekDayNames = {
    "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};

constexpr std::array<const char*, 12> kMonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

using ToJD = int (*)(std::string_view, std::string&);
using LeapRule = bool (*)(int);

struct CalendarRules {
  ToJD toJD;
  LeapRule isLeap;
  int calendar;
};

constexpr CalendarRules kGregorianRules{DateToJD, IsLeapYear, kGregorian};
constexpr CalendarRules kJulianRules{JulDateToJD, IsJulLeapYear, kJulian};

int DayOfYearIn(std::string_view date, const CalendarRules& rules) {
  std::string jdText;
  const int status = rules.toJD(date, jdText);
  if (status <= 0) return status;
  int year = 0;
  bool leap = false;
  int dayOfYear = 0;
  YearOfJD(ReadIntOrZero(jdText), rules.calendar, year, leap, dayOfYear);
  return dayOfYear;
}

int WeekOfYearIn(std::string_view date, const CalendarRules& rules, int& week, int& weekYear) {
  std::string jdText;
  const int status = rules.toJD(date, jdText);
  if (status != 1) return status;
  const int jd = ReadIntOrZero(jdText);
  std::string yearText;
  CheckYearText(date.substr(6, 4), yearText);
  int year = ReadIntOrZero(yearText);
  int calendarYear = 0;
  bool leap = false;
  int dayOfYear = 0;
  YearOfJD(jd, rules.calendar, calendarYear, leap, dayOfYear);
  const int previousYearDays = rules.isLeap(year - 1) ? 366 : 365;
  const int weekDay = WeekDayOf(jd);
  const int dayOfMonth = ReadIntOrZero(date.substr(0, 2));
  int w = (dayOfYear - weekDay + 10) / 7;
  if (w == 0) {
    w = (dayOfYear - weekDay + 10 + previousYearDays) / 7;
    --year;
  }
  if (w == 53 && dayOfMonth - weekDay > 27) {
    w = 1;
    ++year;
  }
  week = w;
  weekYear = year;
  return 1;
}

int MondayOfWeekIn(int week, int year, const CalendarRules& rules, std::string& mondayJD) {
  mondayJD.clear();
  const std::string newYear = "01.01." + std::to_string(year);
  std::string jdText;
  const int status = rules.toJD(newYear, jdText);
  if (status != 1) return status;
  // Weeks before the first or far beyond the last do not exist.
  if (week < 1 || week > 53) return -2;
  const int newYearJD = ReadIntOrZero(jdText);
  int firstWeek = 0;
  int firstWeekYear = 0;
  WeekOfYearIn(newYear, rules, firstWeek, firstWeekYear);
  int monday = newYearJD + 7 * week - WeekDayOf(newYearJD) + 1;
  if (firstWeekYear == year) monday -= 7;
  if (week > 50) {
    const CivilDate date = DateOfJD(monday, rules.calendar);
    int checkWeek = 0;
    int checkYear = 0;
    if (JDInRange(monday) != 1 ||
        WeekOfYearIn(FormatDate(date), rules, checkWeek, checkYear) != 1 || checkWeek != week) {
      return -2;
    }
  }
  mondayJD = std::to_string(monday);
  return 1;
}

}  // namespace

int WeekDayOf(int jd) {
  return ((jd % 7) + 7) % 7 + 1;
}

std::string WeekDayNameOf(int weekDay) {
  if (weekDay < 1 || weekDay > 7) return {};
  return kWeekDayNames[weekDay - 1];
}

std::string MonthNameOf(int month) {
  if (month < 1 || month > 12) return {};
  return kMonthNames[month - 1];
}

int DaysInMonth(int month, int year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    default:
      return 0;
  }
}

int WeekDayOfDate(std::string_view date) {
  std::string jdText;
  if (DateToJD(date, jdText) != 1) return 0;
  const int jd = ReadIntOrZero(jdText);
  return JDInRange(jd) == 1 ? WeekDayOf(jd) : 0;
}

std::string WeekDayNameOfDate(std::string_view date) {
  return WeekDayNameOf(WeekDayOfDate(date));
}

int DayOfYearOf(std::string_view date) {
  return DayOfYearIn(date, kGregorianRules);
}

int JulDayOfYearOf(std::string_view date) {
  return DayOfYearIn(date, kJulianRules);
}

int WeekOfYear(std::string_view date, int& week, int& weekYear) {
  return WeekOfYearIn(date, kGregorianRules, week, weekYear);
}

int JulWeekOfYear(std::string_view date, int& week, int& weekYear) {
  return WeekOfYearIn(date, kJulianRules, week, weekYear);
}

int MondayOfWeek(int week, int year, std::string& mondayJD) {
  return MondayOfWeekIn(week, year, kGregorianRules, mondayJD);
}

int JulMondayOfWeek(int week, int year, std::string& mondayJD) {
  return MondayOfWeekIn(week, year, kJulianRules, mondayJD);
}

int MoonCircleYear(int year) {
  if (year <= 0) return -1;
  const int g = (year + 1) % 19;
  return g == 0 ? 19 : g;
}

int NthWeekdayOfMonth(int month, int year, int n, int weekDay) {
  if (weekDay < 1 || weekDay > 7 || n < 1 || n > 5) return 0;
  std::string jdText;
  if (DateToJD(FormatDate(1, month, year), jdText) != 1) return 0;
  const int first = ReadIntOrZero(jdText);
  const int offset = (weekDay - WeekDayOf(first) + 7) % 7;
  const int day = 1 + offset + 7 * (n - 1);
  return day <= DaysInMonth(month, year) ? first + day - 1 : 0;
}

int LastWeekdayOfMonth(int month, int year, int weekDay) {
  if (weekDay < 1 || weekDay > 7) return 0;
  std::string jdText;
  if (DateToJD(FormatDate(1, month, year), jdText) != 1) return 0;
  const int last = ReadIntOrZero(jdText) + DaysInMonth(month, year) - 1;
  return last - (WeekDayOf(last) - weekDay + 7) % 7;
}

}  // namespace kal
