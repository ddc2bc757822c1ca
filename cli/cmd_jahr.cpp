#include <array>
#include <string>
#include <vector>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/month_grid.hpp"
#include "cli/pdf_output.hpp"
#include "cli/region_arg.hpp"
#include "cli/sheet_parts.hpp"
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
    "nebeneinander in vier Reihen, mit Kalenderwochen und den Markierungen für\n"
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

constexpr int kMonthsPerRow = 3;
constexpr std::size_t kBlockWidth = 39;  // "Mo  " and six cells of five places
constexpr const char* kBlockGap = "   ";

// Places a line takes on the terminal: colour sequences take none, a UTF-8 character one.
std::size_t VisibleWidth(const std::string& text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x1b') {
      while (i < text.size() && text[i] != 'm') ++i;
      continue;
    }
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++width;
  }
  return width;
}

std::string PaddedTo(std::string text, std::size_t width) {
  const std::size_t visible = VisibleWidth(text);
  if (visible < width) text.append(width - visible, ' ');
  return text;
}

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

std::string Text(int year, const std::string& region, bool julian, const YearSheets& sheets,
                 const std::vector<NamedDay>& days, bool colour) {
  std::string out = TitleLine(year, region, julian);
  for (int first = 0; first < 12; first += kMonthsPerRow) {
    std::vector<std::string> lines(1);
    for (int m = first; m < first + kMonthsPerRow; ++m) {
      const bool last = m == first + kMonthsPerRow - 1;
      const std::string heading = MonthHeading(sheets.months[m]);
      lines[0] += last ? heading : PaddedTo(heading, kBlockWidth) + kBlockGap;
      const std::vector<std::string> grid = MonthGridLines(sheets.months[m], colour, false);
      if (lines.size() < grid.size() + 1) lines.resize(grid.size() + 1);
      for (std::size_t i = 0; i < grid.size(); ++i) {
        lines[i + 1] += last ? grid[i] : PaddedTo(grid[i], kBlockWidth) + kBlockGap;
      }
    }
    out += "\n";
    for (std::string& line : lines) {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out += line + "\n";
    }
  }
  out += '\n';
  out += MonthGridLegend(colour, false);
  if (!days.empty()) {
    out += "\n";
    for (const NamedDay& day : days) out += NamedDayLine(day);
  }
  return out + "\n" + OneLine(StatisticsOf(year, region, julian)) + "\n";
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
          parsed.Has("--json") ? JsonText(year, region.code, julian, sheets, days)
                               : Text(year, region.code, julian, sheets, days, ColourWanted()),
          ""};
}

}  // namespace kal::cli
