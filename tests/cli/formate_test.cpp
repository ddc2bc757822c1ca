#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.hpp"

namespace kal::cli {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(KalFormate, EveryNotationOneLineEach) {
  const Outcome outcome = RunKal({"formate", "05.03.2026", "13:07:09", "--zone", "+01:00"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.err, "");
  std::size_t lines = 0;
  for (const char c : outcome.out) lines += c == '\n';
  EXPECT_EQ(lines, 68u);
  for (const char* line : {"DD-MM-YYYY", "XSDateTime ", "DTG UTC", "FormatMDY12hUTC"}) {
    EXPECT_EQ(outcome.out.find(line) == 0 || Contains(outcome.out, std::string("\n") + line), true)
        << line;
  }
  EXPECT_TRUE(Contains(outcome.out, "  2026-03-05T13:07:09+01:00\n")) << outcome.out;
  EXPECT_TRUE(Contains(outcome.out, "  051207Zmar26\n")) << outcome.out;
}

TEST(KalFormate, JsonWithTheNamesOfTheNotations) {
  const Outcome outcome = RunKal({"formate", "05.03.2026", "13:07:09", "--zone=+01:00", "--json"});
  EXPECT_EQ(outcome.exitCode, 0);
  const std::string& out = outcome.out;
  EXPECT_EQ(out.rfind("{\"notations\": {\"DD-MM-YYYY\": \"05-03-2026\", ", 0), 0u) << out;
  for (const char* part :
       {"\"German D. Month YYYY\": \"5. März 2026\"",
        "\"US Month DDth, YYYY\": \"March 05th, 2026\"",
        "\"XSDateTimeMSec UTC\": \"2026-03-05T12:07:09.000Z\"",
        "\"Julianisches Datum\": \"2461105,00497\"", "\"UNIX Zeit\": \"1772712429\"",
        "\"TDateTime Zonetime\": \"46086,54664\"",
        "\"Timestamp YYYYMMDDHHMMSSMMM Zone\": \"20260305130709000p0100\"",
        "\"DTG Zone\": \"051307Amar26\"",
        "\"FormatMDY12hUTC\": \"03/05/2026 12:07:09 PM UTC\"}}\n"}) {
    EXPECT_TRUE(Contains(out, part)) << part;
  }
}

// Without --zone the legal time of the day in Germany counts; HH:MM gets its seconds.
TEST(KalFormate, DefaultZoneAndShortTime) {
  const Outcome summer = RunKal({"formate", "24.06.2026", "23:30", "--json"});
  EXPECT_EQ(summer.exitCode, 0);
  EXPECT_TRUE(Contains(summer.out, "\"XSDateTime\": \"2026-06-24T23:30:00+02:00\""));
  EXPECT_TRUE(Contains(summer.out, "\"XSDateTime UTC\": \"2026-06-24T21:30:00Z\""));
  const Outcome negative =
      RunKal({"formate", "31.12.2026", "23:30:00.250", "--zone", "-01:00", "--json"});
  EXPECT_EQ(negative.exitCode, 0);
  EXPECT_TRUE(Contains(negative.out, "\"XSDateTime UTC\": \"2027-01-01T00:30:00.250Z\""));
}

TEST(KalFormate, ReadsXmlSchemaDateTime) {
  const Outcome text = RunKal({"formate", "--lesen", "2026-03-05T13:07:09+01:00"});
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_EQ(text.out,
            "Datum    05.03.2026\nUhrzeit  13:07:09\nZone     +01:00\n"
            "Text     05.03.2026, 13:07:09 UTC+01:00\n");
  const Outcome json = RunKal({"formate", "--lesen", "2026-03-05T12:07:09Z", "--json"});
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_EQ(json.out,
            "{\"date\": \"05.03.2026\", \"time\": \"12:07:09\", \"zone\": \"00:00\", "
            "\"text\": \"05.03.2026, 12:07:09 UTC 00:00\"}\n");
}

TEST(KalFormate, BadInputGivesGermanMessageAndExitCode2) {
  const std::vector<std::vector<std::string>> cases = {
      {"formate"},
      {"formate", "05.03.2026"},
      {"formate", "31.02.2026", "12:00:00"},
      {"formate", "05.03.3001", "12:00:00"},
      {"formate", "05.03.2026", "24:00:00"},
      {"formate", "05.03.2026", "7:05"},
      {"formate", "05.03.2026", "12:00:00", "--zone", "+1:00"},
      {"formate", "05.03.2026", "12:00:00", "--zone", "+24:00"},
      {"formate", "05.03.2026", "12:00:00", "--zone"},
      {"formate", "05.03.2026", "12:00:00", "extra"},
      {"formate", "--lesen", "2026-03-05T13:07:09"},
      {"formate", "--lesen", "kein Datum"},
      {"formate", "--lesen", "2026-03-05T13:07:09Z", "05.03.2026"},
      {"formate", "05.03.2026", "12:00:00", "--unbekannt"},
  };
  for (const auto& args : cases) {
    const Outcome outcome = RunKal(args);
    EXPECT_EQ(outcome.exitCode, 2) << args.back();
    EXPECT_EQ(outcome.out, "") << args.back();
    EXPECT_EQ(outcome.err.rfind("kal: ", 0), 0u) << args.back();
  }
  EXPECT_TRUE(Contains(RunKal({"formate", "05.03.2026", "24:00:00"}).err, "Ungültige Uhrzeit"));
  EXPECT_TRUE(Contains(RunKal({"formate", "--lesen", "x"}).err, "XML-Schema-dateTime"));
}

TEST(KalFormate, Help) {
  const Outcome outcome = RunKal({"formate", "--help"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out.rfind("Aufruf: kal formate DATUM ZEIT", 0), 0u);
  EXPECT_TRUE(Contains(RunKal({"--help"}).out, "kal formate DATUM ZEIT"));
}

}  // namespace
}  // namespace kal::cli
