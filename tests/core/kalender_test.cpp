#include "core/kalender.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kalender::Date;
using kalender::InputError;
using kalender::Region;

// The German message of a refused input; "" when nothing was thrown.
template <typename Call>
std::string MessageOf(Call call) {
  try {
    call();
  } catch (const InputError& error) {
    return error.what();
  }
  return "";
}

TEST(KalenderDate, KeepsItsPiecesAndDayNumber) {
  const Date date(2024, 2, 29);
  EXPECT_EQ(date.year(), 2024);
  EXPECT_EQ(date.month(), 2);
  EXPECT_EQ(date.day(), 29);
  EXPECT_EQ(date.day_number(), 2460370);
  EXPECT_EQ(date.weekday(), 4);
  EXPECT_EQ(date.weekday_name(), "Donnerstag");
  EXPECT_EQ(date.iso(), "2024-02-29");
  EXPECT_EQ(date.german(), "29.02.2024");
  // The same day named in the Julian calendar is the same date.
  const Date julian(2024, 2, 16, kalender::Calendar::kJulian);
  EXPECT_EQ(julian, date);
  EXPECT_EQ(julian.calendar(), kalender::Calendar::kJulian);
  EXPECT_LT(Date(2024, 2, 28), date);
  EXPECT_EQ(Date::Parse("2024-02-29"), date);
  EXPECT_EQ(Date::Parse("29.2.2024"), date);
  EXPECT_EQ(date.plus_days(1), Date(2024, 3, 1));
}

TEST(KalenderDate, RefusesWhatKalRefuses) {
  struct Case {
    int year, month, day;
    const char* message;
  };
  const Case cases[] = {
      {2023, 2, 29,
       "Ungültiges Datum „29.02.2023“: diesen Tag gibt es im gregorianischen Kalender nicht. "
       "Das nächst frühere gültige Datum ist der 28.02.2023."},
      {0, 1, 1, "Ungültiges Datum „01.01.0000“: ein Jahr 0 gibt es nicht."},
      {3001, 1, 1,
       "Außerhalb des Kalenderbereiches: „01.01.3001“ liegt nicht zwischen 01.01.0001 und "
       "31.12.3000. Das Jahr 3001 liegt nach 3000."},
      {2024, 13, 1,
       "Ungültiges Datum „01.13.2024“: erwartet wird TT.MM.JJJJ oder JJJJ-MM-TT mit Tag 01 "
       "bis 31 und Monat 01 bis 12, zum Beispiel 01.01.2000 oder 2000-01-01."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageOf([&] { Date(c.year, c.month, c.day); }), c.message) << c.year;
  }
  EXPECT_NE(MessageOf([] { Date(-5, 1, 1); }), "");
  EXPECT_NE(MessageOf([] { Date::Parse("morgen"); }), "");
  EXPECT_NE(MessageOf([] { Date(3000, 12, 31).plus_days(1); }), "");
  EXPECT_NE(MessageOf([] { Date::FromDayNumber(0); }), "");
}

TEST(KalenderRegion, ReadsCodesNamesAndIsoCodes) {
  struct Case {
    const char* typed;
    const char* code;
    const char* iso;
  };
  const Case cases[] = {
      {"D-BY", "D-BY", "DE-BY"},  {"d-by", "D-BY", "DE-BY"},  {"Bayern", "D-BY", "DE-BY"},
      {"DE-BY", "D-BY", "DE-BY"}, {"de-nw", "D-NW", "DE-NW"}, {"DE", "D", "DE"},
      {"AT-9", "A-W", "AT-9"},    {"at-3", "A-NÖ", "AT-3"},   {"A-NOE", "A-NÖ", "AT-3"},
      {"AT", "A", "AT"},          {"HR", "HR", "HR"},         {"SI", "SLO", "SI"},
      {"D-OB", "D-OB", ""},
  };
  for (const Case& c : cases) {
    const Region region = Region::Of(c.typed);
    EXPECT_EQ(region.code(), c.code) << c.typed;
    EXPECT_EQ(region.iso_code(), c.iso) << c.typed;
  }
  EXPECT_EQ(Region::Of("AT-9").name(), "Wien");
  for (const char* unknown : {"DE-OB", "AT-10", "XX", "", "D-"}) {
    EXPECT_EQ(MessageOf([&] { Region::Of(unknown); }),
              std::string("Unbekannte Region „") + unknown +
                  "“: erwartet wird ein Länderkürzel wie D, A, HR oder DK oder ein Bundesland "
                  "wie D-NI oder A-W (kal regionen listet alle).");
  }
}

TEST(KalenderRegion, EveryRegionMakesItselfAgain) {
  const std::vector<Region> regions = kalender::Regions();
  ASSERT_GT(regions.size(), 30u);
  for (const Region& region : regions) {
    EXPECT_EQ(Region::Of(region.code()), region);
    if (!region.iso_code().empty()) {
      EXPECT_EQ(Region::Of(region.iso_code()), region);
    }
  }
}

