#pragma once

#include <string>

#include "cli/command.hpp"
#include "core/numbers/typed_number.hpp"

namespace kal::cli {

// A decimal number typed on the command line, read as a person's typed number is read
// everywhere (core/numbers/typed_number.hpp). `text` holds it as a calculator's field does,
// with the core's decimal separator; `error` the German message when it is refused.
struct NumberArg {
  long double value = 0;
  std::string text;
  std::string error;
  bool ok() const { return error.empty(); }
};

// plainOnly: digits, "," and "." only (amounts and rates); otherwise a sign and an exponent
// ("-1,5", "2E-7") are accepted too.
NumberArg ReadNumberArg(const std::string& text, const std::string& what, TypedNumberUse use,
                        bool plainOnly);

// A field's text without the blanks that right-align it.
std::string TrimmedField(const std::string& field);

// A whole number from low to high.
struct IntArg {
  int value = 0;
  std::string error;
  bool ok() const { return error.empty(); }
};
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
struct RoundingArgs {
  int entry = 0;
  int intermediateDecimals = 5;
  int finalDecimals = 2;
  std::string error;
  bool ok() const { return error.empty(); }
};
RoundingArgs ReadRoundingArgs(const ParsedArgs& parsed);

// A currency code of the interest calculator's list, read regardless of case ("dem" is
// "DEM"); a code outside the list is refused.
struct CurrencyArg {
  std::string code;
  std::string error;
  bool ok() const { return error.empty(); }
};
CurrencyArg ReadCurrencyArg(const std::string& text, const std::string& what);

// The refusal of a computation whose amount went beyond the rounding's limit (the
// rounding's own answer, "0" with the value -1): "Datenüberlauf" and the reason, exit 2.
Outcome Overflow(const std::string& what);

}  // namespace kal::cli
