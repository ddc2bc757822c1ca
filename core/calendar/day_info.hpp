#pragma once

// Every fact of one day that the date controls show, gathered by one call: the conversion,
// day and week of the year, weekday, lunar cycle and moon, Easter and the holidays of a
// region. The record belongs to the caller; a builder that cannot convert its input sets
// only `VersionText` and returns the conversion status.

#include <string>
#include <string_view>

namespace kal {

struct DayInfo {
  std::string ConvertedText;  // day number text of a date string, or date of a day number
  int DaysInYear = 0;
  int DayOfYear = 0;
  int WeekDay = 0;
  int Week = 0;
  int WeekYear = 0;
  int DaysInWeekYear = 0;
  int YearOfMoonCircle = 0;
  int MoonAge = 0;
  int EasterDay = 0;  // day of the year of Easter Sunday, -1 when none is known
  int HolidayFlag = 0;
  std::string WeekDayName;
  std::string HolidayText;
  std::string HolidayRegions;  // always empty
  std::string MoonText;
  std::string VersionText;
};

int DayInfoOfDate(std::string_view date, std::string_view region, DayInfo& info);
int JulDayInfoOfDate(std::string_view date, std::string_view region, DayInfo& info);
int DayInfoOfJD(std::string_view jdText, std::string_view region, DayInfo& info);
int JulDayInfoOfJD(std::string_view jdText, std::string_view region, DayInfo& info);

// "4.064." followed by the version of the holiday tables.
std::string CoreVersion();

}  // namespace kal
