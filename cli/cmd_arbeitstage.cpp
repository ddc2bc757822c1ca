#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/sheet_parts.hpp"
#include "cli/working_day_parts.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/working_days.hpp"

namespace kal::cli {
namespace {

constexpr const char* kArbeitstageHelp =
    "Aufruf: kal arbeitstage VON BIS [--land CODE] [--samstag] [--julianisch]\n"
    "                        [--json]\n"
    "\n"
    "Zählt die Arbeitstage von VON bis BIS, beide Tage eingeschlossen: Montag bis\n"
    "Freitag, die in der Region kein gesetzlicher Feiertag sind. Genannt werden die\n"
    "gesetzlichen Feiertage an diesen Wochentagen und die Feiertage, die nur in\n"
    "einem Teil der Region gelten (dort sind es weniger Arbeitstage).\n"
    "\n"
    "  VON, BIS       TT.MM.JJJJ oder JJJJ-MM-TT, 01.01.0001 bis 31.12.3000, in\n"
    "                 beliebiger Reihenfolge\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --samstag      auch Samstage zählen als Arbeitstage\n"
    "  --julianisch   VON und BIS sind julianische Daten; es gelten die Feiertage\n"
    "                 der julianischen Jahre\n"
    "  --json         ein JSON-Objekt statt Text\n";

std::string Text(int from, int to, const WorkWeek& week, int count,
                 const std::vector<NamedDay>& holidays, const std::vector<NamedDay>& local) {
  std::string out = "Arbeitstage vom " + WorkWeekDate(from, week) + " bis " +
                    WorkWeekDate(to, week) + " in " + RegionLabel(week.region) + ", " +
                    WorkWeekDays(week) + ": " + std::to_string(count) + "\n";
  const std::string note = WeekdaysOnlyNote(week.region);
  if (!note.empty()) return out + note;
  out += "Gesetzliche Feiertage von " + WorkWeekDays(week) + ": " +
         std::to_string(holidays.size()) + "\n" + NamedDayLines(holidays);
  return out + LocalHolidaysText(local);
}

}  // namespace

Outcome RunArbeitstage(const Args& args) {
  const ParsedArgs parsed =
      ParseArgs(args, {{"--samstag", "--julianisch", "--json", "--help"}, {"--land"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kArbeitstageHelp, ""};
  if (parsed.positional.size() != 2) {
    return Fail(
        "Erwartet werden genau zwei Daten, zum Beispiel: kal arbeitstage 01.01.2027 31.12.2027");
  }
  const WorkWeekArg work = ReadWorkWeekArg(parsed);
  int jds[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const DateArg date = ReadDateArg(parsed.positional[i], work.week.calendar == kJulian);
    if (!date.ok()) return Fail(date.error);
    jds[i] = date.jd;
  }
  if (!work.ok()) return Fail(work.error);
  const WorkWeek& week = work.week;
  const int from = std::min(jds[0], jds[1]);
  const int to = std::max(jds[0], jds[1]);
  const int count = WorkingDaysIn(from, to, week).value_or(0);
  const std::vector<NamedDay> holidays = HolidaysOnWorkingDays(from, to, week);
  const std::vector<NamedDay> local = LocalHolidaysOnWorkingDays(from, to, week);
  if (!parsed.Has("--json")) return {kExitOk, Text(from, to, week, count, holidays, local), ""};
  return {kExitOk,
          Json(Json::Object{
                   {"from", FormatDate(DateOfJD(from, week.calendar))},
                   {"to", FormatDate(DateOfJD(to, week.calendar))},
                   {"region", week.region},
                   {"calendar", week.calendar == kJulian ? "J" : "G"},
                   {"saturdays", week.saturdays},
                   {"holiday_rules", HasHolidayRules(week.region)},
                   {"working_days", count},
                   {"holidays", NamedDaysJson(holidays)},
                   {"local_holidays", NamedDaysJson(local)},
               })
                  .Dump() +
              "\n",
          ""};
}

}  // namespace kal::cli
