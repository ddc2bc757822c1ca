#include "core/numbers/typed_number.hpp"

#include <gtest/gtest.h>

#include "core/numbers/number_text.hpp"
#include "core/numbers/separators.hpp"
#include "tests/support/separators.hpp"
#include "tests/support/typed_numbers.hpp"

namespace kal {
namespace {

using test_support::kTypedNumbers;
using test_support::WithSep;

void ExpectReading(const char* typed, TypedNumberUse use, std::optional<long double> expected) {
  const TypedNumber read = ReadTypedNumber(typed, use);
  if (!expected) {
    EXPECT_FALSE(read.ok()) << typed << " read as " << static_cast<double>(read.value);
    EXPECT_FALSE(read.problem.empty()) << typed;
    return;
  }
  ASSERT_TRUE(read.ok()) << typed << ": " << read.problem;
  EXPECT_EQ(read.value, *expected) << typed;
  long double again = 0;
  EXPECT_TRUE(ReadDecimal(read.text, again)) << read.text;
  EXPECT_EQ(again, *expected) << typed;
}

TEST(TypedNumber, ReadsTheTableForAmountsAndRates) {
  for (const auto& c : kTypedNumbers) {
    ExpectReading(c.typed, TypedNumberUse::kAmount, c.asAmount);
    ExpectReading(c.typed, TypedNumberUse::kDecimal, c.asDecimal);
  }
}

// Under a "." decimal separator the marks swap parts: the same table with "," and "." swapped.
TEST(TypedNumber, SwapsTheMarksUnderAPointSeparator) {
  const ScopedSeparators separators('.', ',');
  for (const auto& c : kTypedNumbers) {
    std::string swapped = c.typed;
    for (char& ch : swapped) ch = ch == ',' ? '.' : ch == '.' ? ',' : ch;
    ExpectReading(swapped.c_str(), TypedNumberUse::kAmount, c.asAmount);
    ExpectReading(swapped.c_str(), TypedNumberUse::kDecimal, c.asDecimal);
  }
}

// What the core writes reads back as itself, also a rate of three decimals.
TEST(TypedNumber, ReadsTheCoresOwnNumberTexts) {
  for (const char sep : {',', '.'}) {
    const ScopedSeparators separators(sep, sep == ',' ? '.' : ',');
    for (const long double value : {10.0L, 1.5L, 1000.125L, 0.001L, 123456789.5L}) {
      const std::string text = GeneralNumberText(value);
      const TypedNumber read = ReadTypedNumber(text, TypedNumberUse::kDecimal);
      ASSERT_TRUE(read.ok()) << text << ": " << read.problem;
      EXPECT_EQ(read.value, value) << text;
    }
    const TypedNumber rate = ReadTypedNumber(WithSep("10,000"), TypedNumberUse::kDecimal);
    EXPECT_EQ(rate.value, 10) << sep;
  }
}

TEST(TypedNumber, AsksBackOnlyWhereBothReadingsFit) {
  const TypedNumber rate = ReadTypedNumber("2.500", TypedNumberUse::kDecimal);
  EXPECT_EQ(rate.status, TypedNumberStatus::kAmbiguous);
  EXPECT_EQ(rate.problem, "Gemeint ist 2500 oder 2,500? Bitte „2500“ oder „2,500“ schreiben.");
  EXPECT_EQ(ReadTypedNumber("2.500", TypedNumberUse::kAmount).value, 2500);
}

TEST(TypedNumber, RefusesWhatIsNoNumber) {
  struct Case {
    const char* typed;
    TypedNumberStatus status;
  };
  const Case cases[] = {
      {"", TypedNumberStatus::kEmpty},        {"   ", TypedNumberStatus::kEmpty},
      {"12a", TypedNumberStatus::kMalformed}, {".", TypedNumberStatus::kMalformed},
      {"-", TypedNumberStatus::kMalformed},   {"1e5", TypedNumberStatus::kMalformed},
      {"--5", TypedNumberStatus::kMalformed}, {"1.000.5", TypedNumberStatus::kMalformed},
      {"01.000", TypedNumberStatus::kNumber},  // a leading zero groups nothing: 1,0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadTypedNumber(c.typed, TypedNumberUse::kAmount).status, c.status) << c.typed;
  }
  EXPECT_EQ(ReadTypedNumber(" -3.5 ", TypedNumberUse::kAmount).value, -3.5L);
  EXPECT_EQ(ReadTypedNumber(std::string(5000, '9'), TypedNumberUse::kAmount).status,
            TypedNumberStatus::kMalformed);
}

TEST(TypedNumber, TypingKeepsBothMarks) {
  EXPECT_EQ(TypedNumberChars("3.5"), "3.5");
  EXPECT_EQ(TypedNumberChars("1.000,50 €"), "1.000,50");
  EXPECT_EQ(TypedNumberChars("abc"), "0");
}

}  // namespace
}  // namespace kal
