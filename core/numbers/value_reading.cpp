#include "core/numbers/value_reading.hpp"

#include <algorithm>
#include <vector>

#include "core/numbers/currencies.hpp"
#include "core/numbers/int_text.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/separators.hpp"

namespace kal {

NumberReading ReadNumber(const std::string& text, const std::string& what, bool plainOnly) {
  const std::string bad = "Ungültige Zahl für " + what + " „" + text + "“: ";
  std::string core;
  int separators = 0;
  for (const char c : text) {
    if (c == ',' || c == '.') {
      ++separators;
      core.push_back(DecimalSeparator());
    } else if (plainOnly && !(c >= '0' && c <= '9')) {
      return {0, bad + "erlaubt sind nur Ziffern und ein Dezimaltrennzeichen."};
    } else {
      core.push_back(c);
    }
  }
  if (separators > 1) return {0, bad + "höchstens ein Dezimaltrennzeichen („,“ oder „.“)."};
  long double value = 0;
  if (!ReadDecimal(core, value)) {
    return {0, bad + "erwartet wird eine Dezimalzahl wie 1234,56."};
  }
  return {value, ""};
}

std::string FieldNumberText(const std::string& typed) {
  std::string text = typed;
  for (char& c : text) {
    if (c == ',' || c == '.') c = DecimalSeparator();
  }
  return text;
}

WholeNumberReading ReadWholeNumber(const std::string& text, const std::string& what, int low,
                                   int high) {
  const std::optional<int> value = ReadInt(text);
  if (!value || *value < low || *value > high || text.empty() || text[0] == ' ') {
    return {0, "Ungültige Angabe für " + what + " „" + text +
                   "“: erwartet wird eine ganze Zahl von " + std::to_string(low) + " bis " +
                   std::to_string(high) + "."};
  }
  return {*value, ""};
}

RoundingReading ReadRounding(const std::string& rounding, const std::string& intermediate,
                             const std::string& intermediateName, const std::string& final,
                             const std::string& finalName) {
  RoundingReading reading;
  if (rounding != "kaufm" && rounding != "mathe") {
    reading.error = "Ungültige Rundung „" + rounding + "“: erwartet wird kaufm oder mathe.";
    return reading;
  }
  reading.entry = rounding == "kaufm" ? 0 : 1;
  const WholeNumberReading y = ReadWholeNumber(intermediate, intermediateName, 0, 8);
  const WholeNumberReading z = ReadWholeNumber(final, finalName, 0, 8);
  reading.error = !y.ok() ? y.error : z.error;
  reading.intermediateDecimals = y.value;
  reading.finalDecimals = z.value;
  return reading;
}

CurrencyReading ReadCurrency(const std::string& text, const std::string& what) {
  std::string code = text;
  for (char& c : code) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const std::vector<std::string>& known = InterestCurrencies();
  if (std::find(known.begin(), known.end(), code) != known.end()) return {code, ""};
  std::string list;
  for (const std::string& entry : known) list += (list.empty() ? "" : ", ") + entry;
  return {"", "Unbekannte Währung für " + what + " „" + text + "“: erwartet wird einer der Codes " +
                  list + "."};
}

std::string OverflowText(const std::string& what) {
  return "Datenüberlauf: " + what +
         " übersteigt 2147483646 (oder unterschreitet -2147483646) und kann nicht gerundet "
         "werden.";
}

}  // namespace kal
