// Text services: the input is split at newlines into a text, a search text and a
// replacement (missing parts are empty).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/code_page.hpp"
#include "core/services/german_sort.hpp"
#include "core/services/settings.hpp"
#include "core/services/text_services.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The rule as it reads: replace the first occurrence, again and again from the start. The
// slow model gives up (false) after many steps.
bool ReplaceModel(std::string text, std::string_view search, std::string_view replacement,
                  std::string& result) {
  if (replacement.find(search) != std::string_view::npos) {
    result = text;
    return true;
  }
  const std::string original = text;
  for (int step = 0; step < 4096; ++step) {
    const std::size_t at = text.find(search);
    if (at == std::string::npos) {
      result = text;
      return true;
    }
    text.replace(at, search.size(), replacement);
    if (text.size() > kal::kReplaceAllLimit) {
      result = original;
      return true;
    }
  }
  return false;
}

void CheckEscape(const std::string& text, const std::string& input) {
  const std::string escaped = kal::EscapeForWeb(text);
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(escaped[i]);
    FUZZ_CHECK(c > ' ' && c < 128, input);  // DEL (127) is copied, as the rule says
    FUZZ_CHECK(std::string_view("!#*<>").find(static_cast<char>(c)) == std::string_view::npos,
               input);
    if (c == '%') {
      FUZZ_CHECK(i + 2 < escaped.size() && IsHex(escaped[i + 1]) && IsHex(escaped[i + 2]), input);
    }
    if (c == '&') FUZZ_CHECK(escaped.compare(i, 5, "&amp;") == 0, input);
  }
  const std::string article = kal::EncyclopediaArticle(text);
  const std::string base = kal::SettingValue(kal::Setting::EncyclopediaArticleBase);
  FUZZ_CHECK(text.empty() ? article.empty() : article.starts_with(base), input);
  FUZZ_CHECK(article.find(' ', base.size()) == std::string::npos, input);
}

void CheckCharacters(const std::string& text, const std::string& input) {
  std::string joined;
  for (const std::string_view character : kal::Utf8Characters(text)) {
    FUZZ_CHECK(!character.empty() && character.size() <= 4, input);
    joined += character;
  }
  FUZZ_CHECK(joined == text, input);
  kal::ToWindows1252(text);
}

void CheckCoordinate(const std::string& text, const std::string& input) {
  const std::string coordinate = kal::CoordinateText(text);
  if (text.empty()) {
    FUZZ_CHECK(coordinate.empty(), input);
    return;
  }
  FUZZ_CHECK(coordinate[0] == '+' || coordinate[0] == '-', input);
  FUZZ_CHECK(coordinate.find("°") != std::string::npos, input);
  FUZZ_CHECK(coordinate.find(' ') == std::string::npos, input);
}

void CheckDecode(const std::string& text, const std::string& input) {
  for (int mode : {1001, 1002, 0}) {
    const std::string decoded = kal::DecodeNumberText(text, "", mode);
    if (mode == 0 || text.empty()) FUZZ_CHECK(decoded.empty(), input);
    if (decoded.empty()) continue;
    FUZZ_CHECK(decoded.front() != ' ' && decoded.back() != ' ', input);
    // Every decoded character costs three digits, the first always.
    FUZZ_CHECK(kal::Utf8Characters(decoded).size() <= (text.size() < 3 ? 1 : text.size() / 3),
               input);
  }
}

void CheckReplace(const std::string& text, const std::string& search,
                  const std::string& replacement, const std::string& input) {
  const std::string replaced = kal::ReplaceAll(text, search, replacement);
  FUZZ_CHECK(replaced.size() <= kal::kReplaceAllLimit || replaced == text, input);
  std::string expected;
  if (ReplaceModel(text, search, replacement, expected)) FUZZ_CHECK(replaced == expected, input);
}

void CheckSortOrder(const std::string& a, const std::string& b, const std::string& input) {
  FUZZ_CHECK(!kal::GermanLess(a, a), input);
  FUZZ_CHECK(!(kal::GermanLess(a, b) && kal::GermanLess(b, a)), input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (parts.size() < 2) {
    const std::size_t end = input.find('\n', start);
    if (end == std::string::npos) break;
    parts.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(input.substr(std::min(start, input.size())));
  parts.resize(3);
  const std::string& text = parts[0];

  CheckEscape(input, input);
  CheckCharacters(input, input);
  CheckCoordinate(text, input);
  CheckDecode(text, input);
  CheckReplace(text, parts[1], parts[2], input);
  CheckSortOrder(text, parts[1], input);
  return 0;
}
