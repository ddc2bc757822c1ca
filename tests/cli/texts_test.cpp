#include <gtest/gtest.h>

#include <string>

#include "cli/command.hpp"
#include "core/services/clock.hpp"

namespace kal::cli {
namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(KalTexts, DayDescriptionWithPlainLineBreaks) {
  ScopedClock clock({2026, 12, 14, 9, 0, 0, 0});
  const Outcome outcome = RunKal({"tag", "01.01.2000", "--beschreibung"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out.rfind("Niedersachsen\nSamstag, 01.01.2000\n01. Januar 2000\nNeujahr\n"
                              "gesetzl. Feiertag\n1. Tag des Jahres 2000\n",
                              0),
            0u);
  EXPECT_NE(outcome.out.find("\nWOZ ~ MEZ -00:24\nVom 01.01.2000 (incl.)\n"), std::string::npos);
  EXPECT_EQ(outcome.out.find('\r'), std::string::npos);
  EXPECT_TRUE(EndsWith(outcome.out, "\n26 Zeitjahre 347 Tage\n"));
}

TEST(KalTexts, DayDescriptionOfAJulianDayAsJson) {
  const Outcome outcome =
      RunKal({"tag", "05.10.1582", "--julianisch", "--beschreibung", "--json", "--land", "A"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out.rfind("{\"date_text\": \"Jul. Kalender:\\n\\rÖsterreich\\n\\rFreitag, "
                              "05.10.1582\\n\\r",
                              0),
            0u);
  EXPECT_NE(outcome.out.find("\"date_lines\": [\"Julianischer Kalender:\", \"Österreich\", "
                             "\"Freitag, 05.10.1582\", "),
            std::string::npos);
}

TEST(KalTexts, HolidayTextOfAYear) {
  const Outcome outcome = RunKal({"feiertage", "2024", "--text"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out.rfind("2024\ngesetzliche Feiertage in Niedersachsen:\n"
                              "Mo.01.01.2024 Neujahr,\nFr.29.03.2024 Karfreitag,\n",
                              0),
            0u);
  EXPECT_NE(outcome.out.find("\nDo.26.12.2024 2. Weihnachtstag\n" + std::string(47, '-') +
                             "\n2024\nalle Feiertage in Niedersachsen:\n"
                             "Mo.01.01.2024 Neujahr (gesetzl.),\n"),
            std::string::npos);
  EXPECT_TRUE(EndsWith(outcome.out, "\nDi.31.12.2024 Silvester\n"));

  const Outcome julian = RunKal({"feiertage", "1850", "--text", "--julianisch", "--land", "A"});
  ASSERT_EQ(julian.exitCode, 0);
  EXPECT_EQ(julian.out.rfind("1850 Julianischer Kalender\nFeiertage in Österreich:\n", 0), 0u);

  EXPECT_EQ(RunKal({"feiertage", "20x4", "--text"}).exitCode, 2);
}

TEST(KalTexts, PeriodText) {
  const Outcome outcome =
      RunKal({"zeitraum", "15.03.2019", "10.06.2021", "--text", "--erster", "exkl"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out.rfind("Vom 15.03.2019 (exkl.) bis 10.06.2021 (inkl.):\n\n"
                              "2 Zeitjahre, 87 Tage\n",
                              0),
            0u);
  EXPECT_NE(outcome.out.find("\n          (9 Kalendermonate, 16 Tage in 2019\n"
                             "           5 Kalendermonate, 10 Tage in 2021)\n"),
            std::string::npos);
  EXPECT_EQ(outcome.out.find('\r'), std::string::npos);

  const Outcome reversed = RunKal({"zeitraum", "10.06.2021", "15.03.2019", "--text"});
  EXPECT_EQ(reversed.exitCode, 2);
  EXPECT_EQ(reversed.err,
            "kal: Das Enddatum liegt vor dem Anfangsdatum: bitte zuerst das frühere Datum "
            "angeben.\n");
}

}  // namespace
}  // namespace kal::cli
