#include "core/services/text_services.hpp"

#include <algorithm>
#include <vector>

#include "core/services/code_page.hpp"
#include "core/services/settings.hpp"

namespace kal {
namespace {

std::string Reversed(std::string_view text) {
  return std::string(text.rbegin(), text.rend());
}

// Characters `first` to `last` (1-based, inclusive) of the text; fewer at its end.
std::string CharacterRange(const std::vector<std::string_view>& characters, std::size_t first,
                           std::size_t last) {
  std::string part;
  for (std::size_t i = first; i <= last && i <= characters.size(); ++i) {
    part += characters[i - 1];
  }
  return part;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Searching again from the start after every replacement costs a pass over the whole text
// per occurrence. Only an occurrence that overlaps the replaced part can be new, so the
// search resumes one search length before it. The unsearched rest is kept reversed, so that
// taking from its front and putting the replacement back in front are cheap.
std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement) {
  if (replacement.find(search) != std::string_view::npos) return std::string(text);
  const std::size_t width = search.size();
  const std::string needle = Reversed(search);
  const std::string insert = Reversed(replacement);
  std::string done;
  std::string rest = Reversed(text);
  while (true) {
    const std::size_t at = rest.rfind(needle);
    if (at == std::string::npos) break;
    const std::size_t size = rest.size();
    const std::size_t start = size - at - width;  // position of the occurrence in the rest
    const std::size_t keep = start >= width - 1 ? start - (width - 1) : 0;
    done.append(rest.rbegin(), rest.rbegin() + static_cast<std::ptrdiff_t>(keep));
    const std::string again = rest.substr(size - start, start - keep);
    rest.resize(at);
    rest += insert;
    rest += again;
    // When fewer than width - 1 characters stood before the occurrence, an occurrence may now
    // begin in the last characters already done: hand those back.
    const std::size_t back = std::min(done.size(), (width - 1) - (start - keep));
    rest.append(done.rbegin(), done.rbegin() + static_cast<std::ptrdiff_t>(back));
    done.resize(done.size() - back);
    if (done.size() + rest.size() > kReplaceAllLimit) return std::string(text);
  }
  done.append(rest.rbegin(), rest.rend());
  return done;
}

std::string EchoedInput(std::string_view input, std::size_t limit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::vector<std::string_view> characters = Utf8Characters(input.substr(0, (limit + 1) * 4));
  std::string echoed;
  // The limit holds for what is shown: an escaped byte takes four places.
  std::size_t shown = 0;
  std::size_t i = 0;
  for (; i < characters.size(); ++i) {
    const std::string_view character = characters[i];
    const auto first = static_cast<unsigned char>(character.front());
    const bool escaped = character.size() == 1 && (first < 0x20 || first >= 0x7F);
    const std::size_t width = escaped ? 4 : 1;
    if (shown + width > limit) break;
    shown += width;
    if (escaped) {
      echoed += "\\x";
      echoed += kHex[first >> 4];
      echoed += kHex[first & 15];
    } else {
      echoed += character;
    }
  }
  if (i < characters.size()) echoed += "…";
  return echoed;
}

std::string EscapeForWeb(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : ToWindows1252(text)) {
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < 32) continue;
    if (code == '&') {
      escaped += "&amp;";
    } else if (code == ' ' || code == '!' || code == '#' || code == '%' || code == '*' ||
               code == '<' || code == '>' || code >= 128) {
      escaped += '%';
      escaped += kHex[code >> 4];
      escaped += kHex[code & 0x0F];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string EncyclopediaArticle(std::string_view name) {
  if (name.empty()) return "";
  std::string_view article = name.substr(0, name.find(','));
  const std::vector<std::string_view> characters = Utf8Characters(article);
  if (characters.size() >= 4 && characters[3] == "A") {
    article = "Adventssonntag";
  } else if (article.starts_with("1. W")) {
    article = "Weihnachten";
  }
  return SettingValue(Setting::EncyclopediaArticleBase) +
         EscapeForWeb(ReplaceAll(article, " ", "_"));
}

std::string EncyclopediaAddress(std::string_view wiki_path) {
  constexpr std::string_view kWiki = "/wiki/";
  std::string base = SettingValue(Setting::EncyclopediaArticleBase);
  if (wiki_path.starts_with(kWiki) && std::string_view(base).ends_with(kWiki)) {
    wiki_path.remove_prefix(kWiki.size());
  } else if (!base.empty() && base.back() == '/' && wiki_path.starts_with('/')) {
    wiki_path.remove_prefix(1);
  }
  return base + std::string(wiki_path);
}

std::string CoordinateText(std::string_view coordinate) {
  if (coordinate.empty()) return "";
  const std::vector<std::string_view> characters = Utf8Characters(coordinate);
  const std::string composed = CharacterRange(characters, 1, 3) + "°" +
                               CharacterRange(characters, 5, 6) + "'" +
                               CharacterRange(characters, 8, 9) + "\"";
  const std::string_view trimmed = TrimBlanks(composed);
  std::string signed_text = trimmed.starts_with('-') ? "" : "+";
  signed_text += trimmed;
  std::string result;
  for (const char c : signed_text) {
    if (c != ' ') result += c;
  }
  return result;
}

std::string CountedNoun(long long number, std::string_view separator, std::string_view noun,
                        std::string_view ending) {
  std::string text = std::to_string(number);
  text += separator;
  text += noun;
  if (number != 1) text += ending;
  return text;
}

std::string CountedNounE(long long number, std::string_view separator, std::string_view noun) {
  return CountedNoun(number, separator, noun, "e");
}

std::string DecodeNumberText(std::string_view coded, std::string_view /*unused*/, int mode) {
  if ((mode != 1001 && mode != 1002) || coded.empty()) return "";
  std::string decoded;
  for (std::size_t at = 0; at == 0 || at + 3 <= coded.size(); at += 3) {
    const std::string_view group = coded.substr(at, 3);
    int code = 0;
    for (const char digit : group) {
      if (digit < '0' || digit > '9') return "";
      code = code * 10 + (digit - '0');
    }
    if (code == 0 || code > 255) return "";
    decoded += Utf8OfWindows1252(static_cast<unsigned char>(code));
  }
  return std::string(TrimBlanks(decoded));
}

}  // namespace kal
