#include "core/numbers/rounding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "core/numbers/separators.hpp"

#include "tests/support/separators.hpp"

namespace kal {
namespace {

using test_support::WithSep;

// Examples are written with a comma; under another separator the comma is swapped.
std::string Rounded(long double value, int decimals, const char* mode) {
  std::string text;
  long double rounded = 0;
  RoundDecimal(value, decimals, mode, text, rounded);
  return text;
}

class RoundingUnderSeparator : public test_support::UnderSeparator {};

TEST_P(RoundingUnderSeparator, WorkedResultsInEveryMode) {
  struct Case {
    long double x;
    int decimals;
    const char* german;
    const char* math;
    const char* ieee;
    const char* cut;
  };
  const Case cases[] = {
      {0.25L, 1, "0,3", "0,2", "0,2", "0,2"},
      {0.35L, 1, "0,4", "0,4", "0,4", "0,3"},
      {0.251L, 1, "0,3", "0,3", "0,2", "0,2"},
      {0.2459L, 1, "0,3", "0,3", "0,2", "0,2"},
      {0.1449L, 1, "0,2", "0,2", "0,2", "0,1"},
      {2.5L, 0, "3", "2", "2", "2"},
      {3.5L, 0, "4", "4", "4", "3"},
      {1.005L, 2, "1,01", "1,00", "1,00", "1,00"},
      {0.125L, 2, "0,13", "0,12", "0,12", "0,12"},
      {-2.675L, 2, "-2,68", "-2,68", "-2,68", "-2,67"},
      {12.3L, 3, "12,300", "12,300", "12,300", "12,300"},
      {0.00000149L, 6, "0,000002", "0,000002", "0,000002", "0,000001"},
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(static_cast<double>(c.x));
    EXPECT_EQ(Rounded(c.x, c.decimals, "german"), WithSep(c.german)) << where;
    EXPECT_EQ(Rounded(c.x, c.decimals, "math"), WithSep(c.math)) << where;
    EXPECT_EQ(Rounded(c.x, c.decimals, "IEEE"), WithSep(c.ieee)) << where;
    EXPECT_EQ(Rounded(c.x, c.decimals, ""), WithSep(c.cut)) << where;
  }
}

TEST_P(RoundingUnderSeparator, TextAndValueAtTheEdges) {
  struct Case {
    long double x;
    int decimals;
    const char* mode;
    const char* text;
    long double value;
  };
  const Case cases[] = {
      {12.34L, 2, "german", "12,34", 12.34L},
      {7, 2, "german", "7,00", 7},
      {0.996L, 2, "german", "1,00", 1},
      {9.96L, 1, "german", "10,0", 10},
      {0.123456789L, 8, "german", "0,12345678", 0.12345678L},
      {0.123456789L, 8, "IEEE", "0,12345678", 0.12345678L},
      {0.123456789L, 8, "", "0,12345678", 0.12345678L},
      {0.000000009L, 2, "german", "0,00", 0},
      {0.000000001L, 8, "german", "0,00000000", 0},
      {2147483646, 2, "german", "2147483646,00", 2147483646},
      {2147483645.5L, 0, "german", "2147483646", 2147483646},
      {-0.001L, 2, "german", "-0,00", 0},
      {-1.5L, 0, "german", "-2", -2},
      {0, 3, "math", "0,000", 0},
      // The cut to eight digits keeps the zeros: the dropped part is 5000000, no tie.
      {0.250000001L, 1, "math", "0,3", 0.3L},
      {0.25000001L, 1, "math", "0,3", 0.3L},
      {0.24999999L, 1, "math", "0,3", 0.3L},
      // IEEE looks at the digits as first read: a 5 made by a carry is no 5, and a 5 that a
      // carry changed still is one.
      {0.2449L, 2, "IEEE", "0,25", 0.25L},
      {0.2459L, 2, "IEEE", "0,24", 0.24L},
      {0.2451L, 2, "IEEE", "0,24", 0.24L},
      {1.5L, 0, "IEEE", "2", 2},
      {0.15L, 1, "unknown", "0,1", 0.1L},
      {1.25L, 40, "", "1,250000000000000000000000000000", 1.25L},
      {1.25L, -3, "german", "1", 1},
  };
  for (const Case& c : cases) {
    std::string text;
    long double value = 0;
    RoundDecimal(c.x, c.decimals, c.mode, text, value);
    EXPECT_EQ(text, WithSep(c.text)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_FALSE(text == "0" && value == -1) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, RoundingUnderSeparator, ::testing::Values(',', '.'));

TEST(RoundDecimal, RefusesValuesBeyondTheLimit) {
  for (const long double x : {2147483646.5L, 2147483647.0L, 1e30L, -2147483646.5L, -1e300L,
                              (long double)NAN, (long double)INFINITY, -(long double)INFINITY}) {
    for (const char* mode : {"german", "math", "IEEE", ""}) {
      std::string text = "stale";
      long double value = 5;
      RoundDecimal(x, 2, mode, text, value);
      EXPECT_EQ(text, "0");
      EXPECT_EQ(value, -1);
    }
  }
  std::string text;
  long double value = 0;
  RoundDecimal(-2147483646.0L, 0, "german", text, value);
  EXPECT_EQ(text, "-2147483646");
  EXPECT_EQ(value, -2147483646.0L);
}

TEST(RoundByMethod, MapsTheCodesAndIgnoresOthers) {
  struct Case {
    int method;
    const char* text;
  };
  const Case cases[] = {{-1, "0,2"}, {0, "0,3"}, {1, "0,2"}, {2, "0,2"}};
  for (const Case& c : cases) {
    std::string text;
    long double value = 0;
    RoundByMethod(c.method, 1, 0.25L, text, value);
    EXPECT_EQ(text, c.text) << c.method;
  }
  for (const int method : {3, -2, 100}) {
    std::string text = "unverändert";
    long double value = 42;
    RoundByMethod(method, 1, 0.25L, text, value);
    EXPECT_EQ(text, "unverändert");
    EXPECT_EQ(value, 42);
  }
  std::string text;
  long double value = 0;
  RoundMath(0, 2.5L, text, value);
  EXPECT_EQ(text, "2");
  RoundGerman(0, 2.5L, text, value);
  EXPECT_EQ(text, "3");
}

// An independent model of the rounding on whole numbers: the value's digits as one integer
// v = I·10^e + F with e fraction digits, each dropped position decided from the last one
// upward, so that a carry at one position is seen by the next.
struct Expected {
  std::string text;  // with a comma
  long double value;
};

Expected ModelRounding(std::int64_t integer, const std::string& fractionDigits, int decimals,
                       const std::string& mode) {
  std::string f = fractionDigits;
  while (!f.empty() && f.back() == '0') f.pop_back();  // the value's text has no trailing 0
  if (f.size() > 8) f.resize(8);
  const int e = static_cast<int>(f.size());
  std::int64_t v = integer;
  for (const char c : f) v = v * 10 + (c - '0');
  if (decimals < e) {
    const bool tie = mode == "math" && e == decimals + 1 && f.back() == '5';
    for (int p = e; p > decimals; --p) {
      const int d = static_cast<int>(v % 10);
      v /= 10;
      if (mode.empty() || d < 5) continue;
      bool up = true;
      const bool lastKeptOdd = (v % 10) % 2 == 1;
      if (mode == "math" && tie) up = lastKeptOdd;
      if (mode == "IEEE" && f[p - 1] == '5') up = lastKeptOdd;
      if (up) ++v;
    }
  } else {
    for (int p = e; p < decimals; ++p) v *= 10;
  }
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string text = std::to_string(v / scale);
  if (decimals > 0) {
    const std::string digits = std::to_string(v % scale);
    text.push_back(',');
    text.append(static_cast<std::size_t>(decimals) - digits.size(), '0');
    text += digits;
  }
  return {text, static_cast<long double>(v) / static_cast<long double>(scale)};
}

TEST(RoundDecimal, AgreesWithADigitModelForRandomValues) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<std::int64_t> integers(0, 99999);
  std::uniform_int_distribution<int> lengths(0, 10);
  std::uniform_int_distribution<int> digits(0, 9);
  // Fives and nines make the carries and ties that matter; plain digits fill the rest.
  std::uniform_int_distribution<int> pick(0, 3);
  for (int round = 0; round < 10000; ++round) {
    const std::int64_t integer = round % 4 == 0 ? integers(random) % 10 : integers(random);
    const int length = lengths(random);
    std::string fraction;
    for (int i = 0; i < length; ++i) {
      const int kind = pick(random);
      fraction.push_back(static_cast<char>('0' + (kind == 0 ? 5 : kind == 1 ? 9 : digits(random))));
    }
    std::int64_t numerator = integer;
    std::int64_t denominator = 1;
    for (const char c : fraction) {
      numerator = numerator * 10 + (c - '0');
      denominator *= 10;
    }
    const long double x =
        static_cast<long double>(numerator) / static_cast<long double>(denominator);
    for (int decimals = 0; decimals <= 8; ++decimals) {
      for (const char* mode : {"german", "", "math", "IEEE"}) {
        std::string text;
        long double value = 0;
        RoundDecimal(x, decimals, mode, text, value);
        const Expected expected = ModelRounding(integer, fraction, decimals, mode);
        ASSERT_EQ(text, expected.text)
            << integer << "," << fraction << " at " << decimals << " '" << mode << "'";
        ASSERT_EQ(value, expected.value) << text;
        if (x == 0) continue;  // -0 is not below 0 and gets no sign
        RoundDecimal(-x, decimals, mode, text, value);
        ASSERT_EQ(text, std::string(1, '-') + expected.text);
        ASSERT_EQ(value, -expected.value);
      }
    }
  }
}

}  // namespace
}  // namespace kal
