#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/text_lines.hpp"
#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/moon.hpp"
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

struct DayFacts {
  std::string date;
  int jd = 0;
  bool julian = false;
  int weekDay = 0;
  int dayOfYear = 0;
  int year = 0;
  bool leap = false;
  int week = 0;
  int weekYear = 0;
  int moonAge = 0;
  std::string moonText;
  std::string easter;
  std::string otherDate;
  std::string region;
  std::string holidayText;
  int holidayFlag = 0;
};

DayFacts FactsOf(int jd, bool julian, const std::string& region) {
  const int calendar = julian ? kJulian : kGregorian;
  DayFacts facts;
  facts.jd = jd;
  facts.julian = julian;
  const std::string jdText = std::to_string(jd);
  facts.date = julian ? JDToJulDateText(jdText) : JDToDateText(jdText);
  facts.otherDate = julian ? JDToDateText(jdText) : JDToJulDateText(jdText);
  YearOfJD(jd, calendar, facts.year, facts.leap, facts.dayOfYear);
  facts.weekDay = WeekDayOf(jd);
  if (julian) {
    JulWeekOfYear(facts.date, facts.week, facts.weekYear);
  } else {
    WeekOfYear(facts.date, facts.week, facts.weekYear);
  }
  facts.moonAge = MoonOfDay(jdText, facts.moonText);
  const int easter = EasterSundayJD(facts.year, calendar);
  if (easter != 0) facts.easter = FormatDate(DateOfJD(easter, calendar));
  DayInfo info;
  const int status =
      julian ? JulDayInfoOfJD(jdText, region, info) : DayInfoOfJD(jdText, region, info);
  facts.region = region;
  if (status == 1 && HasHolidayRules(region)) {  // drops the "x" of a region without rules
    facts.holidayText = info.HolidayText;
    facts.holidayFlag = info.HolidayFlag;
  }
  return facts;
}

std::string Line(const std::string& label, const std::string& value) {
  return LabelLine(label, value, 18);
}

std::string Text(const DayFacts& f) {
  const std::string other = f.julian ? "gregorianisch" : "julianisch";
  std::string out;
  out += Line("Datum", f.date + (f.julian ? " (julianisch)" : " (gregorianisch)"));
  out += Line("Tagesnummer", std::to_string(f.jd));
  out += Line("Wochentag", WeekDayNameOf(f.weekDay) + " (" + std::to_string(f.weekDay) + ")");
  out += Line("Tag des Jahres",
              std::to_string(f.dayOfYear) + " von " + std::to_string(f.leap ? 366 : 365));
  out +=
      Line("Kalenderwoche", std::to_string(f.week) + " des Jahres " + std::to_string(f.weekYear));
  out += Line("Schaltjahr", f.leap ? "ja" : "nein");
  out += Line("Mondzyklusjahr", std::to_string(MoonCircleYear(f.year)));
  out += Line("Mond", f.moonText);
  out += Line("Ostersonntag", f.easter.empty() ? "keine Angabe für dieses Jahr" : f.easter);
  out += Line(f.julian ? "Gregorianisch" : "Julianisch", f.otherDate);
  out += Line("Region", RegionLabel(f.region));
  if (!HasHolidayRules(f.region)) {
    out += Line("Feiertage", "für diese Region nicht hinterlegt");
  } else {
    out += Line("Feiertage", f.holidayText.empty() ? "keine" : f.holidayText);
    out += Line("Gesetzlich", f.holidayFlag == 1 ? "ja" : "nein");
  }
  return out;
}

std::string JsonText(const DayFacts& f) {
  return Json(Json::Object{
                  {"date", f.date},
                  {"jd", f.jd},
                  {"calendar", f.julian ? "J" : "G"},
                  {"weekday", f.weekDay},
                  {"weekday_name", WeekDayNameOf(f.weekDay)},
                  {"day_of_year", f.dayOfYear},
                  {"days_in_year", f.leap ? 366 : 365},
                  {"week", f.week},
                  {"week_year", f.weekYear},
                  {"leap_year", f.leap},
                  {"moon_cycle_year", MoonCircleYear(f.year)},
                  {"moon_age", f.moonAge},
                  {"moon_text", f.moonText},
                  {"easter", Json::OrNull(f.easter)},
                  {"other_calendar_date", Json::OrNull(f.otherDate)},
                  {"holiday_text", f.holidayText},
                  {"holiday_names", Json::Names(f.holidayText)},
                  {"holiday_flag", f.holidayFlag},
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
  const DayFacts facts = FactsOf(jd, julian, region.code);
  return {kExitOk, parsed.Has("--json") ? JsonText(facts) : Text(facts), ""};
}

}  // namespace kal::cli
