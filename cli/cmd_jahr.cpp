#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/month_grid.hpp"
#include "cli/pdf_output.hpp"
#include "cli/region_arg.hpp"
#include "cli/sheet_parts.hpp"
#include "cli/text_lines.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/named_days.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/text_services.hpp"
#include "core/texts/month_sheet.hpp"
#include "core/texts/month_statistics.hpp"

namespace kal::cli {
namespace {

constexpr const char* kJahrHelp =
    "Aufruf: kal jahr [JAHR] [--land CODE] [--julianisch] [--json]\n"
    "        kal jahr [JAHR] [--land CODE] [--julianisch] --pdf DATEI\n"
    "\n"
    "Das Jahr auf einen Blick: die zwölf Monate wie bei kal monat, drei\n"
    "nebeneinander, wo das Terminal breit genug ist, sonst zwei oder einer (die\n"
    "Breite des Fensters, sonst COLUMNS, sonst 80; eine Datei oder Pipe ohne\n"
    "COLUMNS bekommt drei), mit Kalenderwochen und den Markierungen für\n"
    "gesetzliche Feiertage (*), Sonntage (+) und Samstage (-), auf einem Terminal\n"
    "auch farbig (nicht bei NO_COLOR, TERM=dumb oder in eine Datei oder Pipe);\n"
    "darunter die benannten Tage des Jahres und die Jahresstatistik.\n"
    "\n"
    "  JAHR           1 bis 3000 (Vorgabe: das laufende Jahr)\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --julianisch   JAHR ist ein Jahr des julianischen Kalenders\n"
    "  --json         ein JSON-Objekt statt Text: die zwölf Blätter wie bei\n"
    "                 kal monat --json, die benannten Tage wie bei\n"
    "                 kal feiertage --json und die Jahresstatistik\n"
    "  --pdf DATEI    der Jahresplaner als PDF (A4 quer, eine Seite): zwölf\n"
    "                 Spalten zu 31 Tagen mit Wochentag, Kalenderwoche und\n"
    "                 Feiertagen; eine vorhandene Datei wird ersetzt, - schreibt\n"
    "                 auf die Standardausgabe\n";

constexpr std::size_t kMonthsPerRow = 3;

// Digits only, 1 to 3000; 0 otherwise.
int ReadYear(const std::string& text) {
  if (text.empty() || text.size() > 4) return 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
  }
  const int year = ReadIntOrZero(text);
  return year >= 1 && year <= 3000 ? year : 0;
}

struct YearSheets {
  std::array<MonthSheet, 12> months;
  bool ok = false;
};

// The twelve sheets as `kal monat MM.JJJJ` builds them; Julian January of the year 1 starts
// at the calendar's first day.
YearSheets SheetsOf(int year, const std::string& region, bool julian) {
  YearSheets sheets;
  for (int month = 1; month <= 12; ++month) {
    const int first = julian ? JulianJD(year, month, 1) : GregorianJD(year, month, 1);
    if (!MonthSheetOf(first < kFirstJD ? kFirstJD : first, !julian, region, "no",
                      sheets.months[month - 1])) {
      return sheets;
    }
  }
  sheets.ok = true;
  return sheets;
}

std::string MonthHeading(const MonthSheet& sheet) {
  const std::string calendar(TrimBlanks(sheet.calendarCaption));
  return sheet.monthCaption + (calendar.empty() ? "" : " " + calendar);
}

std::string TitleLine(int year, const std::string& region, bool julian) {
  return "Kalender " + std::to_string(year) + (julian ? " (julianisch)" : "") + ", " +
         RegionLabel(region) + "\n";
}

// The month hint's way of writing a statistics text on one line.
std::string OneLine(const std::string& text) {
  return ReplaceAll(ReplaceAll(text, ":\r\n", ": "), "\r\n", ", ");
}

std::string StatisticsOf(int year, const std::string& region, bool julian) {
  return julian ? std::string("Julianischer Kalender") : YearStatisticsText(year, region);
}

// Three months a row where the terminal is wide enough, else two or one; the texts under
// them are broken to its width, a named day's continuation under its name.
std::string Text(int year, const std::string& region, bool julian, const YearSheets& sheets,
                 const std::vector<NamedDay>& days, bool colour, std::size_t columns) {
  std::string out = WrappedTo(TitleLine(year, region, julian), columns, 2);
  std::vector<std::vector<std::string>> blocks;
  for (const MonthSheet& sheet : sheets.months) {
    blocks.push_back({MonthHeading(sheet)});
    for (std::string& line : MonthGridLines(sheet, colour, false)) {
      blocks.back().push_back(std::move(line));
    }
  }
  out += BlocksSideBySide(blocks, kMonthGridColumns, kMonthsPerRow, columns);
  out += '\n';
  out += WrappedTo(MonthGridLegend(colour, false), columns, 2);
  if (!days.empty()) {
    out += "\n";
    for (const NamedDay& day : days) out += WrappedTo(NamedDayLine(day), columns, 12);
  }
  return out + "\n" + WrappedTo(OneLine(StatisticsOf(year, region, julian)), columns, 2) + "\n";
}

Json StatisticsJson(int year, const std::string& region, bool julian) {
  int workingDays = 0, holidays = 0, workingDaysSat = 0;
  if (julian || GregorianJD(year, 1, 1) < kGregorianStartJD ||
      !YearWorkCounts(year, region, workingDays, holidays, workingDaysSat)) {
    return Json();
  }
  return Json(Json::Object{
      {"days", GregorianJD(year + 1, 1, 1) - GregorianJD(year, 1, 1)},
      {"working_days", workingDaysSat},
      {"working_days_without_saturdays", workingDays},
      {"holidays_not_on_sunday", holidays},
  });
}

std::string JsonText(int year, const std::string& region, bool julian, const YearSheets& sheets,
                     const std::vector<NamedDay>& days) {
  Json::Array months;
  for (const MonthSheet& sheet : sheets.months) {
    months.push_back(MonthSheetJson(sheet, region, julian, false));
  }
  return Json(Json::Object{
                  {"year", year},
                  {"region", region},
                  {"region_name", Json::OrNull(RegionDisplayName(region))},
                  {"calendar", julian ? "J" : "G"},
                  {"months", months},
                  {"days", NamedDaysJson(days)},
                  {"statistics", StatisticsJson(year, region, julian)},
                  {"statistics_text", OneLine(StatisticsOf(year, region, julian))},
              })
             .Dump() +
         "\n";
}

}  // namespace

