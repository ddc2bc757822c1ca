#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.hpp"

namespace kal::cli {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(KalZeit, JsonOfMidsummerInHannover) {
  const Outcome outcome = RunKal({"zeit", "21.06.2021", "--land", "D-NI", "--json"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.err, "");
  // Keys in order; coordinates are 52° 22' 46'' and 9° 44' 30'' in decimal degrees, the
  // times the legal clock times (MESZ) worked out from the sun formulas.
  const std::string& out = outcome.out;
  EXPECT_EQ(out.rfind("{\"date\": \"21.06.2021\", \"region\": \"D-NI\", \"legal_time\": 2, "
                      "\"zone\": \"MESZ\", \"utc_offset\": \"+02:00\", \"switch_text\": null, "
                      "\"switch_lines\": [], "
                      "\"capital\": \"Hannover\", \"latitude\": 52.3794444444444, "
                      "\"longitude\": 9.74166666666667, \"equation_of_time\": -1.76063778",
                      0),
            0u)
      << out;
  EXPECT_TRUE(Contains(out, "\"declination\": 23.45882353")) << out;
  EXPECT_TRUE(Contains(out,
                       "\"civil_dawn\": \"04:08:31\", \"sunrise\": \"04:58:27\", "
                       "\"sunset\": \"21:47:07\", \"civil_dusk\": \"22:37:04\"}\n"))
      << out;
}

TEST(KalZeit, SwitchTextsAndZonesInJson) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {{"zeit", "24.09.1945", "--land", "D-BE", "--json"},
       {"\"legal_time\": 2", "\"zone\": \"MESZ\"",
        "\"switch_text\": \"Sommerzeit: 03:00 MEHSZ = 02:00 MESZ\\n\\r\", "
        "\"switch_lines\": [\"Sommerzeit: 03:00 MEHSZ = 02:00 MESZ\"]",
        "\"capital\": \"Berlin\"", "\"latitude\": 52.5163888888889", "\"longitude\": 13.3775"}},
      {{"zeit", "01.06.1945", "--land=D-BE", "--json"},
       {"\"legal_time\": 3", "\"zone\": \"MEHSZ\"", "\"utc_offset\": \"+03:00\""}},
      // Without --land the region is Lower Saxony.
      {{"zeit", "15.06.1890", "--json"},
       {"\"region\": \"D-NI\"", "\"legal_time\": 1", "\"zone\": \"MOZ\"",
        "\"switch_text\": \"MEZ erst ab 01.04.1893\\n\\r\"", "\"capital\": \"Hannover\""}},
      {{"zeit", "27.09.1980", "--land", "A-W", "--json"},
       {"\"switch_text\": \"Winterzeit: 24:00 MESZ = 23:00 MEZ\\n\\r\"", "\"capital\": \"Wien\"",
        "\"latitude\": 48.2,"}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 0) << c.args[1];
    for (const std::string& part : c.parts) {
      EXPECT_TRUE(Contains(outcome.out, part)) << part << "\n" << outcome.out;
    }
  }
}

TEST(KalZeit, TextShowsZoneSwitchAndSunTimes) {
  const Outcome outcome = RunKal({"zeit", "24.09.1945", "--land", "D-BE"});
  EXPECT_EQ(outcome.exitCode, 0);
  for (const char* line :
       {"Datum:              24.09.1945\n", "Region:             Berlin (D-BE)\n",
        "Gesetzliche Zeit:   MESZ, UTC+02:00\n",
        "Zeitumstellung:     Sommerzeit: 03:00 MEHSZ = 02:00 MESZ\n",
        "Ort:                Berlin, 52,516389° N, 13,377500° O\n", "Sonnenaufgang:      07:0",
        " MESZ\n"}) {
    EXPECT_TRUE(Contains(outcome.out, line)) << line << "\n" << outcome.out;
  }
  const Outcome winter = RunKal({"zeit", "21.12.2021"});
  EXPECT_TRUE(Contains(winter.out, "Sonnenaufgang:      08:29:19 MEZ\n")) << winter.out;
  EXPECT_TRUE(Contains(winter.out, "Zeitgleichung:      +1,7 min\n")) << winter.out;
  EXPECT_TRUE(Contains(winter.out, "Zeitumstellung:     keine\n")) << winter.out;
  const Outcome early = RunKal({"zeit", "15.06.1890"});
  EXPECT_TRUE(Contains(early.out, "Gesetzliche Zeit:   MOZ (Ortszeit)\n")) << early.out;
  EXPECT_TRUE(Contains(early.out, "Hinweis:            MEZ erst ab 01.04.1893\n")) << early.out;
}

TEST(KalZeit, BadInputIsRefusedWithAGermanMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"zeit"}, "Es fehlt das Datum"},
      {{"zeit", "--land", "A"}, "Es fehlt das Datum"},
      {{"zeit", "01.01.2000", "02.01.2000"}, "Zu viele Argumente"},
      {{"zeit", "31.02.2001"}, "diesen Tag gibt es im gregorianischen Kalender nicht"},
      {{"zeit", "01.01.3001"}, "Außerhalb des Kalenderbereiches"},
      {{"zeit", "heute"}, "erwartet wird TT.MM.JJJJ"},
      {{"zeit", ""}, "erwartet wird TT.MM.JJJJ"},
      // Known regions without a capital have no sun times; that is what the message says.
      {{"zeit", "01.01.2000", "--land", "HR"},
       "Für Kroatien (HR) gibt es keine Sonnenzeiten und keine Ortszeit"},
      {{"zeit", "01.01.2000", "--land", "dk"},
       "Für Dänemark (DK) gibt es keine Sonnenzeiten und keine Ortszeit"},
      {{"zeit", "01.01.2000", "--land", "d-nix"}, "Unbekannte Region „d-nix“"},
      {{"zeit", "01.01.2000", "--land", ""}, "Unbekannte Region „“"},
      {{"zeit", "01.01.2000", "--land"}, "Die Option --land verlangt einen Wert"},
      {{"zeit", "01.01.2000", "--julianisch"}, "Unbekannte Option"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(Contains(outcome.err, c.message)) << outcome.err;
  }
}

TEST(KalZeit, HelpIsOffered) {
  const Outcome outcome = RunKal({"zeit", "--help"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_TRUE(Contains(outcome.out, "Aufruf: kal zeit DATUM [--land CODE] [--json]"));
  EXPECT_TRUE(Contains(RunKal({"--help"}).out, "kal zeit DATUM"));
}

}  // namespace
}  // namespace kal::cli
