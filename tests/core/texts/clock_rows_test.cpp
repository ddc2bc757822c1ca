#include "core/texts/clock_rows.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "tests/support/chrono_reference.hpp"
#include "tests/support/crlf_lines.hpp"

namespace kal {
namespace {

using test_support::CrLfLines;

ClockView Legal(const char* date, const char* region, const char* time, bool seconds = true) {
  return ClockOf({date, region, time, ClockTimeKind::Legal, seconds});
}

// The Julian date of a UTC moment worked out with std::chrono; the astronomical day starts
// at noon.
std::string JulianDateOf(std::chrono::year_month_day day, int hours, int minutes) {
  long long whole = test_support::ChronoJD(day);
  int sinceNoon = hours * 60 + minutes - 12 * 60;
  if (sinceNoon < 0) {
    sinceNoon += 1440;
    --whole;
  }
  const long long fraction = (sinceNoon * 100000LL + 720) / 1440;  // five decimals, rounded
  char text[32];
  std::snprintf(text, sizeof text, "%lld,%05lld", whole, fraction);
  return text;
}

TEST(ClockOf, WinterDayInHannover) {
  const ClockView v = Legal("15.12.2026", "D-NI", "12:00:00");
  ASSERT_TRUE(v.ok);
  EXPECT_EQ(v.zone, "MEZ");
  EXPECT_EQ(v.legalField, 3);
  EXPECT_EQ(v.legalTime, "12:00:00");
  EXPECT_EQ(v.utcTime, "11:00:00");
  const std::string expected[] = {"15:00:00", "14:00:00", "13:00:00",
                                  "12:00:00", "11:00:00", "11:38:58"};
  for (int field = 0; field < 6; ++field) EXPECT_EQ(v.times[field], expected[field]) << field;
  for (const int n : {10, 12, 18, 20}) EXPECT_FALSE(v.Label(n).red) << n;
  EXPECT_TRUE(v.Label(14).red);
  EXPECT_EQ(v.Label(18).hint, "MOZ = MEZ -00:21");
  EXPECT_EQ(v.Label(18).caption, "Mittlere Ortzeit in Hannover");
  EXPECT_EQ(v.Label(14).hint,
            "gesetzliche Zeit in Niedersachsen\r\nrechte Maustaste = Initiative Normalzeit");
  EXPECT_EQ(v.Label(5).caption, "+52°22'46\"");
  EXPECT_EQ(v.Label(6).caption, "+9°44'30\"");
  EXPECT_EQ(v.meanToLegal, -(21 * 60 + 2));
  const std::string trueTime = v.times[kTrueLocalField];
  EXPECT_EQ(
      v.resultText,
      CrLfLines({"Uhrzeit am Di, 15.12.2026 = 02.12.2026 jul.", "in Hannover (Niedersachsen)",
                 "+52°22'46\", +9°44'30\"",
                 JulianDateOf(std::chrono::year{2026} / 12 / 15, 11, 0) + " Julianisches Datum",
                 "15:00:00 Moskauer Sommerzeit", "14:00:00 Moskauer Zeit = Ost. Sommerzeit",
                 "13:00:00 Mittel. Sommerzeit = Ost. Zeit",
                 "12:00:00 Mittel. Zeit = West. Sommerzeit (gesetzl. Zeit)",
                 "11:00:00 UTC = Westeuropäische Zeit", "11:38:58 Mittlere Ortzeit in Hannover",
                 trueTime + " Wahre Ortzeit in Hannover"}));
}

TEST(ClockOf, SummerTimeMarksTheCentralEuropeanSummerRow) {
  const ClockView v = Legal("15.07.2026", "D-NI", "12:00:00");
  ASSERT_TRUE(v.ok);
  EXPECT_EQ(v.utcTime, "10:00:00");
  EXPECT_EQ(v.legalField, 2);
  EXPECT_TRUE(v.Label(12).red);
  EXPECT_FALSE(v.Label(14).red);
  EXPECT_EQ(v.Label(18).hint, "MOZ = MESZ -01:21");
  EXPECT_NE(v.resultText.find("\r\n12:00:00 Mittel. Sommerzeit = Ost. Zeit (gesetzl. Zeit)\r\n"),
            std::string::npos);
  EXPECT_EQ(v.resultText.find("Mittel. Zeit = West. Sommerzeit (gesetzl."), std::string::npos);
}

// An edited UTC field wraps the legal time past midnight on the same date; the moment, and
// with it the Julian date, lies on the day before.
TEST(ClockOf, UtcFieldEditedBeforeMidnight) {
  const std::string utc = UtcTimeOfField(4, "23:30:00");
  EXPECT_EQ(utc, "23:30:00");
  const ClockView v = ClockOf({"15.12.2026", "D-NI", utc, ClockTimeKind::Utc, true});
  ASSERT_TRUE(v.ok);
  EXPECT_EQ(v.times[3], "00:30:00");
  EXPECT_EQ(v.legalTime, "00:30:00");
  EXPECT_EQ(v.utcDate, "14.12.2026");
  EXPECT_EQ(v.Label(7).caption, JulianDateOf(std::chrono::year{2026} / 12 / 14, 23, 30));
  EXPECT_EQ(v.resultText.substr(0, 28), "Uhrzeit am Di, 15.12.2026 = ");
}

TEST(ClockOf, LegalTimeJustAfterMidnightTakesTheUtcDate) {
  const ClockView v = Legal("01.07.2026", "D-NI", "01:15:00");
  EXPECT_EQ(v.utcTime, "23:15:00");
  EXPECT_EQ(v.utcDate, "30.06.2026");
  EXPECT_EQ(v.Label(7).caption, JulianDateOf(std::chrono::year{2026} / 6 / 30, 23, 15));
}

TEST(UtcTimeOfField, EachFieldLessItsHours) {
  const struct {
    int field;
    const char* time;
    const char* utc;
  } cases[] = {{0, "03:10:00", "23:10:00"}, {1, "12:00", "09:00:00"},
               {2, "00:00:59", "22:00:59"}, {3, "12:00:00", "11:00:00"},
               {4, "23:59:59", "23:59:59"}, {5, "12:00:00", ""},
               {-1, "12:00:00", ""},        {3, "ab:cd", ""}};
  for (const auto& c : cases) EXPECT_EQ(UtcTimeOfField(c.field, c.time), c.utc) << c.field;
}

TEST(ClockOf, DoubleSummerTimeOf1945) {
  const ClockView v = Legal("01.07.1945", "D-BE", "12:00:00");
  ASSERT_TRUE(v.ok);
  ASSERT_EQ(v.zone, "MEHSZ");
  EXPECT_EQ(v.utcTime, "09:00:00");
  EXPECT_EQ(v.legalField, 1);
  EXPECT_TRUE(v.Label(10).red);
  EXPECT_FALSE(v.Label(14).red);
  EXPECT_EQ(v.times[1], "12:00:00");
  EXPECT_EQ(v.Label(10).hint,
            "MSK = MEHSZ = MEZ +02:00, gesetzliche Zeit in Berlin\r\n"
            "rechte Maustaste = Initiative Normalzeit");
  EXPECT_EQ(v.Label(24).hint, "OEZ = MEHSZ -01:00");
  EXPECT_NE(v.resultText.find("12:00:00 Moskauer Zeit = Ost. Sommerzeit (gesetzl. Zeit)\r\n"),
            std::string::npos);
}

// On the day the clocks change, the hours before the change keep the old zone; the hour
// that comes twice or not at all is named. UTC times are worked out by hand from the offsets.
TEST(ClockOf, SwitchDaysKeepTheOldZoneUntilTheChange) {
  const struct {
    const char* date;
    const char* time;
    ClockTimeKind kind;
    const char* zone;
    const char* legalTime;
    const char* utc;
    const char* note;
  } cases[] = {
      {"31.03.2024", "01:30", ClockTimeKind::Legal, "MEZ", "01:30:00", "00:30:00", ""},
      {"31.03.2024", "01:59:59", ClockTimeKind::Legal, "MEZ", "01:59:59", "00:59:59", ""},
      {"31.03.2024", "02:30", ClockTimeKind::Legal, "MEZ", "02:30:00", "01:30:00",
       "02:00–03:00 fällt aus: 02:30 gilt als MEZ"},
      {"31.03.2024", "03:00", ClockTimeKind::Legal, "MESZ", "03:00:00", "01:00:00", ""},
      {"31.03.2024", "00:59", ClockTimeKind::Utc, "MEZ", "01:59:00", "00:59:00", ""},
      {"31.03.2024", "01:00", ClockTimeKind::Utc, "MESZ", "03:00:00", "01:00:00", ""},
      {"27.10.2024", "01:30", ClockTimeKind::Legal, "MESZ", "01:30:00", "23:30:00", ""},
      {"27.10.2024", "02:30", ClockTimeKind::Legal, "MESZ", "02:30:00", "00:30:00",
       "02:00–03:00 zweimal: 02:30 hier zum ersten Mal (MESZ)"},
      {"27.10.2024", "03:00", ClockTimeKind::Legal, "MEZ", "03:00:00", "02:00:00", ""},
      {"27.10.2024", "00:30", ClockTimeKind::Utc, "MESZ", "02:30:00", "00:30:00",
       "02:00–03:00 zweimal: 02:30 hier zum ersten Mal (MESZ)"},
      {"27.10.2024", "01:30", ClockTimeKind::Utc, "MEZ", "02:30:00", "01:30:00",
       "02:00–03:00 zweimal: 02:30 hier zum zweiten Mal (MEZ)"},
      // The first change, at 23:00 of 30.04.1916, and the day after one is plain.
      {"30.04.1916", "22:59", ClockTimeKind::Legal, "MEZ", "22:59:00", "21:59:00", ""},
      {"30.04.1916", "23:30", ClockTimeKind::Legal, "MEZ", "23:30:00", "22:30:00",
       "23:00–24:00 fällt aus: 23:30 gilt als MEZ"},
      {"28.10.2024", "02:30", ClockTimeKind::Legal, "MEZ", "02:30:00", "01:30:00", ""},
  };
  for (const auto& c : cases) {
    const ClockView v = ClockOf({c.date, "D-NI", c.time, c.kind, true});
    const std::string name = std::string(c.date) + " " + c.time;
    ASSERT_TRUE(v.ok) << name;
    EXPECT_EQ(v.zone, c.zone) << name;
    EXPECT_EQ(v.legalTime, c.legalTime) << name;
    EXPECT_EQ(v.utcTime, c.utc) << name;
    EXPECT_EQ(v.hourNote, c.note) << name;
    const int legalField = std::string(c.zone) == "MESZ" ? 2 : 3;
    EXPECT_EQ(v.legalField, legalField) << name;
    EXPECT_TRUE(v.Label(kClockCaptionLabel[legalField]).red) << name;
    EXPECT_FALSE(v.Label(kClockCaptionLabel[5 - legalField]).red) << name;
    EXPECT_EQ(v.times[legalField], c.legalTime) << name;
    const std::string hint = v.Label(kClockCaptionLabel[legalField]).hint;
    EXPECT_EQ(hint.find(c.note) != std::string::npos, true) << name;
  }
}

TEST(ClockOf, HistoricalHints) {
  const struct {
    const char* date;
    const char* region;
    int label;
    const char* hint;
  } cases[] = {
      {"01.06.1892", "D-BY", 14, "MEZ = gesetzliche Zeit in Bayern"},
      {"01.06.1892", "D-BW", 14, "MEZ = gesetzliche Zeit in Baden-Württemberg"},
      {"15.12.1945", "D-NI", 14,
       "gesetzliche Zeit in Niedersachsen\r\nrechte Maustaste = Initiative Normalzeit"},
      {"15.10.1945", "D-NI", 14, "MEZ = gesetzliche Zeit in Niedersachsen"},
      {"15.07.1892", "A-W", 14, "MEZ = Zeit in Wien"},
      {"15.01.2012", "D-NI", 8,
       "MST = MEZ +03:00\r\nvom 25.03.2011 02:00 MSK bis 26.10.2014 ganzjährig Moskauer "
       "Sommerzeit,\r\nseitdem ganzjährig Moskauer Zeit"},
      {"15.01.2015", "D-NI", 8, "MST = MEZ +03:00"},
  };
  for (const auto& c : cases) {
    const ClockView v = Legal(c.date, c.region, "12:00:00");
    ASSERT_TRUE(v.ok) << c.date;
    EXPECT_EQ(v.Label(c.label).hint, c.hint) << c.date << " " << c.region;
  }
}

// Before standard time the mean local time is the day's time: the owner's time of day is
// read and written through that row.
TEST(ClockOf, BeforeStandardTimeTheMeanLocalTimeIsLegal) {
  const ClockView v = Legal("01.06.1890", "D-NI", "12:00:00");
  ASSERT_TRUE(v.ok);
  ASSERT_EQ(v.zone, "MOZ");
  EXPECT_EQ(v.legalField, kMeanLocalField);
  EXPECT_EQ(v.times[kMeanLocalField], "12:00:00");
  EXPECT_EQ(v.utcTime, "11:21:02");
  EXPECT_EQ(v.legalTime, "12:00:00");
  EXPECT_EQ(v.meanToLegal, 0);
  EXPECT_TRUE(v.Label(18).red);
  for (const int n : {10, 12, 14, 20}) EXPECT_FALSE(v.Label(n).red) << n;
  EXPECT_EQ(v.switchText, "MEZ erst ab 01.04.1893");
  EXPECT_EQ(v.Label(14).hint,
            "MEZ = 15 Grad östliche Länge (MOZ Görlitz)\n\rMEZ erst ab 01.04.1893");
  EXPECT_EQ(v.Label(18).hint, "MOZ = MEZ -00:21\n\rMEZ erst ab 01.04.1893");
  EXPECT_NE(v.resultText.find("12:00:00 Mittlere Ortzeit in Hannover (gebr. Zeit)\r\n"),
            std::string::npos);
  EXPECT_EQ(v.resultText.find("gesetzl. Zeit"), std::string::npos);

  // An edited field moves the moment; the legal time follows the mean local time row.
  const ClockView edited =
      ClockOf({"01.06.1890", "D-NI", UtcTimeOfField(3, "12:00:00"), ClockTimeKind::Utc, true});
  EXPECT_EQ(edited.legalTime, "11:38:58");
  EXPECT_EQ(edited.times[3], "12:00:00");
}

TEST(ClockOf, BeforeTheYear1500TheTrueLocalTimeIsLegal) {
  const ClockView v = Legal("01.06.1400", "D-NI", "12:00:00");
  ASSERT_TRUE(v.ok);
  ASSERT_EQ(v.zone, "WOZ");
  EXPECT_EQ(v.legalField, kTrueLocalField);
  EXPECT_EQ(v.times[kTrueLocalField], "12:00:00");
  EXPECT_TRUE(v.Label(20).red);
  EXPECT_FALSE(v.Label(18).red);
  EXPECT_NE(v.resultText.find("12:00:00 Wahre Ortzeit in Hannover (gebr. Zeit)\r\n"),
            std::string::npos);
}

// Whole seconds of arc divided by 15: the capitals whose offsets binary floating point
// loses a second of.
TEST(ClockOf, MeanLocalTimeOfCapitalsIsExact) {
  const struct {
    const char* region;
    const char* mean;
  } cases[] = {{"D-SN", "11:54:56"}, {"D-TH", "11:44:07"}, {"D-HE", "11:33:00"},
               {"D-SL", "11:28:00"}, {"D-NI", "11:38:58"}, {"A-V", "11:38:59"}};
  for (const auto& c : cases) {
    const ClockView v = Legal("15.01.2026", c.region, "12:00:00");
    EXPECT_EQ(v.times[kMeanLocalField], c.mean) << c.region;
  }
  EXPECT_EQ(MeanLocalOffsetSeconds(" -9 44 30"), -2338);
  EXPECT_EQ(MeanLocalOffsetSeconds("-00 00 14"), 0);
}

TEST(ClockOf, SecondsHiddenCutTheShownTimes) {
  const ClockView v = Legal("15.12.2026", "D-NI", "12:00:59", false);
  EXPECT_EQ(v.times[3], "12:00");
  EXPECT_EQ(v.times[kMeanLocalField], "11:39");  // 11:39:57 cut, not rounded
  EXPECT_EQ(v.legalTime, "12:00:59");
  EXPECT_NE(v.resultText.find("\r\n12:00 Mittel. Zeit = West. Sommerzeit (gesetzl. Zeit)\r\n"),
            std::string::npos);
}

TEST(ClockOf, LinksOfTheCaptions) {
  const ClockView v = Legal("15.12.2026", "D-NI", "12:00:00");
  const std::string base = "https://de.wikipedia.org";
  EXPECT_EQ(v.Label(14).leftLinks, std::vector<std::string>{base + "/wiki/MEZ"});
  EXPECT_TRUE(v.Label(14).otherLink.empty());
  EXPECT_EQ(v.Label(10).leftLinks,
            (std::vector<std::string>{base + "/wiki/Moskauer_Zeit",
                                      base + "/wiki/MESZ#Mitteleurop.C3.A4ische_Sommerzeit"}));
  EXPECT_EQ(v.Label(12).leftLinks.size(), 1u);
  EXPECT_FALSE(v.Label(26).otherLink.empty());
  EXPECT_EQ(v.Label(3).leftLinks, std::vector<std::string>{base + "/wiki/Hannover"});
}

TEST(ClockOf, UnknownRegionAndBadInput) {
  const ClockView v = Legal("15.12.2026", "XX", "12:00:00");
  ASSERT_TRUE(v.ok);
  EXPECT_EQ(v.Label(3).caption, "");
  EXPECT_EQ(v.Label(5).caption, "+0°00'00\"");
  EXPECT_EQ(v.times[kMeanLocalField], "11:00:00");
  EXPECT_TRUE(v.Label(1).leftLinks.empty());
  for (const char* date : {"31.02.2026", "", "01.01.3001"}) {
    EXPECT_FALSE(Legal(date, "D-NI", "12:00:00").ok) << date;
  }
  EXPECT_FALSE(Legal("15.12.2026", "D-NI", "ab:cd").ok);
  // The first day of the range: the UTC moment lies before it, so there is no Julian date.
  const ClockView first = Legal("01.01.0001", "D-NI", "00:10:00");
  ASSERT_TRUE(first.ok);
  EXPECT_EQ(first.utcDate, "");
  EXPECT_EQ(first.Label(7).caption, "");
}

}  // namespace
}  // namespace kal
