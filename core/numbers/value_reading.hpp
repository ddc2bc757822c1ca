#pragma once

// Typed amounts, rates, whole numbers, rounding choices and currencies, checked. Every reader
// of typed values (kal, the Python module) goes through here, so that all refuse the same
// input with the same German message.

#include <string>

namespace kal {

struct NumberReading {
  long double value = 0;
  std::string error;  // the German message when the text is refused
  bool ok() const { return error.empty(); }
};

// A decimal number with "," or "." as the decimal separator (one of them, once). plainOnly:
// digits and one separator only (amounts and rates); otherwise a sign and an exponent
// ("-1,5", "2E-7") are accepted too. `what` names the value in the message.
NumberReading ReadNumber(const std::string& text, const std::string& what, bool plainOnly);

// A number ReadNumber accepted, as a calculator's field holds it: with the core's decimal
// separator.
std::string FieldNumberText(const std::string& typed);

struct WholeNumberReading {
  int value = 0;
  std::string error;
  bool ok() const { return error.empty(); }
};
// A whole number from low to high.
WholeNumberReading ReadWholeNumber(const std::string& text, const std::string& what, int low,
                                   int high);

// The calculators' rounding: "kaufm" or "mathe" as the position in the rounding list, the
// decimals of the intermediate and the final results from 0 to 8. The names of the two
// decimal counts are those of the caller's options.
struct RoundingReading {
  int entry = 0;
  int intermediateDecimals = 5;
  int finalDecimals = 2;
  std::string error;
  bool ok() const { return error.empty(); }
};
RoundingReading ReadRounding(const std::string& rounding, const std::string& intermediate,
                             const std::string& intermediateName, const std::string& final,
                             const std::string& finalName);

// A currency code of the interest calculator's list, read regardless of case ("dem" is
// "DEM"); a code outside the list is refused.
struct CurrencyReading {
  std::string code;
  std::string error;
  bool ok() const { return error.empty(); }
};
CurrencyReading ReadCurrency(const std::string& text, const std::string& what);

// The refusal of a computation whose amount went beyond the rounding's limit.
std::string OverflowText(const std::string& what);

}  // namespace kal
