#include <gtest/gtest.h>

#include "cli/command.hpp"

namespace kal::cli {
namespace {

Args Zinsen(std::vector<std::string> extra) {
  Args args = {"zinsen", "--kapital", "1000", "--zins", "5,5"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Every expected piece must stand in the output.
void ExpectPieces(const Outcome& outcome, std::initializer_list<const char*> pieces) {
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  for (const char* piece : pieces) {
    EXPECT_NE(outcome.out.find(piece), std::string::npos) << piece << "\n" << outcome.out;
  }
}

// The JSON object begins with these members and goes on after them.
void ExpectJsonBegins(const Outcome& outcome, const std::string& members) {
  const std::string begin = members + ", ";
  EXPECT_EQ(outcome.out.substr(0, begin.size()), begin);
}

TEST(KalZinsen, Actual360WithEuroAmounts) {
  // 90 days of 2021 by actual/360, the capital in marks.
  const Outcome outcome = RunKal(Zinsen({"--von", "01.01.2021", "--bis", "01.04.2021", "--methode",
                                         "5", "--waehrung", "DEM", "--json"}));
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.err, "");
  // The window's further fields follow the amounts.
  ExpectJsonBegins(
      outcome,
      "{\"interest_years\": 0, \"days\": 90, \"days_normal\": null, \"days_leap\": null, "
      "\"label\": \"Zinstage\", \"label_leap\": null, "
      "\"interest_per_year\": \"55,00000\", \"interest_per_year_value\": 55, "
      "\"years_part\": \"0,00000\", \"years_part_value\": 0, "
      "\"interest_per_day\": \"0,15278\", \"interest_per_day_value\": 0.15278, "
      "\"days_part\": \"13,75020\", \"days_part_value\": 13.7502, "
      "\"interest_per_leap_day\": null, \"interest_per_leap_day_value\": null, "
      "\"leap_days_part\": null, \"leap_days_part_value\": null, "
      "\"interest_sum\": \"13,75\", \"interest_sum_value\": 13.75, "
      "\"total\": \"1013,75\", \"total_value\": 1013.75, "
      "\"capital_eur\": \"511,29\", \"capital_eur_value\": 511.29, "
      "\"interest_sum_eur\": \"7,03\", \"interest_sum_eur_value\": 7.03, "
      "\"total_eur\": \"518,32\", \"total_eur_value\": 518.32");
}

TEST(KalZinsen, ActualActualSplitsTheDays) {
  // One whole year, 30 days of 2018 and 31 days of the leap year 2020.
  const Outcome outcome =
      RunKal(Zinsen({"--von", "01.12.2018", "--bis", "31.01.2020", "--methode", "3", "--json"}));
  EXPECT_EQ(outcome.exitCode, 0);
  // The window's further fields follow the amounts.
  ExpectJsonBegins(
      outcome,
      "{\"interest_years\": 1, \"days\": 61, \"days_normal\": 30, \"days_leap\": 31, "
      "\"label\": \"Zinstage im Normaljahr 2018\", "
      "\"label_leap\": \"Zinstage im Schaltjahr 2020\", "
      "\"interest_per_year\": \"55,00000\", \"interest_per_year_value\": 55, "
      "\"years_part\": \"55,00000\", \"years_part_value\": 55, "
      "\"interest_per_day\": \"0,15069\", \"interest_per_day_value\": 0.15069, "
      "\"days_part\": \"4,52070\", \"days_part_value\": 4.5207, "
      "\"interest_per_leap_day\": \"0,15027\", \"interest_per_leap_day_value\": 0.15027, "
      "\"leap_days_part\": \"4,65837\", \"leap_days_part_value\": 4.65837, "
      "\"interest_sum\": \"64,18\", \"interest_sum_value\": 64.18, "
      "\"total\": \"1064,18\", \"total_value\": 1064.18, "
      "\"capital_eur\": null, \"capital_eur_value\": null, "
      "\"interest_sum_eur\": null, \"interest_sum_eur_value\": null, "
      "\"total_eur\": null, \"total_eur_value\": null");
}

TEST(KalZinsen, OptionsChangeTheResult) {
  struct Case {
    std::vector<std::string> extra;
    const char* expected;
  };
  const Case cases[] = {
      // Reversed dates are exchanged.
      {{"--von", "01.04.2021", "--bis", "01.01.2021", "--methode", "5"},
       "\"interest_sum\": \"13,75\""},
      // Both days counted: one day more.
      {{"--von", "01.01.2021", "--bis", "01.04.2021", "--methode", "5", "--erster", "inkl"},
       "\"days\": 91,"},
      // Final decimals never exceed the intermediate ones.
      {{"--von", "01.01.2021", "--bis", "01.04.2021", "--methode", "5", "--zwischen", "1", "--ende",
        "3"},
       "\"interest_sum\": \"18,0\""},
      // 0,125 a year: commercial rounds the half up, mathematical to even.
      {{"--von", "01.01.2021", "--bis", "01.01.2021", "--methode", "7", "--zins", "0,0125"},
       "\"interest_per_year\": \"0,13000\""},
      {{"--von", "01.01.2021", "--bis", "01.01.2021", "--methode", "7", "--zins", "0,0125",
        "--zwischen", "2", "--rundung", "mathe"},
       "\"interest_per_year\": \"0,12\""},
      // Equal dates, first day not counted: no days, the total is the capital.
      {{"--von", "15.06.2021", "--bis", "15.06.2021", "--methode", "7"},
       "\"interest_sum\": \"0,00\", \"interest_sum_value\": 0, \"total\": \"1000,00\""},
      // Currency codes are read regardless of case.
      {{"--von", "01.01.2021", "--bis", "01.04.2021", "--methode", "5", "--waehrung", "dem"},
       "\"capital_eur\": \"511,29\""},
      // ISO dates are read like every date of kal.
      {{"--von", "2021-01-01", "--bis", "2021-04-01", "--methode", "5"},
       "\"interest_sum\": \"13,75\""},
      {{"--von", "15.03.2019", "--bis", "10.06.2021", "--methode", "11"},
       "\"interest_years\": 2, \"days\": 86,"},
  };
  for (const Case& c : cases) {
    Args args = Zinsen(c.extra);
    args.push_back("--json");
    const Outcome outcome = RunKal(args);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(outcome.out.find(c.expected), std::string::npos) << c.expected << "\n" << outcome.out;
  }
}

// An amount beyond the rounding's limit leaves no result: "Datenüberlauf", exit code 2.
TEST(KalZinsen, OverflowIsRefused) {
  // Five years of 100 % on two billions exceed the rounding's limit of 2147483646; so does
  // a capital of two billion Irish pounds in euro (1 EUR = 0,787564 IEP).
  for (const Args& args :
       {Args{"zinsen", "--kapital", "2000000000", "--zins", "100", "--von", "01.01.2015", "--bis",
             "01.01.2021", "--methode", "7", "--waehrung", "DEM", "--json"},
        Args{"zinsen", "--kapital", "2000000000", "--zins", "100", "--von", "01.01.2015", "--bis",
             "01.01.2021", "--methode", "7"},
        Args{"zinsen", "--kapital", "2000000000", "--zins", "1", "--von", "01.01.2021", "--bis",
             "02.01.2021", "--methode", "7", "--waehrung", "IEP"},
        Args{"zinsen", "--kapital", "2000000000", "--zins", "100", "--von", "01.01.2015", "--bis",
             "01.01.2021", "--methode", "7", "--bericht"}}) {
    const Outcome outcome = RunKal(args);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err.rfind("kal: Datenüberlauf: ", 0), 0u) << outcome.err;
  }
}

TEST(KalZinsen, TextShowsTheSteps) {
  const Outcome outcome = RunKal(Zinsen(
      {"--von", "01.12.2018", "--bis", "31.01.2020", "--methode", "3", "--waehrung", "ATS"}));
  EXPECT_EQ(outcome.exitCode, 0);
  for (const char* expected :
       {"Zinsmethode:                            actual/actual im Kalenderjahr\n",
        "Anfangstag:                             wird NICHT verzinst\n",
        "Zinstage im Normaljahr 2018:            30\n",
        "Zinstage im Schaltjahr 2020:            31\n",
        "Summe der Zinsbeträge:                  64,18 ATS\n",
        "Umrechnung:                             1 EUR = 13,7603 ATS\n",
        "Kapital in EUR:                         72,67 EUR\n"}) {
    EXPECT_NE(outcome.out.find(expected), std::string::npos) << expected << outcome.out;
  }
}

TEST(KalZinsen, BadInputIsRefused) {
  const std::vector<std::string> dates = {"--von", "01.01.2021", "--bis", "01.04.2021"};
  struct Case {
    std::vector<std::string> extra;
    const char* message;
  };
  const Case cases[] = {
      {{"--methode", "2"}, "Zinsmethode 2 gibt es nicht"},
      {{"--methode", "12"}, "0 bis 11"},
      {{"--methode", "drei"}, "0 bis 11"},
      {{"--methode", "5", "--kapital", "1000a"}, "nur Ziffern"},
      {{"--methode", "5", "--kapital", "-1000"}, "nur Ziffern"},
      {{"--methode", "5", "--kapital", "1,000.50"}, "Das Komma trennt die Dezimalen"},
      {{"--methode", "5", "--zins", "2.500"}, "Gemeint ist 2500 oder 2,500?"},
      {{"--methode", "5", "--kapital", ""}, "Ungültige Zahl"},
      {{"--methode", "5", "--kapital", "3000000000"}, "höchstens 2147483646"},
      {{"--methode", "5", "--zins", "99999999999999999999"}, "höchstens 2147483646"},
      {{"--methode", "5", "--zins", ","}, "Ungültige Zahl"},
      {{"--methode", "5", "--rundung", "IEEE"}, "kaufm oder mathe"},
      {{"--methode", "5", "--zwischen", "9"}, "0 bis 8"},
      {{"--methode", "5", "--ende", "-1"}, "0 bis 8"},
      {{"--methode", "5", "--erster", "inklusive"}, "inkl oder exkl"},
      {{"--methode", "5", "--von", "30.02.2021"}, "diesen Tag gibt es"},
      {{}, "Die Option --methode fehlt"},
      {{"--methode", "5", "übrig"}, "Unerwartetes Argument"},
      {{"--methode", "5", "--waehrung", "XYZ"}, "Unbekannte Währung für --waehrung „XYZ“"},
      {{"--methode", "5", "--waehrung", "D M"}, "Unbekannte Währung"},
  };
  for (const Case& c : cases) {
    Args args = Zinsen(dates);
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const Outcome outcome = RunKal(args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
  const Outcome missing = RunKal({"zinsen", "--zins", "5", "--von", "01.01.2021"});
  EXPECT_NE(missing.err.find("Die Option --kapital fehlt"), std::string::npos);
  EXPECT_EQ(RunKal({"zinsen", "--help"}).exitCode, 0);
}

TEST(KalZinsen, ReportAndPeriodTexts) {
  // 30/360 from the 31st: the report's two-line period; due on a Sunday in Bavaria.
  const Outcome report =
      RunKal(Zinsen({"--von", "31.01.2021", "--bis", "30.04.2021", "--methode", "0", "--waehrung",
                     "DEM", "--faellig", "02.05.2021", "--zahlungsland", "D-BY", "--bericht"}));
  ExpectPieces(report,
               {"\n                                      Kapital            1000,00 DEM\n"
                "5,5 % Zinsen\n30/360 im Kalenderjahr\nvom 31.01.2021 = 30.01.2021 (excl.)\n"
                "bis 30.04.2021 (incl.)                                     13,75 DEM\n",
                "Die Summe wäre am 02.05.2021 fällig; dieser Tag ist\n"
                "aber kein Werktag ohne Samstag in Bayern,\n"
                "deshalb ist das Fälligkeitsdatum der 03.05.2021.\n",
                "Fällig am 03.05.2021:                 Summe               518,32 EUR\n"});
  EXPECT_EQ(report.out.find("Zeitjahre"), std::string::npos);

  const Outcome period = RunKal(
      Zinsen({"--von", "31.12.2019", "--bis", "01.01.2021", "--methode", "7", "--zeitraumtext"}));
  ExpectPieces(period, {"1 Zeitjahr, 1 Tag  oder  1 Kalenderjahr, 1 Tag  oder  "
                        "0 Röm. Kalenderjahre, 367 Tage\n\n"
                        "Vom 31.12.2019 (excl.) bis zum 01.01.2021 (incl.) sind vergangen:\n\n"
                        "367 Tage\n"});
  EXPECT_EQ(period.out.find("Kapital"), std::string::npos);
}

TEST(KalZinsen, DueDateRegionAndKindOfValueDay) {
  struct Case {
    std::vector<std::string> extra;
    std::vector<const char*> expected;
  };
  const Case cases[] = {
      // Without --faellig the sum falls due at the end of the period (a Thursday here).
      {{},
       {"\"due_date\": \"01.04.2021\", \"due_date_iso\": \"2021-04-01\"",
        "\"value_date\": \"01.04.2021\"", "\"value_date_explanation\": []"}},
      // A due date before the end stays: the option is the confirmation.
      {{"--faellig", "15.03.2021"}, {"\"due_date\": \"15.03.2021\""}},
      {{"--faellig", "06.01.2022", "--zahlungsland", "Bayern"},
       {"\"payment_region\": \"Bayern\", \"payment_region_code\": \"D-BY\"",
        "\"value_date\": \"07.01.2022\"", "aber kein Werktag ohne Samstag in Bayern,"}},
      {{"--faellig", "06.01.2022"}, {"\"value_date\": \"06.01.2022\""}},
      {{"--faellig", "08.05.2021", "--valuta", "1"}, {"\"value_date\": \"08.05.2021\""}},
      {{"--faellig", "08.05.2021", "--valuta", "0"}, {"\"value_date\": \"10.05.2021\""}},
      {{"--faellig", "09.05.2021", "--valuta", "2"},
       {"\"value_day_kind_caption\": \"jeder Tag\", \"value_date\": \"09.05.2021\""}},
      {{"--zahlungsland", "A-W"}, {"\"payment_region\": \"Wien\""}},
  };
  for (const Case& c : cases) {
    Args args = Zinsen({"--von", "01.01.2021", "--bis", "01.04.2021", "--methode", "5", "--json"});
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const Outcome outcome = RunKal(args);
    for (const char* piece : c.expected) {
      EXPECT_NE(outcome.out.find(piece), std::string::npos) << piece << "\n" << outcome.out;
    }
  }
  const Outcome text = RunKal(Zinsen(
      {"--von", "01.01.2021", "--bis", "01.04.2021", "--methode", "5", "--faellig", "03.04.2021"}));
  ExpectPieces(text, {"Fällig am:                              03.04.2021\n"
                      "Valuta:                                 06.04.2021 (Werktag ohne Samstag "
                      "in Niedersachsen)\n"
                      "Die Summe wäre am 03.04.2021 fällig; dieser Tag ist\n"});
}

TEST(KalZinsen, BadDueDateRegionOrKindIsRefused) {
  struct Case {
    std::vector<std::string> extra;
    const char* message;
  };
  const Case cases[] = {
      {{"--faellig", "31.04.2021"}, "diesen Tag gibt es"},
      {{"--zahlungsland", "D"}, "Unbekanntes Zahlungsland"},
      {{"--zahlungsland", "Atlantis"}, "Unbekanntes Zahlungsland"},
      {{"--valuta", "3"}, "0 bis 2"},
      {{"--bericht", "ja"}, "Unerwartetes Argument"},
  };
  for (const Case& c : cases) {
    Args args = Zinsen({"--von", "01.01.2021", "--bis", "01.04.2021", "--methode", "5"});
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const Outcome outcome = RunKal(args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
}

}  // namespace
}  // namespace kal::cli
