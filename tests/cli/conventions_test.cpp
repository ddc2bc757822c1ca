// The conventions every command gets from the shared command-line layer: help, the end of
// the options, unknown commands, dates, regions, currencies, JSON and the writing of the
// output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.hpp"
#include "cli/date_arg.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/value_args.hpp"
#include "core/calendar/holidays.hpp"

namespace kal::cli {
namespace {

const char* const kCommands[] = {
    "tag",      "feiertage", "werktag", "zeit", "zeitraum", "zinsen",  "runden", "formate",
    "regionen", "monat",     "frist",   "isin", "uhr",      "prozent", "jahr",   "arbeitstage"};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(KalConventions, UnknownCommandsAreNamedAsSuch) {
  for (const Args& args : {Args{"feiertag", "2024"}, Args{"help"}, Args{"monatt"},
                           Args{"Tag", "01.01.2000"}, Args{"zeiten", "--land", "D-BY"}}) {
    const Outcome outcome = RunKal(args);
    EXPECT_EQ(outcome.exitCode, 2) << args[0];
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(Contains(outcome.err, "kal: Unbekannter Befehl „" + args[0] + "“.")) << outcome.err;
    EXPECT_TRUE(Contains(outcome.err, "Befehle: tag, feiertage, werktag, zeit, zeitraum"))
        << outcome.err;
  }
  EXPECT_TRUE(Contains(RunKal({"feiertag", "2024"}).err, "Gemeint ist vielleicht „feiertage“."));
  // Dates, even mistyped ones, still go to "tag".
  EXPECT_TRUE(Contains(RunKal({"ab.cd.efgh"}).err, "Ungültiges Datum „ab.cd.efgh“"));
  EXPECT_EQ(RunKal({"2000-01-01", "--json"}).exitCode, 0);
}

// An option is never read as a date or a year; a misspelt one gets the nearest known one.
TEST(KalConventions, UnknownOptionsAreNamedAsSuch) {
  struct Case {
    Args args;
    const char* message;  // the whole line on standard error
  };
  const Case cases[] = {
      {{"-v"}, "kal: Unbekannte Option: -v\n"},
      {{"01.01.2025", "-v"}, "kal: Unbekannte Option: -v\n"},
      {{"feiertage", "-x"}, "kal: Unbekannte Option: -x\n"},
      {{"feiertage", "2024", "--lnad", "D-BY"},
       "kal: Unbekannte Option: --lnad (gemeint ist vielleicht --land)\n"},
      {{"feiertage", "2024", "--lnad=D-BY"},
       "kal: Unbekannte Option: --lnad=D-BY (gemeint ist vielleicht --land)\n"},
      {{"frist", "01.01.2025", "--jsno"},
       "kal: Unbekannte Option: --jsno (gemeint ist vielleicht --json)\n"},
      {{"frist", "01.01.2025", "-land", "D-BY"},
       "kal: Unbekannte Option: -land (gemeint ist vielleicht --land)\n"},
      {{"monat", "--julianish"},
       "kal: Unbekannte Option: --julianish (gemeint ist vielleicht "
       "--julianisch)\n"},
      {{"zeit", "01.01.2025", "--farbe"}, "kal: Unbekannte Option: --farbe\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.message;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.message);
  }
  // Negative numbers and a lone "-" are values, not options.
  EXPECT_EQ(RunKal({"runden", "-1,555", "2"}).out, "-1,56\n");
  EXPECT_EQ(RunKal({"runden", "-,5", "0"}).exitCode, RunKal({"runden", "--", "-,5", "0"}).exitCode);
  EXPECT_TRUE(Contains(RunKal({"-"}).err, "Ungültiges Datum „-“")) << RunKal({"-"}).err;
}

TEST(KalConventions, ShortHelpOnEveryCommand) {
  for (const char* command : kCommands) {
    const Outcome help = RunKal({command, "--help"});
    EXPECT_EQ(help.exitCode, 0) << command;
    EXPECT_EQ(help.out.rfind("Aufruf: kal ", 0), 0u) << command;
    EXPECT_EQ(RunKal({command, "-h"}).out, help.out) << command;
    // Help wins over everything else on the line, even over arguments in error.
    EXPECT_EQ(RunKal({command, "--gibtsnicht", "xx", "-h"}).out, help.out) << command;
  }
  EXPECT_EQ(RunKal({"-h"}).out, RunKal({"--help"}).out);
}

// The help texts are what the manual page shows verbatim; both fit a terminal of 80 columns.
TEST(KalConventions, HelpLinesFitEightyColumns) {
  std::vector<Args> helps = {{"--help"}};
  for (const char* command : kCommands) helps.push_back({command, "--help"});
  for (const Args& args : helps) {
    const std::string help = RunKal(args).out;
    std::size_t start = 0;
    while (start < help.size()) {
      const std::size_t end = help.find('\n', start);
      const std::string line = help.substr(start, end - start);
      std::size_t columns = 0;
      for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      EXPECT_LE(columns, 80u) << args[0] << ": " << line;
      start = end == std::string::npos ? help.size() : end + 1;
    }
  }
}

TEST(KalConventions, DoubleDashEndsTheOptions) {
  EXPECT_EQ(RunKal({"runden", "--", "-1,555", "2"}).out, "-1,56\n");
  EXPECT_EQ(RunKal({"runden", "--json", "--", "-1,555", "2"}).out,
            "{\"text\": \"-1,56\", \"value\": -1.56}\n");
  // After "--", "-h" and "--json" are arguments like any other.
  const Outcome notHelp = RunKal({"tag", "--", "-h"});
  EXPECT_EQ(notHelp.exitCode, 2);
  EXPECT_TRUE(Contains(notHelp.err, "Ungültiges Datum „-h“")) << notHelp.err;
  EXPECT_EQ(RunKal({"runden", "1,5", "--", "--json"}).exitCode, 2);
}

TEST(KalConventions, VersionNamesProgramAndHolidayTables) {
  const Outcome version = RunKal({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out.rfind("kal 0.", 0), 0u) << version.out;
  EXPECT_TRUE(Contains(version.out, "\nFeiertagstabellen " + HolidayTablesVersion() + "\n"));
  EXPECT_EQ(RunKal({"--version", "x"}).exitCode, 2);
}

TEST(KalConventions, IsoDatesBesideTheGermanForm) {
  struct Case {
    const char* typed;
    bool julian;
    const char* same;  // the same day written DD.MM.YYYY; "" when refused
    const char* message;
  };
  const Case cases[] = {
      {"2024-03-05", false, "05.03.2024", ""},
      {"0001-01-01", false, "01.01.0001", ""},
      {"3000-12-31", false, "31.12.3000", ""},
      {"1582-10-05", true, "05.10.1582", ""},
      {"2024-02-30", false, "", "diesen Tag gibt es im gregorianischen Kalender nicht"},
      {"0000-01-01", false, "", "ein Jahr 0 gibt es nicht"},
      {"3001-01-01", false, "", "Außerhalb des Kalenderbereiches: „3001-01-01“"},
      {"2024-3-05", false, "", "erwartet wird TT.MM.JJJJ oder JJJJ-MM-TT"},
      {"05-03-2024", false, "", "erwartet wird TT.MM.JJJJ oder JJJJ-MM-TT"},
      {"2024-03-0x", false, "", "erwartet wird TT.MM.JJJJ oder JJJJ-MM-TT"},
  };
  for (const Case& c : cases) {
    const DateArg iso = ReadDateArg(c.typed, c.julian);
    if (*c.same != '\0') {
      ASSERT_TRUE(iso.ok()) << c.typed << ": " << iso.error;
      EXPECT_EQ(iso.jd, ReadDateArg(c.same, c.julian).jd) << c.typed;
    } else {
      EXPECT_FALSE(iso.ok()) << c.typed;
      EXPECT_TRUE(Contains(iso.error, c.message)) << iso.error;
    }
  }
  EXPECT_EQ(RunKal({"zeitraum", "2019-03-15", "10.06.2021", "--json"}).out,
            RunKal({"zeitraum", "15.03.2019", "10.06.2021", "--json"}).out);
  EXPECT_EQ(RunKal({"werktag", "2021-12-25"}).out, RunKal({"werktag", "25.12.2021"}).out);
}

// An impossible day is refused, not moved: a script gets exit code 2 and the message names
// the day the date field would step back to.
TEST(KalConventions, ImpossibleDayNamesTheDayTheFieldWouldTake) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"31.04.2023"},
       "kal: Ungültiges Datum „31.04.2023“: diesen Tag gibt es im gregorianischen Kalender "
       "nicht. Das nächst frühere gültige Datum ist der 30.04.2023.\n"},
      {{"tag", "2023-02-31"},
       "kal: Ungültiges Datum „2023-02-31“: diesen Tag gibt es im gregorianischen Kalender "
       "nicht. Das nächst frühere gültige Datum ist der 28.02.2023.\n"},
      {{"30.02.1900", "--julianisch"},
       "kal: Ungültiges Datum „30.02.1900“: diesen Tag gibt es im julianischen Kalender nicht. "
       "Das nächst frühere gültige Datum ist der 29.02.1900.\n"},
      {{"zeit", "29.02.2100"},
       "kal: Ungültiges Datum „29.02.2100“: diesen Tag gibt es im gregorianischen Kalender "
       "nicht. Das nächst frühere gültige Datum ist der 28.02.2100.\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.args[0];
    EXPECT_EQ(outcome.out, "") << c.args[0];
    EXPECT_EQ(outcome.err, c.message) << c.args[0];
  }
}

TEST(KalConventions, RegionCodesInAnySpelling) {
  struct Case {
    const char* typed;
    const char* code;  // "" when unknown
  };
  const Case cases[] = {
      {"D-NI", "D-NI"},  {"d-ni", "D-NI"},  {"D-by", "D-BY"}, {"a-noe", "A-NÖ"},
      {"A-NOE", "A-NÖ"}, {"A-OOE", "A-OÖ"}, {"a-oö", "A-OÖ"}, {"A-NÖ", "A-NÖ"},
      {"dk", "DK"},      {"nam", "NAM"},    {"a-st", "A-ST"}, {"A-NO", ""},
      {"A-NOEE", ""},    {"D-XX", ""},      {"", ""},         {"D-NI ", ""},
  };
  for (const Case& c : cases) {
    const RegionArg region = ReadRegionCode(c.typed);
    EXPECT_EQ(region.code, c.code) << c.typed;
    EXPECT_EQ(region.ok(), *c.code != '\0') << c.typed;
  }
  const Outcome viaOption = RunKal({"feiertage", "2024", "--land", "a-ooe"});
  EXPECT_EQ(viaOption.out.rfind("Benannte Tage 2024, Oberösterreich (A-OÖ):\n", 0), 0u);
}

// Every region option takes a region's name as it takes its code: the same output.
TEST(KalConventions, EveryCommandTakesARegionsName) {
  struct Case {
    std::vector<std::string> args;  // the region follows
    const char* code;
    const char* name;
  };
  const Case cases[] = {
      {{"tag", "03.10.2024", "--land"}, "D-BY", "Bayern"},
      {{"feiertage", "2024", "--land"}, "D-NI", "niedersachsen"},
      {{"werktag", "24.12.2024", "--land"}, "A-OÖ", "Oberoesterreich"},
      {{"zeit", "21.06.2024", "--land"}, "D-TH", "THÜRINGEN"},
      {{"monat", "05.2024", "--land"}, "A-K", "kaernten"},
      {{"frist", "01.03.2024", "--land"}, "D-SL", "Saarland"},
      {{"uhr", "01.03.2024", "12:00", "--land"}, "A-W", "wien"},
      {{"feiertage", "2024", "--land"}, "DK", "Dänemark"},
      {{"zinsen", "--kapital", "1000", "--zins", "5", "--von", "15.03.2019", "--bis", "10.06.2021",
        "--methode", "3", "--faellig", "15.08.2021", "--zahlungsland"},
       "D-BY",
       "bayern"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> byCode = c.args;
    byCode.push_back(c.code);
    std::vector<std::string> byName = c.args;
    byName.push_back(c.name);
    const Outcome code = RunKal(byCode);
    const Outcome name = RunKal(byName);
    EXPECT_EQ(code.exitCode, 0) << c.args[0] << " " << c.code << ": " << code.err;
    EXPECT_EQ(name.exitCode, 0) << c.args[0] << " " << c.name << ": " << name.err;
    EXPECT_EQ(name.out, code.out) << c.args[0] << " " << c.name;
  }
  EXPECT_EQ(RunKal({"tag", "--land", "Bayernn"}).exitCode, 2);
  EXPECT_EQ(RunKal({"zinsen", "--kapital", "1000", "--zins", "5", "--von", "15.03.2019", "--bis",
                    "10.06.2021", "--methode", "3", "--zahlungsland", "Schweiz"})
                .exitCode,
            2);
}

// Every code the holiday rules or the region table know is listed, and nothing else.
TEST(KalConventions, KnownRegionsAreExactlyTheKnownCodes) {
  std::vector<std::string> found;
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<std::string> candidates = {""};
  for (int length = 1; length <= 3; ++length) {
    std::vector<std::string> longer;
    for (const std::string& prefix : candidates) {
      for (const char c : letters) longer.push_back(prefix + c);
    }
    for (const std::string& code : longer) {
      if (IsKnownRegion(code)) found.push_back(code);
    }
    candidates = longer;
  }
  std::vector<std::string> listedCountries;
  for (const KnownRegion& region : KnownRegions()) {
    EXPECT_TRUE(IsKnownRegion(region.code)) << region.code;
    EXPECT_FALSE(region.name.empty()) << region.code;
    if (region.code.find('-') == std::string::npos) listedCountries.push_back(region.code);
  }
  std::sort(found.begin(), found.end());
  std::sort(listedCountries.begin(), listedCountries.end());
  EXPECT_EQ(listedCountries, found);
}

TEST(KalConventions, RegionenListsCodesNamesAndCapitals) {
  const Outcome text = RunKal({"regionen"});
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'),
            static_cast<long>(KnownRegions().size()));
  EXPECT_EQ(text.out.rfind("D     Deutschland             Berlin\n", 0), 0u) << text.out;
  EXPECT_TRUE(Contains(text.out, "\nA-NÖ  Niederösterreich        St. Pölten\n"));
  EXPECT_TRUE(Contains(text.out, "\nCH    Schweiz\n"));
  const Outcome json = RunKal({"regionen", "--json"});
  EXPECT_TRUE(Contains(json.out,
                       "{\"code\": \"A-NÖ\", \"name\": \"Niederösterreich\", "
                       "\"capital\": \"St. Pölten\", \"holiday_rules\": true}"));
  EXPECT_TRUE(Contains(json.out,
                       "{\"code\": \"CH\", \"name\": \"Schweiz\", \"capital\": null, "
                       "\"holiday_rules\": false}"));
  EXPECT_EQ(RunKal({"regionen", "D"}).exitCode, 2);
}

TEST(KalConventions, CurrencyCodesInAnyCase) {
  EXPECT_EQ(ReadCurrencyArg("dem", "--waehrung").code, "DEM");
  EXPECT_EQ(ReadCurrencyArg("Eur", "--waehrung").code, "EUR");
  EXPECT_EQ(ReadCurrencyArg("usd", "--waehrung").code, "USD");
  for (const char* bad : {"", "DM", "EURO", "ÖS"}) {
    const CurrencyArg currency = ReadCurrencyArg(bad, "--waehrung");
    EXPECT_FALSE(currency.ok()) << bad;
    EXPECT_TRUE(Contains(currency.error, "ATS, AUD, BEF")) << currency.error;
  }
}

TEST(KalConventions, JsonLinesAndNames) {
  EXPECT_EQ(Json::Lines("a\n\rb\n\r").Dump(), "[\"a\", \"b\"]");
  EXPECT_EQ(Json::Lines("a\r\nb").Dump(), "[\"a\", \"b\"]");
  EXPECT_EQ(Json::Lines("a\n\n\rb\n").Dump(), "[\"a\", \"\", \"b\"]");
  EXPECT_EQ(Json::Lines("").Dump(), "[]");
  EXPECT_EQ(Json::Names("Ostermontag, Muttertag").Dump(), "[\"Ostermontag\", \"Muttertag\"]");
  EXPECT_EQ(Json::Names("").Dump(), "[]");
  Json::Object object;
  AddAmount(object, "interest_sum", "49,86", 49.86L);
  AddAmount(object, "empty", "", 0);
  EXPECT_EQ(Json(object).Dump(),
            "{\"interest_sum\": \"49,86\", \"interest_sum_value\": 49.86, \"empty\": \"\", "
            "\"empty_value\": null}");
  // The comparison text keeps its "\r\n" in "text" and gives its lines as an array.
  const Outcome period = RunKal({"zeitraum", "15.03.2019", "10.06.2021", "--text", "--json"});
  EXPECT_TRUE(Contains(period.out, "\\r\\n\", \"lines\": [\"")) << period.out;
}

std::string ContentOf(std::FILE* file) {
  std::rewind(file);
  std::string content;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) content += static_cast<char>(c);
  return content;
}

TEST(KalConventions, WriteErrorsGiveExitCodeOne) {
  std::FILE* err = std::tmpfile();
  ASSERT_NE(err, nullptr);
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  const Outcome holidays = RunKal({"feiertage", "2024"});
  EXPECT_EQ(WriteOutcome(holidays, full, err), kExitWriteError);
  std::fclose(full);
  EXPECT_EQ(ContentOf(err),
            "kal: Die Ausgabe konnte nicht geschrieben werden: kein Platz mehr auf dem Gerät.\n");
  std::fclose(err);

  std::FILE* out = std::tmpfile();
  err = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(WriteOutcome(holidays, out, err), kExitOk);
  EXPECT_EQ(ContentOf(out), holidays.out);
  EXPECT_EQ(ContentOf(err), "");
  EXPECT_EQ(WriteOutcome(RunKal({"feiertag"}), out, err), kExitBadInput);
  EXPECT_EQ(ContentOf(err).rfind("kal: Unbekannter Befehl", 0), 0u);
  std::fclose(out);
  std::fclose(err);
}

}  // namespace
}  // namespace kal::cli
