#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.hpp"

namespace kal::cli {
namespace {

TEST(KalWerktag, NextWorkingDay) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      {{"werktag", "25.12.2021"},
       "Nächster Werktag ab 25.12.2021 in Niedersachsen (D-NI): Montag, 27.12.2021\n"},
      {{"werktag", "06.11.2021", "--samstag"},
       "Nächster Werktag ab 06.11.2021 in Niedersachsen (D-NI): Samstag, 06.11.2021\n"},
      {{"werktag", "06.01.2021", "--land", "D-BY"},
       "Nächster Werktag ab 06.01.2021 in Bayern (D-BY): Donnerstag, 07.01.2021\n"},
      {{"werktag", "08.03.2024", "--land", "D-BE"},
       "Nächster Werktag ab 08.03.2024 in Berlin (D-BE): Montag, 11.03.2024\n"},
      // Easter Monday after the paschal table's last year.
      {{"werktag", "08.04.2300"},
       "Nächster Werktag ab 08.04.2300 in Niedersachsen (D-NI): Dienstag, 10.04.2300\n"},
      // The range's last day, a Wednesday, is a working day in Austria too.
      {{"werktag", "31.12.3000", "--land", "A"},
       "Nächster Werktag ab 31.12.3000 in Österreich (A): Mittwoch, 31.12.3000\n"},
      {{"werktag", "25.12.2021", "--json"},
       "{\"date\": \"25.12.2021\", \"region\": \"D-NI\", \"next_working_day\": \"27.12.2021\", "
       "\"holiday_rules\": true}\n"},
      {{"werktag", "31.12.3000", "--land", "A", "--json"},
       "{\"date\": \"31.12.3000\", \"region\": \"A\", \"next_working_day\": \"31.12.3000\", "
       "\"holiday_rules\": true}\n"},
      // A region without holiday rules: only the weekend is left out, and the answer says so.
      {{"werktag", "01.01.2024", "--land", "ch"},
       "Nächster Werktag ab 01.01.2024 in Schweiz (CH): Montag, 01.01.2024\n"
       "Für Schweiz (CH) sind keine Feiertage hinterlegt. Gezählt sind nur die Wochentage.\n"},
      {{"werktag", "01.01.2024", "--land", "CH", "--json"},
       "{\"date\": \"01.01.2024\", \"region\": \"CH\", \"next_working_day\": \"01.01.2024\", "
       "\"holiday_rules\": false}\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, c.out);
  }
}

TEST(KalWerktag, BadInputIsRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"werktag"}, "genau ein Datum"},
      {{"werktag", "31.02.2021"}, "diesen Tag gibt es"},
      {{"werktag", "01.01.3001"}, "Außerhalb des Kalenderbereiches"},
      {{"werktag", "2021-12-5"}, "erwartet wird TT.MM.JJJJ oder JJJJ-MM-TT"},
      {{"werktag", "2021/12/25"}, "erwartet wird TT.MM.JJJJ oder JJJJ-MM-TT"},
      {{"werktag", "25.12.2021", "--land", "ZZ"}, "Unbekannte Region „ZZ“"},
      {{"werktag", "25.12.2021", "--julianisch"}, "nur zusammen mit --plus oder --minus"},
      {{"werktag", "25.12.2021", "--plus", "0"}, "ganze Zahl von 1 bis 1095726"},
      {{"werktag", "25.12.2021", "--minus", "-3"}, "ganze Zahl von 1 bis 1095726"},
      {{"werktag", "25.12.2021", "--plus", "zehn"}, "Ungültige Angabe für --plus „zehn“"},
      {{"werktag", "25.12.2021", "--plus", "1", "--minus", "1"}, "schließen einander aus"},
      {{"werktag", "29.12.3000", "--plus", "3", "--land", "A"},
       "Der 3. Werktag nach dem 29.12.3000 läge nach dem Ende des Kalenderbereiches"},
      {{"werktag", "03.01.0001", "--minus", "3"},
       "Der 3. Werktag vor dem 03.01.0001 läge vor dem Anfang des Kalenderbereiches"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(RunKal({"werktag", "--help"}).exitCode, 0);
}

TEST(KalWerktag, NthWorkingDayAfterAndBefore) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      // Heilige Drei Könige (06.01.) is left out in Vienna.
      {{"werktag", "05.01.2027", "--plus", "10", "--land", "A-W"},
       "Der 10. Werktag nach dem 05.01.2027 in Wien (A-W), Montag bis Freitag: Mittwoch, "
       "20.01.2027\n"},
      // Back over Heilige Drei Könige and Neujahr in Bavaria.
      {{"werktag", "07.01.2027", "--minus", "5", "--land", "D-BY", "--json"},
       "{\"from\": \"07.01.2027\", \"steps\": -5, \"date\": \"29.12.2026\", \"region\": "
       "\"D-BY\", \"calendar\": \"G\", \"saturdays\": false, \"holiday_rules\": true, "
       "\"local_holidays\": []}\n"},
      {{"werktag", "22.12.2023", "--plus", "2", "--samstag"},
       "Der 2. Werktag nach dem 22.12.2023 in Niedersachsen (D-NI), Montag bis Samstag: "
       "Mittwoch, 27.12.2023\n"},
      // Both August days of Bavaria hold in part of the state only, and are named.
      {{"werktag", "07.08.2024", "--plus", "6", "--land", "D-BY"},
       "Der 6. Werktag nach dem 07.08.2024 in Bayern (D-BY), Montag bis Freitag: Donnerstag, "
       "15.08.2024\n"
       "Nur in Teilen der Region gesetzliche Feiertage; dort zählen sie nicht als Arbeitstage:\n"
       "  Do 08.08.2024  Augsburger Hohes Friedensfest  gesetzl. im Stadtgebiet von Augsburg\n"
       "  Do 15.08.2024  Mariä Himmelfahrt  gesetzl. in Gemeinden mit überwiegend katholischer "
       "Bevölkerung\n"},
      // The Julian year's own Christmas: Friday and Saturday, then Sunday.
      {{"werktag", "24.12.2021", "--plus", "1", "--julianisch", "--samstag"},
       "Der 1. Werktag nach dem 24.12.2021 (julianisch) in Niedersachsen (D-NI), Montag bis "
       "Samstag: Montag, 28.12.2021 (julianisch)\n"},
      {{"werktag", "01.01.2024", "--plus", "5", "--land", "CH"},
       "Der 5. Werktag nach dem 01.01.2024 in Schweiz (CH), Montag bis Freitag: Montag, "
       "08.01.2024\n"
       "Für Schweiz (CH) sind keine Feiertage hinterlegt. Gezählt sind nur die Wochentage.\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, c.out);
  }
}

}  // namespace
}  // namespace kal::cli
