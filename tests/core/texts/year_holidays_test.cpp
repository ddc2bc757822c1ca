#include "core/texts/year_holidays.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/named_days.hpp"

namespace kal {
namespace {

const std::string kHyphens(47, '-');

std::vector<std::string> Lines(const std::string& yearText, const char* region, bool gregorian,
                               std::string* result = nullptr) {
  YearHolidays holidays;
  const std::string text = ListYearHolidays(yearText, region, gregorian, holidays);
  if (result) *result = text;
  return holidays.K_slHolidayText;
}

bool EndsWithComma(const std::string& line) {
  return !line.empty() && line.back() == ',';
}

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == line) return i;
  }
  return lines.size();
}

// The legal holidays of Lower Saxony in 2024, from its holiday law (Ostersonntag and
// Pfingstsonntag count as legal days in Germany).
TEST(YearHolidays, LowerSaxony2024HasTheLegalSectionFirst) {
  std::string result;
  const std::vector<std::string> lines = Lines("2024", "D-NI", true, &result);
  const std::vector<std::string> legal = {
      "2024",
      "gesetzliche Feiertage in Niedersachsen:",
      "Mo.01.01.2024 Neujahr,",
      "Fr.29.03.2024 Karfreitag,",
      "So.31.03.2024 Ostersonntag,",
      "Mo.01.04.2024 Ostermontag,",
      "Mi.01.05.2024 Tag der Arbeit,",
      "Do.09.05.2024 Himmelfahrt,",
      "So.19.05.2024 Pfingstsonntag,",
      "Mo.20.05.2024 Pfingstmontag,",
      "Do.03.10.2024 Tag der Deutschen Einheit,",
      "Do.31.10.2024 Reformationstag,",
      "Mi.25.12.2024 1. Weihnachtstag,",
      "Do.26.12.2024 2. Weihnachtstag",
      kHyphens,
      "2024",
      "alle Feiertage in Niedersachsen:",
      "Mo.01.01.2024 Neujahr (gesetzl.),",
      "Sa.06.01.2024 Heilige Drei Könige,",
  };
  ASSERT_GT(lines.size(), legal.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + legal.size()), legal);
  EXPECT_EQ(lines.back(), "Di.31.12.2024 Silvester");
  EXPECT_LT(IndexOf(lines, "Do.26.12.2024 2. Weihnachtstag (gesetzl.),"), lines.size());
  EXPECT_LT(IndexOf(lines, "So.12.05.2024 Muttertag, Eishlg. Pankratius,"), lines.size());

  // One line per named day after the second heading, each ending with a comma but the last.
  const std::size_t all = IndexOf(lines, "alle Feiertage in Niedersachsen:") + 1;
  EXPECT_EQ(lines.size() - all, NamedDaysOfYear(2024, "D-NI", kGregorian).size());
  for (std::size_t i = all; i + 1 < lines.size(); ++i) EXPECT_TRUE(EndsWithComma(lines[i]));

  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_EQ(result, expected);
  YearHolidays holidays;
  ListYearHolidays("2024", "D-NI", true, holidays);
  EXPECT_EQ(holidays.K_HolidayText, expected);
}

// Austria's legal holidays are marked in the list of all holidays; the days that are legal
// in the tables and the ordinary ones alternate, and the order is the date's.
TEST(YearHolidays, Austria2024) {
  const std::vector<std::string> lines = Lines("2024", "A", true);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "2024");
  EXPECT_EQ(lines[1], "gesetzliche Feiertage in Österreich:");
  EXPECT_EQ(lines[2], "Mo.01.01.2024 Neujahr,");
  EXPECT_EQ(lines[3], "Sa.06.01.2024 Heilige Drei Könige,");
  const std::size_t hyphens = IndexOf(lines, kHyphens);
  ASSERT_LT(hyphens, lines.size());
  EXPECT_FALSE(EndsWithComma(lines[hyphens - 1]));
  EXPECT_LT(IndexOf(lines, "Sa.26.10.2024 Nationalfeiertag,"), hyphens);
  EXPECT_LT(IndexOf(lines, "Mi.15.05.2024 Eishlg. Sophia = Kalte Sophie,"), lines.size());
  EXPECT_EQ(lines[hyphens + 1], "2024");
  EXPECT_EQ(lines[hyphens + 2], "alle Feiertage in Österreich:");
  EXPECT_EQ(lines[hyphens + 3], "Mo.01.01.2024 Neujahr (gesetzl.),");
  EXPECT_GT(IndexOf(lines, "Sa.26.10.2024 Nationalfeiertag (gesetzl.),"), hyphens);
  EXPECT_EQ(lines.back().rfind("Di.31.12.2024 Silvester", 0), 0u);
  EXPECT_FALSE(EndsWithComma(lines.back()));
  // Every legal line of the first section appears, marked, in the second.
  for (std::size_t i = 2; i < hyphens; ++i) {
    std::string marked = lines[i];
    if (EndsWithComma(marked)) marked.pop_back();
    marked += " (gesetzl.)";
    const std::size_t at = IndexOf(lines, marked + ",");
    EXPECT_TRUE(at < lines.size() || lines.back() == marked) << marked;
  }
}

