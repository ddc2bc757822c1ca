#include <string>

#include "cli/command.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/sheet_parts.hpp"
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
    "Aufruf: kal feiertage [JAHR[-JAHR]] [--land CODE] [--julianisch] [--text]\n"
    "                      [--json]\n"
    "        kal feiertage [JAHR[-JAHR]] [--land CODE] [--julianisch]\n"
    "                      [--nur-gesetzlich] --ics [DATEI]\n"
    "\n"
    "Listet die Feiertage und benannten Tage eines Jahres für eine Region, eine\n"
    "Zeile je Tag: Wochentag, Datum, Namen und \"gesetzl.\" für einen gesetzlichen\n"
    "Feiertag; ein Feiertag nur in Teilen des Landes nennt, wo er gilt (\"gesetzl.\n"
    "im Stadtgebiet von Augsburg\"), ein Landesfeiertag (Schulen und Ämter zu, kein\n"
    "gesetzlicher Feiertag) trägt \"Landesfeiertag\", ein Tag, an dem die Banken\n"
    "schließen, \"Bankfeiertag\". Im JSON nennt \"kind\" die Art: legal,\n"
    "legal_in_part, state_day, bank_day oder named.\n"
    "\n"
    "  JAHR           1 bis 3000 (Vorgabe: das laufende Jahr); JAHR-JAHR listet die\n"
    "                 Jahre nacheinander, höchstens 200\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --julianisch   JAHR ist ein Jahr des julianischen Kalenders\n"
    "  --text         der Feiertagstext des Datumsfelds: ab 1871 erst die\n"
    "                 gesetzlichen Feiertage, dann alle\n"
    "  --json         ein JSON-Objekt statt Text\n"
    "  --ics [DATEI]  die benannten Tage als iCalendar-Datei (RFC 5545) zum Import in\n"
    "                 andere Kalender, für höchstens 200 Jahre; ohne DATEI auf die\n"
    "                 Standardausgabe; julianische Jahre mit gregorianischen Daten\n"
    "  --nur-gesetzlich  mit --ics: nur die gesetzlichen Feiertage, auch die nur\n"
    "                 eines Teils der Region\n";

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
    if (const std::string mark = KindMarkOf(day); !mark.empty()) out += "  " + mark;
    out += "\n";
  }
  return out;
}

Json YearJson(int year, const std::string& region, bool julian, const std::vector<NamedDay>& days) {
  return Json(Json::Object{
      {"year", year},
      {"region", region},
      {"region_name", Json::OrNull(RegionDisplayName(region))},
      {"holiday_rules", HasHolidayRules(region)},
      {"calendar", julian ? "J" : "G"},
      {"days", NamedDaysJson(days)},
  });
}

Json HolidayTextJson(const std::string& yearText, const std::string& region, bool julian) {
  if (!HasHolidayRules(region)) {
    return Json(Json::Object{{"holiday_text", Json::Array{}}, {"holiday_rules", false}});
  }
  YearHolidays holidays;
  ListYearHolidays(yearText, region, !julian, holidays);
  Json::Array lines;
  for (const std::string& line : holidays.K_slHolidayText) lines.push_back(line);
  return Json(Json::Object{{"holiday_text", lines}});
}

std::string HolidayText(const std::string& yearText, const std::string& region, bool julian) {
  if (!HasHolidayRules(region)) return NoHolidayRulesText(region) + "\n";
  YearHolidays holidays;
  ListYearHolidays(yearText, region, !julian, holidays);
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
  if (dash == 0) return InvalidYear(text);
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
           " Jahre auf einmal.";
  }
  return "";
}

// The typed years, or the running year of the calendar when none is given.
std::string ReadYearsArg(const ParsedArgs& parsed, bool julian, HolidayIcsRequest& request) {
  if (parsed.positional.empty()) {
    request.firstYear = request.lastYear = DateOfJD(TodayJD(), julian ? kJulian : kGregorian).year;
    return "";
  }
  return ReadYearRange(parsed.positional[0], request);
}

Outcome IcsOutput(const ParsedArgs& parsed) {
  if (parsed.Has("--json") || parsed.Has("--text")) {
    return Fail("--ics lässt sich nicht mit --json oder --text verbinden.");
  }
  if (parsed.positional.size() > 2) {
    return Fail(
        "Erwartet werden ein Jahr oder ein Zeitraum und höchstens eine Datei, zum Beispiel: "
        "kal feiertage 2024-2030 --land D-BY --ics feiertage.ics");
  }
  HolidayIcsRequest request;
  const std::string yearError = ReadYearsArg(parsed, parsed.Has("--julianisch"), request);
  if (!yearError.empty()) return Fail(yearError);
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  request.region = region.code;
  request.calendar = parsed.Has("--julianisch") ? kJulian : kGregorian;
  request.legalOnly = parsed.Has("--nur-gesetzlich");
  const std::string ics = HolidayIcs(request);
  if (parsed.positional.size() < 2) return {kExitOk, ics, ""};
  const std::string& path = parsed.positional[1];
  std::string error;
  if (!WriteOutputFile(path, ics, error)) return Fail(error);
  return {kExitOk, "", ""};
}

}  // namespace

Json NamedDaysJson(const std::vector<NamedDay>& days) {
  Json::Array list;
  for (const NamedDay& day : days) {
    list.push_back(Json::Object{
        {"date", day.date},
        {"weekday", day.weekDay},
        {"names", day.names},
        {"name_list", Json::Names(day.names)},
        {"legal", day.legal},
        {"legal_in", Json::OrNull(day.legalIn)},
        {"kind", HolidayKindCode(day.kind)},
    });
  }
  return Json(list);
}

Outcome RunFeiertage(const Args& args) {
  const ParsedArgs parsed = ParseArgs(
      args,
      {{"--julianisch", "--text", "--json", "--help", "--ics", "--nur-gesetzlich"}, {"--land"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kFeiertageHelp, ""};
  if (parsed.Has("--ics")) return IcsOutput(parsed);
  if (parsed.Has("--nur-gesetzlich")) return Fail("--nur-gesetzlich gilt nur zusammen mit --ics.");
  if (parsed.positional.size() > 1) {
    return Fail(
        "Erwartet wird höchstens ein Jahr oder ein Zeitraum, zum Beispiel: kal feiertage 2024 "
        "--land D-BY oder kal feiertage 2024-2026");
  }
  const bool julian = parsed.Has("--julianisch");
  HolidayIcsRequest years;
  const std::string yearError = ReadYearsArg(parsed, julian, years);
  if (!yearError.empty()) return Fail(yearError);
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  const bool json = parsed.Has("--json");
  // One year gives one block or object; a range gives the blocks one after the other, with an
  // empty line between, or the objects in "years".
  std::string out;
  Json::Array objects;
  for (int year = years.firstYear; year <= years.lastYear; ++year) {
    const std::string yearText = std::to_string(year);
    if (json) {
      objects.push_back(
          parsed.Has("--text")
              ? HolidayTextJson(yearText, region.code, julian)
              : YearJson(year, region.code, julian,
                         NamedDaysOfYear(year, region.code, julian ? kJulian : kGregorian)));
      continue;
    }
    out += out.empty() ? "" : "\n";
    out += parsed.Has("--text")
               ? HolidayText(yearText, region.code, julian)
               : Text(year, region.code, julian,
                      NamedDaysOfYear(year, region.code, julian ? kJulian : kGregorian));
  }
  if (json) {
    out = (objects.size() == 1 ? objects.front() : Json(Json::Object{{"years", objects}})).Dump() +
          "\n";
  }
  return {kExitOk, out, ""};
}

}  // namespace kal::cli
