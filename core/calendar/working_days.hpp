#pragma once

// Working days of a region: Monday to Friday (or Saturday) that is no legal holiday there,
// by the holiday flag of the day information. Day numbers outside the calendar's range are
// no working days and no holidays.

#include <string>
#include <string_view>

namespace kal {

bool IsHoliday(int jd, std::string_view region);
bool IsWorkingDay(int jd, std::string_view region);
bool IsWorkingDaySat(int jd, std::string_view region);

// The first working day on or after the day, as day number text; empty when none lies
// within the range (the search stops at its last day).
std::string NextWorkingDay(int jd, std::string_view region);
std::string NextWorkingDaySat(int jd, std::string_view region);
// The same for a Gregorian date string; empty for an invalid date.
std::string NextWorkingDate(std::string_view date, std::string_view region);

// Working days, holidays not on a Sunday and working days with Saturdays of a week given
// as "W:YYYY" or "WW:YYYY". The result is 0, or the failing status of MondayOfWeek; the
// counts are 0 unless the week was found.
int WeekWorkCounts(std::string_view weekText, std::string_view region, int& workingDays,
                   int& holidays, int& workingDaysSat);
// The same for a month given as "M.YYYY" or "MM.YYYY"; always 0.
int MonthWorkCounts(std::string_view monthText, std::string_view region, int& workingDays,
                    int& holidays, int& workingDaysSat);
// The same for a whole Gregorian year (1 to 3000); false (counts 0) for any other year.
bool YearWorkCounts(int year, std::string_view region, int& workingDays, int& holidays,
                    int& workingDaysSat);

}  // namespace kal
