#pragma once

// The facts of a day: weekday, names, month lengths, day and week of the year, weekdays
// within a month, the year in the lunar cycle.

#include <string>
#include <string_view>

namespace kal {

int WeekDayOf(int jd);                     // 1 Monday to 7 Sunday
std::string WeekDayNameOf(int weekDay);    // "" outside 1 to 7
std::string MonthNameOf(int month);        // "" outside 1 to 12
int DaysInMonth(int month, int year);      // Gregorian leap rule; 0 for a bad month
int WeekDayOfDate(std::string_view date);  // 0 unless the Gregorian date is valid
std::string WeekDayNameOfDate(std::string_view date);

// The day of the year, or the conversion status when that is 0 or less.
int DayOfYearOf(std::string_view date);
int JulDayOfYearOf(std::string_view date);

// ISO week and its week-based year; the result is the conversion status. The outputs are
// left alone unless it is 1.
int WeekOfYear(std::string_view date, int& week, int& weekYear);
int JulWeekOfYear(std::string_view date, int& week, int& weekYear);

// Day number text of the Monday of a week; 1, the failing conversion status, or -2 when
// the week does not exist. The output is cleared unless the result is 1.
int MondayOfWeek(int week, int year, std::string& mondayJD);
int JulMondayOfWeek(int week, int year, std::string& mondayJD);

int MoonCircleYear(int year);  // 1 to 19, -1 for years below 1

// Day number of the n-th (1 to 5) or the last given weekday of a Gregorian month, 0 when
// there is none or an argument is out of range.
int NthWeekdayOfMonth(int month, int year, int n, int weekDay);
int LastWeekdayOfMonth(int month, int year, int weekDay);

}  // namespace kal
