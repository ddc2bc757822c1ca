#pragma once

// Month names of the date notations. Every function gives the empty text for a number
// outside 1 to 12.

#include <string>

namespace kal {

std::string GermanMonthName(int month);   // "März"
std::string EnglishMonthName(int month);  // "March"
std::string FrenchMonthName(int month);   // "mars"
std::string SpanishMonthName(int month);  // "marzo"

// Three-letter forms: English "Mar", lower-case English "mar", German "Mrz" (the first three
// letters of the German name, except March, whose "Mär" would not be plain ASCII).
std::string EnglishMonthShort(int month);
std::string EnglishMonthShortLower(int month);
std::string GermanMonthShort(int month);

}  // namespace kal
