#include "cli/value_args.hpp"

#include <algorithm>

#include "cli/text_lines.hpp"
#include "core/numbers/currencies.hpp"
#include "core/numbers/int_text.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/separators.hpp"
#include "core/numbers/typed_number.hpp"

namespace kal::cli {

namespace {

bool HasExponent(const std::string& text) {
  return text.find_first_of("Ee") != std::string::npos;
}

// "2E-7", "-1,5E3": one separator, either mark.
NumberArg ReadWithExponent(const std::string& text, const std::string& bad) {
  std::string core;
  int separators = 0;
  for (const char c : text) {
    const bool separator = c == ',' || c == '.';
    separators += separator;
    core.push_back(separator ? DecimalSeparator() : c);
  }
  if (separators > 1) return {0, "", bad + "höchstens ein Dezimaltrennzeichen („,“ oder „.“)."};
  long double value = 0;
  if (!ReadDecimal(core, value))
    return {0, "", bad + "erwartet wird eine Dezimalzahl wie 1234,56."};
  return {value, core, ""};
}

}  // namespace

NumberArg ReadNumberArg(const std::string& text, const std::string& what, TypedNumberUse use,
                        bool plainOnly) {
  const std::string bad = "Ungültige Zahl für " + what + " „" + text + "“: ";
  if (plainOnly && text.find_first_not_of("0123456789,.") != std::string::npos) {
    return {0, "", bad + "erlaubt sind nur Ziffern, ein Komma und Tausenderpunkte."};
  }
  if (!plainOnly && HasExponent(text)) return ReadWithExponent(text, bad);
  const TypedNumber read = ReadTypedNumber(text, use);
  switch (read.status) {
    case TypedNumberStatus::kNumber:
      return {read.value, read.text, ""};
    case TypedNumberStatus::kAmbiguous:
      return {0, "", bad + "mehrdeutig. " + read.problem};
    case TypedNumberStatus::kMalformed:
      return {0, "", bad + read.problem};
    case TypedNumberStatus::kEmpty:
      break;
  }
  return {0, "", bad + "erwartet wird eine Dezimalzahl wie 1234,56."};
}

std::string TrimmedField(const std::string& field) {
  const auto first = field.find_first_not_of(' ');
  return first == std::string::npos ? "" : field.substr(first);
}

IntArg ReadIntArg(const std::string& text, const std::string& what, int low, int high) {
  const std::optional<int> value = ReadInt(text);
  if (!value || *value < low || *value > high || text.empty() || text[0] == ' ') {
    return {0, "Ungültige Angabe für " + what + " „" + text +
                   "“: erwartet wird eine ganze Zahl von " + std::to_string(low) + " bis " +
                   std::to_string(high) + "."};
  }
  return {*value, ""};
}

CountFlag ReadCountFlag(const ParsedArgs& parsed, const std::string& option, bool fallback) {
  const std::string value = parsed.Value(option, fallback ? "inkl" : "exkl");
  if (value == "inkl") return {true, ""};
  if (value == "exkl") return {false, ""};
  return {false,
          "Ungültiger Wert für " + option + " „" + value + "“: erwartet wird inkl oder exkl."};
}

RoundingArgs ReadRoundingArgs(const ParsedArgs& parsed) {
  RoundingArgs args;
  const std::string rounding = parsed.Value("--rundung", "kaufm");
  if (rounding != "kaufm" && rounding != "mathe") {
    args.error = "Ungültige Rundung „" + rounding + "“: erwartet wird kaufm oder mathe.";
    return args;
  }
  args.entry = rounding == "kaufm" ? 0 : 1;
  const IntArg y = ReadIntArg(parsed.Value("--zwischen", "5"), "--zwischen", 0, 8);
  const IntArg z = ReadIntArg(parsed.Value("--ende", "2"), "--ende", 0, 8);
  args.error = !y.ok() ? y.error : z.error;
  args.intermediateDecimals = y.value;
  args.finalDecimals = z.value;
  return args;
}

CurrencyArg ReadCurrencyArg(const std::string& text, const std::string& what) {
  const std::string code = AsciiUpperCase(text);
  const std::vector<std::string>& known = InterestCurrencies();
  if (std::find(known.begin(), known.end(), code) != known.end()) return {code, ""};
  std::string list;
  for (const std::string& entry : known) list += (list.empty() ? "" : ", ") + entry;
  return {"", "Unbekannte Währung für " + what + " „" + text + "“: erwartet wird einer der Codes " +
                  list + "."};
}

Outcome Overflow(const std::string& what) {
  return Fail("Datenüberlauf: " + what +
              " übersteigt 2147483646 (oder unterschreitet -2147483646) und kann nicht "
              "gerundet werden.");
}

}  // namespace kal::cli
