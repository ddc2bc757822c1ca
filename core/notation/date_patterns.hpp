#pragma once

// Dates written in numeric and alphanumeric patterns of several languages. A pattern is a
// text of placeholders and literal characters:
//   DD, MM  day and month with two digits      D, M  the same without a leading zero
//   YYYY    the year                           YY    its last two digits
//   Month   the month's name in the language   Mon   its three-letter form
// Every other character stands as written ("Month DDth, YYYY" -> "March 05th, 2026").
// The date is read by position (DD.MM.YYYY: characters 1-2, 4-5, 7-10) without being checked,
// so a wrong date gives a wrong text, never a crash; an unreadable month gives no name.

#include <string>
#include <string_view>
#include <vector>

namespace kal {

enum class Language { German, English, French, Spanish, US };

// "German", "English", "French", "Spanish", "US".
std::string_view LanguageName(Language language);

// Mon is the German short form for German and the English one for every other language.
std::string FormatDatePattern(std::string_view date, std::string_view pattern,
                              Language language = Language::English);

struct DatePattern {
  Language language;
  std::string_view pattern;
};

// The patterns the date panels show, in their order: 23 numeric ones ("DD-MM-YYYY", ...)
// and 16 alphanumeric ones ("D. Month YYYY" in German, ...).
const std::vector<std::string_view>& NumericDatePatterns();
const std::vector<DatePattern>& AlphanumericDatePatterns();

}  // namespace kal
