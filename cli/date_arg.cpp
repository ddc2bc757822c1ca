#include "cli/date_arg.hpp"

#include "core/calendar/day_numbers.hpp"
#include "core/numbers/int_text.hpp"

namespace kal::cli {
namespace {

bool PiecesReadable(const std::string& text) {
  std::string piece;
  return CheckDayText(text.substr(0, 2), piece) == 1 &&
         CheckMonthText(text.substr(3, 2), piece) == 1 &&
         CheckYearText(text.substr(6, 4), piece) == 1;
}

}  // namespace

std::string CoreDateText(const std::string& text) {
  return DateTextOfIso(text);
}

DateArg ReadDateArg(const std::string& typed, bool julian) {
  const std::string bad = "Ungültiges Datum „" + typed + "“: ";
  const std::string format =
      bad +
      "erwartet wird TT.MM.JJJJ oder JJJJ-MM-TT mit Tag 01 bis 31 und Monat 01 bis 12, zum "
      "Beispiel 01.01.2000 oder 2000-01-01.";
  const std::string text = CoreDateText(typed);
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return {0, format};
  std::string jdText;
  const int status = julian ? JulDateToJD(text, jdText) : DateToJD(text, jdText);
  if (status == -2) return {0, bad + "ein Jahr 0 gibt es nicht."};
  if (status == 0) {
    if (!PiecesReadable(text)) return {0, format};
    return {0, bad + "diesen Tag gibt es im " + (julian ? "julianischen" : "gregorianischen") +
                   " Kalender nicht."};
  }
  const int jd = ReadIntOrZero(jdText);
  if (JDInRange(jd) != 1) {
    return {
        0, "Außerhalb des Kalenderbereiches: „" + typed + "“ liegt nicht zwischen " +
               (julian ? "03.01.0001 und 10.12.3000 (julianisch)." : "01.01.0001 und 31.12.3000.")};
  }
  return {jd, ""};
}

}  // namespace kal::cli
