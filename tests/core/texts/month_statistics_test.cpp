#include "core/texts/month_statistics.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"
#include "core/texts/day_description.hpp"

namespace kal {
namespace {

constexpr int k25Nov2024 = 2460640;
constexpr int k24Dec2024 = 2460669;

// Counted by hand on the calendar: Sundays, Saturdays and the legal holidays of D-NI.
TEST(MonthStatistics, MonthHints) {
  const struct {
    int month;
    int year;
    const char* text;
  } cases[] = {
      {12, 2024,
       "Dezember 2024:\r\n31 Tage\r\n24 Werktage\r\n20 Werktage ohne die Samstage\r\n"
       "2 Feiertage nicht auf Sonntag fallend"},
      {2, 2024,
       "Februar 2024:\r\n29 Tage\r\n25 Werktage\r\n21 Werktage ohne die Samstage\r\n"
       "0 Feiertage nicht auf Sonntag fallend"},
      {1, 2024,
       "Januar 2024:\r\n31 Tage\r\n26 Werktage\r\n22 Werktage ohne die Samstage\r\n"
       "1 Feiertag nicht auf Sonntag fallend"},
      // 1870 knows no legal holidays: 26 weekdays but Sundays, 21 without the Saturdays.
      {1, 1870, "Januar 1870:\r\n31 Tage\r\n26 Werktage\r\n21 Werktage ohne die Samstage"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonthStatisticsText(c.month, c.year, "D-NI"), c.text);
  }
}

TEST(MonthStatistics, WeekHints) {
  EXPECT_EQ(WeekStatisticsText(52, 2024, 2024, "D-NI"),
            "52. Kalenderwoche 2024:\r\n4 Werktage\r\n3 Werktage ohne den Samstag\r\n"
            "2 Feiertage nicht auf Sonntag fallend");
  EXPECT_EQ(WeekStatisticsText(1, 2025, 2024, "D-NI"),
            "1. Kalenderwoche 2025:\r\n5 Werktage\r\n4 Werktage ohne den Samstag\r\n"
            "1 Feiertag nicht auf Sonntag fallend");
  EXPECT_EQ(WeekStatisticsText(2, 1870, 1870, "D-NI"),
            "2. Kalenderwoche 1870:\r\n6 Werktage\r\n5 Werktage ohne den Samstag");
}

TEST(MonthStatistics, SheetOfDecember2024) {
  ScopedClock clock({2026, 12, 15, 8, 0, 0, 0});
  MonthSheetTexts sheet;
  ASSERT_TRUE(MonthSheetTextsOf(k24Dec2024, true, "D-NI", sheet));
  EXPECT_EQ(sheet.firstCellJD, k25Nov2024);
  EXPECT_EQ(sheet.monthHint, MonthStatisticsText(12, 2024, "D-NI"));
  EXPECT_EQ(sheet.weekHints[0].rfind("48. Kalenderwoche 2024:\r\n", 0), 0u);
  EXPECT_EQ(sheet.weekHints[4], WeekStatisticsText(52, 2024, 2024, "D-NI"));
  EXPECT_EQ(sheet.weekHints[5], WeekStatisticsText(1, 2025, 2024, "D-NI"));
  EXPECT_EQ(sheet.cellDates[0], "25.11.2024");
  EXPECT_EQ(sheet.cellDates[30], "25.12.2024");
  EXPECT_EQ(sheet.cellDates[41], "05.01.2025");
  EXPECT_EQ(sheet.cellHints[30].rfind(
                "Niedersachsen\n\rMittwoch, 25.12.2024\n\r25. Dezember 2024\n\r"
                "1. Weihnachtstag\n\rgesetzl. Feiertag\n\r360. Tag des Jahres 2024\n\r",
                0),
            0u);
  for (const std::string& hint : sheet.cellHints) {
    EXPECT_EQ(hint.find("Vom "), std::string::npos);
    EXPECT_EQ(hint.find("WOZ ~ MEZ "), hint.size() - 16);
  }
  EXPECT_FALSE(sheet.calendarStartReached);
}

TEST(MonthStatistics, SheetBeforeTheGregorianCalendarAndInTheJulian) {
  MonthSheetTexts sheet;
  ASSERT_TRUE(MonthSheetTextsOf(2299150, true, "D-NI", sheet));  // 04.10.1582
  EXPECT_EQ(sheet.monthHint, "Vor-Gregorianischer Kalender");
  EXPECT_EQ(sheet.weekHints[2], "Kalenderwoche");
  for (int n : {0, 10, 41}) {
    const bool before = sheet.firstCellJD + n < 2299161;
    EXPECT_EQ(sheet.cellHints[n].rfind("Vor-Greg. Kalender:\n\r", 0) == 0, before) << n;
  }

  ASSERT_TRUE(MonthSheetTextsOf(2299150, false, "D-NI", sheet));
  EXPECT_EQ(sheet.monthHint, "Julianischer Kalender");
  EXPECT_EQ(sheet.weekHints[0], "Kalenderwoche");
  for (const std::string& hint : sheet.cellHints) {
    EXPECT_EQ(hint.rfind("Jul. Kalender:\n\r", 0), 0u);
  }
}

// Julian January of the year 1: the first week reads 27.12. to 02.01., which lie before
// the calendar's first day (03.01.0001).
TEST(MonthStatistics, SheetAtTheStartOfTheJulianCalendar) {
  MonthSheetTexts sheet;
  ASSERT_TRUE(MonthSheetTextsOf(kFirstJD + 10, false, "D-NI", sheet));
  EXPECT_TRUE(sheet.calendarStartReached);
  EXPECT_EQ(sheet.firstCellJD, kFirstJD - 7);
  for (int n = 0; n < 7; ++n) EXPECT_EQ(sheet.cellHints[n], "") << n;
  EXPECT_EQ(sheet.cellDates[7], "03.01.0001");
  EXPECT_EQ(sheet.cellHints[7].rfind("Jul. Kalender:\n\rNiedersachsen\n\r", 0), 0u);
  EXPECT_FALSE(MonthSheetTextsOf(kFirstJD - 1, true, "D-NI", sheet));
}

// December 3000 ends the calendar: the cells after 31.12.3000 stay empty.
TEST(MonthStatistics, SheetAtTheEndOfTheCalendar) {
  MonthSheetTexts sheet;
  ASSERT_TRUE(MonthSheetTextsOf(kLastJD, true, "D-NI", sheet));
  ASSERT_GT(sheet.firstCellJD + kSheetCells - 1, kLastJD);
  for (int n = 0; n < kSheetCells; ++n) {
    const bool inRange = sheet.firstCellJD + n <= kLastJD;
    EXPECT_EQ(sheet.cellHints[n].empty(), !inRange) << n;
    EXPECT_EQ(sheet.cellDates[n].empty(), !inRange) << n;
  }
  EXPECT_EQ(sheet.cellDates[kLastJD - sheet.firstCellJD], "31.12.3000");
  EXPECT_EQ(sheet.monthHint.rfind("Dezember 3000:\r\n31 Tage\r\n", 0), 0u);
}

}  // namespace
}  // namespace kal
