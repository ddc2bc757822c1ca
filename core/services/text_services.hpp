#pragma once

// Small text functions shared by the controls: replacing, escaping for web addresses,
// encyclopedia addresses, coordinate texts, counted nouns and digit-coded texts. Stateless;
// the encyclopedia address reads its base from the settings table.

#include <string>
#include <string_view>

namespace kal {

// The text without leading and trailing blanks (other white space is kept); a view into it.
std::string_view TrimBlanks(std::string_view text);

// Every occurrence of `search` replaced, again and again from the start, so that occurrences
// a replacement creates are replaced as well. When the replacement contains the search text
// (always so for an empty search text) the text comes back unchanged, because the loop would
// not end. A text that would grow beyond kReplaceAllLimit bytes also comes back unchanged.
std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement);
inline constexpr std::size_t kReplaceAllLimit = std::size_t{1} << 20;

// User input as a message repeats it: at most `limit` characters as shown (then "…"), every
// byte that is not valid UTF-8, and every control character, written as "\xFF" (four places).
inline constexpr std::size_t kEchoedCharacters = 60;
std::string EchoedInput(std::string_view input, std::size_t limit = kEchoedCharacters);

// The text escaped for a web address, counted in Windows-1252 codes: codes 0-31 dropped,
// "&" as "&amp;", blank ! # % * < > and codes 128-255 as "%XX" (ä as %E4), all else copied.
// A character Windows-1252 cannot hold is written as its UTF-8 bytes, each as "%XX".
std::string EscapeForWeb(std::string_view text);

// The address of the German encyclopedia's article about a holiday or place name: the part
// before the first ",", the Advent Sundays and the first day of Christmas mapped to their
// common articles, blanks as "_", escaped. "" for an empty name.
std::string EncyclopediaArticle(std::string_view name);

// The address of a fixed encyclopedia path such as "/wiki/MEZ", on the same site as the
// article base, so that one setting moves every encyclopedia link.
std::string EncyclopediaAddress(std::string_view wiki_path);

// A coordinate of the region table (" 52 30 59": degrees in characters 1-3, minutes 5-6,
// seconds 8-9) in degree notation: +52°30'59". A text that begins with "-" keeps its sign.
// An empty text gives "".
std::string CoordinateText(std::string_view coordinate);

// "3 Tage": the number, the separator, the noun, and the ending unless the number is 1.
std::string CountedNoun(long long number, std::string_view separator, std::string_view noun,
                        std::string_view ending);
std::string CountedNounE(long long number, std::string_view separator, std::string_view noun);

// A text stored as three-digit Windows-1252 codes ("065066" is "AB"), surrounding blanks
// removed. Only the modes 1001 and 1002 decode; a rest shorter than three digits after the
// first group is ignored. Any other mode, an empty text, a group that is not all digits and
// a code of 0 or above 255 give "". The second text is not read.
std::string DecodeNumberText(std::string_view coded, std::string_view unused, int mode);

}  // namespace kal
