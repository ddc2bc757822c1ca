#include "core/services/text_services.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "core/services/settings.hpp"

namespace kal {
namespace {

// The rule as written: find the first occurrence from the start, replace it, again.
// Gives nothing once the text grows beyond `cap`, where the rule may never end.
std::optional<std::string> LiteralReplaceAll(std::string text, const std::string& search,
                                             const std::string& replacement, std::size_t cap) {
  if (replacement.find(search) != std::string::npos) return text;
  for (std::size_t at; (at = text.find(search)) != std::string::npos;) {
    text.replace(at, search.size(), replacement);
    if (text.size() > cap) return std::nullopt;
  }
  return text;
}

TEST(ReplaceAll, Cases) {
  struct Case {
    const char* text;
    const char* search;
    const char* replacement;
    const char* expected;
  };
  const Case cases[] = {
      {"a b c", " ", "_", "a_b_c"},
      {"aa", "a", "ab", "aa"},  // the replacement holds the search text
      {"abc", "", "x", "abc"},  // an empty search text is in every replacement
      {"", "a", "b", ""},
      {"aaab", "ab", "b", "b"},  // every replacement creates the next occurrence
      {"abbb", "ab", "a", "a"},  // likewise, shrinking
      {"Buß- und Bettag", "ß", "ss", "Buss- und Bettag"},
      {"a  b", "  ", " ", "a b"},
      {"abcabc", "abc", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceAll(c.text, c.search, c.replacement), c.expected) << c.text;
  }
}

TEST(ReplaceAll, AgreesWithTheLiteralLoop) {
  std::mt19937 random(7);
  const auto word = [&](std::size_t max) {
    std::string text(random() % (max + 1), 'a');
    for (char& c : text) c = "ab"[random() % 2];
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string text = word(12), search = word(3), replacement = word(4);
    const std::optional<std::string> expected = LiteralReplaceAll(text, search, replacement, 400);
    if (!expected) continue;  // grew without end; see the next test
    ASSERT_EQ(ReplaceAll(text, search, replacement), *expected)
        << text << " / " << search << " / " << replacement;
  }
}

// "ab" -> "bba" moves every a behind the b's and doubles the b's on the way: a^n b becomes
// b^(2^n) a^n. "ab" -> "bbaa" never ends on "aab".
TEST(ReplaceAll, RefusesATextThatWouldGrowBeyondTheLimit) {
  const std::string ten = std::string(10, 'a') + "b";
  EXPECT_EQ(ReplaceAll(ten, "ab", "bba"), std::string(1024, 'b') + std::string(10, 'a'));
  const std::string thirty = std::string(30, 'a') + "b";
  EXPECT_EQ(ReplaceAll(thirty, "ab", "bba"), thirty);
  EXPECT_EQ(ReplaceAll("aab", "ab", "bbaa"), "aab");
}

TEST(ReplaceAll, LongText) {
  std::string text, expected;
  for (int i = 0; i < 200000; ++i) {
    text += "x ";
    expected += "x_";
  }
  EXPECT_EQ(ReplaceAll(text, " ", "_"), expected);
}

TEST(EscapeForWeb, Cases) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Buß- und Bettag", "Bu%DF-%20und%20Bettag"},
      {"A&B", "A&amp;B"},
      {"", ""},
      {"März", "M%E4rz"},
      {"Österreich", "%D6sterreich"},
      {"!#%*<> ", "%21%23%25%2A%3C%3E%20"},
      {"\"$'()+,-./:;=?@[\\]^_`{|}~\x7F", "\"$'()+,-./:;=?@[\\]^_`{|}~\x7F"},
      {"az09AZ", "az09AZ"},
      {"a\tb\nc\rd\x01", "abcd"},       // codes below 32 are dropped
      {"€", "%80"},                     // Windows-1252 holds the euro sign at 0x80
      {"„Ÿ“", "%84%9F%93"},             // and more in 0x80-0x9F
      {"\xC2\x81", "%81"},              // a free code keeps its control character
      {"\xC2\x80", "%C2%80"},           // U+0080 has no code: its UTF-8 bytes
      {"Zagreb č", "Zagreb%20%C4%8D"},  // no code in the set
      {"😀", "%F0%9F%98%80"},
      {"\xFF", "%FF"},                // a byte that is not UTF-8 stays as it is
      {"\xC3", "%C3"},                // a cut sequence
      {"\xC0\xAF", "%C0%AF"},         // an overlong form
      {"\xED\xA0\x80", "%ED%A0%80"},  // a surrogate
      {"\xC2\xA0", "%A0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeForWeb(c.text), c.expected) << c.text;
  }
}

// U+00A0 to U+00FF have the same Windows-1252 code as their code point.
TEST(EscapeForWeb, LatinOneLettersHaveTheirOwnCode) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned point = 0xA0; point <= 0xFF; ++point) {
    const std::string utf8 = {static_cast<char>(0xC0 | (point >> 6)),
                              static_cast<char>(0x80 | (point & 0x3F))};
    const std::string expected = {'%', kHex[point >> 4], kHex[point & 15]};
    EXPECT_EQ(EscapeForWeb(utf8), expected) << point;
  }
}

