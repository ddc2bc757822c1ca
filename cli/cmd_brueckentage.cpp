#include <optional>
#include <string>
#include <vector>

#include "cli/command.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/sheet_parts.hpp"
#include "cli/value_args.hpp"
#include "core/calendar/bridge_days.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/texts/bridge_days_text.hpp"

namespace kal::cli {
namespace {

constexpr const char* kBrueckentageHelp =
    "Aufruf: kal brueckentage [JAHR] [--land CODE] [--urlaub N] [--samstag]\n"
    "                         [--frei-24-31] [--json]\n"
    "\n"
    "Nennt die Brückentage eines Jahres: bis zu vier Arbeitstage zwischen freien\n"
    "Tagen (Wochenende und gesetzliche Feiertage der Region), das beste Verhältnis\n"
    "von freien Tagen zu Urlaubstagen zuerst. Mit --urlaub folgt der Plan, der mit\n"
    "höchstens N Urlaubstagen die meisten freien Tage gibt.\n"
    "\n"
    "  JAHR           1 bis 3000 (Vorgabe: das laufende Jahr)\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --urlaub N     Urlaubstage für den Plan, 1 bis 40\n"
    "  --samstag      Samstage sind Arbeitstage\n"
    "  --frei-24-31   Heiligabend und Silvester sind frei\n"
    "  --json         ein JSON-Objekt statt Text\n";

Json DatesJson(const std::vector<int>& days) {
  Json::Array list;
  for (const int jd : days) list.push_back(FormatDate(GregorianDateOfJD(jd)));
  return Json(list);
}

std::string DateText(int jd) {
  return FormatDate(GregorianDateOfJD(jd));
}

Json BridgeJson(const Bridge& bridge) {
  Json::Array holidays;
  for (const std::string& name : bridge.holidays) holidays.push_back(name);
  return Json(Json::Object{
      {"leave", DatesJson(bridge.leave)},
      {"from", DateText(bridge.fromJD)},
      {"to", DateText(bridge.toJD)},
      {"days_off", bridge.DaysOff()},
      {"leave_days", bridge.LeaveDays()},
      {"holidays", holidays},
      {"local_holidays", NamedDaysJson(bridge.localHolidays)},
  });
}

Json PlanJson(const BridgeYear& year, const LeavePlan& plan, int budget) {
  std::vector<int> leave;
  for (const std::size_t i : plan.bridges) {
    const std::vector<int>& days = year.bridges[i].leave;
    leave.insert(leave.end(), days.begin(), days.end());
  }
  Json::Array periods;
  for (const FreeStretch& period : plan.periods) {
    periods.push_back(Json::Object{{"from", DateText(period.firstJD)},
                                   {"to", DateText(period.lastJD)},
                                   {"days", period.Days()}});
  }
  return Json(Json::Object{
      {"budget", budget},
      {"leave", DatesJson(leave)},
      {"leave_days", plan.leaveDays},
      {"days_off", plan.daysOff},
      {"periods", periods},
  });
}

Outcome JsonOutcome(const BridgeYear& year, const std::optional<LeavePlan>& plan, int budget) {
  Json::Array bridges;
  for (const std::size_t i : BridgesByRatio(year)) bridges.push_back(BridgeJson(year.bridges[i]));
  Json::Object object{
      {"year", year.year},
      {"region", year.rules.region},
      {"saturdays", year.rules.saturdays},
      {"eves_free", year.rules.evesFree},
      {"holiday_rules", HasHolidayRules(year.rules.region)},
      {"bridges", bridges},
  };
  if (plan) object.emplace_back("plan", PlanJson(year, *plan, budget));
  return {kExitOk, Json(object).Dump() + "\n", ""};
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

Outcome TextOutcome(const BridgeYear& year, const std::optional<LeavePlan>& plan, int budget) {
  const BridgeRules& rules = year.rules;
  std::string text = "Brückentage " + std::to_string(year.year) + " in " +
                     RegionLabel(rules.region) + ", Arbeitstage Montag bis " +
                     (rules.saturdays ? "Samstag" : "Freitag") +
                     (rules.evesFree ? ", 24.12. und 31.12. frei" : "") + ":\n";
  if (!HasHolidayRules(rules.region)) text += NoHolidayRulesText(rules.region) + "\n";
  text += Lines(BridgeLines(year));
  if (plan) text += std::string("\n") + Lines(LeavePlanLines(year, *plan, budget));
  return {kExitOk, text, ""};
}

}  // namespace

Outcome RunBrueckentage(const Args& args) {
  const ParsedArgs parsed =
      ParseArgs(args, {{"--samstag", "--frei-24-31", "--json", "--help"}, {"--land", "--urlaub"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kBrueckentageHelp, ""};
  if (parsed.positional.size() > 1) {
    return Fail(
        "Erwartet wird höchstens ein Jahr, zum Beispiel: kal brueckentage 2026 --land D-BY");
  }
  int year = GregorianDateOfJD(TodayJD()).year;
  if (!parsed.positional.empty()) {
    const IntArg typed = ReadIntArg(parsed.positional[0], "das Jahr", 1, 3000);
    if (!typed.ok()) {
      return Fail("Ungültiges Jahr „" + parsed.positional[0] +
                  "“: erwartet wird eine Jahreszahl von 1 bis 3000.");
    }
    year = typed.value;
  }
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  int budget = 0;
  if (parsed.values.count("--urlaub")) {
    const IntArg typed = ReadIntArg(parsed.Value("--urlaub", ""), "--urlaub", 1, kMaxLeaveBudget);
    if (!typed.ok()) return Fail(typed.error);
    budget = typed.value;
  }
  const std::optional<BridgeYear> bridges =
      BridgesOfYear(year, {region.code, parsed.Has("--samstag"), parsed.Has("--frei-24-31")});
  if (!bridges) return Fail("Das Jahr liegt außerhalb von 1 bis 3000.");
  const std::optional<LeavePlan> plan =
      budget > 0 ? PlanLeave(*bridges, budget) : std::optional<LeavePlan>{};
  return parsed.Has("--json") ? JsonOutcome(*bridges, plan, budget)
                              : TextOutcome(*bridges, plan, budget);
}

}  // namespace kal::cli
