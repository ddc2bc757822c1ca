#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli/command.hpp"
#include "core/numbers/number_text.hpp"
#include "tests/support/typed_numbers.hpp"

namespace kal::cli {
namespace {

using test_support::kTypedNumbers;

Outcome Interest(const std::string& capital, const std::string& rate) {
  return RunKal({"zinsen", "--kapital", capital, "--zins", rate, "--von", "01.01.2024", "--bis",
                 "31.12.2024", "--methode", "5"});
}

// A typed number gives what its plain writing gives, or is refused naming the number.
void ExpectSameAsPlain(const Outcome& typed, const Outcome& plain, std::optional<long double> value,
                       const char* text) {
  if (!value) {
    EXPECT_EQ(typed.exitCode, 2) << text << ": " << typed.out;
    EXPECT_NE(typed.err.find(std::string("„") + text + "“"), std::string::npos) << typed.err;
    return;
  }
  ASSERT_EQ(typed.exitCode, 0) << text << ": " << typed.err;
  EXPECT_EQ(typed.out, plain.out) << text;
}

TEST(KalTypedNumbers, ReadAsEveryWindowFieldReadsThem) {
  for (const auto& c : kTypedNumbers) {
    const std::string amount = c.asAmount ? GeneralNumberText(*c.asAmount) : "";
    const std::string rate = c.asDecimal ? GeneralNumberText(*c.asDecimal) : "";
    ExpectSameAsPlain(Interest(c.typed, "5"), Interest(amount, "5"), c.asAmount, c.typed);
    ExpectSameAsPlain(Interest("1000", c.typed), Interest("1000", rate), c.asDecimal, c.typed);
    ExpectSameAsPlain(RunKal({"prozent", c.typed, "10"}), RunKal({"prozent", amount, "10"}),
                      c.asAmount, c.typed);
    ExpectSameAsPlain(RunKal({"prozent", "1000", c.typed}), RunKal({"prozent", "1000", rate}),
                      c.asDecimal, c.typed);
  }
}

TEST(KalTypedNumbers, AnAmbiguousRateIsAskedBack) {
  const Outcome outcome = Interest("1000", "1.000");
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(
      outcome.err,
      "kal: Ungültige Zahl für --zins „1.000“: mehrdeutig. Gemeint ist 1000 oder 1,000? Bitte "
      "„1000“ oder „1,000“ schreiben.\n");
}

}  // namespace
}  // namespace kal::cli
