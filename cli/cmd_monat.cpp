#include <string>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/month_grid.hpp"
#include "cli/region_arg.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/named_days.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/text_services.hpp"
#include "core/texts/month_sheet.hpp"

namespace kal::cli {
namespace {

constexpr const char* kMonatHelp =
    "Aufruf: kal monat [MONAT.JAHR | DATUM] [--land CODE] [--julianisch] [--json]\n"
    "\n"
    "Das Kalenderblatt eines Monats wie im Kalenderfenster: oben die Kalenderwochen, links\n"
    "die Wochentage (Montag zuerst), in jeder Spalte eine Woche. Gesetzliche Feiertage,\n"
    "Sonntage und Samstage sind markiert (farbig auf einem Terminal ohne NO_COLOR), darunter\n"
    "stehen die benannten Tage des Monats und die Monatsstatistik.\n"
    "\n"
    "  MONAT.JAHR     ein Monat, etwa 12.2024 (ohne gewählten Tag)\n"
    "  DATUM          TT.MM.JJJJ: der Monat dieses Tages, der Tag ist gewählt\n"
    "                 (ohne Angabe: der heutige Tag)\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --julianisch   Datum oder Monat im julianischen Kalender\n"
    "  --json         ein JSON-Objekt statt Text: die 42 Tage des Blattes mit Datum,\n"
    "                 Tagesnummer, Beschriftung, Klasse und Auswahl, die Wochen mit ihren\n"
    "                 Hinweisen, der Monatshinweis und die Kalenderbeschriftung\n";

// "12.2024" or "1.2024": month 1 to 12, year of one to four digits.
bool ReadMonthYear(const std::string& text, int& month, int& year) {
  const auto dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot > 2 || text.size() - dot - 1 < 1 ||
      text.size() - dot - 1 > 4) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != dot && (text[i] < '0' || text[i] > '9')) return false;
  }
  month = ReadIntOrZero(text.substr(0, dot));
  year = ReadIntOrZero(text.substr(dot + 1));
  return month >= 1 && month <= 12 && year >= 1;
}

struct Selection {
  int jd = 0;
  bool wholeMonth = false;  // a month was asked for, no day
  std::string error;
};

Selection ReadSelection(const ParsedArgs& parsed, bool julian) {
  if (parsed.positional.empty()) return {TodayJD(), false, ""};
  const std::string& text = parsed.positional[0];
  int month = 0, year = 0;
  if (text.size() != 10 && ReadMonthYear(text, month, year)) {
    const int first = julian ? JulianJD(year, month, 1) : GregorianJD(year, month, 1);
    // Julian January of the year 1 and December of 3000 lie partly outside the range.
    if (first > kLastJD || first + 27 < kFirstJD) {
      return {0, true,
              "Außerhalb des Kalenderbereiches: der Monat „" + text + "“ liegt nicht zwischen " +
                  (julian ? "01.0001 und 12.3000 (julianisch)." : "01.0001 und 12.3000.")};
    }
    return {std::max(first, kFirstJD), true, ""};
  }
  if (text.size() == 10) {
    const DateArg date = ReadDateArg(text, julian);
    return {date.jd, false, date.error};
  }
  return {0, false,
          "Ungültige Angabe „" + text +
              "“: erwartet wird MONAT.JAHR (etwa 12.2024) oder ein Datum TT.MM.JJJJ."};
}

// The month hint as one line: "Dezember 2024: 31 Tage, 24 Werktage, ...".
std::string StatisticsLine(const std::string& monthHint) {
  return ReplaceAll(ReplaceAll(monthHint, ":\r\n", ": "), "\r\n", ", ");
}

std::vector<NamedDay> NamedDaysOfMonth(const MonthSheet& sheet, const std::string& region,
                                       bool julian) {
  std::vector<NamedDay> days;
  const std::string month = ZeroPadded(sheet.month, 2);
  for (NamedDay& day : NamedDaysOfYear(sheet.year, region, julian ? kJulian : kGregorian)) {
    if (day.date.substr(3, 2) == month) days.push_back(std::move(day));
  }
  return days;
}

std::string Text(const MonthSheet& sheet, const std::string& region, bool julian, bool markSelected,
                 bool colour) {
  const std::string calendar(TrimBlanks(sheet.calendarCaption));
  std::string out = sheet.monthCaption + " " + sheet.yearCaption +
                    (calendar.empty() ? "" : " " + calendar) + ", " + RegionLabel(region) + "\n\n";
  out += MonthGridText(sheet, colour, markSelected);
  const std::vector<NamedDay> days = NamedDaysOfMonth(sheet, region, julian);
  if (!days.empty()) {
    out += "\n";
    for (const NamedDay& day : days) {
      out += day.date + "  " + day.names + (day.legal ? "  gesetzl." : "") + "\n";
    }
  }
  return out + "\n" + StatisticsLine(sheet.monthHint) + "\n";
}

const char* ClassName(CellClass cls) {
  switch (cls) {
    case CellClass::kSunday:
      return "sunday";
    case CellClass::kSaturday:
      return "saturday";
    case CellClass::kHoliday:
      return "holiday";
    case CellClass::kOtherMonth:
      return "other_month";
    case CellClass::kPlain:
      break;
  }
  return "plain";
}

std::string JsonText(const MonthSheet& sheet, const std::string& region, bool julian,
                     bool markSelected) {
  Json::Array weeks;
  for (int c = 0; c < kSheetWeeks; ++c) {
    weeks.push_back(Json::Object{{"caption", sheet.weekCaptions[c]}, {"hint", sheet.weekHints[c]}});
  }
  Json::Array cells;
  for (const SheetCell& cell : sheet.cells) {
    cells.push_back(Json::Object{
        {"date", Json::OrNull(cell.date)},
        {"jd", cell.jd},
        {"caption", cell.caption},
        {"class", ClassName(ClassOfCell(cell))},
        {"selected", markSelected && cell.selected},
    });
  }
  return Json(Json::Object{
                  {"month", sheet.month},
                  {"year", sheet.year},
                  {"region", region},
                  {"calendar", julian ? "J" : "G"},
                  {"month_caption", sheet.monthCaption},
                  {"year_caption", sheet.yearCaption},
                  {"calendar_caption", std::string(TrimBlanks(sheet.calendarCaption))},
                  {"month_hint", sheet.monthHint},
                  {"weeks", weeks},
                  {"cells", cells},
              })
             .Dump() +
         "\n";
}

}  // namespace

Outcome RunMonat(const Args& args) {
  const ParsedArgs parsed = ParseArgs(args, {{"--julianisch", "--json", "--help"}, {"--land"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kMonatHelp, ""};
  if (parsed.positional.size() > 1) {
    return Fail("Erwartet wird höchstens ein Monat oder Datum, zum Beispiel: kal monat 12.2024");
  }
  const bool julian = parsed.Has("--julianisch");
  const Selection selection = ReadSelection(parsed, julian);
  if (!selection.error.empty()) return Fail(selection.error);
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  MonthSheet sheet;
  if (!MonthSheetOf(selection.jd, !julian, region.code, "no", sheet)) {
    return Fail("Außerhalb des Kalenderbereiches.");
  }
  const bool markSelected = !selection.wholeMonth;
  return {kExitOk,
          parsed.Has("--json") ? JsonText(sheet, region.code, julian, markSelected)
                               : Text(sheet, region.code, julian, markSelected, ColourWanted()),
          ""};
}

}  // namespace kal::cli