TEST(EncyclopediaArticle, Cases) {
  const std::string base = "https://de.wikipedia.org/wiki/";
  struct Case {
    const char* name;
    std::string expected;
  };
  const Case cases[] = {
      {"Buß- und Bettag", base + "Bu%DF-_und_Bettag"},
      {"2. Advent", base + "Adventssonntag"},
      {"4. Advent", base + "Adventssonntag"},
      {"1. Weihnachtstag", base + "Weihnachten"},
      {"2. Weihnachtstag", base + "2._Weihnachtstag"},
      {"Ostermontag, Muttertag", base + "Ostermontag"},
      {"St. Pölten", base + "St._P%F6lten"},
      {"Tag der Arbeit", base + "Tag_der_Arbeit"},
      {"Mariä Himmelfahrt", base + "Mari%E4_Himmelfahrt"},
      {"Öl A", base + "Adventssonntag"},  // the 4th character, not the 4th byte
      {"ÄxA", base + "%C4xA"},
      {",Muttertag", base},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncyclopediaArticle(c.name), c.expected) << c.name;
  }
  ScopedSetting other(Setting::EncyclopediaArticleBase, "https://lexikon.example/wiki/");
  EXPECT_EQ(EncyclopediaArticle("Ostermontag"), "https://lexikon.example/wiki/Ostermontag");
}

TEST(EncyclopediaAddress, FixedPathsFollowTheArticleBase) {
  EXPECT_EQ(EncyclopediaAddress("/wiki/MEZ"), "https://de.wikipedia.org/wiki/MEZ");
  EXPECT_EQ(EncyclopediaAddress("/wiki/UTC%2B4"), "https://de.wikipedia.org/wiki/UTC%2B4");
  ScopedSetting other(Setting::EncyclopediaArticleBase, "https://lexikon.example/w/");
  EXPECT_EQ(EncyclopediaAddress("/wiki/MEZ"), "https://lexikon.example/w/wiki/MEZ");
}

TEST(CoordinateText, Cases) {
  struct Case {
    const char* coordinate;
    const char* expected;
  };
  const Case cases[] = {
      {" 52 30 59", "+52°30'59\""},
      {"  9 10 39", "+9°10'39\""},
      {" 09 44 57", "+09°44'57\""},
      {"  0 00 00", "+0°00'00\""},
      {"-12 30 00", "-12°30'00\""},
      {" -9 10 39", "-9°10'39\""},
      {"152 3  9", "+152°3'9\""},  // blanks inside are removed
      {"", ""},
      {"x", "+x°'\""},
      {"ÄÖÜ ÄÖ ÄÖ", "+ÄÖÜ°ÄÖ'ÄÖ\""},  // characters, not bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CoordinateText(c.coordinate), c.expected) << c.coordinate;
  }
}

TEST(CountedNoun, Cases) {
  EXPECT_EQ(CountedNoun(1, " ", "Tag", "e"), "1 Tag");
  EXPECT_EQ(CountedNoun(3, " ", "Tag", "e"), "3 Tage");
  EXPECT_EQ(CountedNoun(0, " ", "Monat", "e"), "0 Monate");
  EXPECT_EQ(CountedNoun(-1, " ", "Woche", "n"), "-1 Wochen");
  EXPECT_EQ(CountedNoun(2, "", "Jahr", "e"), "2Jahre");
  EXPECT_EQ(CountedNounE(1, " ", "Feiertag"), "1 Feiertag");
  EXPECT_EQ(CountedNounE(12, " ", "Feiertag"), "12 Feiertage");
}

TEST(DecodeNumberText, Cases) {
  struct Case {
    const char* coded;
    int mode;
    const char* expected;
  };
  const Case cases[] = {
      {"065066", 1001, "AB"},
      {"065066", 1002, "AB"},
      {"065066", 7, ""},
      {"065066", 0, ""},
      {"", 1001, ""},
      {"06506", 1001, "A"},  // a rest shorter than three digits is ignored
      {"65", 1001, "A"},     // the first group is read even when short
      {"032075097108032", 1001, "Kal"},
      {"228246252223", 1001, "äöüß"},
      {"128", 1001, "€"},
      {"0a5", 1001, ""},
      {"065-66", 1001, ""},
      {"000", 1001, ""},
      {"256", 1001, ""},
      {"999", 1001, ""},
      {"   ", 1001, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeNumberText(c.coded, "nicht gelesen", c.mode), c.expected) << c.coded;
  }
}

// Random bytes: no crash, and every result keeps its promise.
TEST(TextServices, GarbageInput) {
  std::mt19937 random(11);
  for (int i = 0; i < 20000; ++i) {
    std::string text(random() % 24, '\0');
    for (char& c : text) c = static_cast<char>(random() % 256);
    const std::string escaped = EscapeForWeb(text);
    for (const char c : escaped) {
      const unsigned char code = static_cast<unsigned char>(c);
      ASSERT_TRUE(code >= 32 && code < 128 && c != ' ' && c != '<' && c != '>') << escaped;
    }
    const std::string article = EncyclopediaArticle(text);
    ASSERT_EQ(article.empty(), text.empty());
    CoordinateText(text);
    const std::string decoded = DecodeNumberText(text, text, 1001);
    ASSERT_TRUE(decoded.empty() || text.size() >= 1);
    const std::string_view view(text);
    ReplaceAll(text, view.substr(0, 2), view.substr(std::min<std::size_t>(2, view.size()), 3));
  }
}

}  // namespace
}  // namespace kal
