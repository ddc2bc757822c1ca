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
#include "core/texts/ics.hpp"
#include "core/texts/year_holidays.hpp"

namespace kal::cli {
namespace {

constexpr const char* kFeiertageHelp =
    "Aufruf: kal feiertage JAHR [--land CODE] [--julianisch] [--text] [--json]\n"
    "        kal feiertage JAHR[-JAHR] [--land CODE] [--julianisch] [--nur-gesetzlich]\n"
    "                      --ics [DATEI]\n"
    "\n"
    "Listet die Feiertage und benannten Tage eines Jahres für eine Region, eine Zeile\n"
    "je Tag: Wochentag, Datum, Namen und \"gesetzl.\" für einen gesetzlichen Feiertag.\n"
    "\n"
    "  JAHR           1 bis 3000\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --julianisch   JAHR ist ein Jahr des julianischen Kalenders\n"
    "  --text         der Feiertagstext des Datumsfelds: ab 1871 erst die gesetzlichen\n"
    "                 Feiertage, dann alle\n"
    "  --json         ein JSON-Objekt statt Text\n"
    "  --ics [DATEI]  die benannten Tage als iCalendar-Datei (RFC 5545) zum Import in\n"
    "                 andere Kalender, für höchstens 200 Jahre; ohne DATEI auf die\n"
    "                 Standardausgabe; julianische Jahre mit gregorianischen Daten\n"
    "  --nur-gesetzlich  mit --ics: nur die gesetzlichen Feiertage\n";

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

std::string InvalidYear(const std::string& text) {
  return "Ungültiges Jahr „" + text + "“: erwartet wird eine Jahreszahl von 1 bis 3000.";
}

// "JAHR" or "JAHR-JAHR" into the request; the German message otherwise.
std::string ReadYearRange(const std::string& text, HolidayIcsRequest& request) {
  const auto dash = text.find('-');
  const std::string first = text.substr(0, dash);
  const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
  request.firstYear = ReadYear(first);
  if (request.firstYear == 0) return InvalidYear(first);
  request.lastYear = ReadYear(last);
  if (request.lastYear == 0) return InvalidYear(last);
  if (request.lastYear < request.firstYear) {
    return "Ungültiger Zeitraum „" + text + "“: das zweite Jahr liegt vor dem ersten.";
  }
  if (request.lastYear - request.firstYear + 1 > kMaxIcsYears) {
    return "Zeitraum „" + text + "“ zu lang: höchstens " + std::to_string(kMaxIcsYears) +
           " Jahre je Datei.";
  }
  return "";
}

Outcome IcsOutput(const ParsedArgs& parsed) {
  if (parsed.Has("--json") || parsed.Has("--text")) {
    return Fail("--ics lässt sich nicht mit --json oder --text verbinden.");
  }
  if (parsed.positional.empty() || parsed.positional.size() > 2) {
    return Fail(
        "Erwartet werden ein Jahr oder ein Zeitraum und höchstens eine Datei, zum Beispiel: "
        "kal feiertage 2024-2030 --land D-BY --ics feiertage.ics");
  }
  HolidayIcsRequest request;
  const std::string yearError = ReadYearRange(parsed.positional[0], request);
  if (!yearError.empty()) return Fail(yearError);
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  request.region = region.code;
  request.calendar = parsed.Has("--julianisch") ? kJulian : kGregorian;
  request.legalOnly = parsed.Has("--nur-gesetzlich");
  const std::string ics = HolidayIcs(request);
  if (parsed.positional.size() == 1) return {kExitOk, ics, ""};
  const std::string& path = parsed.positional[1];
  std::string error;
  if (!WriteOutputFile(path, ics, error)) return Fail(error);
  return {kExitOk, "", ""};
}

}  // namespace

Outcome RunFeiertage(const Args& args) {
  const ParsedArgs parsed = ParseArgs(
      args,
      {{"--julianisch", "--text", "--json", "--help", "--ics", "--nur-gesetzlich"}, {"--land"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kFeiertageHelp, ""};
  if (parsed.Has("--ics")) return IcsOutput(parsed);
  if (parsed.Has("--nur-gesetzlich")) return Fail("--nur-gesetzlich gilt nur zusammen mit --ics.");
  if (parsed.positional.size() != 1) {
    return Fail("Erwartet wird genau ein Jahr, zum Beispiel: kal feiertage 2024 --land D-BY");
  }
  const int year = ReadYear(parsed.positional[0]);
  if (year == 0) return Fail(InvalidYear(parsed.positional[0]));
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
