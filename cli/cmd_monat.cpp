#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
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
#include "core/numbers/int_text.hpp"
#include "core/services/text_services.hpp"
#include "core/texts/month_sheet.hpp"

namespace kal::cli {
namespace {

constexpr const char* kMonatHelp =
    "Aufruf: kal monat [MONAT[.JAHR] | MONAT JAHR | DATUM] [--land CODE]\n"
    "                  [--julianisch] [--json] [--pdf DATEI]\n"
    "\n"
    "Das Kalenderblatt eines Monats wie im Kalenderfenster: oben die\n"
    "Kalenderwochen, links die Wochentage (Montag zuerst), in jeder Spalte eine\n"
    "Woche. Gesetzliche Feiertage (*), Sonntage (+) und Samstage (-) sind markiert,\n"
    "auf einem Terminal auch farbig (nicht bei NO_COLOR, TERM=dumb oder in eine\n"
    "Datei oder Pipe); darunter stehen die Legende, die benannten Tage des Monats\n"
    "und die Monatsstatistik.\n"
    "\n"
    "  MONAT.JAHR     ein Monat, etwa 12.2024 oder 2.2025 (ohne gewählten Tag)\n"
    "  MONAT [JAHR]   der Monat als Zahl oder Name, etwa 2, feb, Februar, März,\n"
    "                 Jänner; ohne JAHR im laufenden Jahr (kal monat feb 2025)\n"
    "  DATUM          TT.MM.JJJJ: der Monat dieses Tages, der Tag ist gewählt\n"
    "                 (ohne Angabe: der heutige Tag)\n"
    "  --land CODE    Region, etwa D, D-BY, A-W, HR, DK (Vorgabe: D-NI)\n"
    "  --julianisch   Datum oder Monat im julianischen Kalender\n"
    "  --json         ein JSON-Objekt statt Text: die 42 Tage des Blattes mit\n"
    "                 Datum, Tagesnummer, Beschriftung, Klasse und Auswahl, die\n"
    "                 Wochen mit ihren Hinweisen, der Monatshinweis und die\n"
    "                 Kalenderbeschriftung\n"
    "  --pdf DATEI    der Monat als PDF (A4, eine Seite): das Kalenderblatt und die\n"
    "                 benannten Tage; eine vorhandene Datei wird ersetzt, - schreibt\n"
    "                 auf die Standardausgabe\n";

struct Selection {
  int jd = 0;
  bool wholeMonth = false;  // a month was asked for, no day
  std::string error;
};

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Lower case with "ä" and "ae" as "a", so that "März", "MÄRZ", "maerz" and "mar" compare.
std::string FoldedMonthWord(const std::string& word) {
  std::string folded;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    if (c == 0xC3 && i + 1 < word.size() &&
        (static_cast<unsigned char>(word[i + 1]) == 0xA4 ||
         static_cast<unsigned char>(word[i + 1]) == 0x84)) {
      folded += 'a';
      ++i;
    } else if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c - 'A' + 'a');
    } else {
      folded += static_cast<char>(c);
    }
  }
  return ReplaceAll(folded, "ae", "a");
}

// A month as a number (1 to 12, "2" or "02") or as a German name or its start of at least
// three letters ("feb", "Februar", "März", "Jänner"); 0 when it is none.
int MonthOfWord(const std::string& word) {
  if (AllDigits(word)) {
    if (word.size() > 2) return 0;
    const int month = ReadIntOrZero(word);
    return month >= 1 && month <= 12 ? month : 0;
  }
  const std::string folded = FoldedMonthWord(word);
  if (folded.size() < 3) return 0;
  static const std::pair<const char*, int> kNames[] = {
      {"januar", 1},   {"janner", 1},    {"februar", 2},  {"marz", 3},   {"april", 4},
      {"mai", 5},      {"juni", 6},      {"juli", 7},     {"august", 8}, {"september", 9},
      {"oktober", 10}, {"november", 11}, {"dezember", 12}};
  for (const auto& [name, month] : kNames) {
    if (std::string_view(name).substr(0, folded.size()) == folded) return month;
  }
  return 0;
}

bool AllLetters(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= 0x80;
  });
}

bool HasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string CalendarRange(bool julian) {
  return julian ? "01.0001 und 12.2999 (julianisch)." : "01.0001 und 12.3000.";
}

// The first day of the month, or the refusal; `typed` names the input in messages.
Selection MonthSelection(int month, const std::string& yearText, const std::string& typed,
                         bool julian) {
  // "12.24" could be 1924 or 2024; as with dates, a guess would pick a wrong century.
  if (yearText.size() < 4) {
    return {0, true,
            "Ungültige Angabe „" + typed + "“: Bitte das Jahr vierstellig angeben (MONAT.JJJJ)."};
  }
  const int year = yearText.size() > 4 ? 0 : ReadIntOrZero(yearText);
  const int first = julian ? JulianJD(year, month, 1) : GregorianJD(year, month, 1);
  // Julian January of the year 1 lies partly outside the range; the Julian range ends with
  // December 2999, as the date field's does.
  if (year < 1 || first > (julian ? kLastJulianJD : kLastJD) || first + 27 < kFirstJD) {
    return {0, true,
            "Außerhalb des Kalenderbereiches: der Monat „" + typed + "“ liegt nicht zwischen " +
                CalendarRange(julian)};
  }
  return {std::max(first, kFirstJD), true, ""};
}

