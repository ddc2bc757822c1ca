#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kal {

// Reads a whole text as a decimal integer the way the date and number pieces are read:
// leading blanks and one sign are accepted, everything after must be digits. Anything
// else, an empty text or a value beyond 32 bits gives nothing.
std::optional<int> ReadInt(std::string_view text);

// A day number or other integer read leniently: a text that is not a number counts as 0.
int ReadIntOrZero(std::string_view text);

// Decimal text of an integer with at least `width` digits (leading zeros), sign in front.
std::string ZeroPadded(int value, int width);

}  // namespace kal
