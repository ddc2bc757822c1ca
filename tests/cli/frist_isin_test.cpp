#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.hpp"
#include "core/texts/deadlines.hpp"

namespace kal::cli {
namespace {

TEST(KalFrist, Rows) {
  const Outcome outcome = RunKal({"frist", "31.01.2024"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out,
            "Fristen ab 31.01.2024, Mi in Niedersachsen (D-NI)\n"
            "1 Woche    07.02.2024, Mi\n"
            "2 Wochen   14.02.2024, Mi\n"
            "3 Wochen   21.02.2024, Mi\n"
            "4 Wochen   28.02.2024, Mi\n"
            "1/2 Monat  15.02.2024, Do\n"
            "1 Monat    29.02.2024, Do\n"
            "2 Monate   02.04.2024, Di\n"
            "3 Monate   30.04.2024, Di\n"
            "6 Monate   31.07.2024, Mi\n"
            "9 Monate   01.11.2024, Fr\n"
            "1/4 Jahr   30.04.2024, Di\n"
            "1/2 Jahr   31.07.2024, Mi\n"
            "1 Jahr     31.01.2025, Fr\n");
  // The region moves the end: Reformationstag is no holiday in Bavaria.
  const Outcome bavaria = RunKal({"frist", "31.01.2024", "--land", "D-BY"});
  EXPECT_NE(bavaria.out.find("9 Monate   31.10.2024, Do\n"), std::string::npos) << bavaria.out;
  // Ends beyond the calendar's range cannot be computed.
  const Outcome late = RunKal({"frist", "31.12.3000"});
  EXPECT_EQ(late.exitCode, 0);
  EXPECT_NE(late.out.find("1 Jahr     -\n"), std::string::npos) << late.out;
}

TEST(KalFrist, JsonAndText) {
  const Outcome json = RunKal({"frist", "19.09.2025", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_EQ(
      json.out.rfind("{\"event_day\": \"19.09.2025\", \"region\": \"D-NI\", \"deadlines\": "
                     "[{\"period\": \"1 Woche\", \"end\": \"26.09.2025\", \"weekday\": "
                     "\"Fr\", \"end_before_193\": \"26.09.2025\"}, {\"period\": \"2 Wochen\", "
                     "\"end\": \"06.10.2025\", \"weekday\": \"Mo\", \"end_before_193\": "
                     "\"03.10.2025\"}",
                     0),
      0u)
      << json.out;
  const Outcome text = RunKal({"frist", "31.01.2024", "--text"});
  std::string expected;
  for (const char c : DeadlineBlock(DeadlinesOf("31.01.2024", "D-NI"))) {
    if (c != '\r') expected += c;
  }
  EXPECT_EQ(text.out, expected);
  const Outcome textJson = RunKal({"frist", "31.01.2024", "--text", "--json"});
  EXPECT_NE(textJson.out.find("Fristbeginn: 31.01.2024, Mi\\r\\nNiedersachsen\\r\\n"),
            std::string::npos);
}

TEST(KalFrist, EndOnAHolidayOfPartOfTheState) {
  const std::string line =
      "15.08.2024: in Gemeinden mit überwiegend katholischer Bevölkerung gesetzlicher Feiertag; "
      "dort endet die Frist am 16.08.2024";
  const Outcome text = RunKal({"frist", "15.07.2024", "--land", "D-BY"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("1 Monat    15.08.2024, Do\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("1 Jahr     15.07.2025, Di\n" + line + "\n"), std::string::npos)
      << text.out;
  EXPECT_EQ(text.out.substr(text.out.size() - line.size() - 1), line + "\n");

  const Outcome json = RunKal({"frist", "15.07.2024", "--land", "D-BY", "--json"});
  EXPECT_NE(json.out.find(", \"local_holidays\": [{\"day\": \"15.08.2024\", \"name\": \"Mariä "
                          "Himmelfahrt\", \"where\": \"in Gemeinden mit überwiegend katholischer "
                          "Bevölkerung\", \"end_there\": \"16.08.2024\", \"text\": \"" +
                          line + "\"}]}\n"),
            std::string::npos)
      << json.out;
  EXPECT_NE(RunKal({"frist", "15.07.2024", "--land", "D-NI", "--json"})
                .out.find("\"local_holidays\": []}"),
            std::string::npos);
  EXPECT_NE(RunKal({"frist", "15.07.2024", "--land", "D-BY", "--text"}).out.find(line + "\n\n"),
            std::string::npos);
  EXPECT_EQ(RunKal({"frist", "15.07.2024", "--land", "D-NI"}).out.find("Gemeinden"),
            std::string::npos);
}

TEST(KalIsin, IsinOfWkn) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  } const cases[] = {
      {{"isin", "555750"}, "WKN: 555750 = ISIN: DE0005557508\n"},
      {{"isin", "basf11"}, "WKN: BASF11 = ISIN: DE000BASF111\n"},
      {{"isin", "5557501"}, "WKN: 555750 = ISIN: DE0005557508\n"},
      {{"isin", "555750", "--json"},
       "{\"wkn\": \"555750\", \"isin\": \"DE0005557508\", \"check_digit\": \"8\"}\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, c.out);
  }
}

TEST(KalFristIsin, BadInputIsRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } const cases[] = {
      {{"frist"}, "genau ein Datum"},
      {{"frist", "31.02.2024"}, "diesen Tag gibt es"},
      {{"frist", "31.01.2024", "--land", "ZZ"}, "Unbekannte Region"},
      {{"frist", "31.01.2024", "--julianisch"}, "Unbekannte Option"},
      {{"isin"}, "genau eine WKN"},
      {{"isin", "abc-12"}, "„abc-12“ ergibt bereinigt „ABC“"},
      {{"isin", "55575"}, "Keine gültige WKN"},
      {{"isin", "555750", "--land", "D"}, "Unbekannte Option"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.args[0];
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
}

}  // namespace
}  // namespace kal::cli
