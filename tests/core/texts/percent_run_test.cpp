#include "core/texts/percent_run.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kal {
namespace {

std::string F(const std::string& text) {
  return std::string(18 - text.size(), ' ') + text;
}

// One row of the report: percentage and amount field.
std::string Row(const std::string& percent, const std::string& amount) {
  std::string row = F(percent);
  row += " % = ";
  row += F(amount);
  return row;
}

PercentInput Input(const std::string& amount, const std::string& percentage) {
  PercentInput in;
  in.amount = amount;
  in.percentage = percentage;
  in.finalResult = true;
  return in;
}

TEST(PercentRun, SixFields) {
  struct Case {
    const char* amount;
    const char* percentage;
    int percentDecimals;
    std::vector<std::string> fields;  // Perc1, Cap1, Perc2, Cap2, Perc3, Cap3
  };
  const Case cases[] = {
      {"1000", "12,5", 3, {"100,000", "1000,00", "12,500", "125,00", "87,500", "875,00"}},
      {"250", "100", 3, {"100,000", "250,00", "100,000", "250,00", "0,000", "0,00"}},
      {"250", "150", 3, {"100,000", "250,00", "150,000", "375,00", "-50,000", "-125,00"}},
      {"80", "12,5", 0, {"100,", "80,00", "13", "10,40", "88", "69,60"}},
      {"80", "", 3, {"100,000", "80,00", "0,000", "0,00", "100,000", "80,00"}},
  };
  for (const Case& c : cases) {
    PercentInput in = Input(c.amount, c.percentage);
    in.percentDecimals = c.percentDecimals;
    const PercentRun run = RunPercent(in);
    ASSERT_EQ(run.stop, PercentStop::kNone) << c.amount;
    const std::vector<std::string> shown = {run.fields.hundred,        run.fields.amount,
                                            run.fields.percentage,     run.fields.percentageAmount,
                                            run.fields.restPercentage, run.fields.restAmount};
    std::vector<std::string> expected;
    for (const std::string& field : c.fields) expected.push_back(F(field));
    EXPECT_EQ(shown, expected) << c.amount << " " << c.percentage;
  }
}

TEST(PercentRun, IntermediateOrFinalDecimals) {
  PercentInput in = Input("1000", "12,5");
  in.finalResult = false;
  EXPECT_EQ(RunPercent(in).fields.percentageAmount, F("125,00000"));
  // "gesamt" keeps the final decimals at most at the intermediate ones.
  in.intermediateDecimals = 1;
  in.finalDecimals = 4;
  in.finalResult = true;
  const PercentRun run = RunPercent(in);
  EXPECT_EQ(run.finalDecimals, 1);
  EXPECT_EQ(run.finalDecimalsList.size(), 2u);
  EXPECT_EQ(run.fields.percentageAmount, F("125,0"));
}

TEST(PercentRun, StopsOnWhatItCannotCompute) {
  struct Case {
    const char* amount;
    const char* percentage;
    PercentStop stop;
  };
  const Case cases[] = {
      {"", "5", PercentStop::kAmount},
      {",", "5", PercentStop::kAmount},
      {"100", ",", PercentStop::kPercentage},
      {"3000000000", "5", PercentStop::kOverflow},
      {"2000000000", "150", PercentStop::kOverflow},  // the percentage amount
  };
  for (const Case& c : cases) {
    const PercentRun run = RunPercent(Input(c.amount, c.percentage));
    EXPECT_EQ(run.stop, c.stop) << c.amount << " " << c.percentage;
    EXPECT_EQ(run.fields.percentageAmount, "");
  }
}

TEST(PercentReport, BothRoundings) {
  PercentInput in = Input("1000", "12,5");
  in.finalResult = false;
  PercentRun last;
  const std::vector<std::string> lines = PercentReport(in, last);
  const std::string rule(52, '-');
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "",
                       "Rundung: kaufm.",
                       "Anzahl der Dezimalstellen des Prozentsatzes = 3",
                       "Anzahl der Dezimalstellen der Zwischenergebnisse = 5",
                       "Anzahl der Dezimalstellen der Endergebnisse = 2",
                       rule,
                       "Zwischenergebnis:",
                       Row("100,000", "1000,00000"),
                       Row("12,500", "125,00000"),
                       Row("87,500", "875,00000"),
                       rule,
                       "Endergebnis:",
                       Row("100,000", "1000,00"),
                       Row("12,500", "125,00"),
                       Row("87,500", "875,00"),
                   }));
  EXPECT_EQ(last.fields.restAmount, F("875,00"));
}

TEST(PercentReport, NamesTheRoundingAndNeedsNumbers) {
  PercentInput in = Input("80", "12,5");
  in.roundingEntry = 1;
  PercentRun last;
  const std::vector<std::string> lines = PercentReport(in, last);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[1], "Rundung: mathe.");
  EXPECT_EQ(lines[13], Row("12,500", "10,00"));
}

// Without a result the report still gives the rounding and then says why there is none.
TEST(PercentReport, WithoutAResultSaysWhy) {
  struct Case {
    const char* amount;
    const char* percentage;
    PercentStop stop;
    const char* reason;
  };
  const Case cases[] = {
      {"", "5", PercentStop::kAmount, "Kein Ergebnis: Der Betrag (100 %) fehlt."},
      {"   ", "5", PercentStop::kAmount, "Kein Ergebnis: Der Betrag (100 %) fehlt."},
      {",", "5", PercentStop::kAmount,
       "Kein Ergebnis: Der Betrag (100 %) ist keine Zahl. Es fehlen die Ziffern."},
      {"1000", "1.000", PercentStop::kPercentage,
       "Kein Ergebnis: Der Prozentsatz ist keine Zahl. Gemeint ist 1000 oder 1,000? Bitte "
       "„1000“ oder „1,000“ schreiben."},
      {"100", ",", PercentStop::kPercentage,
       "Kein Ergebnis: Der Prozentsatz ist keine Zahl. Es fehlen die Ziffern."},
      {"3000000000", "5", PercentStop::kOverflow,
       "Kein Ergebnis: Die Beträge sind für die Rundung zu groß."},
  };
  for (const Case& c : cases) {
    PercentInput in = Input(c.amount, c.percentage);
    in.roundingEntry = 1;
    PercentRun last;
    const std::vector<std::string> lines = PercentReport(in, last);
    EXPECT_EQ(last.stop, c.stop) << c.amount;
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "",
                         "Rundung: mathe.",
                         "Anzahl der Dezimalstellen des Prozentsatzes = 3",
                         "Anzahl der Dezimalstellen der Zwischenergebnisse = 5",
                         "Anzahl der Dezimalstellen der Endergebnisse = 2",
                         std::string(52, '-'),
                         c.reason,
                     }))
        << c.amount << " " << c.percentage;
  }
}

}  // namespace
}  // namespace kal
