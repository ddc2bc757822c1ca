#include "core/texts/month_sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"
#include "core/services/settings.hpp"
#include "tests/support/chrono_reference.hpp"

namespace kal {
namespace {

constexpr int k24Dec2024 = 2460669;
const std::string kWiki = "https://de.wikipedia.org/wiki/";

class MonthSheetTest : public ::testing::Test {
 protected:
  ScopedClock clock_{{2026, 12, 15, 8, 0, 0, 0}};
  ScopedSetting wiki_{Setting::EncyclopediaArticleBase, kWiki};
  ScopedSetting travel_{Setting::TravelCalendarBase, "https://reise.example/"};
  MonthSheet sheet_;
};

TEST_F(MonthSheetTest, December2024InLowerSaxony) {
  ASSERT_TRUE(MonthSheetOf(k24Dec2024, true, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.monthCaption, "Dezember");
  EXPECT_EQ(sheet_.yearCaption, "2024");
  EXPECT_EQ(sheet_.calendarCaption, std::string(22, ' '));
  EXPECT_EQ(sheet_.calendarHint, "Gregorianischer Kalender");
  EXPECT_EQ(sheet_.yearHint,
            "Gregorianischer Kalender\n\ra.u.c. 2777\n\rlinke Maustaste = Jahr 2024\n\r"
            "rechte Maustaste = Auswahl");
  EXPECT_EQ(sheet_.calendarArticle, kWiki + "Gregorianischer_Kalender");
  EXPECT_EQ(sheet_.background, SheetBackground::kWindow);
  EXPECT_EQ(sheet_.monthHint.rfind("Dezember 2024:\r\n31 Tage\r\n", 0), 0u);

  const std::array<std::string, kSheetWeeks> weeks = {"48", "49", "50", "51", "52", " 1"};
  EXPECT_EQ(sheet_.weekCaptions, weeks);
  EXPECT_EQ(sheet_.weekHints[5].rfind("1. Kalenderwoche 2025:\r\n", 0), 0u);

  // Cell n is day 25.11.2024 + n; column = week, row = weekday.
  const struct {
    int n;
    const char* caption;
    CellClass cls;
    bool bold;
    bool selected;
  } cells[] = {
      {0, "25", CellClass::kOtherMonth, false, false},  // Monday 25.11.
      {6, " 1", CellClass::kSunday, true, false},       // Sunday 01.12.
      {12, " 7", CellClass::kSaturday, false, false},  {15, "10", CellClass::kPlain, false, false},
      {29, "24", CellClass::kPlain, false, true},      {30, "25", CellClass::kHoliday, true, false},
      {31, "26", CellClass::kHoliday, true, false},    {34, "29", CellClass::kSunday, true, false},
      {37, " 1", CellClass::kOtherMonth, true, false},  // Neujahr 2025: gray, still bold
      {41, " 5", CellClass::kOtherMonth, true, false},
  };
  for (const auto& c : cells) {
    const SheetCell& cell = sheet_.cells[c.n];
    EXPECT_EQ(cell.caption, c.caption) << c.n;
    EXPECT_EQ(ClassOfCell(cell), c.cls) << c.n;
    EXPECT_EQ(cell.bold, c.bold) << c.n;
    EXPECT_EQ(cell.selected, c.selected) << c.n;
    EXPECT_EQ(cell.jd, 2460640 + c.n) << c.n;
  }
  EXPECT_EQ(sheet_.cells[30].colour, DayColour::kLegalHoliday);
  EXPECT_EQ(sheet_.cells[30].date, "25.12.2024");
  EXPECT_EQ(sheet_.cells[30].hint.rfind("Niedersachsen\n\rMittwoch, 25.12.2024\n\r", 0), 0u);
  EXPECT_EQ(sheet_.cells[30].link, kWiki + "25._Dezember");
}

TEST_F(MonthSheetTest, FebruaryOfALeapYear) {
  ASSERT_TRUE(MonthSheetOf(GregorianJD(2024, 2, 10), true, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.monthHint.rfind("Februar 2024:\r\n29 Tage\r\n", 0), 0u);
}

// October 1582 proleptically Gregorian and Julian: the pre-Gregorian look on silver, the
// Julian on yellow; neither has statistics.
TEST_F(MonthSheetTest, CalendarLooksBefore1582) {
  const int fourthOctober = 2299160;  // Julian 04.10.1582, Gregorian 14.10.1582
  ASSERT_TRUE(MonthSheetOf(fourthOctober, true, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.calendarCaption, "(V-G.)");
  EXPECT_EQ(sheet_.background, SheetBackground::kSilver);
  EXPECT_EQ(sheet_.monthHint, "Vor-Gregorianischer Kalender");
  EXPECT_EQ(sheet_.calendarArticle, kWiki + "Proleptisch");
  const std::string preGregorian =
      "Vor-Gregorianischer Kalender\n\rDer Gregorianische Kalender ist ausdrücklich nicht "
      "proleptisch!\n\rNur zu Vergleichszwecken wird hier proleptisch gerechnet.";
  EXPECT_EQ(sheet_.calendarHint, preGregorian);
  EXPECT_EQ(sheet_.yearHint,
            preGregorian + "\n\r\n\rlinke Maustaste = Jahr 1582\n\rrechte Maustaste = Auswahl");
  EXPECT_EQ(sheet_.weekHints[1], "Kalenderwoche");

  ASSERT_TRUE(MonthSheetOf(fourthOctober, false, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.calendarCaption, "(Jul.)");
  EXPECT_EQ(sheet_.background, SheetBackground::kYellow);
  EXPECT_EQ(sheet_.monthHint, "Julianischer Kalender");
  EXPECT_EQ(sheet_.calendarArticle, kWiki + "Julianischer_Kalender");
  EXPECT_EQ(sheet_.yearHint,
            "Julianischer Kalender\n\ra.u.c. 2335\n\rlinke Maustaste = Jahr 1582\n\r"
            "rechte Maustaste = Auswahl");
  EXPECT_TRUE(sheet_.cells[3].selected);  // Thursday 04.10. in the first week
  EXPECT_EQ(sheet_.cells[3].caption, " 4");

  // After the switch the Julian year label has no a.u.c. line.
  ASSERT_TRUE(MonthSheetOf(GregorianJD(2024, 12, 24), false, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.yearHint,
            "Julianischer Kalender\n\rlinke Maustaste = Jahr 2024\n\rrechte Maustaste = Auswahl");
}

// Julian January of the year 1 starts before the calendar: the first week reads 27 to 2,
// every cell of it picks the first day, 03.01.0001.
TEST_F(MonthSheetTest, StartOfTheJulianCalendar) {
  ASSERT_TRUE(MonthSheetOf(kFirstJD, false, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.yearCaption, "0001");
  EXPECT_EQ(sheet_.weekCaptions[0], "");
  EXPECT_EQ(sheet_.weekCaptions[1], " 1");
  const char* captions[] = {"27", "28", "29", "30", "31", " 1", " 2", " 3"};
  for (int n = 0; n < 8; ++n) {
    const SheetCell& cell = sheet_.cells[n];
    EXPECT_EQ(cell.caption, captions[n]) << n;
    EXPECT_EQ(cell.otherMonth, n < 5) << n;
    EXPECT_EQ(cell.hint.empty(), n < 7) << n;
    EXPECT_EQ(cell.jd, kFirstJD + std::max(0, n - 7)) << n;
    EXPECT_EQ(cell.selected, n == 7) << n;
  }
  EXPECT_EQ(ClassOfCell(sheet_.cells[5]), CellClass::kSaturday);
  EXPECT_EQ(ClassOfCell(sheet_.cells[6]), CellClass::kSunday);
}

// The day links: the travel calendar only for a day after today and a tour code other than
// "no"; otherwise the article of the calendar day.
TEST_F(MonthSheetTest, DayLinks) {
  ASSERT_TRUE(MonthSheetOf(GregorianJD(2027, 3, 7), true, "D-NI", "no", sheet_));
  for (const SheetCell& cell : sheet_.cells) {
    EXPECT_EQ(cell.link.rfind(kWiki, 0), 0u) << cell.date;
  }
  const SheetCell& seventh = sheet_.cells[GregorianJD(2027, 3, 7) - sheet_.cells[0].jd];
  EXPECT_EQ(seventh.link, kWiki + "7._M%E4rz");

  ASSERT_TRUE(MonthSheetOf(GregorianJD(2026, 12, 15), true, "D-NI", "grafic", sheet_));
  const int today = GregorianJD(2026, 12, 15) - sheet_.cells[0].jd;
  EXPECT_EQ(sheet_.cells[today].link, kWiki + "15._Dezember");
  EXPECT_EQ(sheet_.cells[today + 1].link, "https://reise.example/grafic/reisekal.html#261216");
  EXPECT_EQ(sheet_.cells[today - 1].link, kWiki + "14._Dezember");
}

// December 3000 ends the range: the cells after it keep captions and week numbers but have
// no date, hint or link.
TEST_F(MonthSheetTest, EndOfTheRange) {
  ASSERT_TRUE(MonthSheetOf(kLastJD, true, "D-NI", "no", sheet_));
  const int last = kLastJD - sheet_.cells[0].jd;
  EXPECT_EQ(sheet_.cells[last].caption, "31");
  EXPECT_EQ(sheet_.cells[last + 1].caption, " 1");
  EXPECT_EQ(sheet_.cells[last + 1].link, "");
  EXPECT_EQ(sheet_.cells[last + 1].hint, "");
  for (const std::string& caption : sheet_.weekCaptions) EXPECT_NE(caption, " 0");
  EXPECT_FALSE(MonthSheetOf(kLastJD + 1, true, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.monthCaption, "");
}

// What a screen reader is told: the table's title, the weeks, and each cell's day in words
// with its names, a legal holiday noted beside.
TEST_F(MonthSheetTest, SpokenNames) {
  ASSERT_TRUE(MonthSheetOf(k24Dec2024, true, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.spokenTitle, "Monatsblatt Dezember 2024");
  EXPECT_EQ(sheet_.weekNames[0], "Kalenderwoche 48");
  EXPECT_EQ(sheet_.weekNames[5], "Kalenderwoche 1");
  EXPECT_EQ(sheet_.cells[0].spokenName, "Montag, 25. November 2024");
  EXPECT_EQ(sheet_.cells[29].spokenName, "Dienstag, 24. Dezember 2024, Heiligabend");
  // Monday and Tuesday before Christmas bridge the weekend to the holidays.
  EXPECT_EQ(sheet_.cells[29].spokenNote, "Brückentag");
  EXPECT_NE(sheet_.cells[29].hint.find("\r\nBrückentag: 2 Urlaubstage → 6 Tage frei: Sa "
                                       "21.12.–Do 26.12.2024 (1. Weihnachtstag, 2. "
                                       "Weihnachtstag)"),
            std::string::npos)
      << sheet_.cells[29].hint;
  EXPECT_EQ(sheet_.cells[28].spokenNote, "Brückentag");
  EXPECT_EQ(sheet_.cells[32].spokenNote, "Brückentag");  // Friday 27.12.
  EXPECT_EQ(sheet_.cells[25].spokenNote, "");  // Friday 20.12.: five working days to the weekend
  EXPECT_EQ(sheet_.cells[30].spokenName, "Mittwoch, 25. Dezember 2024, 1. Weihnachtstag");
  EXPECT_EQ(sheet_.cells[30].spokenNote, "gesetzlicher Feiertag");

  ASSERT_TRUE(MonthSheetOf(2299160, true, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.spokenTitle, "Monatsblatt Oktober 1582, Vor-Gregorianischer Kalender");
  ASSERT_TRUE(MonthSheetOf(2299160, false, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.spokenTitle, "Monatsblatt Oktober 1582, Julianischer Kalender");
  EXPECT_EQ(sheet_.cells[3].spokenName, "Donnerstag, 4. Oktober 1582");
  EXPECT_EQ(sheet_.cells[4].spokenName.rfind("Freitag, 5. Oktober 1582", 0), 0u);

  // The cells that stand in for days before or after the range say so.
  ASSERT_TRUE(MonthSheetOf(kFirstJD, false, "D-NI", "no", sheet_));
  EXPECT_EQ(sheet_.weekNames[0], "Kalenderwoche");
  for (int n = 0; n < 7; ++n) {
    EXPECT_EQ(sheet_.cells[n].spokenName, "außerhalb des Kalenderbereiches") << n;
  }
  EXPECT_EQ(sheet_.cells[7].spokenName.rfind("Montag, 3. Januar 1", 0), 0u);
  ASSERT_TRUE(MonthSheetOf(kLastJD, true, "D-NI", "no", sheet_));
  const int last = kLastJD - sheet_.cells[0].jd;
  EXPECT_EQ(sheet_.cells[last].spokenName, "Mittwoch, 31. Dezember 3000, Silvester");
  EXPECT_EQ(sheet_.cells[last + 1].spokenName, "außerhalb des Kalenderbereiches");
}

// The keys as the sheet is drawn, from a day to the day they reach, in both calendars.
TEST(SheetMoveTarget, EveryKeyInBothCalendars) {
  using M = SheetMove;
  const auto g = [](int y, unsigned m, unsigned d) { return test_support::ChronoJD(y, m, d); };
  const auto j = test_support::JulianCalendarJD;
  const struct {
    int from;
    bool gregorian;
    SheetMove move;
    int to;
  } cases[] = {
      {g(2024, 12, 2), true, M::kWeekOn, g(2024, 12, 9)},
      {g(2024, 12, 2), true, M::kWeekBack, g(2024, 11, 25)},
      {g(2024, 12, 2), true, M::kDayOn, g(2024, 12, 3)},
      {g(2024, 12, 2), true, M::kDayBack, g(2024, 12, 1)},
      {g(2024, 12, 31), true, M::kDayOn, g(2025, 1, 1)},
      {g(2024, 12, 30), true, M::kWeekOn, g(2025, 1, 6)},
      {g(2024, 12, 15), true, M::kMonthOn, g(2025, 1, 15)},
      {g(2025, 1, 15), true, M::kMonthBack, g(2024, 12, 15)},
      {g(2024, 1, 31), true, M::kMonthOn, g(2024, 2, 29)},
      {g(2023, 3, 31), true, M::kMonthBack, g(2023, 2, 28)},
      {g(2024, 12, 24), true, M::kMonthStart, g(2024, 12, 1)},
      {g(2024, 12, 24), true, M::kMonthEnd, g(2024, 12, 31)},
      {g(1900, 2, 10), true, M::kMonthEnd, g(1900, 2, 28)},
      {j(1900, 2, 10), false, M::kMonthEnd, j(1900, 2, 29)},
      {j(1500, 1, 31), false, M::kMonthOn, j(1500, 2, 29)},
      // Around the calendar switch: the Julian 04.10.1582 is followed by the first Gregorian
      // day; the Gregorian sheet counts on proleptically.
      {j(1582, 10, 4), false, M::kDayOn, 2299161},
      {j(1582, 10, 4), false, M::kMonthEnd, j(1582, 10, 31)},
      {g(1582, 10, 14), true, M::kDayOn, 2299161},
      {g(1582, 10, 15), true, M::kMonthBack, g(1582, 9, 15)},
      {g(1582, 10, 20), true, M::kMonthStart, g(1582, 10, 1)},
      // The range holds: 01.01.0001 to 31.12.3000 Gregorian.
      {kFirstJD, true, M::kDayBack, kFirstJD},
      {kFirstJD + 3, true, M::kWeekBack, kFirstJD},
      {g(1, 1, 20), true, M::kMonthBack, kFirstJD},
      {kFirstJD, false, M::kMonthStart, kFirstJD},  // Julian 01.01.0001 lies before it
      {j(1, 1, 15), false, M::kMonthBack, kFirstJD},
      {kLastJD, true, M::kDayOn, kLastJD},
      {g(3000, 12, 28), true, M::kWeekOn, kLastJD},
      {g(3000, 12, 15), true, M::kMonthOn, kLastJD},
      {j(3000, 12, 1), false, M::kMonthEnd, kLastJD},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SheetMoveTarget(c.from, c.gregorian, c.move), c.to)
        << c.from << (c.gregorian ? " G " : " J ") << static_cast<int>(c.move);
  }
}

// A month on from every Gregorian day of the range keeps the day of the month or takes the
// last of a shorter month, as std::chrono counts.
TEST(SheetMoveTarget, MonthsOverTheWholeGregorianRange) {
  using namespace std::chrono;
  for (int jd = kFirstJD; jd <= kLastJD; ++jd) {
    const year_month_day day = test_support::ChronoDateOfJD(jd);
    for (const int step : {1, -1}) {
      const year_month moved = year_month{day.year(), day.month()} + months{step};
      const year_month_day_last last{moved.year(), month_day_last{moved.month()}};
      const int expected = test_support::ChronoJD(
          year_month_day{moved.year(), moved.month(), std::min(day.day(), last.day())});
      const int got =
          SheetMoveTarget(jd, true, step > 0 ? SheetMove::kMonthOn : SheetMove::kMonthBack);
      if (got != std::clamp(expected, kFirstJD, kLastJD)) {
        FAIL() << "day " << jd << " step " << step << ": " << got << ", not " << expected;
      }
    }
  }
}

TEST(WeekDayAbbreviation, FirstTwoLetters) {
  EXPECT_EQ(WeekDayAbbreviation(1), "Mo");
  EXPECT_EQ(WeekDayAbbreviation(7), "So");
  EXPECT_EQ(WeekDayAbbreviation(8), "");
}

}  // namespace
}  // namespace kal
