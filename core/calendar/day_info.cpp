#include "core/calendar/day_info.hpp"

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/moon.hpp"
#include "core/numbers/int_text.hpp"

namespace kal {
namespace {

struct CalendarWay {
  bool (*isLeap)(int);
  int (*weekOfYear)(std::string_view, int&, int&);
  int (*easterDay)(int);
};

constexpr CalendarWay kGregorianWay{IsLeapYear, WeekOfYear, EasterDay};
constexpr CalendarWay kJulianWay{IsJulLeapYear, JulWeekOfYear, JulEasterDay};

// The year of a date string as the conversions read it (characters 7 to 10).
int YearOfDateText(std::string_view date) {
  if (date.size() <= 6) return 0;
  std::string yearText;
  CheckYearText(date.substr(6, 4), yearText);
  return ReadIntOrZero(yearText);
}

// Steps 3 to 9: everything that follows from the day number, its date and day of the year.
void FillDay(std::string_view jdText, std::string_view date, int dayOfYear, std::string_view region,
             const CalendarWay& way, DayInfo& info) {
  const int jd = ReadIntOrZero(jdText);
  const int year = YearOfDateText(date);
  const bool leap = way.isLeap(year);
  info.DayOfYear = dayOfYear;
  info.DaysInYear = leap ? 366 : 365;
  info.WeekDay = WeekDayOf(jd);
  info.WeekDayName = WeekDayNameOf(info.WeekDay);
  way.weekOfYear(date, info.Week, info.WeekYear);
  info.DaysInWeekYear = way.isLeap(info.WeekYear) ? 366 : 365;
  info.YearOfMoonCircle = MoonCircleYear(year);
  info.MoonText.clear();
  info.MoonAge = MoonOfDay(jdText, info.MoonText);
  info.EasterDay = way.easterDay(year);

  info.HolidayRegions.clear();
  std::string legalName;
  std::string otherName;
  const int legal =
      LegalHolidayLookup(dayOfYear, info.EasterDay, year, region, leap ? 1 : 0, legalName);
  const int other = OtherHolidayLookup(dayOfYear, year, leap ? 1 : 0, region, otherName);
  info.HolidayFlag = IsLegalHoliday(legal, other) ? 1 : 0;
  info.HolidayText = JoinHolidayNames(legalName, otherName);
}

using DateToNumber = int (*)(std::string_view, std::string&);
using NumberToDate = int (*)(std::string_view, std::string&, int&);
using DayOfYearOfDate = int (*)(std::string_view);

int InfoOfDate(std::string_view date, std::string_view region, DateToNumber convert,
               DayOfYearOfDate dayOfYearOf, const CalendarWay& way, DayInfo& info) {
  info.VersionText = CoreVersion();
  std::string jdText;
  const int status = convert(date, jdText);
  if (status != 1) return status;
  info.ConvertedText = jdText;
  FillDay(jdText, date, dayOfYearOf(date), region, way, info);
  return 1;
}

int InfoOfJD(std::string_view jdText, std::string_view region, NumberToDate convert,
             const CalendarWay& way, DayInfo& info) {
  info.VersionText = CoreVersion();
  std::string date;
  int dayOfYear = 0;
  const int status = convert(jdText, date, dayOfYear);
  if (status != 1) return status;
  info.ConvertedText = date;
  FillDay(jdText, date, dayOfYear, region, way, info);
  return 1;
}

}  // namespace

int DayInfoOfDate(std::string_view date, std::string_view region, DayInfo& info) {
  return InfoOfDate(date, region, DateToJD, DayOfYearOf, kGregorianWay, info);
}

int JulDayInfoOfDate(std::string_view date, std::string_view region, DayInfo& info) {
  return InfoOfDate(date, region, JulDateToJD, JulDayOfYearOf, kJulianWay, info);
}

int DayInfoOfJD(std::string_view jdText, std::string_view region, DayInfo& info) {
  return InfoOfJD(jdText, region, JDToDate, kGregorianWay, info);
}

int JulDayInfoOfJD(std::string_view jdText, std::string_view region, DayInfo& info) {
  return InfoOfJD(jdText, region, JDToJulDate, kJulianWay, info);
}

std::string CoreVersion() {
  static const std::string version = [] {
    std::string tables = HolidayTablesVersion().substr(0, 100);
    const auto first = tables.find_first_not_of(' ');
    const auto last = tables.find_last_not_of(' ');
    tables = first == std::string::npos ? "" : tables.substr(first, last - first + 1);
    return "4.064." + tables;
  }();
  return version;
}

}  // namespace kal
