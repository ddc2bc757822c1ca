#include "core/calendar/holidays.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/easter.hpp"

namespace kal {
namespace {

TEST(HolidayEra, YearsAndRegions) {
  struct Case {
    const char* region;
    int year;
    int era;
  };
  const Case cases[] = {
      {"D", 1932, 0},     {"D", 1933, 4},    {"D-SN", 1944, 4}, {"D-SN", 1945, 4},
      {"D-NI", 1945, 4},  {"D-SN", 1946, 8}, {"D-OB", 1949, 8}, {"D-WB", 1949, 5},
      {"D-BE", 1946, 5},  {"D-TH", 1950, 9}, {"D-ST", 1990, 9}, {"D-BB", 1991, 0},
      {"D-NI", 1950, 10}, {"A-W", 1990, 10}, {"D-MV", 1970, 9}, {"HR", 1960, 10},
      {"", 1947, 5},      {"D-NI", 2024, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HolidayEra(c.region, c.year), c.era) << c.region << " " << c.year;
  }
  for (int era = -1; era <= 11; ++era) EXPECT_EQ(IsEastEra(era), era == 8 || era == 9) << era;
}

TEST(CountryHolidayYears, FirstYearOfEachCountry) {
  struct Case {
    const char* region;
    int year;
    int result;
    int expected;
  };
  const Case cases[] = {
      {"D", 1870, 1, 0},    {"D-NI", 1871, 1, 1}, {"A-W", 1870, 1, 0}, {"DK", 1871, -1, -1},
      {"NAM", 1871, 1, 1},  {"LT", 1899, 1, 0},   {"LT", 1900, 1, 1},  {"SLO", 1990, 1, 0},
      {"SLO", 1991, 1, 1},  {"HR", 1991, 1, 0},   {"HR", 1992, 1, 1},  {"CZ", 1992, 1, 0},
      {"SK", 1993, 1, 1},   {"XY", 2000, 1, 0},   {"", 2000, 1, 0},    {"DX", 2000, 1, 0},
      {"HR-1", 1992, 1, 1}, {"D", 2024, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountryHolidayYears(c.region, c.year, c.result), c.expected)
        << c.region << " " << c.year;
  }
}

// The holiday text and flag of single days, as the day information shows them.
struct DayCase {
  const char* region;
  const char* date;
  const char* text;
  int flag;
};

void ExpectDays(const std::vector<DayCase>& cases) {
  for (const DayCase& c : cases) {
    DayInfo info;
    ASSERT_EQ(DayInfoOfDate(c.date, c.region, info), 1) << c.date;
    EXPECT_EQ(info.HolidayText, c.text) << c.region << " " << c.date;
    EXPECT_EQ(info.HolidayFlag, c.flag) << c.region << " " << c.date;
  }
}

TEST(HolidayRules, NamedEdgeCases) {
  ExpectDays({
      {"D-NI", "06.01.2021", "Heilige Drei Könige", 0},
      {"D-NI", "01.11.2021", "Allerheiligen", 0},
      {"D-NI", "31.10.2021", "Reformationstag", 1},
      {"D-NI", "23.05.2021", "Pfingstsonntag", 1},
      {"D-NI", "09.05.2021", "Muttertag", 0},
      {"D-NI", "17.11.2021", "Buß- und Bettag", 0},
      {"D-SN", "22.11.1995", "Buß- und Bettag", 1},
      {"D-BY", "22.11.1995", "Buß- und Bettag", 0},
      {"D-BY", "19.03.1960", "Josef", 1},
      {"D-BY", "19.03.1975", "Josef", 0},
      {"A", "08.12.2020", "Mariä Empfängnis", 1},
      {"A-OÖ", "04.05.2020", "Florian", 0},  // a state day, no legal holiday
      {"A-W", "04.05.2020", "Florian", 0},
      {"D-MV", "01.05.1970", "Int. Kampf- u. Feiertag der Werktätigen", 1},
      {"D-MV", "31.03.1975", "Ostermontag", 0},
      {"D-HE", "31.03.1975", "Ostermontag", 1},
      {"D", "31.10.2017", "Reformationstag (500 Jahre)", 1},
      {"HR", "01.04.1991", "Ostermontag", 0},
      {"HR", "20.04.1992", "Ostermontag", 1},
      {"D", "25.12.1860", "1. Weihnachtstag", 0},
      {"D-NI", "19.12.2021", "4. Advent", 0},
      {"D-NI", "28.11.2021", "1. Advent", 0},
      {"D-NI", "21.11.2021", "Totensonntag", 0},
      {"D-NI", "14.11.2021", "Volkstrauertag", 0},
  });
}

TEST(HolidayRules, HistoryAtTheEdgesOfItsYears) {
  ExpectDays({
      // Heldengedenktag: the fifth Sunday before Easter 1934-1938, the Sunday on or
      // before 16 March 1939-1945; Volkstrauertag on the same Sunday before and after.
      {"D-NI", "08.03.1936", "Heldengedenktag", 1},
      {"A-W", "08.03.1936", "Heldengedenktag", 1},
      {"D-NI", "12.03.1933", "Volkstrauertag", 0},
      {"D-NI", "05.03.1950", "Volkstrauertag", 0},
      {"D-SN", "05.03.1950", "", 0},
      {"D-NI", "16.03.1941", "Heldengedenktag", 1},
      {"D-NI", "18.11.1951", "", 0},
      {"D-NI", "16.11.1952", "Volkstrauertag", 0},
      {"D-NI", "06.10.1935", "Erntedanktag", 1},
      {"D-NI", "01.10.1944", "Erntedanktag", 1},
      {"D-NI", "11.05.2008", "Pfingstsonntag, Muttertag, Eishlg. Mamertus", 1},
      {"D-NI", "13.05.1934", "Muttertag, Eishlg. Servatius", 0},
      {"D-NI", "14.05.1933", "Eishlg. Bonifatius", 0},
      {"D-NI", "20.04.1939", "Führergeburtstag", 1},
      {"D-NI", "20.04.1940", "Führergeburtstag", 0},
      {"D-NI", "09.11.1944", "Gedenktag für die Bewegung", 1},
      {"D-NI", "09.11.1945", "", 0},
      {"D-NI", "02.09.1900", "Sedantag", 0},
      {"D-NI", "02.09.1919", "", 0},
      // 1 May.
      {"D", "01.05.1918", "", 0},
      {"D", "01.05.1919", "Tag der Arbeit", 1},
      {"D", "01.05.1925", "Tag der Arbeit", 0},
      {"D", "01.05.1933", "Feiertag der nationalen Arbeit", 1},
      {"A", "01.05.1940", "Nationaler Feiertag des deutschen Volkes", 0},
      {"A", "01.05.1930", "Staatsfeiertag", 1},
      {"D-SN", "01.05.1991", "Tag der Arbeit", 1},
      // The Soviet zone and the GDR.
      {"D-SN", "08.05.1985", "Tag der Befreiung", 1},
      {"D-SN", "08.05.1986", "Himmelfahrt, Tag der Befreiung", 0},
      {"D-NI", "08.05.1985", "", 0},
      {"D-TH", "09.05.1975", "Tag des Sieges", 1},
      {"D-TH", "09.05.1964", "", 0},
      {"D-BB", "07.10.1989", "Tag der Republik", 1},
      {"D-BB", "07.10.1990", "", 0},
      {"D-WB", "07.10.1970", "", 0},
      {"D-WB", "17.06.1970", "Tag der deutschen Einheit", 1},  // as the law of 1953 wrote it
      {"D-OB", "17.06.1970", "", 0},
      {"D-OB", "03.10.1990", "Tag der Deutschen Einheit", 1},
      {"D-SN", "06.01.1960", "Heilige Drei Könige", 0},
      {"D-ST", "06.01.1995", "Heilige Drei Könige", 1},
      {"D-SN", "16.11.1988", "Buß- und Bettag", 0},
      {"D-SN", "16.11.1966", "Buß- und Bettag", 1},
      {"D-SN", "09.05.1989", "Tag des Sieges", 0},
      {"D-SN", "04.05.1989", "Himmelfahrt", 0},
      {"D-SN", "24.05.1990", "Himmelfahrt", 1},
      // Reformationstag.
      {"D-BB", "31.10.1955", "Reformationstag", 1},
      {"D-OB", "31.10.1955", "Reformationstag", 0},
      {"D-BB", "31.10.1967", "Reformationstag", 0},
      {"D-BB", "31.10.1990", "Reformationstag", 1},
      {"D-HH", "31.10.2016", "Reformationstag", 0},
      {"D-BY", "31.10.2017", "Reformationstag (500 Jahre)", 1},
      {"D-HH", "31.10.2018", "Reformationstag", 1},
      {"D-BY", "31.10.2018", "Reformationstag", 0},
      {"D-NI", "31.10.1666", "", 0},
      // Austria and Bavaria.
      {"A-K", "19.03.1949", "Josef", 0},
      {"A-K", "19.03.1950", "Josef", 0},
      {"A-W", "19.03.1950", "Josef", 0},
      {"D-BE", "19.03.1950", "", 0},
      {"D-BY", "08.08.2021", "Augsburger Hohes Friedensfest", 0},
      {"A-K", "10.10.2021", "Volksabstimmung 1920 in Kärnten", 0},
      {"A", "26.10.1966", "Nationalfeiertag", 0},
      {"A", "26.10.1967", "Nationalfeiertag", 1},
      {"A-S", "24.09.2021", "Rupert von Salzburg", 0},
      {"A-B", "11.11.2021", "Martinstag", 0},
      {"A-NÖ", "15.11.2021", "Leopold III. (Österreich)", 0},
      {"D-NI", "15.11.2021", "", 0},
      {"D-SL", "15.08.2021", "Mariä Himmelfahrt", 1},
      {"A", "04.04.2021", "Ostersonntag", 0},
      {"A", "21.11.2021", "", 0},
      // Regions without rules.
      {"CH", "01.01.2021", "x", 0},
      {"NL", "25.12.2021", "x", 0},
      {"", "25.12.2021", "x", 0},
  });
}

TEST(HolidayRules, LookupResults) {
  std::string name = "old";
  // No Easter date: the movable lookup answers -1 and names nothing.
  EXPECT_EQ(MovableHoliday(100, EasterDay(1500), 1500, "D-NI", 0, name), -1);
  EXPECT_EQ(name, "");
  EXPECT_EQ(LegalHolidayLookup(100, -1, 2400, "D-NI", 1, name), -1);
  // Regions without rules: "x" from the fixed lookup, nothing from the movable one.
  const int easter2021 = EasterDay(2021);
  EXPECT_EQ(MovableHoliday(easter2021, easter2021, 2021, "CH", 0, name), 0);
  EXPECT_EQ(name, "");
  for (int d = 1; d <= 366; ++d) {
    EXPECT_EQ(FixedHoliday(d, 2020, 1, "CH", name), 0);
    EXPECT_EQ(name, "x");
  }
  // The fixed lookup names 25 December of 1860, the country years take the flag away.
  EXPECT_EQ(FixedHoliday(360, 1860, 1, "D", name), 1);
  EXPECT_EQ(OtherHolidayLookup(360, 1860, 1, "D", name), 0);
  EXPECT_EQ(name, "1. Weihnachtstag");
  // A leap year moves dates after February.
  EXPECT_EQ(FixedHoliday(359, 2024, 1, "D-NI", name), 0);
  EXPECT_EQ(name, "Heiligabend");
  EXPECT_EQ(FixedHoliday(33, 2024, 1, "D-NI", name), 0);
  EXPECT_EQ(name, "Mariä Lichtmeß");
}

TEST(HolidayRules, NumbersFromAnyCallerAreSafe) {
  std::string name;
  const int extremes[] = {-2147483647 - 1, -1, 0, 1, 366, 2147483647};
  for (int d : extremes) {
    for (int e : extremes) {
      for (int y : extremes) {
        for (int leap : {0, 1, 2147483647}) {
          MovableHoliday(d, e, y, "D-NI", leap, name);
          FixedHoliday(d, y, leap, "A-W", name);
          LegalHolidayLookup(d, e, y, "D-SN", leap, name);
          OtherHolidayLookup(d, y, leap, "HR", name);
        }
      }
    }
  }
  SUCCEED();  // the sanitizers judge this one
}

TEST(HolidayRules, KnownRegions) {
  for (const char* code : {"D", "D-NI", "A-OÖ", "D-WB", "HR", "DK", "CH", "NAM", "SLO"}) {
    EXPECT_TRUE(IsKnownRegion(code)) << code;
  }
  for (const char* code : {"", "d-ni", "D-XX", "HR-1", "Deutschland", "x"}) {
    EXPECT_FALSE(IsKnownRegion(code)) << code;
  }
}

// ---- Whole years, written from the rules by hand ----------------------------------------

struct Named {
  const char* day;  // DD.MM
  const char* names;
  int flag;
};

std::vector<std::string> Lines(const std::vector<Named>& days, int year) {
  std::vector<std::string> lines;
  for (const Named& d : days) {
    lines.push_back(std::string(d.day) + "." + std::to_string(year) + " " + d.names + " " +
                    std::to_string(d.flag));
  }
  return lines;
}

std::vector<std::string> NamedDaysOf(int year, const char* region) {
  std::vector<std::string> lines;
  for (int jd = GregorianJD(year, 1, 1); jd <= GregorianJD(year, 12, 31); ++jd) {
    DayInfo info;
    if (DayInfoOfJD(std::to_string(jd), region, info) != 1) continue;
    if (info.HolidayText.empty()) continue;
    lines.push_back(info.ConvertedText + " " + info.HolidayText + " " +
                    std::to_string(info.HolidayFlag));
  }
  return lines;
}

// Named days that Lower Saxony and Bavaria share in 2024 (Easter on 31 March, the fourth
// Advent on 22 December, Muttertag on 12 May).
const std::vector<Named> kNiedersachsen2024 = {
    {"01.01", "Neujahr", 1},
    {"06.01", "Heilige Drei Könige", 0},
    {"02.02", "Mariä Lichtmeß", 0},
    {"12.02", "Rosenmontag", 0},
    {"14.02", "Aschermittwoch", 0},
    {"24.03", "Palmsonntag", 0},
    {"28.03", "Gründonnerstag", 0},
    {"29.03", "Karfreitag", 1},
    {"30.03", "Karsamstag", 0},
    {"31.03", "Ostersonntag", 1},
    {"01.04", "Ostermontag", 1},
    {"07.04", "Weißer Sonntag", 0},
    {"01.05", "Tag der Arbeit", 1},
    {"09.05", "Himmelfahrt", 1},
    {"11.05", "Eishlg. Mamertus", 0},
    {"12.05", "Muttertag, Eishlg. Pankratius", 0},
    {"13.05", "Eishlg. Servatius", 0},
    {"14.05", "Eishlg. Bonifatius", 0},
    {"15.05", "Eishlg. Sophia = Kalte Sophie", 0},
    {"19.05", "Pfingstsonntag", 1},
    {"20.05", "Pfingstmontag", 1},
    {"30.05", "Fronleichnam", 0},
    {"15.08", "Mariä Himmelfahrt", 0},
    {"03.10", "Tag der Deutschen Einheit", 1},
    {"06.10", "Erntedanktag", 0},
    {"31.10", "Reformationstag", 1},
    {"01.11", "Allerheiligen", 0},
    {"02.11", "Allerseelen", 0},
    {"11.11", "Martinstag", 0},
    {"17.11", "Volkstrauertag", 0},
    {"20.11", "Buß- und Bettag", 0},
    {"24.11", "Totensonntag", 0},
    {"01.12", "1. Advent", 0},
    {"06.12", "Nikolaus", 0},
    {"08.12", "2. Advent, Mariä Empfängnis", 0},
    {"15.12", "3. Advent", 0},
    {"22.12", "4. Advent", 0},
    {"24.12", "Heiligabend", 0},
    {"25.12", "1. Weihnachtstag", 1},
    {"26.12", "2. Weihnachtstag", 1},
    {"31.12", "Silvester", 0},
};

TEST(HolidayYears, Niedersachsen2024) {
  EXPECT_EQ(NamedDaysOf(2024, "D-NI"), Lines(kNiedersachsen2024, 2024));
}

TEST(HolidayYears, Bayern2024) {
  const std::vector<Named> bayern = {
      {"01.01", "Neujahr", 1},
      {"06.01", "Heilige Drei Könige", 1},
      {"02.02", "Mariä Lichtmeß", 0},
      {"12.02", "Rosenmontag", 0},
      {"14.02", "Aschermittwoch", 0},
      {"19.03", "Josef", 0},
      {"24.03", "Palmsonntag", 0},
      {"28.03", "Gründonnerstag", 0},
      {"29.03", "Karfreitag", 1},
      {"30.03", "Karsamstag", 0},
      {"31.03", "Ostersonntag", 1},
      {"01.04", "Ostermontag", 1},
      {"07.04", "Weißer Sonntag", 0},
      {"01.05", "Tag der Arbeit", 1},
      {"09.05", "Himmelfahrt", 1},
      {"11.05", "Eishlg. Mamertus", 0},
      {"12.05", "Muttertag, Eishlg. Pankratius", 0},
      {"13.05", "Eishlg. Servatius", 0},
      {"14.05", "Eishlg. Bonifatius", 0},
      {"15.05", "Eishlg. Sophia = Kalte Sophie", 0},
      {"19.05", "Pfingstsonntag", 1},
      {"20.05", "Pfingstmontag", 1},
      {"30.05", "Fronleichnam", 1},
      {"08.08", "Augsburger Hohes Friedensfest", 0},
      {"15.08", "Mariä Himmelfahrt", 0},
      {"03.10", "Tag der Deutschen Einheit", 1},
      {"06.10", "Erntedanktag", 0},
      {"31.10", "Reformationstag", 0},
      {"01.11", "Allerheiligen", 1},
      {"02.11", "Allerseelen", 0},
      {"11.11", "Martinstag", 0},
      {"17.11", "Volkstrauertag", 0},
      {"20.11", "Buß- und Bettag", 0},
      {"24.11", "Totensonntag", 0},
      {"01.12", "1. Advent", 0},
      {"06.12", "Nikolaus", 0},
      {"08.12", "2. Advent, Mariä Empfängnis", 0},
      {"15.12", "3. Advent", 0},
      {"22.12", "4. Advent", 0},
      {"24.12", "Heiligabend", 0},
      {"25.12", "1. Weihnachtstag", 1},
      {"26.12", "2. Weihnachtstag", 1},
      {"31.12", "Silvester", 0},
  };
  EXPECT_EQ(NamedDaysOf(2024, "D-BY"), Lines(bayern, 2024));
}

// Easter on 16 April, the fourth Advent on Christmas Eve; Buß- und Bettag stays a holiday
// in Saxony only.
TEST(HolidayYears, Sachsen1995) {
  const std::vector<Named> sachsen = {
      {"01.01", "Neujahr", 1},
      {"06.01", "Heilige Drei Könige", 0},
      {"02.02", "Mariä Lichtmeß", 0},
      {"27.02", "Rosenmontag", 0},
      {"01.03", "Aschermittwoch", 0},
      {"09.04", "Palmsonntag", 0},
      {"13.04", "Gründonnerstag", 0},
      {"14.04", "Karfreitag", 1},
      {"15.04", "Karsamstag", 0},
      {"16.04", "Ostersonntag", 1},
      {"17.04", "Ostermontag", 1},
      {"23.04", "Weißer Sonntag", 0},
      {"01.05", "Tag der Arbeit", 1},
      {"11.05", "Eishlg. Mamertus", 0},
      {"12.05", "Eishlg. Pankratius", 0},
      {"13.05", "Eishlg. Servatius", 0},
      {"14.05", "Muttertag, Eishlg. Bonifatius", 0},
      {"15.05", "Eishlg. Sophia = Kalte Sophie", 0},
      {"25.05", "Himmelfahrt", 1},
      {"04.06", "Pfingstsonntag", 1},
      {"05.06", "Pfingstmontag", 1},
      {"15.06", "Fronleichnam", 0},
      {"15.08", "Mariä Himmelfahrt", 0},
      {"01.10", "Erntedanktag", 0},
      {"03.10", "Tag der Deutschen Einheit", 1},
      {"31.10", "Reformationstag", 1},
      {"01.11", "Allerheiligen", 0},
      {"02.11", "Allerseelen", 0},
      {"11.11", "Martinstag", 0},
      {"19.11", "Volkstrauertag", 0},
      {"22.11", "Buß- und Bettag", 1},
      {"26.11", "Totensonntag", 0},
      {"03.12", "1. Advent", 0},
      {"06.12", "Nikolaus", 0},
      {"08.12", "Mariä Empfängnis", 0},
      {"10.12", "2. Advent", 0},
      {"17.12", "3. Advent", 0},
      {"24.12", "4. Advent, Heiligabend", 0},
      {"25.12", "1. Weihnachtstag", 1},
      {"26.12", "2. Weihnachtstag", 1},
      {"31.12", "Silvester", 0},
  };
  EXPECT_EQ(NamedDaysOf(1995, "D-SN"), Lines(sachsen, 1995));
}

// The last year of the era 1933-1945: Heldengedenktag on 11 March, Führergeburtstag and
// the national 1 May, but no Gedenktag für die Bewegung and no legal Erntedanktag.
TEST(HolidayYears, Berlin1945) {
  const std::vector<Named> berlin = {
      {"01.01", "Neujahr", 1},
      {"06.01", "Heilige Drei Könige", 0},
      {"02.02", "Mariä Lichtmeß", 0},
      {"12.02", "Rosenmontag", 0},
      {"14.02", "Aschermittwoch", 0},
      {"11.03", "Heldengedenktag", 1},
      {"25.03", "Palmsonntag", 0},
      {"29.03", "Gründonnerstag", 0},
      {"30.03", "Karfreitag", 1},
      {"31.03", "Karsamstag", 0},
      {"01.04", "Ostersonntag", 1},
      {"02.04", "Ostermontag", 1},
      {"08.04", "Weißer Sonntag", 0},
      {"20.04", "Führergeburtstag", 0},
      {"01.05", "Nationaler Feiertag des deutschen Volkes", 1},
      {"10.05", "Himmelfahrt", 1},
      {"11.05", "Eishlg. Mamertus", 0},
      {"12.05", "Eishlg. Pankratius", 0},
      {"13.05", "Muttertag, Eishlg. Servatius", 0},
      {"14.05", "Eishlg. Bonifatius", 0},
      {"15.05", "Eishlg. Sophia = Kalte Sophie", 0},
      {"20.05", "Pfingstsonntag", 1},
      {"21.05", "Pfingstmontag", 1},
      {"31.05", "Fronleichnam", 0},
      {"15.08", "Mariä Himmelfahrt", 0},
      {"30.09", "Erntedanktag", 0},
      {"31.10", "Reformationstag", 0},
      {"01.11", "Allerheiligen", 0},
      {"02.11", "Allerseelen", 0},
      {"11.11", "Martinstag", 0},
      {"21.11", "Buß- und Bettag", 1},
      {"25.11", "Totensonntag", 0},
      {"02.12", "1. Advent", 0},
      {"06.12", "Nikolaus", 0},
      {"08.12", "Mariä Empfängnis", 0},
      {"09.12", "2. Advent", 0},
      {"16.12", "3. Advent", 0},
      {"23.12", "4. Advent", 0},
      {"24.12", "Heiligabend", 0},
      {"25.12", "1. Weihnachtstag", 1},
      {"26.12", "2. Weihnachtstag", 1},
      {"31.12", "Silvester", 0},
  };
  EXPECT_EQ(NamedDaysOf(1945, "D-BE"), Lines(berlin, 1945));
}

// A GDR year: no Ostermontag, Himmelfahrt or Buß- und Bettag as holidays, the days of
// 8 and 9 May named, Tag der Republik on 7 October.
TEST(HolidayYears, MecklenburgVorpommern1970) {
  const std::vector<Named> mv = {
      {"01.01", "Neujahr", 1},
      {"06.01", "Heilige Drei Könige", 0},
      {"02.02", "Mariä Lichtmeß", 0},
      {"09.02", "Rosenmontag", 0},
      {"11.02", "Aschermittwoch", 0},
      {"22.03", "Palmsonntag", 0},
      {"26.03", "Gründonnerstag", 0},
      {"27.03", "Karfreitag", 1},
      {"28.03", "Karsamstag", 0},
      {"29.03", "Ostersonntag", 1},
      {"30.03", "Ostermontag", 0},
      {"05.04", "Weißer Sonntag", 0},
      {"01.05", "Int. Kampf- u. Feiertag der Werktätigen", 1},
      {"07.05", "Himmelfahrt", 0},
      {"08.05", "Tag der Befreiung", 0},
      {"09.05", "Tag des Sieges", 0},
      {"10.05", "Muttertag", 0},
      {"11.05", "Eishlg. Mamertus", 0},
      {"12.05", "Eishlg. Pankratius", 0},
      {"13.05", "Eishlg. Servatius", 0},
      {"14.05", "Eishlg. Bonifatius", 0},
      {"15.05", "Eishlg. Sophia = Kalte Sophie", 0},
      {"17.05", "Pfingstsonntag", 1},
      {"18.05", "Pfingstmontag", 1},
      {"28.05", "Fronleichnam", 0},
      {"15.08", "Mariä Himmelfahrt", 0},
      {"04.10", "Erntedanktag", 0},
      {"07.10", "Tag der Republik", 1},
      {"31.10", "Reformationstag", 0},
      {"01.11", "Allerheiligen", 0},
      {"02.11", "Allerseelen", 0},
      {"11.11", "Martinstag", 0},
      {"15.11", "Volkstrauertag", 0},
      {"18.11", "Buß- und Bettag", 0},
      {"22.11", "Totensonntag", 0},
      {"29.11", "1. Advent", 0},
      {"06.12", "2. Advent, Nikolaus", 0},
      {"08.12", "Mariä Empfängnis", 0},
      {"13.12", "3. Advent", 0},
      {"20.12", "4. Advent", 0},
      {"24.12", "Heiligabend", 0},
      {"25.12", "1. Weihnachtstag", 1},
      {"26.12", "2. Weihnachtstag", 1},
      {"31.12", "Silvester", 0},
  };
  EXPECT_EQ(NamedDaysOf(1970, "D-MV"), Lines(mv, 1970));
}

// Vienna: Easter on 12 April; the Sunday of Volkstrauertag falls on Leopold's day.
// Fronleichnam is a legal holiday in Austria since 1946; Karfreitag, Leopold, Heiligabend and
// Silvester are none.
TEST(HolidayYears, Wien2020) {
  const std::vector<Named> wien = {
      {"01.01", "Neujahr", 1},
      {"06.01", "Heilige Drei Könige", 1},
      {"02.02", "Mariä Lichtmeß", 0},
      {"24.02", "Rosenmontag", 0},
      {"26.02", "Aschermittwoch", 0},
      {"19.03", "Josef", 0},
      {"05.04", "Palmsonntag", 0},
      {"09.04", "Gründonnerstag", 0},
      {"10.04", "Karfreitag", 0},
      {"11.04", "Karsamstag", 0},
      {"12.04", "Ostersonntag", 0},
      {"13.04", "Ostermontag", 1},
      {"19.04", "Weißer Sonntag", 0},
      {"01.05", "Staatsfeiertag", 1},
      {"04.05", "Florian", 0},
      {"10.05", "Muttertag", 0},
      {"11.05", "Eishlg. Mamertus", 0},
      {"12.05", "Eishlg. Pankratius", 0},
      {"13.05", "Eishlg. Servatius", 0},
      {"14.05", "Eishlg. Bonifatius", 0},
      {"15.05", "Eishlg. Sophia = Kalte Sophie", 0},
      {"21.05", "Himmelfahrt", 1},
      {"31.05", "Pfingstsonntag", 0},
      {"01.06", "Pfingstmontag", 1},
      {"11.06", "Fronleichnam", 1},
      {"15.08", "Mariä Himmelfahrt", 1},
      {"24.09", "Rupert von Salzburg", 0},
      {"10.10", "Volksabstimmung 1920 in Kärnten", 0},
      {"26.10", "Nationalfeiertag", 1},
      {"01.11", "Allerheiligen", 1},
      {"02.11", "Allerseelen", 0},
      {"11.11", "Martinstag", 0},
      {"15.11", "Leopold III. (Österreich)", 0},
      {"29.11", "1. Advent", 0},
      {"06.12", "2. Advent, Nikolaus", 0},
      {"08.12", "Mariä Empfängnis", 1},
      {"13.12", "3. Advent", 0},
      {"20.12", "4. Advent", 0},
      {"24.12", "Heiligabend", 0},
      {"25.12", "1. Weihnachtstag", 1},
      {"26.12", "2. Weihnachtstag", 1},
      {"31.12", "Silvester", 0},
  };
  EXPECT_EQ(NamedDaysOf(2020, "A-W"), Lines(wien, 2020));
}

// Croatia's first year: the days of the anti-fascist struggle and of statehood in June.
TEST(HolidayYears, Kroatien1992) {
  const std::vector<Named> hr = {
      {"01.01", "Neujahr", 1},
      {"06.01", "Dreikönigsfest", 1},
      {"20.04", "Ostermontag", 1},
      {"01.05", "Tag der Arbeit", 1},
      {"18.06", "Fronleichnam", 1},
      {"22.06", "Tag des antifaschistischen Kampfes", 1},
      {"25.06", "Tag der Staatlichkeit", 1},
      {"05.08", "Tag des Sieges und der heimatlichen Dankbarkeit", 1},
      {"15.08", "Mariä Himmelfahrt", 1},
      {"08.10", "Unabhängigkeitstag", 1},
      {"01.11", "Allerheiligen", 1},
      {"25.12", "1. Weihnachtstag", 1},
      {"26.12", "2. Weihnachtstag", 1},
  };
  EXPECT_EQ(NamedDaysOf(1992, "HR"), Lines(hr, 1992));
}

TEST(HolidayYears, Daenemark2021) {
  const std::vector<Named> dk = {
      {"01.01", "Neujahr", 1},          {"15.02", "Fastnacht", 0},
      {"01.04", "Gründonnerstag", 1},   {"02.04", "Karfreitag", 1},
      {"03.04", "Karsamstag", 0},       {"04.04", "Ostersonntag", 1},
      {"05.04", "Ostermontag", 1},      {"30.04", "Buß- und Bettag", 1},
      {"13.05", "Himmelfahrt", 1},      {"23.05", "Pfingstsonntag", 1},
      {"24.05", "Pfingstmontag", 1},    {"05.06", "Tag der dänischen Verfassung", 0},
      {"24.12", "Heiligabend", 0},      {"25.12", "1. Weihnachtstag", 1},
      {"26.12", "2. Weihnachtstag", 1}, {"31.12", "Silvester", 0},
  };
  EXPECT_EQ(NamedDaysOf(2021, "DK"), Lines(dk, 2021));
}

// Holidays of part of a state only: named where the state-wide rules name the day, never
// counted for the whole state, and never where the state keeps the day everywhere.
TEST(LocalHolidays, DaysPlacesAndYears) {
  const char* const catholic = "in Gemeinden mit überwiegend katholischer Bevölkerung";
  const char* const kChurches =
      "für Angehörige der evangelischen Kirchen A.B. und H.B., der Altkatholischen Kirche und der "
      "Methodistenkirche";
  struct Case {
    const char* region;
    int year, month, day;
    const char* name;  // "" for none
    const char* where;
  };
  const Case cases[] = {
      {"D-BY", 2024, 8, 15, "Mariä Himmelfahrt", catholic},
      {"D-BY", 1980, 8, 15, "Mariä Himmelfahrt", catholic},
      {"D-BY", 1979, 8, 15, "", ""},
      {"D-BY", 2024, 8, 16, "", ""},
      {"D-SL", 2024, 8, 15, "", ""},  // the whole Saarland keeps it
      {"D", 2024, 8, 15, "", ""},
      {"A-W", 2024, 8, 15, "", ""},
      {"D-BW", 2024, 8, 15, "", ""},
      {"D-BY", 2024, 8, 8, "Augsburger Hohes Friedensfest", "im Stadtgebiet von Augsburg"},
      {"D-BW", 2024, 8, 8, "", ""},
      {"D-SN", 2024, 5, 30, "Fronleichnam", "in einigen Gemeinden der Oberlausitz"},
      {"D-SN", 1993, 6, 10, "Fronleichnam", "in einigen Gemeinden der Oberlausitz"},
      {"D-SN", 1992, 6, 18, "", ""},
      {"D-TH", 2024, 5, 30, "Fronleichnam", catholic},
      {"D-TH", 1995, 6, 15, "Fronleichnam", catholic},
      {"D-TH", 1994, 6, 2, "", ""},
      {"D-TH", 2024, 5, 31, "", ""},
      {"D-BY", 2024, 5, 30, "", ""},  // the whole of Bavaria keeps Fronleichnam
      {"D-ST", 2024, 5, 30, "", ""},
      {"D-SN", 2025, 6, 19, "Fronleichnam", "in einigen Gemeinden der Oberlausitz"},
      // Austria's Good Friday for four churches, in every state, 1968 to 2018.
      {"A-W", 1968, 4, 12, "Karfreitag", kChurches},
      {"A-W", 1967, 3, 24, "", ""},
      {"A", 2018, 3, 30, "Karfreitag", kChurches},
      {"A-T", 2018, 3, 30, "Karfreitag", kChurches},
      {"A-T", 2018, 3, 29, "", ""},
      {"A-W", 2019, 4, 19, "", ""},
      {"D-BY", 2018, 3, 30, "", ""},
  };
  for (const Case& c : cases) {
    const int jd = GregorianJD(c.year, c.month, c.day);
    const std::optional<LocalHoliday> local = LocalHolidayOf(jd, c.region);
    const std::string where = std::string(c.region) + " " + FormatDate(c.day, c.month, c.year);
    if (*c.name == '\0') {
      EXPECT_FALSE(local.has_value()) << where;
      continue;
    }
    ASSERT_TRUE(local.has_value()) << where;
    EXPECT_EQ(local->name, c.name) << where;
    EXPECT_EQ(local->where, c.where) << where;
    // The state-wide lookups name the day but keep it no legal holiday.
    DayInfo info;
    ASSERT_EQ(DayInfoOfJD(std::to_string(jd), c.region, info), 1) << where;
    EXPECT_NE(info.HolidayText.find(c.name), std::string::npos) << where;
    EXPECT_EQ(info.HolidayFlag, 0) << where;
  }
  EXPECT_FALSE(LocalHolidayOf(kLastJD + 1, "D-BY").has_value());
  EXPECT_FALSE(LocalHolidayOf(0, "D-BY").has_value());
}

}  // namespace
}  // namespace kal
