// Inputs that trusted command-line tools are attacked with: each is refused with exit 2 and a
// German message on standard error, or answered rightly; never echoed raw or whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.hpp"
#include "core/services/clock.hpp"
#include "core/services/code_page.hpp"

namespace kal::cli {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Valid UTF-8 without control characters but the final line end.
bool CleanText(const std::string& text) {
  const std::string body =
      text.empty() || text.back() != '\n' ? text : text.substr(0, text.size() - 1);
  for (const std::string_view character : Utf8Characters(body)) {
    const auto byte = static_cast<unsigned char>(character.front());
    if (character.size() == 1 && (byte < 0x20 || byte >= 0x7F)) return false;
  }
  return true;
}

// The longest span the message quotes („…“), in characters.
std::size_t LongestQuote(const std::string& message) {
  std::size_t longest = 0;
  for (auto open = message.find("„"); open != std::string::npos;
       open = message.find("„", open + 1)) {
    const auto close = message.find("“", open);
    if (close == std::string::npos) break;
    const std::string quoted = message.substr(open + 3, close - open - 3);
    longest = std::max(longest, Utf8Characters(quoted).size());
  }
  return longest;
}

class KalHostileInput : public ::testing::Test {
 protected:
  ScopedClock clock_{{2026, 12, 15, 12, 0, 0, 0}};
};

TEST_F(KalHostileInput, RefusedWithTheirReason) {
  const std::string huge(128 * 1024, '9');
  const std::string decomposed = "A-NO\xCC\x88";
  struct Case {
    Args args;
    std::string message;  // a part of the message on standard error
  };
  const Case cases[] = {
      {{"zeitraum", "31.12.3000", "01.01.0001", "--text"},
       "Das Enddatum liegt vor dem Anfangsdatum"},
      {{"zeitraum", "31.12.3000", "01.01.0001", "--text", "--json"}, "Das Enddatum liegt vor"},
      {{"uhr", "01.01.2000", "12:00", "--land", "DK"}, "keine Sonnenzeiten und keine Ortszeit"},
      {{"monat", "13", "2024"}, "Ungültiger Monat „13“"},
      {{"monat", "Februarr", "2024"}, "Ungültiger Monat „Februarr“"},
      {{"monat", "feb", "20x4"}, "Ungültiges Jahr „20x4“"},
      {{"feiertage", "2024", "--ics", ""},
       "Die Datei konnte nicht geschrieben werden: kein Dateiname."},
      {{"feiertage", "2024", "--ics", "ordner/"},
       "Die Datei „ordner/“ konnte nicht geschrieben werden: kein Dateiname."},
      {{"formate", "01.01.0001", "00:00:00", "--zone", "+14:00"},
       "Außerhalb des Kalenderbereiches: 01.01.0001 00:00:00 mit der Zone +14:00 liegt in UTC "
       "nicht zwischen 01.01.0001 00:00:00 und 31.12.3000 23:59:59."},
      {{"formate", "31.12.3000", "23:00:00", "--zone", "-01:00"}, "liegt in UTC nicht zwischen"},
      // The Julian range ends where the date field's does, on 31.12.2999 (jul.).
      {{"tag", "01.01.3000", "--julianisch"},
       "liegt nicht zwischen 03.01.0001 und 31.12.2999 (julianisch). Das Jahr 3000 liegt nach "
       "2999."},
      {{"monat", "12.3000", "--julianisch"}, "nicht zwischen 01.0001 und 12.2999 (julianisch)"},
      {{"monat", "01", "3000", "--julianisch"}, "nicht zwischen 01.0001 und 12.2999 (julianisch)"},
      {{"feiertage", "3000", "--julianisch"}, "das Jahr „3000“ liegt nach 2999"},
      {{"feiertage", "2990-3000", "--julianisch", "--ics", "-"}, "das Jahr „3000“ liegt nach 2999"},
      {{"jahr", "3000", "--julianisch"}, "das Jahr „3000“ liegt nach 2999"},
      // Echoed input: cut at 60 characters, bytes that are not UTF-8 escaped.
      {{huge}, "„" + std::string(60, '9') + "…“"},
      {{"tag", "01.01.2000", "--land", huge}, "„" + std::string(60, '9') + "…“"},
      {{"tag",
        "\xFF\xFE"
        "01"},
       "\\xFF\\xFE01"},
      {{"tag", "01.01.2000", "--land", "D-\xC3"}, "„D-\\xC3“"},
      // Escaped bytes count as the four places they take.
      {{"run" + std::string(52, '\xE2') + "den", "-0,4", "0"}, "„run\\xE2\\xE2"},
      {{"monat", "ja\x1B[31mn"}, "„ja\\x1B[31mn“"},
      {{"--l\xFF"
        "and"},
       "Unbekannte Option: --l\\xFFand"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    const std::string name = c.args[0].substr(0, 20);
    EXPECT_EQ(outcome.exitCode, 2) << name << ": " << outcome.out.substr(0, 200);
    EXPECT_EQ(outcome.out, "") << name;
    EXPECT_TRUE(Contains(outcome.err, c.message)) << name << ": " << outcome.err.substr(0, 300);
    EXPECT_TRUE(CleanText(outcome.err)) << name;
    EXPECT_LE(LongestQuote(outcome.err), 61u) << name;
    EXPECT_LT(outcome.err.size(), 1000u) << name;
  }
}

TEST_F(KalHostileInput, AnsweredRightly) {
  const std::string decomposed = "A-NO\xCC\x88";
  struct Case {
    Args args;
    std::string part;  // a part of standard output
  };
  const Case cases[] = {
      {{"tag", "01.01.2024", "--land", decomposed}, "Niederösterreich"},
      {{"feiertage", "2024", "--land", "a-no\xCC\x88"}, "Niederösterreich"},
      {{"runden", "-0,4", "0"}, "0\n"},
      {{"feiertage", "2024", "--ics", "-"}, "BEGIN:VCALENDAR"},
      {{"uhr", "31.03.2024", "01:30"}, "Gesetzliche Zeit:                 MEZ "},
      {{"uhr", "27.10.2024", "01:30"}, "Gesetzliche Zeit:                 MESZ "},
      {{"formate", "01.01.0001", "01:00:00", "--zone", "+01:00"}, "UNIX Zeit"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 0) << c.args[0] << ": " << outcome.err;
    EXPECT_TRUE(Contains(outcome.out, c.part)) << c.args[0] << ": " << outcome.out.substr(0, 400);
  }
  EXPECT_EQ(RunKal({"runden", "-0,4", "0"}).out, "0\n");
}

// The last Julian month and year of the range are answered whole.
TEST_F(KalHostileInput, JulianRangeEnd) {
  const Outcome month = RunKal({"monat", "12.2999", "--julianisch", "--json"});
  ASSERT_EQ(month.exitCode, 0) << month.err;
  EXPECT_TRUE(Contains(month.out, "{\"date\": \"31.12.2999\", \"jd\": 2816807")) << month.out;
  EXPECT_EQ(RunKal({"tag", "31.12.2999", "--julianisch"}).exitCode, 0);
  EXPECT_EQ(RunKal({"jahr", "2999", "--julianisch"}).exitCode, 0);
  EXPECT_EQ(RunKal({"monat", "12.3000"}).exitCode, 0);
}

}  // namespace
}  // namespace kal::cli
