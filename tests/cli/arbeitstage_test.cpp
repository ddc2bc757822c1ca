#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.hpp"

namespace kal::cli {
namespace {

TEST(KalArbeitstage, CountsBothEndsAndNamesTheHolidays) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      {{"arbeitstage", "01.05.2024", "31.05.2024"},
       "Arbeitstage vom 01.05.2024 bis 31.05.2024 in Niedersachsen (D-NI), Montag bis Freitag: "
       "20\n"
       "Gesetzliche Feiertage von Montag bis Freitag: 3\n"
       "  Mi 01.05.2024  Tag der Arbeit  gesetzl.\n"
       "  Do 09.05.2024  Himmelfahrt  gesetzl.\n"
       "  Mo 20.05.2024  Pfingstmontag  gesetzl.\n"},
      // The order of the dates does not matter; both ends count.
      {{"arbeitstage", "2024-05-31", "2024-05-01", "--samstag", "--json"},
       "{\"from\": \"01.05.2024\", \"to\": \"31.05.2024\", \"region\": \"D-NI\", \"calendar\": "
       "\"G\", \"saturdays\": true, \"holiday_rules\": true, \"working_days\": 24, \"holidays\": "
       "[{\"date\": \"01.05.2024\", \"weekday\": 3, \"names\": \"Tag der Arbeit\", \"name_list\": "
       "[\"Tag der Arbeit\"], \"legal\": true, \"legal_in\": null}, {\"date\": \"09.05.2024\", "
       "\"weekday\": 4, \"names\": \"Himmelfahrt\", \"name_list\": [\"Himmelfahrt\"], \"legal\": "
       "true, \"legal_in\": null}, {\"date\": \"20.05.2024\", \"weekday\": 1, \"names\": "
       "\"Pfingstmontag\", \"name_list\": [\"Pfingstmontag\"], \"legal\": true, \"legal_in\": "
       "null}], \"local_holidays\": []}\n"},
      {{"arbeitstage", "01.08.2024", "31.08.2024", "--land", "D-BY"},
       "Arbeitstage vom 01.08.2024 bis 31.08.2024 in Bayern (D-BY), Montag bis Freitag: 22\n"
       "Gesetzliche Feiertage von Montag bis Freitag: 0\n"
       "Nur in Teilen der Region gesetzliche Feiertage; dort zählen sie nicht als Arbeitstage:\n"
       "  Do 08.08.2024  Augsburger Hohes Friedensfest  gesetzl. im Stadtgebiet von Augsburg\n"
       "  Do 15.08.2024  Mariä Himmelfahrt  gesetzl. in Gemeinden mit überwiegend katholischer "
       "Bevölkerung\n"},
      // A Sunday alone: nothing to count.
      {{"arbeitstage", "05.05.2024", "05.05.2024"},
       "Arbeitstage vom 05.05.2024 bis 05.05.2024 in Niedersachsen (D-NI), Montag bis Freitag: "
       "0\n"
       "Gesetzliche Feiertage von Montag bis Freitag: 0\n"},
      // The Julian year's Christmas falls on the Gregorian 7 and 8 January.
      {{"arbeitstage", "20.12.2021", "31.12.2021", "--julianisch", "--json"},
       "{\"from\": \"20.12.2021\", \"to\": \"31.12.2021\", \"region\": \"D-NI\", \"calendar\": "
       "\"J\", \"saturdays\": false, \"holiday_rules\": true, \"working_days\": 8, \"holidays\": "
       "[{\"date\": \"25.12.2021\", \"weekday\": 5, \"names\": \"1. Weihnachtstag\", "
       "\"name_list\": [\"1. Weihnachtstag\"], \"legal\": true, \"legal_in\": null}], "
       "\"local_holidays\": []}\n"},
      {{"arbeitstage", "01.01.2024", "31.12.2024", "--land", "ch"},
       "Arbeitstage vom 01.01.2024 bis 31.12.2024 in Schweiz (CH), Montag bis Freitag: 262\n"
       "Für Schweiz (CH) sind keine Feiertage hinterlegt. Gezählt sind nur die Wochentage.\n"},
      {{"arbeitstage", "01.01.0001", "31.12.3000", "--json", "--land", "CH"},
       "{\"from\": \"01.01.0001\", \"to\": \"31.12.3000\", \"region\": \"CH\", \"calendar\": "
       "\"G\", \"saturdays\": false, \"holiday_rules\": false, \"working_days\": 782663, "
       "\"holidays\": [], \"local_holidays\": []}\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, c.out);
  }
}

TEST(KalArbeitstage, BadInputIsRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"arbeitstage", "01.01.2024"}, "genau zwei Daten"},
      {{"arbeitstage", "01.01.2024", "02.01.2024", "03.01.2024"}, "genau zwei Daten"},
      {{"arbeitstage", "01.01.2024", "01.01.3001"}, "Außerhalb des Kalenderbereiches"},
      {{"arbeitstage", "01.01.0001", "01.01.2024", "--julianisch"},
       "Außerhalb des Kalenderbereiches"},
      {{"arbeitstage", "30.02.2024", "01.03.2024"}, "diesen Tag gibt es"},
      {{"arbeitstage", "01.01.2024", "31.12.2024", "--land", "ZZ"}, "Unbekannte Region „ZZ“"},
      {{"arbeitstage", "01.01.2024", "31.12.2024", "--plus", "3"}, "Unbekannte Option"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
}

}  // namespace
}  // namespace kal::cli
