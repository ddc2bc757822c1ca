#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command.hpp"
#include "core/services/clock.hpp"

namespace kal::cli {
namespace {

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(KalFeiertage, BavariaIn2024) {
  const Outcome outcome = RunKal({"feiertage", "2024", "--land", "D-BY"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  const std::vector<std::string> lines = LinesOf(outcome.out);
  ASSERT_EQ(lines.size(), 44u);  // the heading and 43 named days
  EXPECT_EQ(lines[0], "Benannte Tage 2024, Bayern (D-BY):");
  EXPECT_EQ(lines[1], "Montag     01.01.2024  Neujahr  gesetzl.");
  EXPECT_EQ(lines[2], "Samstag    06.01.2024  Heilige Drei Könige  gesetzl.");
  EXPECT_EQ(lines[6], "Dienstag   19.03.2024  Josef");
  EXPECT_EQ(lines[17], "Sonntag    12.05.2024  Muttertag, Eishlg. Pankratius");
  EXPECT_EQ(lines[23], "Donnerstag 30.05.2024  Fronleichnam  gesetzl.");
  EXPECT_EQ(lines[43], "Dienstag   31.12.2024  Silvester");
}

// The movable feasts of the years after the paschal table (Easter 2400: 16 April).
TEST(KalFeiertage, MovableFeastsAfter2299) {
  const Outcome outcome = RunKal({"feiertage", "2400"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  for (const char* day :
       {"Freitag    14.04.2400  Karfreitag  gesetzl.",
        "Sonntag    16.04.2400  Ostersonntag  gesetzl.",
        "Montag     05.06.2400  Pfingstmontag  gesetzl.", "Sonntag    03.12.2400  1. Advent"}) {
    EXPECT_NE(outcome.out.find(day), std::string::npos) << day << "\n" << outcome.out;
  }
}

TEST(KalFeiertage, GdrYearAsJson) {
  const Outcome outcome = RunKal({"feiertage", "1970", "--land=D-MV", "--json"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out.rfind("{\"year\": 1970, \"region\": \"D-MV\", \"region_name\": "
                              "\"Mecklenburg-Vorpommern\", \"holiday_rules\": true, "
                              "\"calendar\": \"G\", \"days\": [",
                              0),
            0u);
  for (const char* day :
       {"{\"date\": \"30.03.1970\", \"weekday\": 1, \"names\": \"Ostermontag\", "
        "\"name_list\": [\"Ostermontag\"], \"legal\": false, \"legal_in\": null, \"kind\": "
        "\"named\"}",
        "{\"date\": \"01.05.1970\", \"weekday\": 5, \"names\": \"Int. Kampf- u. Feiertag der "
        "Werktätigen\", \"name_list\": [\"Int. Kampf- u. Feiertag der Werktätigen\"], "
        "\"legal\": true, \"legal_in\": null, \"kind\": \"legal\"}",
        "{\"date\": \"07.10.1970\", \"weekday\": 3, \"names\": \"Tag der Republik\", "
        "\"name_list\": [\"Tag der Republik\"], \"legal\": true, \"legal_in\": null, "
        "\"kind\": \"legal\"}",
        "{\"date\": \"10.05.1970\", \"weekday\": 7, \"names\": \"Muttertag\", "
        "\"name_list\": [\"Muttertag\"], \"legal\": false, \"legal_in\": null, \"kind\": "
        "\"named\"}"}) {
    EXPECT_NE(outcome.out.find(day), std::string::npos) << day << "\n" << outcome.out;
  }
  EXPECT_EQ(outcome.out.substr(outcome.out.size() - 3), "]}\n");
}

TEST(KalFeiertage, JulianYearAndRegionsWithoutRules) {
  const Outcome julian = RunKal({"feiertage", "2024", "--julianisch"});
  ASSERT_EQ(julian.exitCode, 0);
  EXPECT_NE(julian.out.find("Benannte Tage 2024 (julianisch), Niedersachsen (D-NI):\n"),
            std::string::npos);
  EXPECT_NE(julian.out.find("Sonntag    22.04.2024  Ostersonntag  gesetzl.\n"), std::string::npos);

  const Outcome swiss = RunKal({"feiertage", "2024", "--land", "CH"});
  EXPECT_EQ(swiss.exitCode, 0);
  EXPECT_EQ(
      swiss.out,
      "Benannte Tage 2024, Schweiz (CH):\nFür diese Region sind keine Feiertage hinterlegt.\n");
  const Outcome swissJson = RunKal({"feiertage", "2024", "--land", "CH", "--json"});
  EXPECT_EQ(swissJson.out,
            "{\"year\": 2024, \"region\": \"CH\", \"region_name\": \"Schweiz\", "
            "\"holiday_rules\": false, \"calendar\": \"G\", \"days\": []}\n");
  // The holiday text of the date field says so too, instead of a list for a nameless region.
  const Outcome swissText = RunKal({"feiertage", "2024", "--land", "CH", "--text"});
  EXPECT_EQ(swissText.exitCode, 0);
  EXPECT_EQ(swissText.out, "Für Schweiz (CH) sind keine Feiertage hinterlegt.\n");
  EXPECT_EQ(RunKal({"feiertage", "2024", "--land", "CH", "--text", "--json"}).out,
            "{\"holiday_text\": [], \"holiday_rules\": false}\n");
}

TEST(KalFeiertage, TodaysLawAndCroatiasJuneDays) {
  const Outcome berlin = RunKal({"feiertage", "2024", "--land", "D-BE"});
  EXPECT_NE(berlin.out.find("\nFreitag    08.03.2024  Internationaler Frauentag  gesetzl.\n"),
            std::string::npos);
  const Outcome croatia = RunKal({"feiertage", "2015", "--land", "HR"});
  EXPECT_NE(croatia.out.find("\nMontag     22.06.2015  Tag des antifaschistischen Kampfes  "
                             "gesetzl.\nDonnerstag 25.06.2015  Tag der Staatlichkeit  gesetzl.\n"),
            std::string::npos)
      << croatia.out;
  EXPECT_EQ(croatia.out.find("22.05.2015"), std::string::npos);
  EXPECT_EQ(croatia.out.find("25.05.2015"), std::string::npos);
}

TEST(KalFeiertage, HolidaysOfPartOfTheState) {
  const Outcome bavaria = RunKal({"feiertage", "2024", "--land", "D-BY"});
  ASSERT_EQ(bavaria.exitCode, 0) << bavaria.err;
  EXPECT_NE(bavaria.out.find("\nDonnerstag 08.08.2024  Augsburger Hohes Friedensfest  gesetzl. im "
                             "Stadtgebiet von Augsburg\nDonnerstag 15.08.2024  Mariä Himmelfahrt  "
                             "gesetzl. in Gemeinden mit überwiegend katholischer Bevölkerung\n"),
            std::string::npos)
      << bavaria.out;
  EXPECT_NE(RunKal({"feiertage", "2024", "--land", "D-SL"})
                .out.find("\nDonnerstag 15.08.2024  Mariä Himmelfahrt  gesetzl.\n"),
            std::string::npos);
  EXPECT_NE(RunKal({"feiertage", "2024", "--land", "D-TH"})
                .out.find("\nDonnerstag 30.05.2024  Fronleichnam  gesetzl. in Gemeinden mit "
                          "überwiegend katholischer Bevölkerung\n"),
            std::string::npos);
  const Outcome json = RunKal({"feiertage", "2024", "--land", "D-BY", "--json"});
  EXPECT_NE(
      json.out.find("\"date\": \"15.08.2024\", \"weekday\": 4, \"names\": \"Mariä "
                    "Himmelfahrt\", \"name_list\": [\"Mariä Himmelfahrt\"], \"legal\": false, "
                    "\"legal_in\": \"in Gemeinden mit überwiegend katholischer Bevölkerung\", "
                    "\"kind\": \"legal_in_part\"}"),
      std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"date\": \"01.01.2024\", \"weekday\": 1, \"names\": \"Neujahr\", "
                          "\"name_list\": [\"Neujahr\"], \"legal\": true, \"legal_in\": null, "
                          "\"kind\": \"legal\"}"),
            std::string::npos);
}

// Austria keeps thirteen legal holidays; the other days say what they are.
TEST(KalFeiertage, AustrianKinds) {
  const Outcome json = RunKal({"feiertage", "2027", "--land", "A-W", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  std::size_t legal = 0;
  for (std::size_t at = json.out.find("\"legal\": true"); at != std::string::npos;
       at = json.out.find("\"legal\": true", at + 1)) {
    ++legal;
  }
  std::size_t legalKind = 0;
  for (std::size_t at = json.out.find("\"kind\": \"legal\""); at != std::string::npos;
       at = json.out.find("\"kind\": \"legal\"", at + 1)) {
    ++legalKind;
  }
  EXPECT_EQ(legal, 13u);
  EXPECT_EQ(legalKind, 13u);
  EXPECT_NE(json.out.find("\"names\": \"Leopold III. (Österreich)\", \"name_list\": "
                          "[\"Leopold III. (Österreich)\"], \"legal\": false, \"legal_in\": "
                          "null, \"kind\": \"state_day\"}"),
            std::string::npos);
  const Outcome text = RunKal({"feiertage", "2018", "--land", "A-W"});
  for (const char* line :
       {"\nFreitag    30.03.2018  Karfreitag  gesetzl. für Angehörige der evangelischen Kirchen "
        "A.B. und H.B., der Altkatholischen Kirche und der Methodistenkirche\n",
        "\nDonnerstag 15.11.2018  Leopold III. (Österreich)  Landesfeiertag\n",
        "\nMontag     24.12.2018  Heiligabend  Bankfeiertag\n",
        "\nMontag     31.12.2018  Silvester\n",
        "\nFreitag    26.10.2018  Nationalfeiertag  gesetzl.\n"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
  }
  EXPECT_NE(RunKal({"monat", "11.2027", "--land", "A-W"})
                .out.find("15.11.2027  Leopold III. (Österreich)  Landesfeiertag\n"),
            std::string::npos);
}

TEST(KalFeiertage, WithoutYearTheRunningOne) {
  ScopedClock clock({2026, 12, 15, 9, 0, 0, 0});
  const Outcome outcome = RunKal({"feiertage", "--land", "D-BY"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out, RunKal({"feiertage", "2026", "--land", "D-BY"}).out);
  EXPECT_EQ(RunKal({"feiertage", "--json"}).out, RunKal({"feiertage", "2026", "--json"}).out);
  EXPECT_EQ(RunKal({"feiertage", "--text"}).out, RunKal({"feiertage", "2026", "--text"}).out);
  const Outcome ics = RunKal({"feiertage", "--ics"});
  ASSERT_EQ(ics.exitCode, 0) << ics.err;
  EXPECT_EQ(ics.out, RunKal({"feiertage", "2026", "--ics"}).out);
  // The Julian year 2026 has not begun in the Gregorian January 2026's first days.
  ScopedClock newYear({2026, 1, 5, 9, 0, 0, 0});
  EXPECT_EQ(RunKal({"feiertage", "--julianisch"}).out,
            RunKal({"feiertage", "2025", "--julianisch"}).out);
}

TEST(KalFeiertage, RangeListsTheYearsInTurn) {
  const Outcome range = RunKal({"feiertage", "2024-2026", "--land", "A-W"});
  ASSERT_EQ(range.exitCode, 0) << range.err;
  EXPECT_EQ(range.out, RunKal({"feiertage", "2024", "--land", "A-W"}).out + "\n" +
                           RunKal({"feiertage", "2025", "--land", "A-W"}).out + "\n" +
                           RunKal({"feiertage", "2026", "--land", "A-W"}).out);
  const Outcome json = RunKal({"feiertage", "2024-2025", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const std::string first = RunKal({"feiertage", "2024", "--json"}).out;
  const std::string second = RunKal({"feiertage", "2025", "--json"}).out;
  EXPECT_EQ(json.out, "{\"years\": [" + first.substr(0, first.size() - 1) + ", " +
                          second.substr(0, second.size() - 1) + "]}\n");
  const Outcome text = RunKal({"feiertage", "2024-2025", "--text"});
  EXPECT_EQ(text.out, RunKal({"feiertage", "2024", "--text"}).out + "\n" +
                          RunKal({"feiertage", "2025", "--text"}).out);
  // A range of one year is that year.
  EXPECT_EQ(RunKal({"feiertage", "2024-2024"}).out, RunKal({"feiertage", "2024"}).out);
}

TEST(KalFeiertage, BadInputIsRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"feiertage", "2024", "2025"}, "höchstens ein Jahr oder ein Zeitraum"},
      {{"feiertage", "2026-2024"}, "das zweite Jahr liegt vor dem ersten"},
      {{"feiertage", "1-300"}, "höchstens 200 Jahre"},
      {{"feiertage", "2024-"}, "Ungültiges Jahr"},
      {{"feiertage", "0"}, "Ungültiges Jahr „0“"},
      {{"feiertage", "3001"}, "von 1 bis 3000"},
      {{"feiertage", "-5"}, "Ungültiges Jahr „-5“"},
      {{"feiertage", "20x4"}, "Ungültiges Jahr"},
      {{"feiertage", "99999"}, "Ungültiges Jahr"},
      {{"feiertage", "2024", "--land", "XX"}, "Unbekannte Region „XX“"},
      {{"feiertage", "2024", "--land", ""}, "Unbekannte Region"},
      {{"feiertage", "2024", "--land", "d-byy"}, "Unbekannte Region"},
      {{"feiertage", "2024", "--land", "A-NO"}, "Unbekannte Region"},
      {{"feiertage", "2024", "--land"}, "verlangt einen Wert"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(RunKal({"feiertage", "--help"}).exitCode, 0);
}

}  // namespace
}  // namespace kal::cli
