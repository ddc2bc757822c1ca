#include "cli/value_args.hpp"

#include <algorithm>

#include "core/numbers/value_reading.hpp"

namespace kal::cli {

NumberArg ReadNumberArg(const std::string& text, const std::string& what, bool plainOnly) {
  return ReadNumber(text, what, plainOnly);
}

std::string TrimmedField(const std::string& field) {
  const auto first = field.find_first_not_of(' ');
  return first == std::string::npos ? "" : field.substr(first);
}

IntArg ReadIntArg(const std::string& text, const std::string& what, int low, int high) {
  return ReadWholeNumber(text, what, low, high);
}

CountFlag ReadCountFlag(const ParsedArgs& parsed, const std::string& option, bool fallback) {
  const std::string value = parsed.Value(option, fallback ? "inkl" : "exkl");
  if (value == "inkl") return {true, ""};
  if (value == "exkl") return {false, ""};
  return {false,
          "Ungültiger Wert für " + option + " „" + value + "“: erwartet wird inkl oder exkl."};
}

RoundingArgs ReadRoundingArgs(const ParsedArgs& parsed) {
  return ReadRounding(parsed.Value("--rundung", "kaufm"), parsed.Value("--zwischen", "5"),
                      "--zwischen", parsed.Value("--ende", "2"), "--ende");
}

CurrencyArg ReadCurrencyArg(const std::string& text, const std::string& what) {
  return ReadCurrency(text, what);
}

Outcome Overflow(const std::string& what) {
  return Fail(OverflowText(what));
}

}  // namespace kal::cli
