#pragma once

// The description of one day in a region and a calendar: the long hint text of the date
// controls (`K_DateText`, lines joined by "\n\r"), the same facts as a list of lines
// (`K_slDateText`), the single facts a date control publishes, and the colour and background
// class the widgets map to their colours. "Today" for the period block comes from the clock.

#include <string>
#include <string_view>
#include <vector>

#include "core/calendar/day_info.hpp"

namespace kal {

// Later rules win: a Saturday or Sunday that is a legal holiday is a legal holiday.
enum class DayColour { kNormal, kSaturday, kSunday, kLegalHoliday };
enum class DayBackground { kNormal, kPreGregorian, kJulian };

// The single facts of the accepted day. `K_Time` is left to the control, which reads the
// clock when it is asked.
struct PublishedDayFacts {
  std::string K_Date;   // DD.MM.YYYY
  std::string K_Day;    // day of the year in three digits, ".", year in four: "001.2000"
  std::string K_Week;   // week in two digits, ".", week year in four: "52.1999"
  std::string K_JD;     // day number text
  int K_iLeapYear = 0;  // days in the year, 365 or 366
  int K_iWeekDay = 0;
  int K_iYearOfMoonCircle = 0;
  int K_iMoonAge = 0;
  int K_iMoonPhase = 0;  // 0 new moon, 2 first quarter, 4 full moon, 6 last quarter
  int K_iHoliday = 0;
  std::string K_dtWochentag;
  std::string K_Holiday;        // empty for a region without holiday rules
  std::string K_HolidayInLand;  // always empty
  std::string K_MoonPhase;      // the moon text
};

struct DayDescription {
  std::string K_DateText;
  std::vector<std::string> K_slDateText;
  PublishedDayFacts facts;
  DayColour colour = DayColour::kNormal;
  DayBackground background = DayBackground::kNormal;
};

// Describes the day `jd` whose day information `info` was built for `date` (a date string
// of the calendar: Gregorian when `gregorian`, else Julian) and `region`. The period to
// today closes the text in the Gregorian calendar unless the day is today.
void DescribeDay(const DayInfo& info, int jd, std::string_view date, std::string_view region,
                 bool gregorian, DayDescription& description);

// The same after building the day information; the result is its status, and the
// description is left alone unless it is 1.
int DescribeDayOfJD(int jd, std::string_view region, bool gregorian, DayDescription& description);

// The description without the period block (the hint of a month sheet's day cell).
std::string DayHintText(const DayInfo& info, int jd, std::string_view date, std::string_view region,
                        bool gregorian);

// What a screen reader says for a day: weekday, day, month name and year in the calendar
// ("Montag, 2. Dezember 2024"), then the day's holiday and named days in the region, as the
// day information lists them ("Mittwoch, 25. Dezember 2024, 1. Weihnachtstag").
std::string SpokenDayName(const DayInfo& info, int jd, bool gregorian);
// The same after building the day information; "" outside the range.
std::string SpokenDayNameOfJD(int jd, bool gregorian, std::string_view region);

// The moon age (0 to 30 days) as one of eight phases, rounded to the nearest.
int MoonPhaseOfAge(int moonAge);

DayColour ColourOfDay(int weekDay, int holidayFlag);
DayBackground BackgroundOfDay(int jd, bool gregorian);

// The piece "\n\rVom ... Zeitjahre ... Tage" between a Gregorian day and today; empty when
// the day is today or a date cannot be read.
std::string PeriodToTodayText(int jd);

}  // namespace kal
