#include <cstdio>
#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/text_lines.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/legal_day.hpp"
#include "core/calendar/regions.hpp"
#include "core/numbers/rounding.hpp"

namespace kal::cli {
namespace {

constexpr const char* kZeitHelp =
    "Aufruf: kal zeit DATUM [--land CODE] [--json]\n"
    "\n"
    "Zeigt die gesetzliche Zeit eines Tages in einer Region (Zone, Abstand zu UTC,\n"
    "Zeitumstellung) und die Sonnenzeiten in der Hauptstadt der Region: bürgerliche\n"
    "Dämmerung, Sonnenaufgang und Sonnenuntergang als gesetzliche Uhrzeit, dazu\n"
    "Zeitgleichung und Sonnendeklination.\n"
    "\n"
    "  DATUM        TT.MM.JJJJ oder JJJJ-MM-TT, 01.01.0001 bis 31.12.3000\n"
    "  --land CODE  Region mit Hauptstadt, etwa D, D-NI, D-BE, A oder A-W\n"
    "               (Vorgabe D-NI; kal regionen nennt die Hauptstädte)\n"
    "  --json       ein JSON-Objekt statt Text\n";

// The legal day with the date and region it was asked for.
struct TimeFacts {
  std::string date;
  std::string region;
  std::string regionName;
  LegalDay day;
};

TimeFacts FactsOf(int jd, const std::string& region) {
  return {FormatDate(GregorianDateOfJD(jd)), region, RegionNameOfCode(region),
          LegalDayOf(jd, region)};
}

std::string UtcOffset(int legalTime) {
  return "+0" + std::to_string(legalTime) + ":00";
}

// Shown the way every amount of the program is rounded.
std::string RoundedText(long double value, int decimals) {
  std::string text;
  long double rounded = 0;
  RoundDecimal(value, decimals, "german", text, rounded);
  return text;
}

std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::string Line(const std::string& label, const std::string& value) {
  return LabelLine(label, value, 20);
}

std::string Text(const TimeFacts& f) {
  const LegalDay& d = f.day;
  const auto time = [&](const std::string& clock) {
    return clock.empty() ? std::string("keine (die Sonne erreicht diese Höhe nicht)")
                         : clock + " " + d.clockZone;
  };
  std::string out;
  out += Line("Datum", f.date);
  out += Line("Region", f.regionName + " (" + f.region + ")");
  out += Line("Gesetzliche Zeit",
              d.zone + (d.beforeZoneTime ? " (Ortszeit)" : ", UTC" + UtcOffset(d.legalTime)));
  out += Line(d.beforeZoneTime ? "Hinweis" : "Zeitumstellung",
              d.switchText.empty() ? "keine" : WithoutLineEnd(d.switchText));
  out += Line("Ort", d.capital + ", " + RoundedText(d.latitude, 6) + "° N, " +
                         RoundedText(d.longitude, 6) + "° O");
  out += Line("bürgl. Dämmerung", time(d.civilDawn));
  out += Line("Sonnenaufgang", time(d.sunrise));
  out += Line("Sonnenuntergang", time(d.sunset));
  out += Line("bürgl. Dämmerung", time(d.civilDusk));
  std::string equation = RoundedText(d.equation, 1);
  if (d.equation > 0) equation.insert(0, 1, '+');
  out += Line("Zeitgleichung", equation + " min");
  out += Line("Sonnendeklination", RoundedText(d.declination, 4) + "°");
  return out;
}

std::string JsonText(const TimeFacts& f) {
  const LegalDay& d = f.day;
  return Json(Json::Object{
                  {"date", f.date},
                  {"region", f.region},
                  {"legal_time", d.legalTime},
                  {"zone", d.zone},
                  {"utc_offset", UtcOffset(d.legalTime)},
                  {"switch_text", Json::OrNull(d.switchText)},
                  {"switch_lines", Json::Lines(d.switchText)},
                  {"capital", d.capital},
                  {"latitude", static_cast<double>(d.latitude)},
                  {"longitude", static_cast<double>(d.longitude)},
                  {"equation_of_time", static_cast<double>(d.equation)},
                  {"declination", static_cast<double>(d.declination)},
                  {"civil_dawn", Json::OrNull(d.civilDawn)},
                  {"sunrise", Json::OrNull(d.sunrise)},
                  {"sunset", Json::OrNull(d.sunset)},
                  {"civil_dusk", Json::OrNull(d.civilDusk)},
              })
             .Dump() +
         "\n";
}

}  // namespace

Outcome RunZeit(const Args& args) {
  const ParsedArgs parsed = ParseArgs(args, {{"--json", "--help"}, {"--land"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kZeitHelp, ""};
  if (parsed.positional.empty()) {
    return Fail("Es fehlt das Datum: erwartet wird kal zeit TT.MM.JJJJ [--land CODE].");
  }
  if (parsed.positional.size() > 1) {
    return Fail("Zu viele Argumente: erwartet wird genau ein Datum.");
  }
  const DateArg date = ReadDateArg(parsed.positional[0], false);
  if (!date.ok()) return Fail(date.error);
  const RegionArg region = ReadRegionWithCapitalArg(parsed);
  if (!region.ok()) return Fail(region.error);
  const TimeFacts facts = FactsOf(date.jd, region.code);
  return {kExitOk, parsed.Has("--json") ? JsonText(facts) : Text(facts), ""};
}

}  // namespace kal::cli
