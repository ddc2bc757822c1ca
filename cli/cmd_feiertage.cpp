#include <string>

#include "cli/command.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/named_days.hpp"
#include "core/calendar/regions.hpp"
#include "core/numbers/int_text.hpp"
#include "core/texts/year_holidays.hpp"

namespace kal::cli {
namespace {

constexpr const char* kFeiertageHelp =
    "Aufruf: kal feiertage JAHR [--land CODE] [--julianisch] [--text] [--json]\n"
    "\n"
    "Listet die Feiertage und benannten Tage eines Jahres für eine Region, eine Zeile\n"
    "je Tag: Wochentag, Datum, Namen und \"gesetzl.\" für einen gesetzlichen Feiertag.\n"
    "\n"
    "  JAHR           1 bis 3000\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --julianisch   JAHR ist ein Jahr des julianischen Kalenders\n"
    "  --text         der Feiertagstext des Datumsfelds: ab 1871 erst die gesetzlichen\n"
    "                 Feiertage, dann alle\n"
    "  --json         ein JSON-Objekt statt Text\n";

// Digits only, 1 to 3000.
int ReadYear(const std::string& text) {
  if (text.empty() || text.size() > 4) return 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
  }
  const int year = ReadIntOrZero(text);
  return year >= 1 && year <= 3000 ? year : 0;
}

std::string PaddedWeekDay(int weekDay) {
  std::string name = WeekDayNameOf(weekDay);  // ASCII names
  if (name.size() < 10) name.append(10 - name.size(), ' ');
  return name;
}

std::string Text(int year, const std::string& region, bool julian,
                 const std::vector<NamedDay>& days) {
  std::string out = "Benannte Tage " + std::to_string(year) + (julian ? " (julianisch)" : "") +
                    ", " + RegionLabel(region) + ":\n";
  if (!HasHolidayRules(region)) {
    return out + "Für diese Region sind keine Feiertage hinterlegt.\n";
  }
  for (const NamedDay& day : days) {
    out += PaddedWeekDay(day.weekDay) + " " + day.date + "  " + day.names;
    if (day.legal) out += "  gesetzl.";
    out += "\n";
  }
  return out;
}

std::string JsonText(int year, const std::string& region, bool julian,
                     const std::vector<NamedDay>& days) {
  Json::Array list;
  for (const NamedDay& day : days) {
    list.push_back(Json::Object{
        {"date", day.date},
        {"weekday", day.weekDay},
        {"names", day.names},
        {"name_list", Json::Names(day.names)},
        {"legal", day.legal},
    });
  }
  return Json(Json::Object{
                  {"year", year},
                  {"region", region},
                  {"region_name", Json::OrNull(RegionDisplayName(region))},
                  {"holiday_rules", HasHolidayRules(region)},
                  {"calendar", julian ? "J" : "G"},
                  {"days", list},
              })
             .Dump() +
         "\n";
}

std::string HolidayTextOutput(const std::string& yearText, const std::string& region, bool julian,
                              bool json) {
  if (!HasHolidayRules(region)) {
    if (json) {
      return Json(Json::Object{{"holiday_text", Json::Array{}}, {"holiday_rules", false}}).Dump() +
             "\n";
    }
    return NoHolidayRulesText(region) + "\n";
  }
  YearHolidays holidays;
  ListYearHolidays(yearText, region, !julian, holidays);
  if (json) {
    Json::Array lines;
    for (const std::string& line : holidays.K_slHolidayText) lines.push_back(line);
    return Json(Json::Object{{"holiday_text", lines}}).Dump() + "\n";
  }
  std::string out;
  for (const std::string& line : holidays.K_slHolidayText) out += line + "\n";
  return out;
}

}  // namespace

Outcome RunFeiertage(const Args& args) {
  const ParsedArgs parsed =
      ParseArgs(args, {{"--julianisch", "--text", "--json", "--help"}, {"--land"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kFeiertageHelp, ""};
  if (parsed.positional.size() != 1) {
    return Fail("Erwartet wird genau ein Jahr, zum Beispiel: kal feiertage 2024 --land D-BY");
  }
  const int year = ReadYear(parsed.positional[0]);
  if (year == 0) {
    return Fail("Ungültiges Jahr „" + parsed.positional[0] +
                "“: erwartet wird eine Jahreszahl von 1 bis 3000.");
  }
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  const bool julian = parsed.Has("--julianisch");
  if (parsed.Has("--text")) {
    return {kExitOk,
            HolidayTextOutput(parsed.positional[0], region.code, julian, parsed.Has("--json")), ""};
  }
  const std::vector<NamedDay> days =
      NamedDaysOfYear(year, region.code, julian ? kJulian : kGregorian);
  return {kExitOk,
          parsed.Has("--json") ? JsonText(year, region.code, julian, days)
                               : Text(year, region.code, julian, days),
          ""};
}

}  // namespace kal::cli
