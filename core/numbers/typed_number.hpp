#pragma once

// A number a person typed the German way, read by one rule for every window field, `kal`
// and the Python module: a comma is the decimal mark; a point followed by a group of exactly
// three digits groups thousands ("1.000", "1.000,50"); any other point is a decimal mark
// ("3.5", "0.75"). A single point before three digits ("1.000") reads both ways; where a
// field takes three decimals (a rate) the typist is asked instead of guessed. Where the
// core's decimal separator is "." (core/numbers/separators.hpp) the two marks swap parts, so
// that every number text the core writes reads back as itself.

#include <string>
#include <string_view>

namespace kal {

// What the field holds: an amount has cents, so "1.000" is a thousand; a rate, a percentage
// or a value to round may have three decimals, so "1.000" could be 1 as well as 1000.
enum class TypedNumberUse { kAmount, kDecimal };

enum class TypedNumberStatus {
  kNumber,     // read; value and text hold it
  kEmpty,      // nothing but blanks
  kAmbiguous,  // both readings fit the field
  kMalformed,  // not a number by the rule
};

struct TypedNumber {
  TypedNumberStatus status = TypedNumberStatus::kEmpty;
  long double value = 0;
  // The number as the core's decimal text ("1000,5" with the core's separator, no groups).
  std::string text;
  // Why it was not read, as German text to follow "„<typed>“: "; empty when read.
  std::string problem;
  bool ok() const { return status == TypedNumberStatus::kNumber; }
};

// Blanks around the text and one leading sign are allowed; nothing but digits, "," and ".".
TypedNumber ReadTypedNumber(std::string_view typed, TypedNumberUse use);

// The characters a typed number may hold, as a field keeps them while the person types:
// digits, "," and "."; "0" for nothing.
std::string TypedNumberChars(std::string_view typed);

}  // namespace kal
