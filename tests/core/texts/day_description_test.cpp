#include "core/texts/day_description.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/regions.hpp"
#include "core/numbers/separators.hpp"
#include "core/services/clock.hpp"
#include "tests/support/chrono_reference.hpp"

namespace kal {
namespace {

// 01.01.2000 is day number 2451545.
constexpr int kJD2000 = 2451545;

int JDOf(std::chrono::year_month_day ymd) {
  return test_support::ChronoJD(ymd);
}

int JDOf(int year, unsigned month, unsigned day) {
  return test_support::ChronoJD(year, month, day);
}

DayDescription Describe(int jd, const char* region = "D-NI", bool gregorian = true) {
  DayDescription description;
  EXPECT_EQ(DescribeDayOfJD(jd, region, gregorian, description), 1) << jd;
  return description;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Sun times, equation of time and declination for Hannover (52°22'46" N, 9°44'30" E) as
// PyEphem gives them (dawn 07:50:06, rise 08:31:14, set 16:17:33, dusk 16:58:41 MEZ,
// -3.29 min, -23.0324°); the moon and lunar cycle of the day as the day information gives
// them.
TEST(DayDescription, FirstDayOf2000InLowerSaxonyAsAWholeText) {
  ScopedClock clock({2026, 12, 14, 9, 30, 0, 0});
  ScopedSeparators separators(',', '.');
  const DayDescription d = Describe(kJD2000);
  EXPECT_EQ(d.K_DateText,
            "Niedersachsen\n\r"
            "Samstag, 01.01.2000\n\r"
            "01. Januar 2000\n\r"
            "Neujahr\n\r"
            "gesetzl. Feiertag\n\r"
            "1. Tag des Jahres 2000\n\r"
            "365 Tage bis Ende 2000\n\r"
            "52. Woche des Jahres 1999\n\r"
            "2000 ist ein Schaltjahr\n\r"
            "JD: 2451545 ab 13:00 MEZ\n\r"
            "6. Jahr im Mondzyklus\n\r"
            "abnehmender Mond, 24 d alt\n\r"
            "Zeitgleichung -3,3 min\n\r"
            "Sonnendeklination: -23,0325°\n\r"
            "in Hannover:\n\r"
            "07:50 MEZ bürgl. Dämmerung \n\r"
            "08:31 MEZ Sonnenaufgang\n\r"
            "16:17 MEZ Sonnenuntergang\n\r"
            "16:58 MEZ bürgl. Dämmerung\n\r"
            "UTC = MEZ -01:00\n\r"
            "MOZ = MEZ -00:21\n\r"
            "WOZ ~ MEZ -00:24"
            "\n\rVom 01.01.2000 (incl.)\n\r"
            "bis 14.12.2026 (heute, excl.):\n\r"
            "9844 Tage bzw.\n\r"
            "26 Zeitjahre 347 Tage");
  const std::vector<std::string> lines = {
      "Niedersachsen",
      "Samstag, 01.01.2000",
      "01. Januar 2000",
      "Neujahr",
      "gesetzl. Feiertag",
      "1. Tag des Jahres 2000",
      "365 Tage bis Ende 2000",
      "52. Woche des Jahres 1999",
      "2000 ist ein Schaltjahr",
      "JD: 2451545 ab 13:00 MEZ\n\r",
      "6. Jahr im Mondzyklus",
      "abnehmender Mond, 24 d alt",
      "Zeitgleichung -3,3 min",
      "Sonnendeklination: -23,0325°\n\r",
      "in Hannover:",
      "",
      "07:50 MEZ bürgl. Dämmerung ",
      "08:31 MEZ Sonnenaufgang",
      "16:17 MEZ Sonnenuntergang",
      "16:58 MEZ bürgl. Dämmerung",
      "UTC = MEZ -01:00",
      "MOZ = MEZ -00:21",
      "WOZ ~ MEZ -00:24",
  };
  EXPECT_EQ(d.K_slDateText, lines);
  EXPECT_EQ(d.colour, DayColour::kLegalHoliday);
  EXPECT_EQ(d.background, DayBackground::kNormal);
}

TEST(DayDescription, PublishedFactsOfTheFirstDayOf2000) {
  const DayDescription d = Describe(kJD2000);
  const PublishedDayFacts& f = d.facts;
  EXPECT_EQ(f.K_Date, "01.01.2000");
  EXPECT_EQ(f.K_Day, "001.2000");
  EXPECT_EQ(f.K_Week, "52.1999");
  EXPECT_EQ(f.K_JD, "2451545");
  EXPECT_EQ(f.K_iLeapYear, 366);
  EXPECT_EQ(f.K_iWeekDay, 6);
  EXPECT_EQ(f.K_iYearOfMoonCircle, 6);
  EXPECT_EQ(f.K_iMoonAge, 24);
  EXPECT_EQ(f.K_iMoonPhase, 7);  // 24 of 29.5 days: between last quarter and new moon
  EXPECT_EQ(f.K_iHoliday, 1);
  EXPECT_EQ(f.K_dtWochentag, "Samstag");
  EXPECT_EQ(f.K_Holiday, "Neujahr");
  EXPECT_EQ(f.K_HolidayInLand, "");
  EXPECT_EQ(f.K_MoonPhase, "abnehmender Mond, 24 d alt");
}

TEST(DayDescription, MoonPhaseIsTheNearestEighthOfTheLunation) {
  const struct {
    int age;
    int phase;
  } cases[] = {{0, 0},  {1, 0},  {2, 1},  {7, 2},  {11, 3},
               {15, 4}, {22, 6}, {26, 7}, {29, 0}, {30, 0}};
  for (const auto& c : cases) EXPECT_EQ(MoonPhaseOfAge(c.age), c.phase) << c.age;
}

TEST(DayDescription, ColourAndBackgroundClasses) {
  EXPECT_EQ(ColourOfDay(1, 0), DayColour::kNormal);
  EXPECT_EQ(ColourOfDay(6, 0), DayColour::kSaturday);
  EXPECT_EQ(ColourOfDay(7, 0), DayColour::kSunday);
  EXPECT_EQ(ColourOfDay(7, 1), DayColour::kLegalHoliday);
  EXPECT_EQ(ColourOfDay(3, 1), DayColour::kLegalHoliday);
  // 21.12.2024 is a Saturday, 22.12.2024 a Sunday, neither a legal holiday in D-NI.
  EXPECT_EQ(Describe(JDOf(2024, 12, 21)).colour, DayColour::kSaturday);
  EXPECT_EQ(Describe(JDOf(2024, 12, 22)).colour, DayColour::kSunday);
  EXPECT_EQ(Describe(2299160).background, DayBackground::kPreGregorian);
  EXPECT_EQ(Describe(2299161).background, DayBackground::kNormal);
  EXPECT_EQ(Describe(2299161, "D-NI", false).background, DayBackground::kJulian);
}

TEST(DayDescription, CalendarPrefixAndLine) {
  ScopedClock clock({2026, 12, 15, 12, 0, 0, 0});
  const DayDescription preGregorian = Describe(2299160);  // 14.10.1582
  EXPECT_EQ(preGregorian.K_DateText.rfind(
                "Vor-Greg. Kalender:\n\rNiedersachsen\n\rDonnerstag, 14.10.1582\n\r", 0),
            0u);
  EXPECT_EQ(preGregorian.K_slDateText.front(), "Vor-Gregorianischer Kalender:");
  DayInfo info;
  ASSERT_EQ(DayInfoOfJD("2299160", "D-NI", info), 1);
  EXPECT_EQ(preGregorian.K_slDateText.size(),
            22u + !info.HolidayText.empty() + (info.HolidayFlag == 1));
  EXPECT_TRUE(Contains(preGregorian.K_DateText, "\n\rVom 14.10.1582 (incl.)\n\r"));

  const DayDescription gregorian = Describe(2299161);  // 15.10.1582
  EXPECT_EQ(gregorian.K_DateText.rfind("Niedersachsen\n\rFreitag, 15.10.1582\n\r", 0), 0u);
  EXPECT_EQ(gregorian.K_slDateText.front(), "Niedersachsen");

  // The same day in the Julian calendar is 05.10.1582; no period to today there.
  const DayDescription julian = Describe(2299161, "D-NI", false);
  EXPECT_EQ(
      julian.K_DateText.rfind(
          "Jul. Kalender:\n\rNiedersachsen\n\rFreitag, 05.10.1582\n\r05. Oktober 1582\n\r", 0),
      0u);
  EXPECT_EQ(julian.K_slDateText.front(), "Julianischer Kalender:");
  EXPECT_FALSE(Contains(julian.K_DateText, "Vom "));
  EXPECT_TRUE(EndsWith(julian.K_DateText, julian.K_slDateText.back()));
  EXPECT_EQ(julian.facts.K_Date, "05.10.1582");
}

// Clock times of the sun and the offsets; PyEphem gives the same minutes (to the second:
// 21.06.2021 dusk 22:36:59 against the program's 22:37:01), also before 1900.
TEST(DayDescription, LegalTimeLines) {
  ScopedClock clock({2026, 12, 15, 12, 0, 0, 0});
  const struct {
    int jd;
    const char* pieces[7];
  } cases[] = {
      {2459387,  // 21.06.2021, summer time
       {"JD: 2459387 ab 14:00 MESZ\n\r", "04:08 MESZ bürgl. Dämmerung \n\r",
        "04:58 MESZ Sonnenaufgang\n\r", "21:47 MESZ Sonnenuntergang\n\r",
        "22:37 MESZ bürgl. Dämmerung\n\r", "UTC = MESZ -02:00\n\rMOZ = MESZ -01:21\n\r",
        "WOZ ~ MESZ -01:22"}},
      {2432338,  // 01.06.1947, double summer time
       {"JD: 2432338 ab 15:00 MEHSZ\n\r", "05:18 MEHSZ bürgl. Dämmerung \n\r",
        "06:05 MEHSZ Sonnenaufgang\n\r", "22:32 MEHSZ Sonnenuntergang\n\r",
        "23:19 MEHSZ bürgl. Dämmerung\n\r", "UTC = MEHSZ -03:00\n\rMOZ = MEHSZ -02:21\n\r",
        "WOZ ~ MEHSZ -02:18"}},
      {2411550,  // 01.07.1890, local mean time before zone time
       {"JD: 2411550 ab 13:00 MEZ\n\r", "in Hannover:\n\rMEZ erst ab 01.04.1893\n\r03:13 MEZ",
        "04:02 MEZ Sonnenaufgang\n\r", "20:46 MEZ Sonnenuntergang\n\r",
        "21:35 MEZ bürgl. Dämmerung\n\r", "UTC = MEZ -01:00\n\rMOZ = MEZ -00:21\n\r",
        "WOZ ~ MEZ -00:24"}},
      {2232400,  // 01.01.1400, true local time before 1500
       {"JD: 2232400 ab 13:00 MEZ\n\r", "in Hannover:\n\rMEZ erst ab 01.04.1893\n\r07:51 MEZ",
        "08:33 MEZ Sonnenaufgang\n\r", "16:19 MEZ Sonnenuntergang\n\r",
        "17:00 MEZ bürgl. Dämmerung\n\r", "UTC = MEZ -01:00\n\rMOZ = MEZ -00:21\n\r",
        "WOZ ~ MEZ -00:26"}},
  };
  for (const auto& c : cases) {
    const DayDescription d = Describe(c.jd);
    for (const char* piece : c.pieces) {
      EXPECT_TRUE(Contains(d.K_DateText, piece)) << c.jd << ": " << piece << "\n" << d.K_DateText;
    }
  }
  // The change note sits between the place line and the twilight, also in the lines.
  const DayDescription moz = Describe(2411550);
  EXPECT_EQ(moz.K_slDateText[13], "MEZ erst ab 01.04.1893\n\r");
}

TEST(DayDescription, EquationOfTimeSignAndSeparator) {
  const struct {
    int jd;
    const char* line;
  } cases[] = {
      {2459320, "Zeitgleichung +0 min\n\r"},     // 15.04.2021: +0,02 minutes (PyEphem +0,01)
      {2458648, "Zeitgleichung 0 min\n\r"},      // 13.06.2019: -0,02 minutes (PyEphem -0,03)
      {2459519, "Zeitgleichung +16,4 min\n\r"},  // 31.10.2021
      {2459259, "Zeitgleichung -14,2 min\n\r"},  // 13.02.2021
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Contains(Describe(c.jd).K_DateText, c.line)) << c.line;
  }
  ScopedSeparators point('.', ',');
  const std::string text = Describe(2459519).K_DateText;
  EXPECT_TRUE(Contains(text, "Zeitgleichung +16.4 min\n\r"));
  // -14.266104° (PyEphem -14.2647°)
  EXPECT_TRUE(Contains(text, "\n\rSonnendeklination: -14.2661°\n\r"));
}

TEST(DayDescription, PeriodToToday) {
  ScopedClock clock({2026, 12, 15, 8, 0, 0, 0});
  const int today = JDOf(2026, 12, 15);
  const struct {
    int jd;
    const char* block;
  } cases[] = {
      {today - 1,
       "\n\rVom 14.12.2026 (incl.)\n\rbis 15.12.2026 (heute, excl.):\n\r"
       "1 Tag bzw.\n\r0 Zeitjahre 1 Tag"},
      {JDOf(2025, 12, 14),
       "\n\rVom 14.12.2025 (incl.)\n\rbis 15.12.2026 (heute, excl.):\n\r"
       "366 Tage bzw.\n\r1 Zeitjahr 1 Tag"},
      {today + 1,
       "\n\rVom 15.12.2026 (heute, incl.)\n\rbis 16.12.2026 (excl.):\n\r"
       "1 Tag bzw.\n\r0 Zeitjahre 1 Tag"},
      {JDOf(2028, 12, 17),
       "\n\rVom 15.12.2026 (heute, incl.)\n\rbis 17.12.2028 (excl.):\n\r"
       "733 Tage bzw.\n\r2 Zeitjahre 2 Tage"},
      // The first day of the range, and the one after it, whose count is one day less.
      {kFirstJD,
       "\n\rVom 01.01.0001 (incl.)\n\rbis 15.12.2026 (heute, excl.):\n\r"
       "739964 Tage bzw.\n\r2025 Zeitjahre 348 Tage"},
      {kFirstJD + 1,
       "\n\rVom 02.01.0001 (incl.)\n\rbis 15.12.2026 (heute, excl.):\n\r"
       "739963 Tage bzw.\n\r2025 Zeitjahre 347 Tage"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(EndsWith(Describe(c.jd).K_DateText, c.block)) << Describe(c.jd).K_DateText;
  }
  const DayDescription now = Describe(today);
  EXPECT_FALSE(Contains(now.K_DateText, "Vom "));
  EXPECT_TRUE(EndsWith(now.K_DateText, "\n\r" + now.K_slDateText.back()));
  EXPECT_EQ(now.K_slDateText.back().rfind("WOZ ~ MEZ ", 0), 0u);
}

TEST(DayDescription, RegionWithoutRulesOrPlace) {
  ScopedClock clock({2026, 12, 15, 8, 0, 0, 0});
  const DayDescription d = Describe(kJD2000, "CH");
  EXPECT_FALSE(Contains(d.K_DateText, "\n\rx"));
  EXPECT_EQ(d.K_DateText.rfind("\n\rSamstag, 01.01.2000\n\r01. Januar 2000\n\r1. Tag", 0), 0u);
  EXPECT_TRUE(Contains(d.K_DateText, "\n\rin :\n\r"));
  EXPECT_EQ(d.K_slDateText.size(), 21u);
  EXPECT_EQ(d.facts.K_Holiday, "");
  EXPECT_EQ(d.colour, DayColour::kSaturday);
}

// The name a screen reader speaks for a day: the date in words in the calendar asked for,
// then the day's names in the region.
TEST(DayDescription, SpokenNameOfADay) {
  const struct {
    int jd;
    bool gregorian;
    const char* region;
    const char* name;
  } cases[] = {
      {JDOf(2024, 12, 2), true, "D-NI", "Montag, 2. Dezember 2024"},
      {JDOf(2024, 12, 25), true, "D-NI", "Mittwoch, 25. Dezember 2024, 1. Weihnachtstag"},
      {JDOf(2024, 12, 8), true, "D-NI", "Sonntag, 8. Dezember 2024, 2. Advent, Mariä Empfängnis"},
      {JDOf(2000, 1, 1), true, "CH", "Samstag, 1. Januar 2000"},  // a region without rules
      {JDOf(1582, 10, 15), true, "D-NI", "Freitag, 15. Oktober 1582"},
      {JDOf(1582, 10, 14), true, "D-NI", "Donnerstag, 14. Oktober 1582"},  // proleptic
      {JDOf(1582, 10, 14), false, "D-NI", "Donnerstag, 4. Oktober 1582"},
      {JDOf(2024, 12, 25), false, "D-NI", "Mittwoch, 12. Dezember 2024"},
      {JDOf(1, 1, 1), true, "D-NI", "Montag, 1. Januar 1, Neujahr"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpokenDayNameOfJD(c.jd, c.gregorian, c.region), c.name) << c.jd;
  }
  EXPECT_EQ(SpokenDayNameOfJD(kLastJD + 1, true, "D-NI"), "");
}

TEST(DayDescription, HolidayOfPartOfTheRegion) {
  ScopedClock clock({2026, 12, 15, 8, 0, 0, 0});
  const DayDescription bavaria = Describe(JDOf(2024, 8, 15), "D-BY");
  EXPECT_TRUE(Contains(bavaria.K_DateText,
                       "\n\r15. August 2024\n\rMariä Himmelfahrt\n\rgesetzl. Feiertag in Gemeinden "
                       "mit überwiegend katholischer Bevölkerung\n\r228. Tag"))
      << bavaria.K_DateText;
  EXPECT_EQ(bavaria.K_slDateText[4],
            "gesetzl. Feiertag in Gemeinden mit überwiegend katholischer Bevölkerung");
  EXPECT_EQ(bavaria.K_slDateText.size(), 23u);
  // State-wide it stays a plain weekday.
  EXPECT_EQ(bavaria.facts.K_iHoliday, 0);
  EXPECT_EQ(bavaria.colour, DayColour::kNormal);
  const DayDescription saarland = Describe(JDOf(2024, 8, 15), "D-SL");
  EXPECT_TRUE(Contains(saarland.K_DateText, "\n\rMariä Himmelfahrt\n\rgesetzl. Feiertag\n\r228."));
  EXPECT_FALSE(Contains(saarland.K_DateText, "Gemeinden"));
  EXPECT_FALSE(Contains(Describe(JDOf(2024, 8, 15), "D-NI").K_DateText, "Gemeinden"));
  EXPECT_TRUE(Contains(Describe(JDOf(2024, 8, 8), "D-BY").K_DateText,
                       "\n\rAugsburger Hohes Friedensfest\n\rgesetzl. Feiertag im Stadtgebiet von "
                       "Augsburg\n\r"));
}

// Each kind that is no legal holiday of the whole region has a line of its own and keeps the
// plain colour; the month sheet's hint is this text.
TEST(DayDescription, KindsOfNamedDays) {
  ScopedClock clock({2026, 12, 15, 8, 0, 0, 0});
  struct Case {
    int jd;
    const char* region;
    const char* block;  // from the names to the day of the year
  } const cases[] = {
      {JDOf(2027, 11, 15), "A-W", "Leopold III. (Österreich)\n\rLandesfeiertag\n\r319. Tag"},
      {JDOf(2027, 12, 24), "A-W", "Heiligabend\n\rBankfeiertag\n\r358. Tag"},
      {JDOf(2018, 3, 30), "A-S",
       "Karfreitag\n\rgesetzl. Feiertag für Angehörige der evangelischen Kirchen A.B. und H.B., "
       "der "
       "Altkatholischen Kirche und der Methodistenkirche\n\r89. Tag"},
      {JDOf(2027, 3, 26), "A-S", "Karfreitag\n\r85. Tag"},
      {JDOf(2027, 12, 31), "A-W", "Silvester\n\r365. Tag"},
      {JDOf(2027, 11, 15), "A-S", "Leopold III. (Österreich)\n\r319. Tag"},
      {JDOf(2027, 12, 24), "D-NI", "Heiligabend\n\r358. Tag"},
  };
  for (const Case& c : cases) {
    const DayDescription d = Describe(c.jd, c.region);
    EXPECT_TRUE(Contains(d.K_DateText, std::string("\n\r") + c.block)) << d.K_DateText;
    EXPECT_EQ(d.colour, DayColour::kNormal) << c.block;
    EXPECT_EQ(d.facts.K_iHoliday, 0) << c.block;
  }
  const DayDescription nationalDay = Describe(JDOf(2027, 10, 26), "A-W");
  EXPECT_TRUE(Contains(nationalDay.K_DateText, "\n\rNationalfeiertag\n\rgesetzl. Feiertag\n\r"));
  EXPECT_EQ(nationalDay.colour, DayColour::kLegalHoliday);
}

TEST(DayDescription, HintHasNoPeriodBlock) {
  ScopedClock clock({2026, 12, 15, 8, 0, 0, 0});
  DayInfo info;
  ASSERT_EQ(DayInfoOfJD(std::to_string(kJD2000), "D-NI", info), 1);
  const std::string hint = DayHintText(info, kJD2000, "01.01.2000", "D-NI", true);
  EXPECT_TRUE(EndsWith(hint, "\n\rWOZ ~ MEZ -00:24"));
  EXPECT_EQ(Describe(kJD2000).K_DateText.rfind(hint, 0), 0u);
}

// Summer time in the European rule: from the last Sunday of March to the day before the
// last Sunday of October.
bool IsSummerTime(std::chrono::year_month_day day) {
  using namespace std::chrono;
  const sys_days start{day.year() / March / Sunday[last]};
  const sys_days end{day.year() / October / Sunday[last]};
  return sys_days{day} >= start && sys_days{day} < end;
}

std::string DateText(std::chrono::year_month_day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u.%02u.%04d", unsigned(day.day()), unsigned(day.month()),
                int(day.year()));
  return text;
}

// Every day of 2000 to 2030 with a region of the table taken in turn, so that every region
// meets every weekday and season.
TEST(DayDescription, EveryDayOf2000To2030HasTheListedLines) {
  using namespace std::chrono;
  ScopedClock clock({2040, 1, 1, 8, 0, 0, 0});
  static const char* const kWeekDays[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                          "Donnerstag", "Freitag", "Samstag"};
  const std::vector<RegionRow>& regions = RegionTable();
  ASSERT_FALSE(regions.empty());
  const sys_days first{year{2000} / January / 1};
  const sys_days last{year{2030} / December / 31};
  std::size_t n = 0;
  DayInfo info;
  DayDescription d;
  for (sys_days day = first; day <= last; day += days{1}, ++n) {
    const RegionRow& region = regions[n % regions.size()];
    const year_month_day ymd{day};
    const int jd = JDOf(ymd);
    ASSERT_EQ(DayInfoOfJD(std::to_string(jd), region.code, info), 1);
    DescribeDay(info, jd, info.ConvertedText, region.code, true, d);
    const bool named = !info.HolidayText.empty();
    // Days in part of the region, state days and bank days have a line naming their kind.
    const bool local = named && info.HolidayFlag == 0 &&
                       HolidayKindOfJD(jd, region.code, kGregorian) != HolidayKind::kNamed;
    ASSERT_EQ(d.K_slDateText.size(), 21u + named + (info.HolidayFlag == 1) + local)
        << DateText(ymd) << " " << region.code;
    const std::string date = DateText(ymd);
    EXPECT_EQ(d.K_slDateText[0], region.name);
    EXPECT_EQ(d.K_slDateText[1], std::string(kWeekDays[weekday{day}.c_encoding()]) + ", " + date);
    const std::string jdLine = "JD: " + std::to_string(jd) +
                               (IsSummerTime(ymd) ? " ab 14:00 MESZ\n\r" : " ab 13:00 MEZ\n\r");
    EXPECT_EQ(d.K_slDateText[7 + named + (info.HolidayFlag == 1) + local], jdLine) << date;
    if (named) {
      EXPECT_EQ(d.K_slDateText[3], info.HolidayText);
    }
    EXPECT_EQ(d.K_DateText.rfind(region.name + "\n\r" + d.K_slDateText[1] + "\n\r", 0), 0u);
    EXPECT_TRUE(Contains(d.K_DateText, "\n\r" + jdLine)) << date;
    EXPECT_TRUE(Contains(d.K_DateText, "\n\rbis 01.01.2040 (heute, excl.):\n\r")) << date;
  }
  EXPECT_EQ(n, 11323u);
}

}  // namespace
}  // namespace kal
