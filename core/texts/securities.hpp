#pragma once

// The securities program of the tool panel: a German securities number (WKN) as typed,
// cleaned, and its ISIN with the German prefix and check digit; the quote address and the
// block it copies.

#include <string>
#include <string_view>

namespace kal {

struct WknIsin {
  std::string wkn;         // cleaned: upper case, at most 6 characters A-Z and 0-9
  std::string isin;        // "DE000" + WKN + check digit; "" unless the WKN has 6 characters
  std::string checkDigit;  // the twelfth character on its own; "" likewise
};

WknIsin IsinOfWkn(std::string_view typed);
// The refusal of a typed WKN whose cleaned form has no ISIN.
std::string InvalidWknText(std::string_view typed, std::string_view cleaned);

// "WKN: 555750 = ISIN: DE0005557508\r\n".
std::string IsinLine(std::string_view wkn, std::string_view isin);

// The quote page of the finance portal (a setting) for an ISIN; "" for an empty ISIN.
std::string IsinQuoteAddress(std::string_view isin);

}  // namespace kal
