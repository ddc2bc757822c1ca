#pragma once

// The two fixed texts of the date notations: the explanation of the day serial (a hint of
// the date format panels) and the quotation on perfection (the hint of the tool panel's
// quotation field). Both are built by InitNotationTexts, which reads the settings table and
// the decimal separator at that moment; the getters build them on first use. Lines are
// separated by "\n\r", as in the panels' other hints.

#include <string>

namespace kal {

void InitNotationTexts();

std::string SerialExplanation();
std::string Quotation();

// The encyclopedia article of the quoted author (the name part of its address).
std::string QuotationArticle();

}  // namespace kal
