#pragma once

#include <string>

#include "cli/command.hpp"
#include "core/numbers/value_reading.hpp"

namespace kal::cli {

// A decimal number typed on the command line, with "," or "." as the decimal separator
// (one of them, once). `error` holds the German message when it is refused.
using NumberArg = NumberReading;

// plainOnly: digits and one separator only (amounts and rates); otherwise a sign and an
// exponent ("-1,5", "2E-7") are accepted too.
NumberArg ReadNumberArg(const std::string& text, const std::string& what, bool plainOnly);

// A field's text without the blanks that right-align it.
std::string TrimmedField(const std::string& field);

// A whole number from low to high.
using IntArg = WholeNumberReading;
IntArg ReadIntArg(const std::string& text, const std::string& what, int low, int high);

// "--erster" / "--letzter": "inkl" (the day counts) or "exkl".
struct CountFlag {
  bool counts = false;
  std::string error;
  bool ok() const { return error.empty(); }
};
CountFlag ReadCountFlag(const ParsedArgs& parsed, const std::string& option, bool fallback);

// The calculators' rounding options: "--rundung kaufm|mathe" as the position in the rounding
// list, "--zwischen Y" and "--ende Z" from 0 to 8 (defaults 5 and 2).
using RoundingArgs = RoundingReading;
RoundingArgs ReadRoundingArgs(const ParsedArgs& parsed);

// A currency code of the interest calculator's list, read regardless of case ("dem" is
// "DEM"); a code outside the list is refused.
using CurrencyArg = CurrencyReading;
CurrencyArg ReadCurrencyArg(const std::string& text, const std::string& what);

// The refusal of a computation whose amount went beyond the rounding's limit (the
// rounding's own answer, "0" with the value -1): "Datenüberlauf" and the reason, exit 2.
Outcome Overflow(const std::string& what);

}  // namespace kal::cli