TEST(YearHolidays, BeforeThe1871LawThereIsNoLegalSection) {
  for (const char* region : {"D-NI", "A"}) {
    const std::vector<std::string> lines = Lines("1850", region, true);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "1850");
    EXPECT_EQ(lines[1], std::string("Feiertage in ") +
                            (region == std::string("A") ? "Österreich" : "Niedersachsen") + ":");
    EXPECT_EQ(lines[2], "Di.01.01.1850 Neujahr,");
    EXPECT_EQ(lines.back(), "Di.31.12.1850 Silvester");
    for (std::size_t i = 2; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].find("gesetzl."), std::string::npos) << lines[i];
      EXPECT_EQ(EndsWithComma(lines[i]), i + 1 < lines.size()) << lines[i];
    }
    EXPECT_EQ(IndexOf(lines, kHyphens), lines.size());
  }
}

TEST(YearHolidays, GridRowsAndBoxLines) {
  YearHolidays holidays;
  ListYearHolidays("2024", "D-NI", true, holidays);
  ASSERT_GE(holidays.grid.size(), 2u);
  const HolidayGridRow& first = holidays.grid[0];
  EXPECT_EQ(first.weekDay, "Mo.");
  EXPECT_EQ(first.date, "01.01.2024");
  EXPECT_EQ(first.names, "Neujahr");
  EXPECT_EQ(first.legal, "gesetzl. Feiertag");
  EXPECT_EQ(first.calendar, "greg.");
  EXPECT_EQ(first.region, "D-NI");
  EXPECT_EQ(holidays.grid[1].date, "06.01.2024");
  EXPECT_EQ(holidays.grid[1].legal, "");
  ASSERT_EQ(holidays.boxLines.size(), holidays.grid.size());
  for (std::size_t i = 0; i < holidays.grid.size(); ++i) {
    EXPECT_EQ(holidays.boxLines[i], holidays.grid[i].names);
  }
}

// Julian 01.01.2024 is Gregorian 14.01.2024, a Sunday.
TEST(YearHolidays, JulianYear) {
  YearHolidays holidays;
  ListYearHolidays("2024", "D-NI", false, holidays);
  const std::vector<std::string>& lines = holidays.K_slHolidayText;
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "2024 Julianischer Kalender");
  EXPECT_EQ(lines[1], "Feiertage in Niedersachsen:");
  EXPECT_EQ(lines[2], "So.01.01.2024 Neujahr,");
  EXPECT_FALSE(EndsWithComma(lines.back()));
  for (const std::string& line : lines) EXPECT_EQ(line.find("gesetzl."), std::string::npos);
  ASSERT_FALSE(holidays.grid.empty());
  EXPECT_EQ(holidays.grid[0].calendar, "jul.");
  EXPECT_EQ(holidays.grid[0].legal, "Feiertag");
}

TEST(YearHolidays, InvalidYearLeavesTheListsAlone) {
  YearHolidays holidays;
  ListYearHolidays("2024", "D-NI", true, holidays);
  const std::vector<std::string> before = holidays.K_slHolidayText;
  const std::size_t rows = holidays.grid.size();
  const struct {
    const char* year;
    const char* result;
  } cases[] = {
      {"20x4", "Fehler: 20x4ist kein gültiges Kalenderjahr!"},
      {"0000", "Fehler: 0000ist kein gültiges Kalenderjahr!"},
      {"", "Fehler: ist kein gültiges Kalenderjahr!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListYearHolidays(c.year, "D-NI", true, holidays), c.result);
    EXPECT_EQ(holidays.K_slHolidayText, before);
    EXPECT_EQ(holidays.K_HolidayText.rfind("2024\r\ngesetzliche Feiertage", 0), 0u);
    EXPECT_EQ(holidays.grid.size(), rows);
  }
}

TEST(YearHolidays, RegionWithoutRulesListsOnlyTheHeadings) {
  EXPECT_EQ(Lines("2024", "CH", true),
            (std::vector<std::string>{"2024", "gesetzliche Feiertage in :", kHyphens, "2024",
                                      "alle Feiertage in :"}));
  EXPECT_EQ(Lines("1700", "CH", true), (std::vector<std::string>{"1700", "Feiertage in :"}));
  // A year the calendar does not reach keeps its headings too.
  EXPECT_EQ(Lines("5000", "D-NI", true),
            (std::vector<std::string>{"5000", "gesetzliche Feiertage in Niedersachsen:", kHyphens,
                                      "5000", "alle Feiertage in Niedersachsen:"}));
}

}  // namespace
}  // namespace kal
