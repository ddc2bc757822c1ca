#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.hpp"

namespace kal::cli {
namespace {

TEST(KalBrueckentage, LinesAndPlan) {
  const Outcome outcome = RunKal({"brueckentage", "2026", "--urlaub", "10"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out,
            "Brückentage 2026 in Niedersachsen (D-NI), Arbeitstage Montag bis Freitag:\n"
            "1 Urlaubstag → 4 Tage frei: Do 01.01.–So 04.01.2026 (Neujahr); Urlaub: Fr 02.01.\n"
            "1 Urlaubstag → 4 Tage frei: Do 14.05.–So 17.05.2026 (Himmelfahrt); Urlaub: Fr "
            "15.05.\n"
            "4 Urlaubstage → 10 Tage frei: Sa 28.03.–Mo 06.04.2026 (Karfreitag, Ostermontag); "
            "Urlaub: Mo 30.03.–Do 02.04.\n"
            "4 Urlaubstage → 10 Tage frei: Fr 03.04.–So 12.04.2026 (Karfreitag, Ostermontag); "
            "Urlaub: Di 07.04.–Fr 10.04.\n"
            "4 Urlaubstage → 10 Tage frei: Fr 25.12.2026–So 03.01.2027 (1. Weihnachtstag, "
            "Neujahr); Urlaub: Mo 28.12.–Do 31.12.\n"
            "4 Urlaubstage → 9 Tage frei: Sa 25.04.–So 03.05.2026 (Tag der Arbeit); Urlaub: Mo "
            "27.04.–Do 30.04.\n"
            "4 Urlaubstage → 9 Tage frei: Sa 23.05.–So 31.05.2026 (Pfingstmontag); Urlaub: Di "
            "26.05.–Fr 29.05.\n"
            "4 Urlaubstage → 9 Tage frei: Sa 19.12.–So 27.12.2026 (1. Weihnachtstag); Urlaub: Mo "
            "21.12.–Do 24.12.\n"
            "3 Urlaubstage → 6 Tage frei: Sa 09.05.–Do 14.05.2026 (Himmelfahrt); Urlaub: Mo "
            "11.05.–Mi 13.05.\n"
            "\n"
            "Plan für 10 Urlaubstage:\n"
            "  1 Urlaubstag → 4 Tage frei: Do 01.01.–So 04.01.2026 (Neujahr); Urlaub: Fr 02.01.\n"
            "  4 Urlaubstage → 10 Tage frei: Sa 28.03.–Mo 06.04.2026 (Karfreitag, Ostermontag); "
            "Urlaub: Mo 30.03.–Do 02.04.\n"
            "  1 Urlaubstag → 4 Tage frei: Do 14.05.–So 17.05.2026 (Himmelfahrt); Urlaub: Fr "
            "15.05.\n"
            "  4 Urlaubstage → 10 Tage frei: Fr 25.12.2026–So 03.01.2027 (1. Weihnachtstag, "
            "Neujahr); Urlaub: Mo 28.12.–Do 31.12.\n"
            "Zusammen: 10 Urlaubstage → 28 Tage frei\n");
}

TEST(KalBrueckentage, PartRegionHolidayAndNoRules) {
  const Outcome vienna = RunKal({"brueckentage", "2018", "--land", "A-W"});
  EXPECT_NE(vienna.out.find("Urlaub: Di 03.04.–Fr 06.04.; in Teilen der Region: Fr 30.03. "
                            "Karfreitag, gesetzl. für Angehörige"),
            std::string::npos)
      << vienna.out;
  EXPECT_EQ(RunKal({"brueckentage", "2026", "--land", "CH", "--urlaub", "3"}).out,
            "Brückentage 2026 in Schweiz (CH), Arbeitstage Montag bis Freitag:\n"
            "Für Schweiz (CH) sind keine Feiertage hinterlegt.\n"
            "Keine Brückentage.\n"
            "\n"
            "Plan für 3 Urlaubstage: Keine Brücke passt hinein.\n");
}

TEST(KalBrueckentage, Json) {
  const Outcome outcome = RunKal({"brueckentage", "2026", "--land", "D-BY", "--urlaub", "1",
                                  "--frei-24-31", "--samstag", "--json"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out.rfind("{\"year\": 2026, \"region\": \"D-BY\", \"saturdays\": true, "
                              "\"eves_free\": true, \"holiday_rules\": true, \"bridges\": [{",
                              0),
            0u)
      << outcome.out;
  // Saturday works: Karsamstag alone joins Karfreitag and the Easter days, the best plan
  // for one day.
  EXPECT_NE(outcome.out.find("\"plan\": {\"budget\": 1, \"leave\": [\"04.04.2026\"], "
                             "\"leave_days\": 1, \"days_off\": 4, \"periods\": [{\"from\": "
                             "\"03.04.2026\", \"to\": \"06.04.2026\", \"days\": 4}]}}\n"),
            std::string::npos)
      << outcome.out;
}

TEST(KalBrueckentage, Refused) {
  const std::vector<std::vector<std::string>> cases = {
      {"brueckentage", "0"},
      {"brueckentage", "3001"},
      {"brueckentage", "2026", "2027"},
      {"brueckentage", "--urlaub", "0"},
      {"brueckentage", "--urlaub", "41"},
      {"brueckentage", "--urlaub", "zehn"},
      {"brueckentage", "--land", "XX"},
      {"brueckentage", "--julianisch"},
  };
  for (const auto& args : cases) {
    const Outcome outcome = RunKal(args);
    EXPECT_EQ(outcome.exitCode, kExitBadInput) << args.back();
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_FALSE(outcome.err.empty());
  }
}

}  // namespace
}  // namespace kal::cli
