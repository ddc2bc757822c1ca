#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/named_days.hpp"

namespace kal {
namespace {

using Days = std::vector<std::string>;  // DD.MM

// Every named day of the year by kind; a day in none of the lists must be a plain name.
struct YearKinds {
  const char* region;
  int year;
  Days legal;
  Days inPart;
  Days state;
  Days bank;
};

// Written from the laws by hand. Easter: 18.04.1954, 01.04.2018, 21.04.2019, 28.03.2027.
// Austria: the thirteen days of the federal holiday law (26 October from 1967); Good Friday
// for four churches 1968 to 2018; the state patrons' days; 24 December as the banks' day.
// The legal days are the same in every Austrian state.
const Days kAustria1954 = {"01.01", "06.01", "19.04", "01.05", "27.05", "07.06",
                           "17.06", "15.08", "01.11", "08.12", "25.12", "26.12"};
const Days kAustria2018 = {"01.01", "06.01", "02.04", "01.05", "10.05", "21.05", "31.05",
                           "15.08", "26.10", "01.11", "08.12", "25.12", "26.12"};
const Days kAustria2019 = {"01.01", "06.01", "22.04", "01.05", "30.05", "10.06", "20.06",
                           "15.08", "26.10", "01.11", "08.12", "25.12", "26.12"};
const Days kAustria2027 = {"01.01", "06.01", "29.03", "01.05", "06.05", "17.05", "27.05",
                           "15.08", "26.10", "01.11", "08.12", "25.12", "26.12"};

const std::vector<YearKinds> kKinds = {
    {"A", 1954, kAustria1954, {}, {}, {}},
    {"A-W", 1954, kAustria1954, {}, {"15.11"}, {}},
    {"A-K", 1954, kAustria1954, {}, {"19.03", "10.10"}, {}},
    {"A-OÖ", 1954, kAustria1954, {}, {"04.05"}, {}},
    {"A-S", 1954, kAustria1954, {}, {"24.09"}, {}},
    {"A", 2018, kAustria2018, {"30.03"}, {}, {"24.12"}},
    {"A-W", 2018, kAustria2018, {"30.03"}, {"15.11"}, {"24.12"}},
    {"A-K", 2018, kAustria2018, {"30.03"}, {"19.03", "10.10"}, {"24.12"}},
    {"A-OÖ", 2018, kAustria2018, {"30.03"}, {"04.05"}, {"24.12"}},
    {"A-S", 2018, kAustria2018, {"30.03"}, {"24.09"}, {"24.12"}},
    {"A", 2019, kAustria2019, {}, {}, {"24.12"}},
    {"A-W", 2019, kAustria2019, {}, {"15.11"}, {"24.12"}},
    {"A-K", 2019, kAustria2019, {}, {"19.03", "10.10"}, {"24.12"}},
    {"A-OÖ", 2019, kAustria2019, {}, {"04.05"}, {"24.12"}},
    {"A-S", 2019, kAustria2019, {}, {"24.09"}, {"24.12"}},
    {"A", 2027, kAustria2027, {}, {}, {"24.12"}},
    {"A-W", 2027, kAustria2027, {}, {"15.11"}, {"24.12"}},
    {"A-K", 2027, kAustria2027, {}, {"19.03", "10.10"}, {"24.12"}},
    {"A-OÖ", 2027, kAustria2027, {}, {"04.05"}, {"24.12"}},
    {"A-S", 2027, kAustria2027, {}, {"24.09"}, {"24.12"}},
    // Germany: 17 June 1954-1990 and Buß- und Bettag to 1994; Bavaria's Josef 1950-1969; its
    // local days from its law of 1980.
    // clang-format off
    {"D-NI", 1954, {"01.01", "16.04", "18.04", "19.04", "01.05", "27.05", "06.06", "07.06",
                    "17.06", "17.11", "25.12", "26.12"}, {}, {}, {}},
    {"D-BY", 1954, {"01.01", "06.01", "19.03", "16.04", "18.04", "19.04", "01.05", "27.05",
                    "06.06", "07.06", "17.06", "01.11", "17.11", "25.12", "26.12"}, {}, {}, {}},
    {"D-NI", 2018, {"01.01", "30.03", "01.04", "02.04", "01.05", "10.05", "20.05", "21.05",
                    "03.10", "31.10", "25.12", "26.12"}, {}, {}, {}},
    {"D-BY", 2018, {"01.01", "06.01", "30.03", "01.04", "02.04", "01.05", "10.05", "20.05",
                    "21.05", "31.05", "03.10", "01.11", "25.12", "26.12"}, {"08.08", "15.08"}, {}, {}},
    {"D-NI", 2019, {"01.01", "19.04", "21.04", "22.04", "01.05", "30.05", "09.06", "10.06",
                    "03.10", "31.10", "25.12", "26.12"}, {}, {}, {}},
    {"D-BY", 2019, {"01.01", "06.01", "19.04", "21.04", "22.04", "01.05", "30.05", "09.06",
                    "10.06", "20.06", "03.10", "01.11", "25.12", "26.12"}, {"08.08", "15.08"}, {}, {}},
    {"D-NI", 2027, {"01.01", "26.03", "28.03", "29.03", "01.05", "06.05", "16.05", "17.05",
                    "03.10", "31.10", "25.12", "26.12"}, {}, {}, {}},
    {"D-BY", 2027, {"01.01", "06.01", "26.03", "28.03", "29.03", "01.05", "06.05", "16.05",
                    "17.05", "27.05", "03.10", "01.11", "25.12", "26.12"}, {"08.08", "15.08"}, {}, {}},
    // clang-format on
};

TEST(HolidayKinds, EveryNamedDayOfTheTableYears) {
  for (const YearKinds& c : kKinds) {
    std::map<HolidayKind, Days> found;
    for (const NamedDay& day : NamedDaysOfYear(c.year, c.region, kGregorian)) {
      const std::string where = std::string(c.region) + " " + day.date;
      found[day.kind].push_back(day.date.substr(0, 5));
      // The flag, the year list, the single day and the day information say the same.
      EXPECT_EQ(day.legal, day.kind == HolidayKind::kLegal) << where;
      EXPECT_EQ(HolidayKindOfJD(day.jd, c.region, kGregorian), day.kind) << where;
      DayInfo info;
      ASSERT_EQ(DayInfoOfJD(std::to_string(day.jd), c.region, info), 1);
      EXPECT_EQ(info.HolidayFlag == 1, day.kind == HolidayKind::kLegal) << where;
    }
    const std::string where = std::string(c.region) + " " + std::to_string(c.year);
    EXPECT_EQ(found[HolidayKind::kLegal], c.legal) << where;
    EXPECT_EQ(found[HolidayKind::kLegalInPart], c.inPart) << where;
    EXPECT_EQ(found[HolidayKind::kStateDay], c.state) << where;
    EXPECT_EQ(found[HolidayKind::kBankDay], c.bank) << where;
    EXPECT_FALSE(found[HolidayKind::kNamed].empty()) << where;
  }
}

TEST(HolidayKinds, CodesAndMarks) {
  struct Case {
    HolidayKind kind;
    const char* code;
    const char* mark;
  };
  const Case cases[] = {
      {HolidayKind::kLegal, "legal", "gesetzl."},
      {HolidayKind::kLegalInPart, "legal_in_part", "gesetzl. im Stadtgebiet von Augsburg"},
      {HolidayKind::kStateDay, "state_day", "Landesfeiertag"},
      {HolidayKind::kBankDay, "bank_day", "Bankfeiertag"},
      {HolidayKind::kNamed, "named", ""},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(HolidayKindCode(c.kind), c.code);
    EXPECT_EQ(HolidayKindMark(c.kind, "im Stadtgebiet von Augsburg"), c.mark) << c.code;
  }
}

// A state day that falls on a legal holiday is the legal holiday: Florian and Himmelfahrt.
TEST(HolidayKinds, LegalHolidayOutranksAStateDay) {
  const int jd = GregorianJD(2062, 5, 4);  // Easter 26.03.2062, Himmelfahrt 04.05.
  EXPECT_EQ(HolidayKindOfJD(jd, "A-OÖ", kGregorian), HolidayKind::kLegal);
  EXPECT_EQ(HolidayKindOfJD(GregorianJD(2027, 5, 4), "A-OÖ", kGregorian), HolidayKind::kStateDay);
  EXPECT_EQ(HolidayKindOfJD(kLastJD + 1, "A-OÖ", kGregorian), HolidayKind::kNamed);
}

}  // namespace
}  // namespace kal
