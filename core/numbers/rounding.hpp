#pragma once

// Rounding of amounts to a count of decimals, done on the decimal digits of the value so
// that the result is the one a person would get on paper.
//
// Modes: "german" rounds every 5 up; "math" sends a dropped part that is exactly the single
// digit 5 to the even neighbour; "IEEE" sends every position whose digit as first read is
// 5 to the even neighbour; "" cuts. Positions are rounded one after another from the last
// digit, so a carry can make the next position round up too (0,1449 -> 0,2 in "german").
// Only the first 8 fraction digits of the 15-digit text of the value count.

#include <string>
#include <string_view>

namespace kal {

// Larger values, and values below its negative, give the text "0" and the value -1.
inline constexpr long double kRoundingLimit = 2147483646.0L;

// Counts of decimals beyond this are treated as this; below 0 as 0.
inline constexpr int kMaxDecimals = 30;

// Method codes of the calculators.
inline constexpr int kRoundCut = -1;
inline constexpr int kRoundGerman = 0;
inline constexpr int kRoundIEEE = 1;
inline constexpr int kRoundMath = 2;

// The text has a sign, sep and exactly `decimals` fraction digits (none and no sep for 0);
// the value is the number the text shows. A mode name other than the three counts as "".
void RoundDecimal(long double value, int decimals, std::string_view mode, std::string& text,
                  long double& rounded);
void RoundMath(int decimals, long double value, std::string& text, long double& rounded);
void RoundGerman(int decimals, long double value, std::string& text, long double& rounded);

// Code -1, 0, 1 or 2 (see above); any other code leaves the outputs as they are.
void RoundByMethod(int method, int decimals, long double value, std::string& text,
                   long double& rounded);

// The mode name of a method code ("" for the cut and for unknown codes).
std::string RoundingModeOf(int method);

}  // namespace kal
