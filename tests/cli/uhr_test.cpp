#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.hpp"
#include "core/services/clock.hpp"
#include "tests/support/time_zone.hpp"

namespace kal::cli {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(KalUhr, TextMarksTheLegalRow) {
  const Outcome o = RunKal({"uhr", "15.07.2026", "12:00", "--sekunden"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_TRUE(Contains(o.out, "Gesetzliche Zeit:                 MESZ\n")) << o.out;
  EXPECT_TRUE(Contains(o.out,
                       "Mittel. Sommerzeit = Ost. Zeit:   12:00:00  UTC+02:00:00  <- "
                       "gesetzliche Zeit\n"))
      << o.out;
  EXPECT_TRUE(Contains(o.out, "UTC = Westeuropäische Zeit:       10:00:00  UTC+00:00:00\n"));
}

// The help names the scales with the clock's own words.
TEST(KalUhr, HelpNamesTheScalesAsTheClockDoes) {
  const std::string help = RunKal({"uhr", "--help"}).out;
  EXPECT_TRUE(Contains(help, "mittlere und wahre Ortzeit")) << help;
  EXPECT_FALSE(Contains(help, "Ortszeit")) << help;
  EXPECT_FALSE(Contains(RunKal({"regionen", "--help"}).out, "Ortszeit"));
  const std::string block = RunKal({"uhr", "15.07.2026", "12:00", "--text"}).out;
  EXPECT_TRUE(Contains(block, "Mittlere Ortzeit in Hannover")) << block;
  EXPECT_TRUE(Contains(block, "Wahre Ortzeit in Hannover")) << block;
}

// The block the clock copies, with the terminal's line ends; the time defaults to now.
TEST(KalUhr, TextBlockAtTheFixedClock) {
  const ScopedClock clock({2026, 12, 15, 12, 0, 30, 0});
  const Outcome o = RunKal({"uhr", "--text"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.out.substr(0, o.out.find("+52")),
            "Uhrzeit am Di, 15.12.2026 = 02.12.2026 jul.\nin Hannover (Niedersachsen)\n");
  EXPECT_TRUE(Contains(o.out, "\n12:00 Mittel. Zeit = West. Sommerzeit (gesetzl. Zeit)\n"));
  EXPECT_TRUE(Contains(o.out, "\n11:39 Mittlere Ortzeit in Hannover\n"));
  EXPECT_FALSE(Contains(o.out, "\r"));
}

TEST(KalUhr, JsonWithUtcInput) {
  const Outcome o = RunKal({"uhr", "15.12.2026", "23:30:00", "--utc", "--json", "--sekunden"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_TRUE(Contains(o.out,
                       "\"zone\": \"MEZ\", \"switch_text\": null, \"legal_field\": 3, "
                       "\"legal_time\": \"00:30:00\", \"utc_date\": \"14.12.2026\", "
                       "\"utc_time\": \"23:30:00\""))
      << o.out;
  EXPECT_TRUE(Contains(o.out,
                       "{\"field\": 3, \"offset\": \"+01:00:00\", \"caption\": \"Mittel. "
                       "Zeit = West. Sommerzeit\", \"time\": \"00:30:00\", \"legal\": true}"));
  EXPECT_TRUE(Contains(o.out,
                       "\"mean_local_time\": {\"caption\": \"Mittlere Ortzeit in "
                       "Hannover\", \"time\": \"00:08:58\", \"offset\": \"+00:38:58\", "
                       "\"offset_to_legal\": \"-00:21:02\"}"));
}

// 12:08 UTC is 13:08 MEZ wherever the machine believes it is.
TEST(KalUhr, SameLegalTimeInEveryTimeZone) {
  const ScopedUtcClock utc({1797336480, 0});  // 15.12.2026 12:08:00 UTC
  std::string first;
  for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York"}) {
    const test_support::ScopedTimeZone tz(zone);
    const Outcome o = RunKal({"uhr", "--json", "--sekunden"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(Contains(o.out, "\"date\": \"15.12.2026\"")) << zone << o.out;
    EXPECT_TRUE(Contains(o.out,
                         "\"legal_time\": \"13:08:00\", \"utc_date\": \"15.12.2026\", "
                         "\"utc_time\": \"12:08:00\""))
        << zone << o.out;
    if (first.empty()) first = o.out;
    EXPECT_EQ(o.out, first) << zone;
  }
}

// Without a time the moment is now, also with --utc (which names only a given time).
TEST(KalUhr, UtcWithoutTimeIsNow) {
  const ScopedClock clock({2026, 12, 15, 12, 0, 30, 0});
  const Outcome o = RunKal({"uhr", "--utc", "--json", "--sekunden"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_TRUE(Contains(o.out,
                       "\"legal_time\": \"12:00:30\", \"utc_date\": \"15.12.2026\", "
                       "\"utc_time\": \"11:00:30\""))
      << o.out;
}

// Around midnight the scales fall on different days; then every row names its day.
TEST(KalUhr, RowsNameTheirDayAroundMidnight) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  } cases[] = {
      {{"uhr", "15.12.2026", "23:30:00", "--utc", "--sekunden"},
       {"Mittel. Zeit = West. Sommerzeit:  00:30:00  UTC+01:00:00  am 15.12.2026  <- "
        "gesetzliche Zeit\n",
        "UTC = Westeuropäische Zeit:       23:30:00  UTC+00:00:00  am 14.12.2026\n"}},
      {{"uhr", "15.12.2026", "22:30", "--sekunden"},
       {"Moskauer Sommerzeit:              01:30:00  UTC+04:00:00  am 16.12.2026\n",
        "Mittel. Zeit = West. Sommerzeit:  22:30:00  UTC+01:00:00  am 15.12.2026  <- "
        "gesetzliche Zeit\n"}},
      // Before the change of the clocks the day keeps the old zone; the doubled hour is named.
      {{"uhr", "31.03.2024", "01:30"},
       {"Gesetzliche Zeit:                 MEZ (Sommerzeit: 02:00 MEZ = 03:00 MESZ)\n",
        "Mittel. Zeit = West. Sommerzeit:  01:30  UTC+01:00:00  <- gesetzliche Zeit\n"}},
      {{"uhr", "27.10.2024", "02:30"},
       {"Gesetzliche Zeit:                 MESZ (Winterzeit: 03:00 MESZ = 02:00 MEZ)\n",
        "Umstellung:                       02:00–03:00 zweimal: 02:30 hier zum ersten Mal (MESZ)\n",
        "Mittel. Sommerzeit = Ost. Zeit:   02:30  UTC+02:00:00  <- gesetzliche Zeit\n"}},
      {{"uhr", "27.10.2024", "02:30", "--json"},
       {"\"zone\": \"MESZ\"", "\"hour_note\": \"02:00–03:00 zweimal: 02:30 hier zum ersten Mal"}},
      {{"uhr", "15.12.2026", "12:00", "--sekunden"},
       {"Mittel. Zeit = West. Sommerzeit:  12:00:00  UTC+01:00:00  <- gesetzliche Zeit\n",
        "UTC = Westeuropäische Zeit:       11:00:00  UTC+00:00:00\n"}},
  };
  for (const auto& c : cases) {
    const Outcome o = RunKal(c.args);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    for (const std::string& line : c.lines) EXPECT_TRUE(Contains(o.out, line)) << o.out;
  }
}

TEST(KalUhr, BadInput) {
  const std::vector<std::vector<std::string>> cases = {{"uhr", "31.02.2026"},
                                                       {"uhr", "15.12.2026", "25:00"},
                                                       {"uhr", "15.12.2026", "12:0"},
                                                       {"uhr", "12:00", "13:00"},
                                                       {"uhr", "--land", "XX"},
                                                       {"uhr", "--zone", "+01:00"},
                                                       {"uhr", "01.01.2026", "02.01.2026"}};
  for (const auto& args : cases) {
    const Outcome o = RunKal(args);
    EXPECT_EQ(o.exitCode, 2) << args.back();
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.rfind("kal: ", 0), 0u) << o.err;
  }
  // A region without a place has no local time; the clock refuses it as the sun times do.
  for (const char* code : {"DK", "CH", "HR"}) {
    const Outcome clock = RunKal({"uhr", "01.01.2000", "12:00", "--land", code});
    EXPECT_EQ(clock.exitCode, 2) << code;
    EXPECT_EQ(clock.err, RunKal({"zeit", "01.01.2000", "--land", code}).err);
    EXPECT_NE(clock.err.find("keine Ortszeit"), std::string::npos) << clock.err;
  }
}

}  // namespace
}  // namespace kal::cli
