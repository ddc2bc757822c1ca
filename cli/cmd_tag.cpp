#include <optional>
#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/text_lines.hpp"
#include "core/calendar/day_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/texts/day_description.hpp"

namespace kal::cli {
namespace {

constexpr const char* kTagHelp =
    "Aufruf: kal [tag] [DATUM] [--land CODE] [--julianisch] [--beschreibung] [--json]\n"
    "\n"
    "Zeigt die Angaben zu einem Tag: Tagesnummer, Wochentag, Tag des Jahres,\n"
    "Kalenderwoche, Schaltjahr, Mondzyklusjahr, Mond und Ostersonntag des Jahres,\n"
    "dazu denselben Tag im anderen Kalender und die Feiertage der Region.\n"
    "Ohne DATUM gilt heute.\n"
    "\n"
    "  DATUM          TT.MM.JJJJ oder JJJJ-MM-TT, 01.01.0001 bis 31.12.3000\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --julianisch   DATUM ist ein Datum des julianischen Kalenders\n"
    "  --beschreibung die Tagesbeschreibung des Datumsfelds (mit Sonnenzeiten,\n"
    "                 gesetzlicher Zeit und dem Zeitraum bis heute)\n"
    "  --json         ein JSON-Objekt statt Text\n";

std::string Line(const std::string& label, const std::string& value) {
  return LabelLine(label, value, 18);
}

HolidayKind KindOf(const DayFacts& f, const std::string& region) {
  return HolidayKindOfJD(f.jd, region, f.gregorian ? kGregorian : kJulian);
}

// The kind of a named day that is no legal holiday of the whole region, in words; empty for
// a legal holiday and a plain name.
std::string KindWords(HolidayKind kind, int jd, const std::string& region) {
  if (kind == HolidayKind::kLegalInPart) {
    const std::optional<LocalHoliday> local = LocalHolidayOf(jd, region);
    return local ? "gesetzlicher Feiertag " + local->where : std::string();
  }
  if (kind == HolidayKind::kLegal) return {};
  return HolidayKindMark(kind, "");
}

std::string Text(const DayFacts& f, const std::string& region) {
  const DayInfo& i = f.info;
  const bool julian = !f.gregorian;
  const bool leap = i.DaysInYear == 366;
  std::string out;
  out += Line("Datum", f.date + (julian ? " (julianisch)" : " (gregorianisch)"));
  out += Line("Tagesnummer", std::to_string(f.jd));
  out += Line("Wochentag", i.WeekDayName + " (" + std::to_string(i.WeekDay) + ")");
  out +=
      Line("Tag des Jahres", std::to_string(i.DayOfYear) + " von " + std::to_string(i.DaysInYear));
  out +=
      Line("Kalenderwoche", std::to_string(i.Week) + " des Jahres " + std::to_string(i.WeekYear));
  out += Line("Schaltjahr", leap ? "ja" : "nein");
  out += Line("Mondzyklusjahr", std::to_string(i.YearOfMoonCircle));
  out += Line("Mond", i.MoonText);
  out += Line("Ostersonntag", f.easter.empty() ? "keine Angabe für dieses Jahr" : f.easter);
  out += Line(julian ? "Gregorianisch" : "Julianisch", f.otherDate);
  out += Line("Region", RegionLabel(region));
  if (!f.holidayRules) {
    out += Line("Feiertage", "für diese Region nicht hinterlegt");
  } else {
    out += Line("Feiertage", f.holidayNames.empty() ? "keine" : f.holidayNames);
    out += Line("Gesetzlich", f.holidayFlag == 1 ? "ja" : "nein");
    const std::string kind =
        f.holidayNames.empty() ? "" : KindWords(KindOf(f, region), f.jd, region);
    if (!kind.empty()) out += Line("Feiertagsart", kind);
  }
  return out;
}

std::string JsonText(const DayFacts& f, const std::string& region) {
  const DayInfo& i = f.info;
  const bool named = f.holidayRules && !f.holidayNames.empty();
  return Json(Json::Object{
                  {"date", f.date},
                  {"jd", f.jd},
                  {"calendar", f.gregorian ? "G" : "J"},
                  {"weekday", i.WeekDay},
                  {"weekday_name", i.WeekDayName},
                  {"day_of_year", i.DayOfYear},
                  {"days_in_year", i.DaysInYear},
                  {"week", i.Week},
                  {"week_year", i.WeekYear},
                  {"leap_year", i.DaysInYear == 366},
                  {"moon_cycle_year", i.YearOfMoonCircle},
                  {"moon_age", i.MoonAge},
                  {"moon_text", i.MoonText},
                  {"easter", Json::OrNull(f.easter)},
                  {"other_calendar_date", Json::OrNull(f.otherDate)},
                  {"holiday_text", f.holidayNames},
                  {"holiday_names", Json::Names(f.holidayNames)},
                  {"holiday_flag", f.holidayFlag},
                  {"holiday_kind", named ? Json(HolidayKindCode(KindOf(f, region))) : Json()},
              })
             .Dump() +
         "\n";
}

// The description keeps "\n\r" between its lines; a terminal wants plain line ends.
std::string PlainLines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\n\r") == 0) {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string DescriptionOutput(int jd, bool julian, const std::string& region, bool json) {
  DayDescription description;
  DescribeDayOfJD(jd, region, !julian, description);
  if (!json) return PlainLines(description.K_DateText) + "\n";
  Json::Array lines;
  for (const std::string& line : description.K_slDateText) lines.push_back(line);
  // The date field's own list of lines, which is what the text splits into.
  return Json(Json::Object{
                  {"date_text", description.K_DateText},
                  {"date_lines", lines},
              })
             .Dump() +
         "\n";
}

}  // namespace

Outcome RunTag(const Args& args) {
  const ParsedArgs parsed =
      ParseArgs(args, {{"--julianisch", "--beschreibung", "--json", "--help"}, {"--land"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kTagHelp, ""};
  if (parsed.positional.size() > 1) {
    return Fail("Zu viele Argumente: erwartet wird höchstens ein Datum.");
  }
  const bool julian = parsed.Has("--julianisch");
  int jd = TodayJD();
  if (!parsed.positional.empty()) {
    const DateArg date = ReadDateArg(parsed.positional[0], julian);
    if (!date.ok()) return Fail(date.error);
    jd = date.jd;
  }
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  if (parsed.Has("--beschreibung")) {
    return {kExitOk, DescriptionOutput(jd, julian, region.code, parsed.Has("--json")), ""};
  }
  DayFacts facts;
  DayFactsOfJD(jd, region.code, !julian, facts);
  return {kExitOk, parsed.Has("--json") ? JsonText(facts, region.code) : Text(facts, region.code),
          ""};
}

}  // namespace kal::cli