TEST(KalenderNamedDays, CarryDateNameAndKind) {
  const std::vector<kalender::NamedDay> days = kalender::NamedDays(2024, Region::Of("D-BY"));
  int legal = 0;
  bool assumption = false;
  for (const kalender::NamedDay& day : days) {
    legal += day.kind == kalender::DayKind::kLegal;
    if (day.date == Date(2024, 8, 15)) {
      assumption = true;
      EXPECT_EQ(day.name, "Mariä Himmelfahrt");
      EXPECT_EQ(day.kind, kalender::DayKind::kLegalInPart);
      EXPECT_FALSE(day.legal_in.empty());
      EXPECT_EQ(kalender::KindCode(day.kind), "legal_in_part");
    }
  }
  EXPECT_EQ(legal, 14);
  EXPECT_TRUE(assumption);
  EXPECT_TRUE(kalender::NamedDays(2024, Region::Of("CH")).empty());
  EXPECT_EQ(MessageOf([] { kalender::NamedDays(3001, Region::Of("D")); }),
            "Ungültiges Jahr „3001“: erwartet wird eine Jahreszahl von 1 bis 3000.");
}

TEST(KalenderWorkingDays, CountBothEndsAndAdd) {
  const Region bavaria = Region::Of("D-BY");
  const Region lower_saxony = Region::Of("D-NI");
  // 31.10.2024 is Reformation Day in Lower Saxony only; 01.11.2024 All Saints' in Bavaria.
  EXPECT_EQ(kalender::WorkingDays(Date(2024, 10, 28), Date(2024, 11, 3), bavaria), 4);
  EXPECT_EQ(kalender::WorkingDays(Date(2024, 10, 28), Date(2024, 11, 3), lower_saxony), 4);
  EXPECT_EQ(kalender::WorkingDays(Date(2024, 10, 28), Date(2024, 10, 28), bavaria), 1);
  EXPECT_EQ(kalender::WorkingDays(Date(2024, 11, 3), Date(2024, 10, 28), bavaria), 4);
  EXPECT_EQ(kalender::WorkingDays(Date(2024, 1, 1), Date(2024, 12, 31), bavaria), 251);
  EXPECT_FALSE(kalender::IsWorkingDay(Date(2024, 10, 31), lower_saxony));
  EXPECT_TRUE(kalender::IsWorkingDay(Date(2024, 10, 31), bavaria));
  EXPECT_EQ(kalender::AddWorkingDays(Date(2024, 10, 30), 1, lower_saxony), Date(2024, 11, 1));
  EXPECT_EQ(kalender::AddWorkingDays(Date(2024, 10, 30), 1, bavaria), Date(2024, 10, 31));
  EXPECT_EQ(kalender::AddWorkingDays(Date(2024, 11, 4), -1, bavaria), Date(2024, 10, 31));
  EXPECT_NE(MessageOf([&] { kalender::AddWorkingDays(Date(3000, 12, 29), 5, bavaria); }), "");
}

TEST(KalenderDeadlines, EndsAsDates) {
  const std::vector<kalender::Deadline> deadlines =
      kalender::Deadlines(Date(2024, 1, 31), Region::Of("D-BY"));
  ASSERT_EQ(deadlines.size(), 13u);
  bool month = false;
  for (const kalender::Deadline& deadline : deadlines) {
    ASSERT_TRUE(deadline.end.has_value()) << deadline.period;
    EXPECT_GE(*deadline.end, *deadline.unmoved) << deadline.period;
    EXPECT_LE(deadline.end->weekday(), 5) << deadline.period;
    if (deadline.period == "1 Monat") {
      month = true;
      EXPECT_EQ(*deadline.unmoved, Date(2024, 2, 29));
      EXPECT_EQ(*deadline.end, Date(2024, 2, 29));
    }
  }
  EXPECT_TRUE(month);
  // Near the end of the range the long periods have no end.
  const std::vector<kalender::Deadline> late =
      kalender::Deadlines(Date(3000, 6, 1), Region::Of("D"));
  EXPECT_FALSE(late.back().end.has_value());
  EXPECT_FALSE(late.back().unmoved.has_value());
  EXPECT_EQ(late[12 - 1].end, Date(3000, 12, 1));
}

