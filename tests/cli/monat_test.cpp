#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cli/command.hpp"
#include "cli/month_grid.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"

namespace kal::cli {
namespace {

// The text must not depend on whether the test runs on a terminal.
class KalMonat : public ::testing::Test {
 protected:
  void SetUp() override { setenv("NO_COLOR", "1", 1); }
  void TearDown() override { unsetenv("NO_COLOR"); }
  ScopedClock clock_{{2026, 12, 15, 9, 0, 0, 0}};
};

TEST_F(KalMonat, December2024AsText) {
  const Outcome outcome = RunKal({"monat", "24.12.2024"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out,
            "Dezember 2024, Niedersachsen (D-NI)\n"
            "\n"
            "KW   48    49    50    51    52     1\n"
            "Mo  (25)    2     9    16    23    30\n"
            "Di  (26)    3    10    17   [24]   31\n"
            "Mi  (27)    4    11    18    25 * ( 1)\n"
            "Do  (28)    5    12    19    26 * ( 2)\n"
            "Fr  (29)    6    13    20    27   ( 3)\n"
            "Sa  (30)    7 -  14 -  21 -  28 - ( 4)\n"
            "So    1 +   8 +  15 +  22 +  29 + ( 5)\n"
            "* gesetzlicher Feiertag, + Sonntag, - Samstag, ( ) anderer Monat, [ ] gewählter Tag\n"
            "\n"
            "01.12.2024  1. Advent\n"
            "06.12.2024  Nikolaus\n"
            "08.12.2024  2. Advent, Mariä Empfängnis\n"
            "15.12.2024  3. Advent\n"
            "22.12.2024  4. Advent\n"
            "24.12.2024  Heiligabend\n"
            "25.12.2024  1. Weihnachtstag  gesetzl.\n"
            "26.12.2024  2. Weihnachtstag  gesetzl.\n"
            "31.12.2024  Silvester\n"
            "\n"
            "Dezember 2024: 31 Tage, 24 Werktage, 20 Werktage ohne die Samstage, 2 Feiertage "
            "nicht auf Sonntag fallend\n");
}

TEST_F(KalMonat, MonthWithoutDayAndToday) {
  const Outcome month = RunKal({"monat", "1.2025", "--land", "D-BY"});
  ASSERT_EQ(month.exitCode, 0) << month.err;
  EXPECT_EQ(month.out.rfind("Januar 2025, Bayern (D-BY)\n\nKW    1     2     3     4     5     6\n"
                            "Mo  (30)    6 *  13 ",
                            0),
            0u);
  EXPECT_EQ(month.out.find('['), std::string::npos);

  const Outcome today = RunKal({"monat"});
  ASSERT_EQ(today.exitCode, 0) << today.err;
  EXPECT_NE(today.out.find("Dezember 2026"), std::string::npos);
  EXPECT_NE(today.out.find("[15]"), std::string::npos);
}

TEST_F(KalMonat, MonthsAsPeopleTypeThem) {
  const struct {
    Args typed;
    Args same;
  } cases[] = {
      {{"2"}, {"02.2026"}},
      {{"02"}, {"02.2026"}},
      {{"februar"}, {"02.2026"}},
      {{"Feb"}, {"02.2026"}},
      {{"feb", "2025"}, {"02.2025"}},
      {{"Februar", "2025"}, {"02.2025"}},
      {{"2", "2025"}, {"02.2025"}},
      {{"2.2025"}, {"02.2025"}},
      {{"märz"}, {"03.2026"}},
      {{"MÄRZ"}, {"03.2026"}},
      {{"maerz", "1990"}, {"03.1990"}},
      {{"mar", "1990"}, {"03.1990"}},
      {{"mai"}, {"05.2026"}},
      {{"jun"}, {"06.2026"}},
      {{"jul"}, {"07.2026"}},
      {{"Jänner", "2025"}, {"01.2025"}},
      {{"sept"}, {"09.2026"}},
      {{"dez", "3000"}, {"12.3000"}},
  };
  for (const auto& c : cases) {
    Args typed = {"monat"}, same = {"monat"};
    typed.insert(typed.end(), c.typed.begin(), c.typed.end());
    same.insert(same.end(), c.same.begin(), c.same.end());
    const Outcome outcome = RunKal(typed);
    EXPECT_EQ(outcome.exitCode, 0) << c.typed[0] << ": " << outcome.err;
    EXPECT_EQ(outcome.out, RunKal(same).out) << c.typed[0];
  }
  EXPECT_EQ(RunKal({"monat", "2"}).out.rfind("Februar 2026, ", 0), 0u);
  EXPECT_EQ(RunKal({"monat", "feb", "2025"}).out.rfind("Februar 2025, ", 0), 0u);
  // A date with short day and month still selects its day.
  EXPECT_EQ(RunKal({"monat", "1.2.2025"}).out, RunKal({"monat", "01.02.2025"}).out);

  const struct {
    Args args;
    const char* message;
  } refused[] = {
      {{"13"}, "Ungültige Angabe „13“: erwartet wird ein Monat (2, feb oder Februar)"},
      {{"ma"}, "Ungültige Angabe „ma“"},
      {{"fbr"}, "Ungültige Angabe „fbr“"},
      {{"0"}, "Ungültige Angabe „0“"},
      {{"12.24"}, "„12.24“: Bitte das Jahr vierstellig angeben"},
      {{"feb", "25"}, "„feb 25“: Bitte das Jahr vierstellig angeben"},
      {{"feb", "3001"}, "Außerhalb des Kalenderbereiches: der Monat „feb 3001“"},
      {{"feb", "12345"}, "Außerhalb des Kalenderbereiches"},
      {{"feb", "märz"}, "höchstens ein Monat oder Datum"},
      // A month and a year: the wrong one is named.
      {{"13", "2024"}, "Ungültiger Monat „13“: erwartet wird ein Monat (2, feb oder Februar)"},
      {{"Februarr", "2024"}, "Ungültiger Monat „Februarr“"},
      {{"feb", "2o24"}, "Ungültiges Jahr „2o24“"},
      {{"feb", "2025", "1"}, "höchstens ein Monat oder Datum"},
  };
  for (const auto& r : refused) {
    Args args = {"monat"};
    args.insert(args.end(), r.args.begin(), r.args.end());
    const Outcome outcome = RunKal(args);
    EXPECT_EQ(outcome.exitCode, 2) << r.message;
    EXPECT_NE(outcome.err.find(r.message), std::string::npos) << outcome.err;
  }
}

TEST_F(KalMonat, JulianStartOfTheCalendar) {
  const Outcome outcome = RunKal({"monat", "01.0001", "--julianisch"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out.rfind("Januar 0001 (Jul.), Niedersachsen (D-NI)\n\n"
                              "KW          1     2     3     4     5\n"
                              "Mo  (27)    3    10 ",
                              0),
            0u);
  EXPECT_NE(outcome.out.find("\nSo    2 +   9 +  16 "), std::string::npos);
  EXPECT_NE(outcome.out.find("\nJulianischer Kalender\n"), std::string::npos);
}

TEST_F(KalMonat, Json) {
  const Outcome outcome = RunKal({"monat", "24.12.2024", "--json"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  const std::string& out = outcome.out;
  EXPECT_EQ(
      out.rfind("{\"month\": 12, \"year\": 2024, \"region\": \"D-NI\", \"calendar\": \"G\", "
                "\"month_caption\": \"Dezember\", \"year_caption\": \"2024\", "
                "\"calendar_caption\": \"\", \"month_hint\": \"Dezember 2024:\\r\\n31 Tage\\r\\n",
                0),
      0u);
  for (const char* part : {
           "{\"caption\": \"52\", \"hint\": \"52. Kalenderwoche 2024:\\r\\n4 Werktage\\r\\n",
           "{\"caption\": \" 1\", \"hint\": \"1. Kalenderwoche 2025:",
           "{\"date\": \"25.11.2024\", \"jd\": 2460640, \"caption\": \"25\", \"class\": "
           "\"other_month\", \"selected\": false}",
           "{\"date\": \"24.12.2024\", \"jd\": 2460669, \"caption\": \"24\", \"class\": \"plain\", "
           "\"selected\": true}",
           "{\"date\": \"25.12.2024\", \"jd\": 2460670, \"caption\": \"25\", \"class\": "
           "\"holiday\", \"selected\": false}",
           "{\"date\": \"28.12.2024\", \"jd\": 2460673, \"caption\": \"28\", \"class\": "
           "\"saturday\", \"selected\": false}",
           "{\"date\": \"29.12.2024\", \"jd\": 2460674, \"caption\": \"29\", \"class\": "
           "\"sunday\", \"selected\": false}",
       }) {
    EXPECT_NE(out.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(out.substr(out.size() - 4), "}]}\n");

  const Outcome julian = RunKal({"monat", "10.1582", "--julianisch", "--json"});
  EXPECT_NE(julian.out.find("\"calendar_caption\": \"(Jul.)\", \"month_hint\": "
                            "\"Julianischer Kalender\""),
            std::string::npos);
  EXPECT_EQ(julian.out.find("\"selected\": true"), std::string::npos);
}

TEST_F(KalMonat, Errors) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"monat", "13.2024"},
       "kal: Ungültige Angabe „13.2024“: erwartet wird MONAT.JAHR (etwa 12.2024) oder ein Datum "
       "TT.MM.JJJJ.\n"},
      {{"monat", "01.3001"},
       "kal: Außerhalb des Kalenderbereiches: der Monat „01.3001“ liegt nicht zwischen 01.0001 und "
       "12.3000.\n"},
      {{"monat", "31.02.2024"},
       "kal: Ungültiges Datum „31.02.2024“: diesen Tag gibt es im gregorianischen Kalender "
       "nicht. Das nächst frühere gültige Datum ist der 29.02.2024.\n"},
      {{"monat", "12.2024", "1.2025"},
       "kal: Erwartet wird höchstens ein Monat oder Datum, zum Beispiel: kal monat 12.2024\n"},
      {{"monat", "--land", "XX"},
       "kal: Unbekannte Region „XX“: erwartet wird ein Länderkürzel wie D, A, HR oder DK oder ein "
       "Bundesland wie D-NI oder A-W (kal regionen listet alle).\n"},
      {{"monat", "--farbe"}, "kal: Unbekannte Option: --farbe\n"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.args[1];
    EXPECT_EQ(outcome.err, c.message);
    EXPECT_EQ(outcome.out, "");
  }
}

TEST(MonthGrid, ColoursComeBesideTheMarkers) {
  ScopedClock clock({2026, 12, 15, 9, 0, 0, 0});
  MonthSheet sheet;
  ASSERT_TRUE(MonthSheetOf(GregorianJD(2024, 12, 24), true, "D-NI", "no", sheet));
  const std::string text = MonthGridText(sheet, true, true);
  EXPECT_NE(text.find("\x1b[30;102m[24]\x1b[0m"), std::string::npos);  // black on lime
  EXPECT_NE(text.find("\x1b[1;95m 25 *\x1b[0m"), std::string::npos);   // fuchsia, bold
  EXPECT_NE(text.find("\x1b[90m(25)\x1b[0m"), std::string::npos);      // gray November
  EXPECT_NE(text.find("\x1b[31m  7 -\x1b[0m"), std::string::npos);     // maroon Saturday
  EXPECT_NE(text.find("\x1b[1;91m 29 +\x1b[0m"), std::string::npos);   // red Sunday
  // The legend explains the colours as well as the markers.
  EXPECT_NE(text.find("\x1b[1;95m* gesetzlicher Feiertag\x1b[0m, \x1b[1;91m+ Sonntag\x1b[0m, "
                      "\x1b[31m- Samstag\x1b[0m, \x1b[90m( ) anderer Monat\x1b[0m, "
                      "\x1b[30;102m[ ]\x1b[0m gewählter Tag\n"),
            std::string::npos)
      << text;
  // Without the escapes the text is the plain one, so nothing depends on seeing colours.
  std::string stripped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x1b') {
      i = text.find('m', i);
      continue;
    }
    stripped += text[i];
  }
  EXPECT_EQ(stripped, MonthGridText(sheet, false, true));
}

TEST(MonthGrid, ColourOnlyOnATerminalThatShowsIt) {
  const struct {
    bool terminal;
    const char* noColour;
    const char* term;
    bool colour;
  } cases[] = {
      {true, nullptr, "xterm-256color", true},
      {true, "", "xterm", true},
      {false, nullptr, "xterm", false},
      {true, "1", "xterm", false},
      {true, nullptr, "dumb", false},
      {true, nullptr, nullptr, false},
      {true, nullptr, "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColourWanted(c.terminal, c.noColour, c.term), c.colour)
        << c.terminal << " " << (c.noColour ? c.noColour : "-") << " " << (c.term ? c.term : "-");
  }
}

}  // namespace
}  // namespace kal::cli
