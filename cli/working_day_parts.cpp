#include "cli/working_day_parts.hpp"

#include "cli/region_arg.hpp"
#include "cli/sheet_parts.hpp"
#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/holidays.hpp"

namespace kal::cli {

WorkWeekArg ReadWorkWeekArg(const ParsedArgs& parsed) {
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return {{}, region.error};
  return {{region.code, parsed.Has("--julianisch") ? kJulian : kGregorian, parsed.Has("--samstag")},
          ""};
}

std::string WorkWeekDays(const WorkWeek& week) {
  return week.saturdays ? "Montag bis Samstag" : "Montag bis Freitag";
}

std::string WorkWeekDate(int jd, const WorkWeek& week) {
  return FormatDate(DateOfJD(jd, week.calendar)) +
         (week.calendar == kJulian ? " (julianisch)" : "");
}

std::string NamedDayLines(const std::vector<NamedDay>& days) {
  std::string lines;
  for (const NamedDay& day : days) {
    lines += "  " + WeekDayNameOf(day.weekDay).substr(0, 2) + " " + NamedDayLine(day);
  }
  return lines;
}

std::string LocalHolidaysText(const std::vector<NamedDay>& days) {
  if (days.empty()) return "";
  return "Nur in Teilen der Region gesetzliche Feiertage; dort zählen sie nicht als "
         "Arbeitstage:\n" +
         NamedDayLines(days);
}

std::string NthWorkingDayText(int steps) {
  return "Der " + std::to_string(steps > 0 ? steps : -steps) + ". Werktag " +
         (steps > 0 ? "nach" : "vor") + " dem ";
}

std::string NthWorkingDayOutOfRange(int jd, int steps, const WorkWeek& week) {
  return NthWorkingDayOutOfRangeText(jd, steps, week);
}

std::string WeekdaysOnlyNote(const std::string& region) {
  if (HasHolidayRules(region)) return "";
  return NoHolidayRulesText(region) + " Gezählt sind nur die Wochentage.\n";
}

}  // namespace kal::cli
