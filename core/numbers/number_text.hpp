#pragma once

// Numbers as text: the general number text of the whole core, reading decimal text, and
// the small text tools that lay numbers out in columns and clean typed input. All texts use
// DecimalSeparator() ("sep" below).

#include <string>
#include <string_view>

namespace kal {

// The digits of a finite value at 15 significant digits, trailing fraction zeros dropped:
// 1,49e-6 gives int "0" and frac "00000149"; 2,5e15 gives int "2500000000000000".
struct PlainDecimal {
  bool negative = false;
  std::string intDigits = "0";
  std::string fracDigits;  // empty for a whole number
};
PlainDecimal PlainDecimalOf(long double value);

// The general number text: 15 significant digits, trailing zeros dropped, no separator for
// whole numbers, never an exponent. "NAN", "INF" and "-INF" for the non-finite values.
std::string GeneralNumberText(long double value);

// Reads a decimal text written with sep: blanks around it, one sign, digits with at most
// one sep, an optional exponent ("E-6"). False (value 0) for anything else, an empty text,
// or a value beyond the range of long double.
bool ReadDecimal(std::string_view text, long double& value);

// The number of the text written again as plain decimal text (0,00000149 instead of
// 1,49E-6); "" when the text is not a number.
std::string ExpandExponent(std::string_view text);

// Characters of a UTF-8 text: continuation bytes do not start one.
int CharCount(std::string_view text);

// Widths count characters (UTF-8), not bytes.
std::string PadRight(std::string_view text, int width);
std::string PadLeft(std::string_view text, int width);
std::string PadLeftZeros(std::string_view text, int width);

std::string TrimZeros(std::string_view text);          // 12,500 -> 12,5; ,5 -> 0,5
std::string BlankLeadingZeros(std::string_view text);  // 007 -> "  7"; 00,5 -> " 0,5"
std::string NumberCharsOnly(std::string_view text);    // digits and the first sep; "" -> "0"
// What a typist is told whose separator a digits-only field refused, with the separators in
// force.
std::string DroppedSeparatorNote();
std::string RemoveGroupSeparators(std::string_view text);
std::string GroupThousands(std::string_view text);  // 1234567,5 -> 1.234.567,5

// The twelfth character of an ISIN over the first 11 characters (digits and upper-case
// letters); "" when there are fewer than 11 or another character among them.
std::string IsinCheckDigit(std::string_view text);

// Upper case, at most 6 characters, cut before the first character outside A-Z and 0-9.
std::string NormalizeWkn(std::string_view text);

}  // namespace kal