Outcome RunJahr(const Args& args) {
  const ParsedArgs parsed =
      ParseArgs(args, {{"--julianisch", "--json", "--help"}, {"--land", "--pdf"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kJahrHelp, ""};
  if (parsed.positional.size() > 1) {
    return Fail("Erwartet wird höchstens ein Jahr, zum Beispiel: kal jahr 2025 --land D-BY");
  }
  const bool julian = parsed.Has("--julianisch");
  int year = DateOfJD(TodayJD(), julian ? kJulian : kGregorian).year;
  if (!parsed.positional.empty()) {
    year = ReadYear(parsed.positional[0]);
    if (year == 0) {
      return Fail("Ungültiges Jahr „" + parsed.positional[0] +
                  "“: erwartet wird eine Jahreszahl von 1 bis 3000.");
    }
    if (year > LastYearOf(julian)) return Fail(JulianYearAfterRange(parsed.positional[0]));
  }
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  if (parsed.values.count("--pdf")) {
    if (parsed.Has("--json")) return Fail("--pdf lässt sich nicht mit --json verbinden.");
    return PdfOutcome({true, year, 0, region.code, julian}, parsed.values.at("--pdf"));
  }
  const YearSheets sheets = SheetsOf(year, region.code, julian);
  if (!sheets.ok) return Fail("Außerhalb des Kalenderbereiches.");
  const std::vector<NamedDay> days =
      NamedDaysOfYear(year, region.code, julian ? kJulian : kGregorian);
  return {kExitOk,
          parsed.Has("--json")
              ? JsonText(year, region.code, julian, sheets, days)
              : Text(year, region.code, julian, sheets, days, ColourWanted(), OutputColumns()),
          ""};
}

}  // namespace kal::cli
