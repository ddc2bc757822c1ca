// The holidays as the states' acts stand today (2019 to 2026), and Croatia's dates.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"

namespace kal {
namespace {

struct DayCase {
  const char* region;
  const char* date;
  const char* text;
  int flag;
};

TEST(HolidayLaw, EachChangeOnBothSidesOfItsYears) {
  const DayCase cases[] = {
      // Internationaler Frauentag: Berlin from 2019, Mecklenburg-Vorpommern from 2023.
      {"D-BE", "08.03.2018", "", 0},
      {"D-BE", "08.03.2019", "Internationaler Frauentag", 1},
      {"D-OB", "08.03.2019", "Internationaler Frauentag", 1},
      {"D-WB", "08.03.2019", "Internationaler Frauentag", 1},
      {"D-BE", "08.03.2026", "Internationaler Frauentag", 1},
      {"D-BB", "08.03.2024", "", 0},
      {"D-MV", "08.03.2022", "", 0},
      {"D-MV", "08.03.2023", "Internationaler Frauentag", 1},
      // Tag der Befreiung in Berlin, 2020 and 2025 only; the GDR's days stay.
      {"D-BE", "08.05.2019", "", 0},
      {"D-BE", "08.05.2020", "Tag der Befreiung", 1},
      {"D-OB", "08.05.2020", "Tag der Befreiung", 1},
      {"D-WB", "08.05.2020", "Tag der Befreiung", 1},
      {"D-BE", "08.05.2021", "", 0},
      {"D-BE", "08.05.2024", "", 0},
      {"D-BE", "08.05.2025", "Tag der Befreiung", 1},
      {"D-BE", "08.05.2026", "", 0},
      {"D-BB", "08.05.2025", "", 0},
      {"D-OB", "08.05.1961", "Tag der Befreiung", 1},
      {"D-OB", "08.05.1970", "Tag der Befreiung", 0},
      // Weltkindertag in Thuringia from 2019.
      {"D-TH", "20.09.2018", "", 0},
      {"D-TH", "20.09.2019", "Weltkindertag", 1},
      {"D-SN", "20.09.2019", "", 0},
      // Fronleichnam in Austria from 1946.
      {"A-W", "31.05.1945", "Fronleichnam", 0},
      {"A-W", "20.06.1946", "Fronleichnam", 1},
      {"A", "19.06.2025", "Fronleichnam", 1},
      {"D-NI", "19.06.2025", "Fronleichnam", 0},
      // Croatia: the June days, the new Statehood Day and Remembrance Day of 2020.
      {"HR", "22.05.1992", "", 0},
      {"HR", "22.06.1991", "", 0},
      {"HR", "22.06.1992", "Tag des antifaschistischen Kampfes", 1},
      {"HR", "22.06.2024", "Tag des antifaschistischen Kampfes", 1},
      {"HR", "25.05.2015", "", 0},
      {"HR", "25.06.1991", "", 0},
      {"HR", "25.06.1992", "Tag der Staatlichkeit", 1},
      {"HR", "25.06.2019", "Tag der Staatlichkeit", 1},
      {"HR", "25.06.2020", "", 0},
      {"HR", "30.05.2019", "", 0},
      {"HR", "30.05.2020", "Tag der Staatlichkeit", 1},
      {"HR", "30.05.2024", "Fronleichnam, Tag der Staatlichkeit", 1},
      {"HR", "08.10.1991", "", 0},
      {"HR", "08.10.1992", "Unabhängigkeitstag", 1},
      {"HR", "08.10.2019", "Unabhängigkeitstag", 1},
      {"HR", "08.10.2020", "", 0},
      {"HR", "18.11.2019", "", 0},
      {"HR", "18.11.2020", "Gedenktag für die Opfer des Heimatkrieges", 1},
      // Store Bededag, Easter + 26, abolished in Denmark from 2024.
      {"DK", "05.05.2023", "Buß- und Bettag", 1},
      {"DK", "26.04.2024", "", 0},
  };
  for (const DayCase& c : cases) {
    DayInfo info;
    ASSERT_EQ(DayInfoOfDate(c.date, c.region, info), 1) << c.date;
    EXPECT_EQ(info.HolidayText, c.text) << c.region << " " << c.date;
    EXPECT_EQ(info.HolidayFlag, c.flag) << c.region << " " << c.date;
  }
}

// Today's statutory holidays of each state, written from the states' holiday acts.
const std::vector<std::string> kEverywhere = {
    "Neujahr",
    "Karfreitag",
    "Ostermontag",
    "Tag der Arbeit",
    "Himmelfahrt",
    "Pfingstmontag",
    "Tag der Deutschen Einheit",
    "1. Weihnachtstag",
    "2. Weihnachtstag",
};

const std::map<std::string, std::vector<std::string>> kStateHolidays = {
    {"D", {}},
    {"D-BW", {"Heilige Drei Könige", "Fronleichnam", "Allerheiligen"}},
    {"D-BY", {"Heilige Drei Könige", "Fronleichnam", "Allerheiligen"}},
    {"D-BE", {"Internationaler Frauentag", "Tag der Befreiung"}},
    {"D-OB", {"Internationaler Frauentag", "Tag der Befreiung"}},
    {"D-WB", {"Internationaler Frauentag", "Tag der Befreiung"}},
    {"D-BB", {"Ostersonntag", "Pfingstsonntag", "Reformationstag"}},
    {"D-HB", {"Reformationstag"}},
    {"D-HH", {"Reformationstag"}},
    {"D-HE", {"Ostersonntag", "Pfingstsonntag", "Fronleichnam"}},
    {"D-MV", {"Internationaler Frauentag", "Reformationstag"}},
    {"D-NI", {"Reformationstag"}},
    {"D-NW", {"Fronleichnam", "Allerheiligen"}},
    {"D-RP", {"Fronleichnam", "Allerheiligen"}},
    {"D-SL", {"Fronleichnam", "Mariä Himmelfahrt", "Allerheiligen"}},
    {"D-SN", {"Reformationstag", "Buß- und Bettag"}},
    {"D-ST", {"Heilige Drei Könige", "Reformationstag"}},
    {"D-SH", {"Reformationstag"}},
    {"D-TH", {"Weltkindertag", "Reformationstag"}},
};

// The dates of those days; a day missing from a year is no holiday in that year.
const std::map<int, std::map<std::string, std::string>> kDates = {
    {2024,
     {{"Neujahr", "01.01"},
      {"Heilige Drei Könige", "06.01"},
      {"Internationaler Frauentag", "08.03"},
      {"Karfreitag", "29.03"},
      {"Ostersonntag", "31.03"},
      {"Ostermontag", "01.04"},
      {"Tag der Arbeit", "01.05"},
      {"Himmelfahrt", "09.05"},
      {"Pfingstsonntag", "19.05"},
      {"Pfingstmontag", "20.05"},
      {"Fronleichnam", "30.05"},
      {"Mariä Himmelfahrt", "15.08"},
      {"Weltkindertag", "20.09"},
      {"Tag der Deutschen Einheit", "03.10"},
      {"Reformationstag", "31.10"},
      {"Allerheiligen", "01.11"},
      {"Buß- und Bettag", "20.11"},
      {"1. Weihnachtstag", "25.12"},
      {"2. Weihnachtstag", "26.12"}}},
    {2025,
     {{"Neujahr", "01.01"},
      {"Heilige Drei Könige", "06.01"},
      {"Internationaler Frauentag", "08.03"},
      {"Karfreitag", "18.04"},
      {"Ostersonntag", "20.04"},
      {"Ostermontag", "21.04"},
      {"Tag der Arbeit", "01.05"},
      {"Tag der Befreiung", "08.05"},
      {"Himmelfahrt", "29.05"},
      {"Pfingstsonntag", "08.06"},
      {"Pfingstmontag", "09.06"},
      {"Fronleichnam", "19.06"},
      {"Mariä Himmelfahrt", "15.08"},
      {"Weltkindertag", "20.09"},
      {"Tag der Deutschen Einheit", "03.10"},
      {"Reformationstag", "31.10"},
      {"Allerheiligen", "01.11"},
      {"Buß- und Bettag", "19.11"},
      {"1. Weihnachtstag", "25.12"},
      {"2. Weihnachtstag", "26.12"}}},
};

std::vector<std::string> StatutoryDates(const std::string& region, int year) {
  const auto& dates = kDates.at(year);
  std::vector<std::string> names = kEverywhere;
  const auto& extra = kStateHolidays.at(region);
  names.insert(names.end(), extra.begin(), extra.end());
  std::vector<std::string> result;
  for (const std::string& name : names) {
    const auto found = dates.find(name);
    if (found != dates.end()) result.push_back(found->second + "." + std::to_string(year));
  }
  return result;
}

std::vector<std::string> LegalDays(const std::string& region, int year) {
  std::vector<std::string> days;
  for (int jd = GregorianJD(year, 1, 1); jd <= GregorianJD(year, 12, 31); ++jd) {
    DayInfo info;
    if (DayInfoOfJD(std::to_string(jd), region, info) == 1 && info.HolidayFlag == 1) {
      days.push_back(info.ConvertedText);
    }
  }
  return days;
}

std::vector<std::string> SortedByDate(std::vector<std::string> dates) {
  std::sort(dates.begin(), dates.end(), [](const std::string& a, const std::string& b) {
    return a.substr(3, 2) + a.substr(0, 2) < b.substr(3, 2) + b.substr(0, 2);
  });
  dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
  return dates;
}

// The rules count Ostersonntag and Pfingstsonntag as legal days in every German region;
// apart from those two Sundays they give exactly the statutory holidays.
TEST(HolidayLaw, GermanStatesMatchTheStatutoryHolidaysOf2024And2025) {
  for (int year : {2024, 2025}) {
    const auto& dates = kDates.at(year);
    for (const auto& [region, extra] : kStateHolidays) {
      std::vector<std::string> expected = StatutoryDates(region, year);
      expected.push_back(dates.at("Ostersonntag") + "." + std::to_string(year));
      expected.push_back(dates.at("Pfingstsonntag") + "." + std::to_string(year));
      EXPECT_EQ(LegalDays(region, year), SortedByDate(expected)) << region << " " << year;
    }
  }
}

}  // namespace
}  // namespace kal