TEST(KalenderDayFacts, AsKalTagGivesThem) {
  const kalender::DayFacts assumption = kalender::DayFactsOf(Date(2024, 8, 15), Region::Of("D-BY"));
  EXPECT_EQ(assumption.weekday, 4);
  EXPECT_EQ(assumption.weekday_name, "Donnerstag");
  EXPECT_EQ(assumption.week, 33);
  EXPECT_EQ(assumption.week_year, 2024);
  EXPECT_EQ(assumption.day_of_year, 228);
  EXPECT_TRUE(assumption.leap_year);
  ASSERT_TRUE(assumption.named_day.has_value());
  EXPECT_EQ(assumption.named_day->kind, kalender::DayKind::kLegalInPart);
  // The ISO week of a day early in January may belong to the year before.
  const kalender::DayFacts first = kalender::DayFactsOf(Date(2021, 1, 1), Region::Of("D"));
  EXPECT_EQ(first.week, 53);
  EXPECT_EQ(first.week_year, 2020);
  EXPECT_FALSE(kalender::DayFactsOf(Date(2024, 8, 16), Region::Of("D-BY")).named_day);
}

TEST(KalenderDaysBetween, CountsAsKalZeitraum) {
  EXPECT_EQ(kalender::DaysBetween(Date(2024, 1, 1), Date(2024, 12, 31)), 365);
  EXPECT_EQ(kalender::DaysBetween(Date(2024, 12, 31), Date(2024, 1, 1)), 365);
  EXPECT_EQ(kalender::DaysBetween(Date(2024, 1, 1), Date(2024, 12, 31), true, true), 366);
  EXPECT_EQ(kalender::DaysBetween(Date(2024, 1, 1), Date(2024, 1, 1), false, false), 0);
  // Across the calendar reform: 04.10.1582 (Julian) is followed by 15.10.1582.
  EXPECT_EQ(
      kalender::DaysBetween(Date(1582, 10, 4, kalender::Calendar::kJulian), Date(1582, 10, 15)), 1);
}

TEST(KalenderLegalTime, ZoneOffsetAndClockChange) {
  struct Case {
    Date date;
    const char* region;
    const char* zone;
    int offset;
    std::size_t changes;
  };
  const Case cases[] = {
      {Date(2024, 1, 15), "D-BY", "MEZ", 1, 0},
      {Date(2024, 7, 15), "AT-9", "MESZ", 2, 0},
      {Date(2024, 3, 31), "D", "MESZ", 2, 1},
      {Date(1890, 1, 1), "D-BE", "MOZ", 1, 1},
  };
  for (const Case& c : cases) {
    const kalender::LegalTime legal = kalender::LegalTimeOn(c.date, Region::Of(c.region));
    EXPECT_EQ(legal.zone, c.zone) << c.date.iso();
    EXPECT_EQ(legal.utc_offset_hours, c.offset) << c.date.iso();
    EXPECT_EQ(legal.switch_lines.size(), c.changes) << c.date.iso();
  }
  EXPECT_EQ(kalender::LegalTimeOn(Date(2024, 3, 31), Region::Of("D")).switch_lines.at(0),
            "Sommerzeit: 02:00 MEZ = 03:00 MESZ");
}

TEST(KalenderSunTimes, AtTheCapitalInLegalClockTime) {
  // The clock times kal zeit gives for the same days.
  const auto seconds = [](int h, int m, int s) { return h * 3600 + m * 60 + s; };
  const kalender::SunTimes munich = kalender::SunTimesOn(Date(2024, 3, 31), Region::Of("D-BY"));
  EXPECT_EQ(munich.capital, "München");
  EXPECT_EQ(munich.zone, "MESZ");
  EXPECT_EQ(munich.civil_dawn, seconds(6, 21, 52));
  EXPECT_EQ(munich.sunrise, seconds(6, 53, 19));
  EXPECT_EQ(munich.sunset, seconds(19, 43, 3));
  EXPECT_EQ(munich.civil_dusk, seconds(20, 14, 37));
  EXPECT_NEAR(munich.latitude, 48.1397, 1e-4);
  const kalender::SunTimes kiel = kalender::SunTimesOn(Date(2024, 6, 21), Region::Of("DE-SH"));
  EXPECT_EQ(kiel.sunrise, seconds(4, 44, 44));
  EXPECT_EQ(kiel.civil_dusk, seconds(22, 53, 45));
  EXPECT_EQ(MessageOf([] { kalender::SunTimesOn(Date(2024, 6, 21), Region::Of("HR")); }),
            "Für Kroatien (HR) gibt es keine Sonnenzeiten und keine Ortszeit: die Region hat "
            "keine Hauptstadt in der Regionstabelle (die haben nur D, A und ihre Länder).");
}

TEST(KalenderIsin, OfWknOrRefused) {
  EXPECT_EQ(kalender::IsinOfWkn("555750"), "DE0005557508");
  EXPECT_EQ(kalender::IsinOfWkn("a0d9pt"), kalender::IsinOfWkn("A0D9PT"));
  EXPECT_EQ(MessageOf([] { kalender::IsinOfWkn("12-34"); }),
            "Keine gültige WKN: „12-34“ ergibt bereinigt „12“; erwartet werden sechs "
            "Buchstaben A-Z oder Ziffern.");
}

}  // namespace
