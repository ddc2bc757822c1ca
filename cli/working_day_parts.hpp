#pragma once

// What `kal arbeitstage` and `kal werktag --plus/--minus` share: the work week read from
// the options, and the days that are legal holidays in part of the region only.

#include <string>
#include <vector>

#include "cli/command.hpp"
#include "cli/json.hpp"
#include "core/calendar/named_days.hpp"
#include "core/calendar/working_days.hpp"

namespace kal::cli {

// --land, --samstag and --julianisch.
struct WorkWeekArg {
  WorkWeek week;
  std::string error;
  bool ok() const { return error.empty(); }
};
WorkWeekArg ReadWorkWeekArg(const ParsedArgs& parsed);

// "Montag bis Freitag" or "Montag bis Samstag".
std::string WorkWeekDays(const WorkWeek& week);

// A date of the week's calendar, "(julianisch)" added for the Julian one.
std::string WorkWeekDate(int jd, const WorkWeek& week);

// "  Do 15.08.2024  Mariä Himmelfahrt  gesetzl. in ...\n" for each day.
std::string NamedDayLines(const std::vector<NamedDay>& days);

// The block on the days kept in part of the region only; empty when there are none.
std::string LocalHolidaysText(const std::vector<NamedDay>& days);

// "Der 10. Werktag nach dem " or "... vor dem ".
std::string NthWorkingDayText(int steps);

// "Der 3. Werktag nach dem 29.12.3000 läge nach dem Ende des Kalenderbereiches (...)."
std::string NthWorkingDayOutOfRange(int jd, int steps, const WorkWeek& week);

// The note for a region without holiday rules; empty for one with rules.
std::string WeekdaysOnlyNote(const std::string& region);

}  // namespace kal::cli
