#include "core/numbers/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "core/numbers/separators.hpp"

#include "tests/support/separators.hpp"

namespace kal {
namespace {

using test_support::WithSep;

class NumberTextUnderSeparator : public test_support::UnderSeparator {};

TEST_P(NumberTextUnderSeparator, GeneralTextHasFifteenDigitsAndNoExponent) {
  struct Case {
    long double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {12.5L, "12,5"},
      {-12.5L, "-12,5"},
      {0.00000149L, "0,00000149"},
      {1.0L / 3, "0,333333333333333"},
      {2.0L / 3, "0,666666666666667"},
      {123456789.123456789L, "123456789,123457"},
      {2.5e15L, "2500000000000000"},
      {1e-20L, "0,00000000000000000001"},
      {0.1L + 0.2L, "0,3"},
  };
  for (const Case& c : cases) EXPECT_EQ(GeneralNumberText(c.value), WithSep(c.text)) << c.text;
  EXPECT_EQ(GeneralNumberText(NAN), "NAN");
  EXPECT_EQ(GeneralNumberText(-INFINITY), "-INF");
}

TEST_P(NumberTextUnderSeparator, ReadsDecimalTextAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool ok;
    long double value;
  };
  const Case cases[] = {
      {"12,5", true, 12.5L}, {" -0,25 ", true, -0.25L},
      {"+3", true, 3},       {",5", true, 0.5L},
      {"5,", true, 5},       {"1,49E-6", true, 1.49e-6L},
      {"2e3", true, 2000},   {"", false, 0},
      {"   ", false, 0},     {",", false, 0},
      {"-", false, 0},       {"1,2,3", false, 0},
      {"12a", false, 0},     {"abc", false, 0},
      {"--1", false, 0},     {"1 000", false, 0},
      {"1E", false, 0},      {"inf", false, 0},
      {"nan", false, 0},     {"1E999999", false, 0},
  };
  for (const Case& c : cases) {
    long double value = 99;
    EXPECT_EQ(ReadDecimal(WithSep(c.text), value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // The other of comma and full stop is no separator.
  long double value = 0;
  EXPECT_FALSE(ReadDecimal(DecimalSeparator() == ',' ? "1.5" : "1,5", value));
}

TEST_P(NumberTextUnderSeparator, ExpandExponentWritesSmallValuesOut) {
  EXPECT_EQ(ExpandExponent(WithSep("1,49E-6")), WithSep("0,00000149"));
  EXPECT_EQ(ExpandExponent(WithSep("0,000010")), WithSep("0,00001"));
  EXPECT_EQ(ExpandExponent(WithSep("12,500")), WithSep("12,5"));
  EXPECT_EQ(ExpandExponent("1E20"), "100000000000000000000");
  EXPECT_EQ(ExpandExponent("zwölf"), "");
}

TEST_P(NumberTextUnderSeparator, ColumnTools) {
  struct Case {
    std::string (*tool)(std::string_view);
    const char* input;
    const char* output;
  };
  const Case cases[] = {
      {TrimZeros, "12,500", "12,5"},
      {TrimZeros, "12,000", "12,0"},
      {TrimZeros, ",5", "0,5"},
      {TrimZeros, ",000", "0,0"},
      {TrimZeros, "1200", "1200"},
      {BlankLeadingZeros, "007", "  7"},
      {BlankLeadingZeros, "00,5", " 0,5"},
      {BlankLeadingZeros, "000", "  0"},
      {BlankLeadingZeros, "0", "0"},
      {BlankLeadingZeros, "", ""},
      {BlankLeadingZeros, "105", "105"},
      {NumberCharsOnly, "", "0"},
      {NumberCharsOnly, "abc", "0"},
      {NumberCharsOnly, " -1 2a3,4,5 ", "123,45"},
      {NumberCharsOnly, "+7", "7"},
      {GroupThousands, "1234567,5", "1.234.567,5"},
      {GroupThousands, "1234,5", "1.234,5"},
      {GroupThousands, "999", "999"},
      {GroupThousands, "0,5", "0,5"},
      {GroupThousands, "0012", "12"},
      {GroupThousands, "  1234  ", "1.234"},
      {GroupThousands, "123456,7,8", "123.456,78"},
      {GroupThousands, "-123", "-123"},
      {GroupThousands, "-1234", "-1.234"},
      {GroupThousands, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.tool(WithSep(c.input)), WithSep(c.output)) << c.input;
  }
  // Group separators are the locale's; the grouping writes full stops whatever it is.
  const std::string group(1, ThousandsSeparator());
  EXPECT_EQ(RemoveGroupSeparators(" 1" + group + "234" + group + "567 "), "1234567");
  EXPECT_EQ(GroupThousands("1" + group + "234567"), "1.234.567");
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, NumberTextUnderSeparator, ::testing::Values(',', '.'));

TEST(Padding, WidthsCountCharacters) {
  struct Case {
    std::string (*tool)(std::string_view, int);
    const char* input;
    int width;
    const char* output;
  };
  const Case cases[] = {
      {PadRight, "  ab ", 4, "ab  "},
      {PadRight, "abcdef", 3, "abc"},
      {PadRight, "Zäh", 5, "Zäh  "},
      {PadRight, "Zähne", 2, "Zä"},
      {PadRight, "x", 0, ""},
      {PadRight, "x", -4, ""},
      {PadLeft, "12", 5, "   12"},
      {PadLeft, "12345", 5, "12345"},
      {PadLeft, "1234567", 5, "1234567"},
      {PadLeft, "ä", 3, "  ä"},
      {PadLeftZeros, "", 10, "0000000000"},
      {PadLeftZeros, "42", 4, "0042"},
      {PadLeftZeros, "42", -1, "42"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.tool(c.input, c.width), c.output) << c.input;
  // The fills are bounded: at most 148 blanks on the right, 44 on the left.
  EXPECT_EQ(PadRight("a", 1000).size(), 149u);
  EXPECT_EQ(PadLeft("a", 1000).size(), 45u);
  EXPECT_EQ(PadLeftZeros("a", 1000000).size(), 45u);
}

TEST(IsinCheckDigit, GivesTheTwelfthCharacterOfRealIsins) {
  for (const char* isin : {"DE0005140008", "DE0007164600", "US0378331005", "US5949181045",
                           "DE0008469008", "GB0002634946", "AU0000XVGZA3", "FR0000131104"}) {
    const std::string text(isin);
    EXPECT_EQ(IsinCheckDigit(text.substr(0, 11)), text.substr(11)) << isin;
    EXPECT_EQ(IsinCheckDigit(text), text.substr(11)) << isin;
  }
  for (const char* bad : {"", "DE00051400", "de0005140008", "DE00051400-8", "DE 005140008"}) {
    EXPECT_EQ(IsinCheckDigit(bad), "") << bad;
  }
}

TEST(NormalizeWkn, UpperCasesAndCuts) {
  struct Case {
    const char* input;
    const char* wkn;
  };
  const Case cases[] = {
      {"514000", "514000"},
      {"a0d9pt", "A0D9PT"},
      {"716460xyz", "716460"},
      {"71 6460", "71"},
      {"", ""},
      {"ä12345", ""},
      {"12-345", "12"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeWkn(c.input), c.wkn) << c.input;
}

TEST(NumberText, RandomTextsNeitherCrashNorGrow) {
  std::mt19937 random(11);
  const std::string alphabet = "0123456789,.,. -+eEa\xc3\xa4";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> lengths(0, 24);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = lengths(random); n > 0; --n) text.push_back(alphabet[pick(random)]);
    long double value = 0;
    if (ReadDecimal(text, value)) {
      ASSERT_FALSE(ExpandExponent(text).empty()) << text;
    } else {
      ASSERT_EQ(value, 0) << text;
      ASSERT_EQ(ExpandExponent(text), "") << text;
    }
    const std::string digits = NumberCharsOnly(text);
    // Digits and one separator: a number, or the separator alone when there is no digit.
    ASSERT_TRUE(ReadDecimal(digits, value) || digits == std::string(1, DecimalSeparator()))
        << text << " -> " << digits;
    ASSERT_LE(TrimZeros(text).size(), text.size() + 2) << text;
    ASSERT_EQ(BlankLeadingZeros(text).size(), text.size()) << text;
    ASSERT_LE(GroupThousands(text).size(), 2 * text.size()) << text;
    ASSERT_LE(NormalizeWkn(text).size(), 6u) << text;
  }
}

TEST(Separators, RefuseCharactersThatBreakNumbers) {
  ScopedSeparators restore(',', '.');
  for (const char bad : {'5', '-', '+', ' ', '\0'}) EXPECT_FALSE(SetDecimalSeparator(bad));
  EXPECT_EQ(DecimalSeparator(), ',');
  EXPECT_TRUE(SetDecimalSeparator('.'));
  EXPECT_EQ(DecimalSeparator(), '.');
}

}  // namespace
}  // namespace kal
