#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/text_lines.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/legal_time.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/sun_times.hpp"
#include "core/numbers/rounding.hpp"
#include "core/services/time_of_day.hpp"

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

struct TimeFacts {
  std::string date;
  std::string region;
  std::string regionName;
  int legalTime = 0;
  std::string zone;
  std::string switchText;
  std::string capital;
  long double latitude = 0;
  long double longitude = 0;
  long double equation = 0;     // minutes
  long double declination = 0;  // degrees
  // Legal clock times HH:MM:SS; empty where the sun does not reach the altitude.
  std::string civilDawn, sunrise, sunset, civilDusk;
};

std::string ClockOf(std::optional<long double> hours, long double equation, int offset) {
  if (!hours) return {};
  std::string carry, signedTime;
  SecondsToText(LegalClockSeconds(*hours, equation, offset), carry, signedTime);
  return signedTime.substr(1);
}

TimeFacts FactsOf(int jd, const std::string& region) {
  TimeFacts f;
  f.date = FormatDate(GregorianDateOfJD(jd));
  f.region = region;
  f.regionName = RegionNameOfCode(region);
  f.legalTime = LegalTime(jd, region, f.zone, f.switchText);
  std::string latitude, longitude;
  RegionPlace(region, latitude, longitude, f.capital);
  f.latitude = CoordinateDegrees(latitude);
  f.longitude = CoordinateDegrees(longitude);
  const SunDay sun = SunDayOf(jd, f.longitude, f.latitude);
  f.equation = sun.equation;
  f.declination = sun.declination * 180 / kPi;
  const auto at = [&](std::optional<long double> hours) {
    return ClockOf(hours, f.equation, f.legalTime);
  };
  f.civilDawn = at(sun.civilDawn);
  f.sunrise = at(sun.sunrise);
  f.sunset = at(sun.sunset);
  f.civilDusk = at(sun.civilDusk);
  return f;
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
  const bool beforeZoneTime = f.zone == "MOZ" || f.zone == "WOZ";
  // Sun times are shown in the clock time of the day; before zone time that is MEZ.
  const std::string clockZone = beforeZoneTime ? "MEZ" : f.zone;
  const auto time = [&](const std::string& clock) {
    return clock.empty() ? std::string("keine (die Sonne erreicht diese Höhe nicht)")
                         : clock + " " + clockZone;
  };
  std::string out;
  out += Line("Datum", f.date);
  out += Line("Region", f.regionName + " (" + f.region + ")");
  out += Line("Gesetzliche Zeit",
              f.zone + (beforeZoneTime ? " (Ortszeit)" : ", UTC" + UtcOffset(f.legalTime)));
  out += Line(beforeZoneTime ? "Hinweis" : "Zeitumstellung",
              f.switchText.empty() ? "keine" : WithoutLineEnd(f.switchText));
  out += Line("Ort", f.capital + ", " + RoundedText(f.latitude, 6) + "° N, " +
                         RoundedText(f.longitude, 6) + "° O");
  out += Line("bürgl. Dämmerung", time(f.civilDawn));
  out += Line("Sonnenaufgang", time(f.sunrise));
  out += Line("Sonnenuntergang", time(f.sunset));
  out += Line("bürgl. Dämmerung", time(f.civilDusk));
  std::string equation = RoundedText(f.equation, 1);
  if (f.equation > 0) equation.insert(0, 1, '+');
  out += Line("Zeitgleichung", equation + " min");
  out += Line("Sonnendeklination", RoundedText(f.declination, 4) + "°");
  return out;
}

std::string JsonText(const TimeFacts& f) {
  return Json(Json::Object{
                  {"date", f.date},
                  {"region", f.region},
                  {"legal_time", f.legalTime},
                  {"zone", f.zone},
                  {"utc_offset", UtcOffset(f.legalTime)},
                  {"switch_text", Json::OrNull(f.switchText)},
                  {"switch_lines", Json::Lines(f.switchText)},
                  {"capital", f.capital},
                  {"latitude", static_cast<double>(f.latitude)},
                  {"longitude", static_cast<double>(f.longitude)},
                  {"equation_of_time", static_cast<double>(f.equation)},
                  {"declination", static_cast<double>(f.declination)},
                  {"civil_dawn", Json::OrNull(f.civilDawn)},
                  {"sunrise", Json::OrNull(f.sunrise)},
                  {"sunset", Json::OrNull(f.sunset)},
                  {"civil_dusk", Json::OrNull(f.civilDusk)},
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
