#pragma once

// Working days of a region: Monday to Friday (or Saturday) that is no legal holiday there,
// by the holiday flag of the day information. Day numbers outside the calendar's range are
// no working days and no holidays.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "day_numbers.hpp"
#include "named_days.hpp"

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

// What counts as a working day for the counts below: Monday to Friday (or to Saturday) that
// is no legal holiday of the region, with the holidays of the calendar's years (Julian
// years keep their own Easter and fixed days).
struct WorkWeek {
  std::string region;
  int calendar = kGregorian;  // or kJulian
  bool saturdays = false;
};

// Working days from firstJD to lastJD, both counted; 0 when lastJD lies before firstJD;
// nothing when either day lies outside 01.01.0001 to 31.12.3000 (Gregorian).
std::optional<int> WorkingDaysIn(int firstJD, int lastJD, const WorkWeek& week);

// Working days of a period counted as the period functions count: reversed days are
// exchanged with their flags; firstCounts and lastCounts say whether the earlier and the
// later day count.
std::optional<int> WorkingDaysBetween(int jd1, int jd2, bool firstCounts, bool lastCounts,
                                      const WorkWeek& week);

// The n-th working day after the day (n > 0) or before it (n < 0), the day itself not
// counted; the day itself for n = 0. Nothing when it lies outside the range or the day does.
std::optional<int> NthWorkingDay(int jd, int n, const WorkWeek& week);
// The German refusal when NthWorkingDay finds nothing.
std::string NthWorkingDayOutOfRangeText(int jd, int n, const WorkWeek& week);

// The legal holidays from firstJD to lastJD that fall on a working weekday, and the days
// that are legal holidays in part of the region only and fall on a working day: there the
// count is smaller. Empty outside the range.
std::vector<NamedDay> HolidaysOnWorkingDays(int firstJD, int lastJD, const WorkWeek& week);
std::vector<NamedDay> LocalHolidaysOnWorkingDays(int firstJD, int lastJD, const WorkWeek& week);

}  // namespace kal
