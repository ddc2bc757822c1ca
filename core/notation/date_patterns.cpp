#include "core/notation/date_patterns.hpp"

#include <array>

#include "core/notation/month_names.hpp"

namespace kal {
namespace {

std::string_view Piece(std::string_view text, std::size_t pos, std::size_t count) {
  if (pos >= text.size()) return {};
  return text.substr(pos, count);
}

std::string_view WithoutLeadingZero(std::string_view digits) {
  if (digits.size() == 2 && digits[0] == '0') digits.remove_prefix(1);
  return digits;
}

int MonthNumber(std::string_view digits) {
  if (digits.size() != 2 || digits[0] < '0' || digits[0] > '9' || digits[1] < '0' ||
      digits[1] > '9') {
    return 0;
  }
  return (digits[0] - '0') * 10 + (digits[1] - '0');
}

std::string MonthNameIn(Language language, int month) {
  switch (language) {
    case Language::German:
      return GermanMonthName(month);
    case Language::French:
      return FrenchMonthName(month);
    case Language::Spanish:
      return SpanishMonthName(month);
    case Language::English:
    case Language::US:
      break;
  }
  return EnglishMonthName(month);
}

std::string MonthShortIn(Language language, int month) {
  return language == Language::German ? GermanMonthShort(month) : EnglishMonthShort(month);
}

// Longer placeholders first, so that "MM" is not read as two "M".
constexpr std::array<std::string_view, 8> kPlaceholders = {"YYYY", "Month", "Mon", "YY",
                                                           "MM",   "DD",    "M",   "D"};

}  // namespace

std::string_view LanguageName(Language language) {
  switch (language) {
    case Language::German:
      return "German";
    case Language::English:
      return "English";
    case Language::French:
      return "French";
    case Language::Spanish:
      return "Spanish";
    case Language::US:
      return "US";
  }
  return "";
}

std::string FormatDatePattern(std::string_view date, std::string_view pattern, Language language) {
  const std::string_view day = Piece(date, 0, 2);
  const std::string_view month = Piece(date, 3, 2);
  const std::string_view year = Piece(date, 6, 4);
  const int monthNumber = MonthNumber(month);
  std::string text;
  std::size_t i = 0;
  while (i < pattern.size()) {
    std::string_view found;
    for (const std::string_view placeholder : kPlaceholders) {
      if (pattern.substr(i, placeholder.size()) == placeholder) {
        found = placeholder;
        break;
      }
    }
    if (found.empty()) {
      text += pattern[i++];
      continue;
    }
    i += found.size();
    if (found == "YYYY") text += year;
    if (found == "YY") text += Piece(date, 8, 2);
    if (found == "MM") text += month;
    if (found == "M") text += WithoutLeadingZero(month);
    if (found == "DD") text += day;
    if (found == "D") text += WithoutLeadingZero(day);
    if (found == "Month") text += MonthNameIn(language, monthNumber);
    if (found == "Mon") text += MonthShortIn(language, monthNumber);
  }
  return text;
}

const std::vector<std::string_view>& NumericDatePatterns() {
  static const std::vector<std::string_view> patterns = {
      "DD-MM-YYYY", "DD-MM-YY", "D-M-YY",     "DD/MM/YYYY", "DD/MM/YY", "D/M/YY",
      "DD.MM.YYYY", "DD.MM.YY", "D.M.YY",     "YYYY-MM-DD", "YY-MM-DD", "YY-M-D",
      "YYYY/MM/DD", "YY/MM/DD", "YY/M/D",     "YYYYMMDD",   "YYMMDD",   "MM-DD-YYYY",
      "MM-DD-YY",   "M-D-YY",   "MM/DD/YYYY", "MM/DD/YY",   "M/D/YY",
  };
  return patterns;
}

const std::vector<DatePattern>& AlphanumericDatePatterns() {
  static const std::vector<DatePattern> patterns = {
      {Language::German, "D. Month YYYY"},
      {Language::German, "D. Month YY"},
      {Language::German, "DD Mon YYYY"},
      {Language::English, "D. Month YYYY"},
      {Language::English, "D. Month YY"},
      {Language::English, "DD Mon YYYY"},
      {Language::English, "YYYY Month DD"},
      {Language::English, "YYYY Mon DD"},
      {Language::French, "D Month YYYY"},
      {Language::French, "D Month YY"},
      {Language::Spanish, "D de Month de YYYY"},
      {Language::Spanish, "D de Month de YY"},
      {Language::US, "Month DDth, YYYY"},
      {Language::US, "Month Dth, YY"},
      {Language::US, "Mon DD YYYY"},
      {Language::US, "Mon. DD, YYYY"},
  };
  return patterns;
}

}  // namespace kal
