#include <gtest/gtest.h>

#include "cli/command.hpp"

namespace kal::cli {
namespace {

TEST(KalZeitraum, JsonOfTheWorkedPeriod) {
  const Outcome outcome = RunKal({"zeitraum", "15.03.2019", "10.06.2021", "--json"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.out,
            "{\"days\": 818, \"weeks\": 116, \"weeks_rest_days\": 6, "
            "\"time_years\": {\"years\": 2, \"months\": 2, \"days\": 26, "
            "\"days_after_anniversary\": 87}, "
            "\"calendar_years\": {\"years\": 1, \"days_first_year\": 291, "
            "\"days_last_year\": 161, \"days_outside\": 452, \"months_first\": 9, "
            "\"days_first_month\": 16, \"months_last\": 5, \"days_last_month\": 10, "
            "\"months\": 14, \"days\": 26, \"leap_first\": 0, \"leap_last\": 0}, "
            "\"roman_years\": {\"years\": 1, \"days_first_year\": 351, "
            "\"days_last_year\": 102, \"days_outside\": 453, \"months_first\": 11, "
            "\"days_first_month\": 16, \"months_last\": 3, \"days_last_month\": 10, "
            "\"months\": 14, \"days\": 26, \"leap_first\": 1, \"leap_last\": 0}}\n");
}

TEST(KalZeitraum, FlagsDecideWhichDaysCount) {
  struct Case {
    std::vector<std::string> args;
    const char* days;
  };
  const Case cases[] = {
      {{"zeitraum", "01.01.2021", "31.12.2021", "--json"}, "\"days\": 364,"},
      {{"zeitraum", "01.01.2021", "31.12.2021", "--erster", "inkl", "--json"}, "\"days\": 365,"},
      {{"zeitraum", "01.01.2021", "31.12.2021", "--letzter=exkl", "--json"}, "\"days\": 363,"},
      {{"zeitraum", "31.12.2021", "01.01.2021", "--json"}, "\"days\": 364,"},
      {{"zeitraum", "15.06.2021", "15.06.2021", "--erster", "inkl", "--json"}, "\"days\": 1,"},
      {{"zeitraum", "15.06.2021", "15.06.2021", "--json"}, "\"days\": 0,"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.out.find(c.days), std::string::npos) << outcome.out;
  }
}

// --erster and --letzter belong to the earlier and the later day, so the order in which the
// dates are typed changes nothing; the comparison text keeps its notice for reversed dates.
TEST(KalZeitraum, ReversedDatesGiveTheSameAnswer) {
  for (const std::vector<std::string>& flags : {std::vector<std::string>{},
                                                {"--erster", "inkl"},
                                                {"--letzter", "exkl"},
                                                {"--erster", "inkl", "--letzter", "exkl"}}) {
    Args inOrder = {"zeitraum", "15.03.2019", "10.06.2021", "--json"};
    Args reversed = {"zeitraum", "10.06.2021", "15.03.2019", "--json"};
    inOrder.insert(inOrder.end(), flags.begin(), flags.end());
    reversed.insert(reversed.end(), flags.begin(), flags.end());
    const Outcome expected = RunKal(inOrder);
    EXPECT_EQ(expected.exitCode, 0);
    EXPECT_EQ(RunKal(reversed).out, expected.out) << flags.size();
  }
  EXPECT_NE(RunKal({"zeitraum", "10.06.2021", "15.03.2019"})
                .out.find("Kalenderjahre:          1 ganzes Jahr, 291 Tage im ersten und 161 "
                          "Tage im letzten Jahr"),
            std::string::npos);
}

TEST(KalZeitraum, TextNamesEveryBreakdown) {
  const Outcome outcome = RunKal({"zeitraum", "15.03.2019", "10.06.2021"});
  EXPECT_EQ(outcome.exitCode, 0);
  for (const char* expected :
       {"Tage:                   818\n", "Wochen:                 116 Wochen und 6 Tage\n",
        "Zeitjahre:              2 Jahre, 2 Monate und 26 Tage (87 Tage nach dem letzten "
        "Jahrestag)\n",
        "Kalenderjahre:          1 ganzes Jahr, 291 Tage im ersten und 161 Tage im letzten "
        "Jahr (zusammen 452)\n",
        "Römische Kalenderjahre: 1 ganzes Jahr, 351 Tage"}) {
    EXPECT_NE(outcome.out.find(expected), std::string::npos) << expected << outcome.out;
  }
}

TEST(KalZeitraum, BadInputIsRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"zeitraum", "15.03.2019"}, "genau zwei Daten"},
      {{"zeitraum"}, "genau zwei Daten"},
      {{"zeitraum", "15.03.2019", "31.02.2021"}, "diesen Tag gibt es"},
      {{"zeitraum", "15.03.2019", "xx.yy.zzzz"}, "erwartet wird TT.MM.JJJJ"},
      {{"zeitraum", "15.03.2019", "01.01.3001"}, "Außerhalb des Kalenderbereiches"},
      {{"zeitraum", "15.03.2019", "10.06.2021", "--erster", "ja"}, "inkl oder exkl"},
      {{"zeitraum", "15.03.2019", "10.06.2021", "--letzter"}, "verlangt einen Wert"},
      {{"zeitraum", "15.03.2019", "10.06.2021", "--julianisch"}, "Unbekannte Option"},
      // The comparison text needs the earlier date first; its notice is a refusal.
      {{"zeitraum", "10.06.2021", "15.03.2019", "--text"}, "Das Enddatum liegt vor dem"},
      {{"zeitraum", "31.12.3000", "01.01.0001", "--text", "--json"}, "Das Enddatum liegt vor"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(RunKal({"zeitraum", "--help"}).exitCode, 0);
}

}  // namespace
}  // namespace kal::cli
