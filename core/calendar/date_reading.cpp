#include "core/calendar/date_reading.hpp"

#include <algorithm>

#include "core/calendar/date_entry.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/numbers/int_text.hpp"

namespace kal {
namespace {

bool PiecesReadable(const std::string& text) {
  std::string piece;
  return CheckDayText(text.substr(0, 2), piece) == 1 &&
         CheckMonthText(text.substr(3, 2), piece) == 1 &&
         CheckYearText(text.substr(6, 4), piece) == 1;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// A German date as people type it: day and month of one or two digits, the year of any
// number of digits. The core reads only the padded form, so the pieces are kept apart here.
struct TypedDate {
  bool german = false;  // the shape D.M.Y with digits only
  std::string padded;   // DD.MM.Y
  std::size_t yearDigits = 0;
};

TypedDate SplitGermanDate(const std::string& text) {
  const auto first = text.find('.');
  if (first == std::string::npos) return {};
  const auto second = text.find('.', first + 1);
  if (second == std::string::npos) return {};
  const std::string day = text.substr(0, first);
  const std::string month = text.substr(first + 1, second - first - 1);
  const std::string year = text.substr(second + 1);
  if (!AllDigits(day) || !AllDigits(month) || !AllDigits(year) || day.size() > 2 ||
      month.size() > 2) {
    return {};
  }
  const auto two = [](const std::string& piece) { return piece.size() == 1 ? "0" + piece : piece; };
  return {true, two(day) + "." + two(month) + "." + year, year.size()};
}

// `yearText` names the year when it alone is the reason.
std::string OutOfRange(const std::string& typed, bool julian, const std::string& yearText) {
  return "Außerhalb des Kalenderbereiches: „" + typed + "“ liegt nicht zwischen " +
         (julian ? "03.01.0001 und 10.12.3000 (julianisch)." : "01.01.0001 und 31.12.3000.") +
         (yearText.empty() ? "" : " Das Jahr " + yearText + " liegt nach 3000.");
}

// The year of a date in the core's form when it lies after the calendar's last year.
std::string YearAfterRange(const std::string& text) {
  if (text.size() != 10) return "";
  const std::string year = text.substr(6, 4);
  return AllDigits(year) && ReadIntOrZero(year) > 3000 ? year : "";
}

}  // namespace

DateReading ReadDate(const std::string& typed, bool julian) {
  const std::string bad = "Ungültiges Datum „" + typed + "“: ";
  const std::string format =
      bad +
      "erwartet wird TT.MM.JJJJ oder JJJJ-MM-TT mit Tag 01 bis 31 und Monat 01 bis 12, zum "
      "Beispiel 01.01.2000 oder 2000-01-01.";
  std::string text = DateTextOfIso(typed);
  const TypedDate german = SplitGermanDate(text);
  if (german.german) {
    // "01.01.25" could mean 1925 or 2025; a guess would silently pick a wrong century.
    const std::string year = german.padded.substr(6);
    const std::size_t significant =
        year.size() - std::min(year.find_first_not_of('0'), year.size());
    if (german.yearDigits < 4 || (german.yearDigits > 4 && significant <= 4)) {
      return {0, bad + "Bitte das Jahr vierstellig angeben (TT.MM.JJJJ)."};
    }
    if (german.yearDigits > 4) return {0, OutOfRange(typed, julian, year)};
    text = german.padded;
  }
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return {0, format};
  std::string jdText;
  const int status = julian ? JulDateToJD(text, jdText) : DateToJD(text, jdText);
  if (status == -2) return {0, bad + "ein Jahr 0 gibt es nicht."};
  if (status == 0) {
    if (!PiecesReadable(text)) return {0, format};
    // The date field would step back to the month's last day; kal names that day instead
    // of answering for another one.
    const DateEntry corrected = EvaluateEntry(
        EntryField::kDate, {text.substr(0, 2), text.substr(3, 2), text.substr(6)}, !julian);
    const std::string earlier =
        corrected.status == 1
            ? " Das nächst frühere gültige Datum ist der " + corrected.DateText() + "."
            : "";
    return {0, bad + "diesen Tag gibt es im " + (julian ? "julianischen" : "gregorianischen") +
                   " Kalender nicht." + earlier};
  }
  const int jd = ReadIntOrZero(jdText);
  if (JDInRange(jd) != 1) return {0, OutOfRange(typed, julian, YearAfterRange(text))};
  return {jd, ""};
}

}  // namespace kal
