#include <gtest/gtest.h>

#include <utility>

#include "cli/command.hpp"

namespace kal::cli {
namespace {

TEST(KalRunden, RoundsTheWayTheProgramDoes) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      {{"runden", "0,1449", "1"}, "0,2\n"},
      {{"runden", "0.1449", "1"}, "0,2\n"},
      {{"runden", "0,1449", "1", "--modus", "cut"}, "0,1\n"},
      {{"runden", "2,5", "0", "--modus", "math"}, "2\n"},
      {{"runden", "0,251", "1", "--modus", "IEEE"}, "0,2\n"},
      // The German names, as kal zinsen --rundung takes them.
      {{"runden", "0,1449", "1", "--modus", "kaufm"}, "0,2\n"},
      {{"runden", "0,1449", "1", "--modus", "abschneiden"}, "0,1\n"},
      {{"runden", "2,5", "0", "--modus", "mathe"}, "2\n"},
      {{"runden", "0,251", "1", "--modus=ieee"}, "0,2\n"},

      {{"runden", "-2,675", "2", "--modus=cut"}, "-2,67\n"},
      // Zero has no sign, whatever the sign of the value rounded.
      {{"runden", "-0,001", "2"}, "0,00\n"},
      {{"runden", "-0,4", "0"}, "0\n"},
      {{"runden", "-0,4", "0", "--json"}, "{\"text\": \"0\", \"value\": 0}\n"},
      {{"runden", "-0,5", "0"}, "-1\n"},
      {{"runden", "1,49E-6", "6"}, "0,000002\n"},
      {{"runden", "12,3", "3", "--json"}, "{\"text\": \"12,300\", \"value\": 12.3}\n"},
      {{"runden", "0,996", "2", "--json"}, "{\"text\": \"1,00\", \"value\": 1}\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 0) << c.out;
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, "");
  }
}

TEST(KalRunden, GermanModeNamesRoundAsTheEnglishOnes) {
  const std::pair<const char*, const char*> names[] = {
      {"kaufm", "german"}, {"mathe", "math"}, {"ieee", "IEEE"}, {"abschneiden", "cut"}};
  for (const auto& [german, english] : names) {
    for (const char* value : {"2,5", "3,5", "-2,5", "0,251", "0,14449", "7,65"}) {
      for (const char* decimals : {"0", "1", "2"}) {
        const Outcome byGerman = RunKal({"runden", value, decimals, "--modus", german});
        EXPECT_EQ(byGerman.exitCode, 0) << german << " " << byGerman.err;
        EXPECT_EQ(byGerman.out, RunKal({"runden", value, decimals, "--modus", english}).out)
            << german << " " << value << " " << decimals;
      }
    }
  }
  // Without --modus the rounding is the commercial one.
  EXPECT_EQ(RunKal({"runden", "2,5", "0"}).out,
            RunKal({"runden", "2,5", "0", "--modus", "kaufm"}).out);
}

// The rounding refuses values beyond its limit; kal says "Datenüberlauf" instead of "0".
TEST(KalRunden, ValuesBeyondTheLimitAreRefused) {
  for (const char* value : {"2147483647", "1e30", "-2147483647"}) {
    for (const bool json : {false, true}) {
      Args args = {"runden", value, "2"};
      if (json) args.push_back("--json");
      const Outcome outcome = RunKal(args);
      EXPECT_EQ(outcome.exitCode, 2) << value;
      EXPECT_EQ(outcome.out, "");
      EXPECT_EQ(outcome.err.rfind("kal: Datenüberlauf: ", 0), 0u) << outcome.err;
    }
  }
  EXPECT_EQ(RunKal({"runden", "2147483646", "0"}).out, "2147483646\n");
  EXPECT_EQ(RunKal({"runden", "-2147483646", "0"}).out, "-2147483646\n");
}

TEST(KalRunden, BadInputIsRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"runden", "abc", "2"}, "Ungültige Zahl"},
      {{"runden", "1,2,3", "2"}, "Das Komma trennt die Dezimalen"},
      {{"runden", "1,000.5", "2"}, "Das Komma trennt die Dezimalen"},
      {{"runden", "1.5E3,2", "2"}, "höchstens ein Dezimaltrennzeichen"},
      {{"runden", "2.345", "2"}, "mehrdeutig"},
      {{"runden", "", "2"}, "Ungültige Zahl"},
      {{"runden", "--5", "2"}, "Unbekannte Option"},
      {{"runden", "+-5", "2"}, "Ungültige Zahl"},
      {{"runden", "inf", "2"}, "Ungültige Zahl"},
      {{"runden", "1,5", "-1"}, "0 bis 30"},
      {{"runden", "1,5", "31"}, "0 bis 30"},
      {{"runden", "1,5", "zwei"}, "0 bis 30"},
      {{"runden", "1,5", "99999999999"}, "0 bis 30"},
      {{"runden", "1,5"}, "genau zwei Argumente"},
      {{"runden", "1,5", "2", "3"}, "genau zwei Argumente"},
      {{"runden", "1,5", "2", "--modus", "kaufmännisch"}, "Unbekannter Rundungsmodus"},
      {{"runden", "1,5", "2", "--modus", "Mathe"}, "erwartet wird kaufm, mathe, ieee oder"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(RunKal({"runden", "--help"}).exitCode, 0);
}

}  // namespace
}  // namespace kal::cli
