#include <gtest/gtest.h>

#include "cli/command.hpp"

namespace kal::cli {
namespace {

TEST(KalProzent, TextJsonAndReport) {
  struct Case {
    Args args;
    const char* expected;
  };
  const Case cases[] = {
      {{"prozent", "1000", "12,5", "--endergebnis"},
       "Betrag:         100,000 % = 1000,00\n"
       "Prozentbetrag:  12,500 % = 125,00\n"
       "Rest:           87,500 % = 875,00\n"
       "Rundung:        kaufm., Prozentsatz auf 3, Beträge auf 2 Dezimalstellen\n"},
      // Above 100 % the rest is negative; the full stop is a decimal separator too.
      {{"prozent", "200.5", "150", "--prozentstellen", "0", "--endergebnis", "--json"},
       "{\"rounding\": \"kaufm.\", \"percent_decimals\": 0, \"intermediate_decimals\": 5, "
       "\"final_decimals\": 2, \"amount_decimals\": 2, \"hundred\": \"100,\", "
       "\"amount\": \"200,50\", \"amount_value\": 200.5, \"percentage\": \"150\", "
       "\"percentage_value\": 150, \"percentage_amount\": \"300,75\", "
       "\"percentage_amount_value\": 300.75, \"rest_percentage\": \"-50\", "
       "\"rest_percentage_value\": -50, \"rest_amount\": \"-100,25\", "
       "\"rest_amount_value\": -100.25, \"report\": ["},
      {{"prozent", "1000", "12,5", "--bericht", "--rundung", "mathe", "--zwischen", "3"},
       "\n"
       "Rundung: mathe.\n"
       "Anzahl der Dezimalstellen des Prozentsatzes = 3\n"
       "Anzahl der Dezimalstellen der Zwischenergebnisse = 3\n"
       "Anzahl der Dezimalstellen der Endergebnisse = 2\n"
       "----------------------------------------------------\n"
       "Zwischenergebnis:\n"
       "           100,000 % =           1000,000\n"
       "            12,500 % =            125,000\n"
       "            87,500 % =            875,000\n"
       "----------------------------------------------------\n"
       "Endergebnis:\n"
       "           100,000 % =            1000,00\n"
       "            12,500 % =             125,00\n"
       "            87,500 % =             875,00\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out.substr(0, std::string(c.expected).size()), c.expected);
  }
}

TEST(KalProzent, BadInputIsRefused) {
  struct Case {
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {{"prozent", "1000"}, "genau zwei Zahlen"},
      {{"prozent", "1000", "-5"}, "nur Ziffern"},
      {{"prozent", "1,000,5", "5"}, "Das Komma trennt die Dezimalen"},
      {{"prozent", ",", "5"}, "Ungültige Zahl für BETRAG"},
      {{"prozent", "1000", "5", "--prozentstellen", "9"}, "0 bis 8"},
      {{"prozent", "1000", "5", "--rundung", "IEEE"}, "kaufm oder mathe"},
      {{"prozent", "3000000000", "5"}, "Datenüberlauf"},
      {{"prozent", "2000000000", "150"}, "Datenüberlauf"},
      {{"prozent", "1000", "5", "--prozent"}, "Unbekannte Option"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(RunKal({"prozent", "--help"}).exitCode, 0);
}

}  // namespace
}  // namespace kal::cli
