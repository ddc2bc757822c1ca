#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/text_lines.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/regions.hpp"
#include "core/notation/notations.hpp"
#include "core/notation/zone_offsets.hpp"

namespace kal::cli {
namespace {

int TwoDigits(const std::string& text, std::size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// The UTC notations need the moment's UTC day inside the calendar's range. `time` is
// HH:MM:SS[.mmm], `zone` +HH:MM or -HH:MM, both checked.
bool UtcDayInRange(int jd, const std::string& time, const std::string& zone) {
  if (time.size() < 8 || zone.size() != 6) return true;
  const long long seconds =
      TwoDigits(time, 0) * 3600LL + TwoDigits(time, 3) * 60 + TwoDigits(time, 6);
  const long long offset =
      (zone[0] == '-' ? -1 : 1) * (TwoDigits(zone, 1) * 3600LL + TwoDigits(zone, 4) * 60);
  const long long utcDay = jd + FloorDiv(seconds - offset, 86400);
  return utcDay >= kFirstJD && utcDay <= kLastJD;
}

constexpr const char* kFormateHelp =
    "Aufruf: kal formate DATUM ZEIT [--zone +HH:MM] [--json]\n"
    "       kal formate --lesen TEXT [--json]\n"
    "\n"
    "Schreibt einen Zeitpunkt in allen Datums- und Zeitformaten, eine Zeile je\n"
    "Format: numerische und alphanumerische Datumsmuster, XML-Schema-dateTime,\n"
    "Julianisches und Modifiziertes Julianisches Datum, UNIX-Zeit, TDateTime,\n"
    "Zeitstempel, die Datum/Zeit-Gruppe der NATO und Texte mit Uhrzeit und Zone.\n"
    "Mit --lesen wird ein XML-Schema-dateTime gelesen (etwa\n"
    "2026-03-05T13:07:09+01:00).\n"
    "\n"
    "  DATUM          TT.MM.JJJJ oder JJJJ-MM-TT, 01.01.0001 bis 31.12.3000\n"
    "  ZEIT           HH:MM:SS, wahlweise mit Millisekunden (HH:MM:SS.mmm) oder\n"
    "                 als HH:MM\n"
    "  --zone +HH:MM  Abstand der Ortszeit zu UTC, etwa +01:00 oder -05:00\n"
    "                 (Vorgabe: die gesetzliche Zeit in Deutschland an diesem Tag)\n"
    "  --lesen TEXT   ein XML-Schema-dateTime lesen\n"
    "  --json         ein JSON-Objekt statt Text\n";

using Lines = std::vector<std::pair<std::string, std::string>>;

std::string Table(const Lines& lines) {
  std::size_t width = 0;
  for (const auto& line : lines) width = std::max(width, TextColumns(line.first));
  std::string out;
  for (const auto& [name, value] : lines) {
    out += name + std::string(width + 2 - TextColumns(name), ' ') + value + "\n";
  }
  return out;
}

Json::Object JsonObject(const Lines& lines) {
  Json::Object object;
  for (const auto& [name, value] : lines) object.emplace_back(name, value);
  return object;
}

// HH:MM gets its seconds; everything else must already be a time of the notations.
bool ReadTimeArg(const std::string& text, std::string& time) {
  time = text.size() == 5 ? text + ":00" : text;
  return IsNotationTime(time);
}

Outcome Read(const std::string& text, bool json) {
  std::string date, time, zone, combined;
  if (!ReadXSDateTime(text, date, time, zone, combined)) {
    return Fail("Kein lesbares XML-Schema-dateTime „" + text +
                "“: erwartet wird JJJJ-MM-TTTHH:MM:SS, wahlweise mit Millisekunden, gefolgt "
                "von Z oder ±HH:MM, zum Beispiel 2026-03-05T13:07:09+01:00.");
  }
  const Lines lines = {{"Datum", date}, {"Uhrzeit", time}, {"Zone", zone}, {"Text", combined}};
  if (!json) return {kExitOk, Table(lines), ""};
  const Json object(
      Json::Object{{"date", date}, {"time", time}, {"zone", zone}, {"text", combined}});
  return {kExitOk, object.Dump() + "\n", ""};
}

}  // namespace

Outcome RunFormate(const Args& args) {
  const ParsedArgs parsed = ParseArgs(args, {{"--json", "--help"}, {"--zone", "--lesen"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kFormateHelp, ""};
  const bool json = parsed.Has("--json");
  if (parsed.values.count("--lesen")) {
    if (!parsed.positional.empty() || parsed.values.count("--zone")) {
      return Fail("Zu viele Argumente: --lesen erwartet nur den Text.");
    }
    return Read(parsed.Value("--lesen", ""), json);
  }
  if (parsed.positional.size() != 2) {
    return Fail(
        "Erwartet werden Datum und Uhrzeit: kal formate TT.MM.JJJJ HH:MM:SS "
        "[--zone +HH:MM].");
  }
  const DateArg dateArg = ReadDateArg(parsed.positional[0], false);
  if (!dateArg.ok()) return Fail(dateArg.error);
  const std::string date = FormatDate(GregorianDateOfJD(dateArg.jd));
  std::string time;
  if (!ReadTimeArg(parsed.positional[1], time)) {
    return Fail("Ungültige Uhrzeit „" + parsed.positional[1] +
                "“: erwartet wird HH:MM:SS mit Stunden 00 bis 23, wahlweise mit "
                "Millisekunden (HH:MM:SS.mmm).");
  }
  std::string zone = parsed.Value("--zone", "");
  if (parsed.values.count("--zone")) {
    if (zone.size() != 6 || !IsZoneOffset(zone)) {
      return Fail("Ungültige Zone „" + zone +
                  "“: erwartet wird +HH:MM oder -HH:MM mit Stunden 00 bis 23 und Minuten 00 "
                  "bis 59.");
    }
  } else {
    zone = LegalZoneOffset(date, kDefaultRegion);
  }
  if (!UtcDayInRange(dateArg.jd, time, zone)) {
    return Fail("Außerhalb des Kalenderbereiches: " + date + " " + time + " mit der Zone " + zone +
                " liegt in UTC nicht zwischen 01.01.0001 00:00:00 und 31.12.3000 23:59:59.");
  }
  const Lines lines = AllNotations(date, time, zone);
  if (!json) return {kExitOk, Table(lines), ""};
  return {kExitOk, Json(Json::Object{{"notations", JsonObject(lines)}}).Dump() + "\n", ""};
}

}  // namespace kal::cli
