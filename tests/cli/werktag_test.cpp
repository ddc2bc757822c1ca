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
      {{"werktag", "25.12.2021", "--julianisch"}, "Unbekannte Option"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(RunKal({"werktag", "--help"}).exitCode, 0);
}

}  // namespace
}  // namespace kal::cli
