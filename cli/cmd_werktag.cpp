#include <optional>
#include <string>
#include <vector>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/sheet_parts.hpp"
#include "cli/value_args.hpp"
#include "cli/working_day_parts.hpp"
#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/int_text.hpp"

namespace kal::cli {
namespace {

constexpr const char* kWerktagHelp =
    "Aufruf: kal werktag DATUM [--land CODE] [--samstag] [--json]\n"
    "        kal werktag DATUM --plus N | --minus N [--land CODE] [--samstag]\n"
    "                    [--julianisch] [--json]\n"
    "\n"
    "Nennt den ersten Werktag am oder nach DATUM: Montag bis Freitag, der in der\n"
    "Region kein gesetzlicher Feiertag ist. Mit --plus oder --minus den N-ten\n"
    "Werktag nach oder vor DATUM; DATUM selbst zählt nicht mit.\n"
    "\n"
    "  DATUM          TT.MM.JJJJ oder JJJJ-MM-TT, 01.01.0001 bis 31.12.3000\n"
    "  --plus N       der N-te Werktag nach DATUM (N ab 1)\n"
    "  --minus N      der N-te Werktag vor DATUM (N ab 1)\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --samstag      auch Samstage zählen als Werktage\n"
    "  --julianisch   mit --plus oder --minus: DATUM ist julianisch; es gelten die\n"
    "                 Feiertage der julianischen Jahre\n"
    "  --json         ein JSON-Objekt statt Text\n";

constexpr int kMaxSteps = kLastJD - kFirstJD;

// "--plus N" or "--minus N" as a signed count; 0 with `error` empty when neither is given.
struct StepsArg {
  int steps = 0;
  std::string error;
};

StepsArg ReadStepsArg(const ParsedArgs& parsed) {
  const bool plus = parsed.values.count("--plus") > 0;
  const bool minus = parsed.values.count("--minus") > 0;
  if (plus && minus) return {0, "--plus und --minus schließen einander aus."};
  if (!plus && !minus) {
    if (parsed.Has("--julianisch"))
      return {0, "--julianisch gilt nur zusammen mit --plus oder --minus."};
    return {};
  }
  const std::string option = plus ? "--plus" : "--minus";
  const IntArg n = ReadIntArg(parsed.Value(option, ""), option, 1, kMaxSteps);
  if (!n.ok()) return {0, n.error};
  return {plus ? n.value : -n.value, ""};
}

Outcome StepOutcome(int jd, int steps, const WorkWeek& week, bool json) {
  const std::optional<int> found = NthWorkingDay(jd, steps, week);
  if (!found) {
    return Fail(NthWorkingDayOutOfRange(jd, steps, week));
  }
  // The days counted: those after (or before) the given one up to the answer.
  const int first = steps > 0 ? jd + 1 : *found;
  const int last = steps > 0 ? *found : jd - 1;
  const std::vector<NamedDay> local = LocalHolidaysOnWorkingDays(first, last, week);
  if (json) {
    return {kExitOk,
            Json(Json::Object{
                     {"from", FormatDate(DateOfJD(jd, week.calendar))},
                     {"steps", steps},
                     {"date", FormatDate(DateOfJD(*found, week.calendar))},
                     {"region", week.region},
                     {"calendar", week.calendar == kJulian ? "J" : "G"},
                     {"saturdays", week.saturdays},
                     {"holiday_rules", HasHolidayRules(week.region)},
                     {"local_holidays", NamedDaysJson(local)},
                 })
                    .Dump() +
                "\n",
            ""};
  }
  return {kExitOk,
          NthWorkingDayText(steps) + WorkWeekDate(jd, week) + " in " + RegionLabel(week.region) +
              ", " + WorkWeekDays(week) + ": " + WeekDayNameOf(WeekDayOf(*found)) + ", " +
              WorkWeekDate(*found, week) + "\n" + WeekdaysOnlyNote(week.region) +
              LocalHolidaysText(local),
          ""};
}

}  // namespace

Outcome RunWerktag(const Args& args) {
  const ParsedArgs parsed = ParseArgs(
      args, {{"--samstag", "--julianisch", "--json", "--help"}, {"--land", "--plus", "--minus"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kWerktagHelp, ""};
  if (parsed.positional.size() != 1) {
    return Fail("Erwartet wird genau ein Datum, zum Beispiel: kal werktag 08.03.2024");
  }
  const StepsArg steps = ReadStepsArg(parsed);
  if (!steps.error.empty()) return Fail(steps.error);
  const DateArg date = ReadDateArg(parsed.positional[0], parsed.Has("--julianisch"));
  if (!date.ok()) return Fail(date.error);
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  if (steps.steps != 0) {
    const WorkWeekArg work = ReadWorkWeekArg(parsed);
    return StepOutcome(date.jd, steps.steps, work.week, parsed.Has("--json"));
  }
  const std::string nextJD = parsed.Has("--samstag") ? NextWorkingDaySat(date.jd, region.code)
                                                     : NextWorkingDay(date.jd, region.code);
  const std::string next = JDToDateText(nextJD);
  const std::string given = JDToDateText(std::to_string(date.jd));
  if (parsed.Has("--json")) {
    return {kExitOk,
            Json(Json::Object{
                     {"date", given},
                     {"region", region.code},
                     {"next_working_day", Json::OrNull(next)},
                     {"holiday_rules", HasHolidayRules(region.code)},
                 })
                    .Dump() +
                "\n",
            ""};
  }
  if (next.empty()) {
    return {kExitOk, "Bis zum Ende des Kalenderbereiches (31.12.3000) folgt kein Werktag mehr.\n",
            ""};
  }
  // Without holiday rules only the weekend is left out; the answer says so.
  const std::string note = HasHolidayRules(region.code) ? ""
                                                        : NoHolidayRulesText(region.code) +
                                                              " Gezählt sind nur die Wochentage.\n";
  return {kExitOk,
          "Nächster Werktag ab " + given + " in " + RegionLabel(region.code) + ": " +
              WeekDayNameOf(WeekDayOf(ReadIntOrZero(nextJD))) + ", " + next + "\n" + note,
          ""};
}

}  // namespace kal::cli
