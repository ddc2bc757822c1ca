#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/int_text.hpp"

namespace kal::cli {
namespace {

constexpr const char* kWerktagHelp =
    "Aufruf: kal werktag DATUM [--land CODE] [--samstag] [--json]\n"
    "\n"
    "Nennt den ersten Werktag am oder nach DATUM: Montag bis Freitag, der in der\n"
    "Region kein gesetzlicher Feiertag ist.\n"
    "\n"
    "  DATUM          TT.MM.JJJJ oder JJJJ-MM-TT, 01.01.0001 bis 31.12.3000\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --samstag      auch Samstage zählen als Werktage\n"
    "  --json         ein JSON-Objekt statt Text\n";

}  // namespace

Outcome RunWerktag(const Args& args) {
  const ParsedArgs parsed = ParseArgs(args, {{"--samstag", "--json", "--help"}, {"--land"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kWerktagHelp, ""};
  if (parsed.positional.size() != 1) {
    return Fail("Erwartet wird genau ein Datum, zum Beispiel: kal werktag 08.03.2024");
  }
  const DateArg date = ReadDateArg(parsed.positional[0], false);
  if (!date.ok()) return Fail(date.error);
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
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