std::string CurrentYearText(bool julian) {
  return ZeroPadded(DateOfJD(TodayJD(), julian ? kJulian : kGregorian).year, 4);
}

const char* const kExpected = "erwartet wird MONAT.JAHR (etwa 12.2024) oder ein Datum TT.MM.JJJJ.";
const char* const kExpectedMonth =
    "erwartet wird ein Monat (2, feb oder Februar), MONAT.JAHR (etwa 12.2024) oder ein Datum "
    "TT.MM.JJJJ.";
const char* const kAtMostOne =
    "Erwartet wird höchstens ein Monat oder Datum, zum Beispiel: kal monat 12.2024";

// What people type: "12.2024", "2", "feb", "februar 2025", "24.12.2024", or nothing.
Selection ReadSelection(const ParsedArgs& parsed, bool julian) {
  const std::vector<std::string>& words = parsed.positional;
  if (words.empty()) return {TodayJD(), false, ""};
  if (words.size() == 2) {
    // "13 2024" and "Februarr 2024" are a month and a year; "12.2024 1.2025" or "feb märz" two.
    const bool monthAndYear = (AllDigits(words[0]) || AllLetters(words[0])) && HasDigit(words[1]);
    if (!monthAndYear) return {0, true, kAtMostOne};
    const int month = MonthOfWord(words[0]);
    if (month == 0) return {0, true, "Ungültiger Monat „" + words[0] + "“: " + kExpectedMonth};
    if (!AllDigits(words[1])) {
      return {0, true, "Ungültiges Jahr „" + words[1] + "“: erwartet wird JJJJ (etwa 2024)."};
    }
    return MonthSelection(month, words[1], words[0] + " " + words[1], julian);
  }
  const std::string& text = words[0];
  if (std::count(text.begin(), text.end(), '.') == 2 || std::count(text.begin(), text.end(), '-')) {
    const DateArg date = ReadDateArg(text, julian);
    return {date.jd, false, date.error};
  }
  const auto dot = text.find('.');
  if (dot != std::string::npos) {
    const int month = dot <= 2 ? MonthOfWord(text.substr(0, dot)) : 0;
    const std::string year = text.substr(dot + 1);
    if (month == 0 || !AllDigits(text.substr(0, dot)) || !AllDigits(year)) {
      return {0, true, "Ungültige Angabe „" + text + "“: " + kExpected};
    }
    return MonthSelection(month, year, text, julian);
  }
  const int month = MonthOfWord(text);
  if (month == 0) return {0, true, "Ungültige Angabe „" + text + "“: " + kExpectedMonth};
  return MonthSelection(month, CurrentYearText(julian), text, julian);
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
    for (const NamedDay& day : days) out += NamedDayLine(day);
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

}  // namespace

Json MonthSheetJson(const MonthSheet& sheet, const std::string& region, bool julian,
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
  });
}

std::string NamedDayLine(const NamedDay& day) {
  const std::string mark = KindMarkOf(day);
  return day.date + "  " + day.names + (mark.empty() ? "" : "  " + mark) + "\n";
}

Outcome RunMonat(const Args& args) {
  const ParsedArgs parsed =
      ParseArgs(args, {{"--julianisch", "--json", "--help"}, {"--land", "--pdf"}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kMonatHelp, ""};
  if (parsed.positional.size() > 2) return Fail(kAtMostOne);
  const bool julian = parsed.Has("--julianisch");
  const Selection selection = ReadSelection(parsed, julian);
  if (!selection.error.empty()) return Fail(selection.error);
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok()) return Fail(region.error);
  MonthSheet sheet;
  if (!MonthSheetOf(selection.jd, !julian, region.code, "no", sheet)) {
    return Fail("Außerhalb des Kalenderbereiches.");
  }
  if (parsed.values.count("--pdf")) {
    if (parsed.Has("--json")) return Fail("--pdf lässt sich nicht mit --json verbinden.");
    return PdfOutcome({false, sheet.year, sheet.month, region.code, julian},
                      parsed.values.at("--pdf"));
  }
  const bool markSelected = !selection.wholeMonth;
  return {kExitOk,
          parsed.Has("--json")
              ? MonthSheetJson(sheet, region.code, julian, markSelected).Dump() + "\n"
              : Text(sheet, region.code, julian, markSelected, ColourWanted()),
          ""};
}

}  // namespace kal::cli
