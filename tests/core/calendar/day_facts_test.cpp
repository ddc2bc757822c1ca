#include "core/calendar/day_facts.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "core/texts/day_description.hpp"

namespace kal {
namespace {

using namespace std::chrono;

constexpr int kUnixEpochJD = 2440588;
constexpr int kFirst = 1721426;  // 01.01.0001 Gregorian
constexpr int kLast = 2817152;   // 31.12.3000 Gregorian

std::string Text(int d, int m, int y) {
  char text[48];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", d, m, y);
  return text;
}

std::string GregorianText(int jd) {
  const year_month_day ymd{sys_days{days{jd - kUnixEpochJD}}};
  return Text(static_cast<int>(static_cast<unsigned>(ymd.day())),
              static_cast<int>(static_cast<unsigned>(ymd.month())), static_cast<int>(ymd.year()));
}

// The Julian calendar's date of a day number (Fliegel and Van Flandern's integer form).
std::string JulianText(int jd) {
  const int c = jd + 32082;
  const int d = (4 * c + 3) / 1461;
  const int e = c - 1461 * d / 4;
  const int m = (5 * e + 2) / 153;
  return Text(e - (153 * m + 2) / 5 + 1, m + 3 - 12 * (m / 10), d - 4800 + m / 10);
}

// Easter Sunday by the anonymous Gregorian algorithm and Meeus's Julian one.
std::string GregorianEaster(int y) {
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25;
  const int g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  return Text((h + l - 7 * m + 114) % 31 + 1, month, y);
}

std::string JulianEaster(int y) {
  const int a = y % 4, b = y % 7, c = y % 19, d = (19 * c + 15) % 30,
            e = (2 * a + 4 * b - d + 34) % 7;
  const int month = (d + e + 114) / 31;
  return Text((d + e + 114) % 31 + 1, month, y);
}

// Every 11th day of the whole range, in both calendars, against the standard library and
// independent formulas.
TEST(DayFacts, AgreeWithIndependentCalendarsOverTheWholeRange) {
  for (int jd = kFirst; jd <= kLast; jd += 11) {
    const std::string gregorian = GregorianText(jd);
    const std::string julian = JulianText(jd);
    const unsigned isoWeekDay = weekday{sys_days{days{jd - kUnixEpochJD}}}.iso_encoding();
    DayFacts g;
    ASSERT_EQ(DayFactsOfJD(jd, "D-NI", true, g), 1) << jd;
    ASSERT_EQ(g.date, gregorian);
    ASSERT_EQ(g.info.WeekDay, static_cast<int>(isoWeekDay)) << gregorian;
    ASSERT_EQ(g.year, std::stoi(gregorian.substr(6)));
    const bool gregorianEaster = g.year >= 1583;  // the Gregorian rule starts with the reform
    ASSERT_EQ(g.easter, gregorianEaster ? GregorianEaster(g.year) : "") << gregorian;
    if (jd <= 2816807) {  // 31.12.2999 Julian
      ASSERT_EQ(g.otherDate, julian) << gregorian;
    }

    if (jd < 1721426 + 2 || jd > 2816807) continue;  // the Julian range: 03.01.0001 - 31.12.2999
    DayFacts j;
    ASSERT_EQ(DayFactsOfJD(jd, "D-NI", false, j), 1) << jd;
    ASSERT_EQ(j.date, julian);
    ASSERT_EQ(j.otherDate, gregorian);
    ASSERT_EQ(j.info.WeekDay, g.info.WeekDay);
    ASSERT_EQ(j.easter, JulianEaster(j.year)) << julian;
  }
}

// The record gives the date field's published facts: the same holiday names, flags and moon
// phase, also for a region that keeps no holidays.
TEST(DayFacts, AreWhatTheDateFieldPublishes) {
  struct Case {
    const char* date;
    const char* region;
    bool rules;
    const char* names;
    int flag;
  };
  const Case cases[] = {
      {"03.10.1990", "D-NI", true, "Tag der Deutschen Einheit", 1},
      {"01.01.2024", "HR", true, "Neujahr", 1},
      {"01.01.2024", "CH", false, "", 0},
      {"14.07.2024", "D-NI", true, "", 0},
      {"24.12.2024", "D-NI", true, "Heiligabend", 0},
  };
  for (const Case& c : cases) {
    const int d = std::stoi(std::string(c.date).substr(0, 2));
    const int m = std::stoi(std::string(c.date).substr(3, 2));
    const int y = std::stoi(std::string(c.date).substr(6));
    const int jd = static_cast<int>(sys_days{year{y} / month{static_cast<unsigned>(m)} /
                                             day{static_cast<unsigned>(d)}}
                                        .time_since_epoch()
                                        .count()) +
                   kUnixEpochJD;
    DayFacts facts;
    ASSERT_EQ(DayFactsOfJD(jd, c.region, true, facts), 1) << c.date;
    EXPECT_EQ(facts.holidayRules, c.rules) << c.date << " " << c.region;
    EXPECT_EQ(facts.holidayNames, c.names) << c.date << " " << c.region;
    EXPECT_EQ(facts.holidayFlag, c.flag) << c.date << " " << c.region;
    DayDescription description;
    ASSERT_EQ(DescribeDayOfJD(jd, c.region, true, description), 1);
    EXPECT_EQ(description.facts.K_Holiday, facts.holidayNames) << c.date;
    EXPECT_EQ(description.facts.K_iHoliday, facts.holidayFlag) << c.date;
    EXPECT_EQ(description.facts.K_iMoonPhase, facts.moonPhase) << c.date;
    EXPECT_EQ(description.facts.K_Date, c.date);
  }
}

}  // namespace
}  // namespace kal
