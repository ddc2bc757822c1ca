#include <gtest/gtest.h>

#include <utility>

#include "cli/command.hpp"
#include "core/services/clock.hpp"

namespace kal::cli {
namespace {

TEST(KalTag, JsonOfTheFirstDayOf2000) {
  const Outcome outcome = RunKal({"01.01.2000", "--json"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.out,
            "{\"date\": \"01.01.2000\", \"jd\": 2451545, \"calendar\": \"G\", \"weekday\": 6, "
            "\"weekday_name\": \"Samstag\", \"day_of_year\": 1, \"days_in_year\": 366, "
            "\"week\": 52, \"week_year\": 1999, \"leap_year\": true, \"moon_cycle_year\": 6, "
            "\"moon_age\": 24, \"moon_text\": \"abnehmender Mond, 24 d alt\", "
            "\"easter\": \"23.04.2000\", \"other_calendar_date\": \"19.12.1999\", "
            "\"holiday_text\": \"Neujahr\", \"holiday_names\": [\"Neujahr\"], \"holiday_flag\": 1, "
            "\"holiday_kind\": \"legal\"}\n");
}

TEST(KalTag, JulianDateWithJulianEaster) {
  const Outcome outcome = RunKal({"tag", "01.01.2000", "--julianisch", "--json"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_NE(outcome.out.find("\"jd\": 2451558"), std::string::npos);
  EXPECT_NE(outcome.out.find("\"calendar\": \"J\""), std::string::npos);
  EXPECT_NE(outcome.out.find("\"easter\": \"17.04.2000\""), std::string::npos);
  EXPECT_NE(outcome.out.find("\"other_calendar_date\": \"14.01.2000\""), std::string::npos);
}

TEST(KalTag, EasterIsNullOutsideTheGregorianRule) {
  const Outcome outcome = RunKal({"tag", "01.01.1500", "--json"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_NE(outcome.out.find("\"easter\": null"), std::string::npos);
}

TEST(KalTag, TextListsTheFacts) {
  const Outcome outcome = RunKal({"tag", "01.01.2000"});
  EXPECT_EQ(outcome.exitCode, 0);
  for (const char* expected :
       {"Datum:            01.01.2000 (gregorianisch)\n", "Tagesnummer:      2451545\n",
        "Wochentag:        Samstag (6)\n", "Tag des Jahres:   1 von 366\n",
        "Kalenderwoche:    52 des Jahres 1999\n", "Ostersonntag:     23.04.2000\n",
        "Julianisch:       19.12.1999\n"}) {
    EXPECT_NE(outcome.out.find(expected), std::string::npos) << expected;
  }
}

TEST(KalTag, TodayWithoutADate) {
  ScopedClock clock({2026, 12, 15, 12, 0, 0, 0});
  const Outcome outcome = RunKal({"--json"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_NE(outcome.out.find("\"date\": \"15.12.2026\""), std::string::npos);
}

// Day and month of one digit are read as people write them; the core still gets DD.MM.YYYY.
TEST(KalTag, ShortDayAndMonthArePadded) {
  const std::pair<const char*, const char*> same[] = {
      {"1.1.2025", "01.01.2025"},  {"5.3.2026", "05.03.2026"}, {"05.3.2026", "05.03.2026"},
      {"5.03.2026", "05.03.2026"}, {"9.9.0009", "09.09.0009"}, {"31.12.3000", "31.12.3000"},
  };
  for (const auto& [typed, padded] : same) {
    const Outcome outcome = RunKal({typed, "--json"});
    EXPECT_EQ(outcome.exitCode, 0) << typed << ": " << outcome.err;
    EXPECT_EQ(outcome.out, RunKal({padded, "--json"}).out) << typed;
  }
  EXPECT_EQ(RunKal({"frist", "5.3.2026"}).out, RunKal({"frist", "05.03.2026"}).out);
  EXPECT_EQ(RunKal({"zeitraum", "1.1.2025", "2.1.2025"}).out,
            RunKal({"zeitraum", "01.01.2025", "02.01.2025"}).out);
  // The message names the date as typed.
  EXPECT_NE(RunKal({"31.2.2025"}).err.find("„31.2.2025“: diesen Tag gibt es"), std::string::npos);
}

TEST(KalTag, BadInputIsRefusedWithAGermanMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"31.02.2001"}, "diesen Tag gibt es im gregorianischen Kalender nicht"},
      {{"29.02.1900"}, "diesen Tag gibt es"},
      {{"01.01.0000"}, "ein Jahr 0 gibt es nicht"},
      {{"01.01.3001"}, "Außerhalb des Kalenderbereiches"},
      {{"01.01.0001", "--julianisch"}, "Außerhalb des Kalenderbereiches"},
      {{"01.01.25"}, "„01.01.25“: Bitte das Jahr vierstellig angeben"},
      {{"1.1.99"}, "Bitte das Jahr vierstellig angeben"},
      {{"01.01.999"}, "Bitte das Jahr vierstellig angeben"},
      {{"01.01.99999"}, "Außerhalb des Kalenderbereiches: „01.01.99999“"},
      {{"01.01.99999"}, "Das Jahr 99999 liegt nach 3000."},
      {{"01.01.3001"}, "Das Jahr 3001 liegt nach 3000."},
      {{"01.01.02025"}, "Bitte das Jahr vierstellig angeben"},
      {{"3001-01-01"}, "Das Jahr 3001 liegt nach 3000."},
      {{"1.1.30000", "--julianisch"}, "Außerhalb des Kalenderbereiches"},
      {{"001.01.2000"}, "erwartet wird TT.MM.JJJJ"},
      {{"1..2000"}, "erwartet wird TT.MM.JJJJ"},
      {{"1.1.2000."}, "erwartet wird TT.MM.JJJJ"},
      {{"01.13.2000"}, "erwartet wird TT.MM.JJJJ"},
      {{"ab.cd.efgh"}, "erwartet wird TT.MM.JJJJ"},
      {{""}, "erwartet wird TT.MM.JJJJ"},
      {{"01/01/2000", "--julianisch"}, "erwartet wird TT.MM.JJJJ"},
      {{"01.01.2000", "02.01.2000"}, "Zu viele Argumente"},
      {{"01.01.2000", "--gibtsnicht"}, "Unbekannte Option"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
}

TEST(KalTag, HolidaysOfTheRegion) {
  struct Case {
    std::vector<std::string> args;
    const char* expected;
  };
  const Case cases[] = {
      {{"06.01.2024", "--json", "--land", "D-BY"},
       "\"holiday_text\": \"Heilige Drei Könige\", \"holiday_names\": [\"Heilige Drei Könige\"], "
       "\"holiday_flag\": 1, \"holiday_kind\": \"legal\"}"},
      {{"06.01.2024", "--json"},
       "\"holiday_text\": \"Heilige Drei Könige\", \"holiday_names\": [\"Heilige Drei Könige\"], "
       "\"holiday_flag\": 0, \"holiday_kind\": \"named\"}"},
      {{"12.05.2024", "--json"},
       "\"holiday_text\": \"Muttertag, Eishlg. Pankratius\", "
       "\"holiday_names\": [\"Muttertag\", \"Eishlg. Pankratius\"], \"holiday_flag\": 0, "
       "\"holiday_kind\": \"named\"}"},
      {{"07.01.2024", "--json"},
       "\"holiday_text\": \"\", \"holiday_names\": [], \"holiday_flag\": 0, \"holiday_kind\": "
       "null}"},
      {{"01.01.2024", "--json", "--land", "CH"},
       "\"holiday_text\": \"\", \"holiday_names\": [], \"holiday_flag\": 0, \"holiday_kind\": "
       "null}"},
      // The kinds of named days that are no legal holiday of the whole region.
      {{"15.11.2027", "--land", "A-W"},
       "Gesetzlich:       nein\nFeiertagsart:     Landesfeiertag\n"},
      {{"24.12.2027", "--land", "A-W"}, "Gesetzlich:       nein\nFeiertagsart:     Bankfeiertag\n"},
      {{"15.08.2024", "--land", "D-BY"},
       "Gesetzlich:       nein\nFeiertagsart:     gesetzlicher Feiertag in Gemeinden mit "
       "überwiegend katholischer Bevölkerung\n"},
      {{"30.03.2018", "--land", "A-K", "--json"},
       "\"holiday_flag\": 0, \"holiday_kind\": \"legal_in_part\"}"},
      {{"26.03.2027", "--land", "A-K", "--json"},
       "\"holiday_flag\": 0, \"holiday_kind\": \"named\"}"},
      {{"06.01.2024", "--land", "D-BY"},
       "Feiertage:        Heilige Drei Könige\nGesetzlich:       ja\n"},
      {{"06.01.2024"}, "Region:           Niedersachsen (D-NI)\n"},
      {{"01.01.2024", "--land", "CH"}, "Feiertage:        für diese Region nicht hinterlegt\n"},
      {{"07.01.2024"}, "Feiertage:        keine\nGesetzlich:       nein\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(outcome.out.find(c.expected), std::string::npos) << outcome.out;
  }
  const Outcome unknown = RunKal({"01.01.2024", "--land", "Bayernland"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("Unbekannte Region „Bayernland“"), std::string::npos);
}

TEST(KalTag, HelpIsOffered) {
  EXPECT_EQ(RunKal({"--help"}).exitCode, 0);
  const Outcome outcome = RunKal({"tag", "--help"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_NE(outcome.out.find("Aufruf: kal [tag]"), std::string::npos);
}

}  // namespace
}  // namespace kal::cli
