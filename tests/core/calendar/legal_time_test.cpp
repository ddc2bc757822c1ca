/*
 * Checks which legal time a day had in a region and which clock-change text goes with it. Dates
 * written as text become day numbers through JD, and LegalOf gathers what one LegalTime call
 * returns and writes. Hand-written rows pin single days, a table of summers gives the switch days,
 * and two walks from 1891 to 3000 compare the results with that table and the texts with the
 * result of the day before. A result of 1, 2 or 3 goes with MEZ, MESZ or MEHSZ; before zone time 1
 * goes with MOZ or WOZ, and 0 marks a day outside the range.
 */
#include "core/calendar/legal_time.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/calendar/day_numbers.hpp"

namespace kal {
namespace {

// Day number of "DD.MM.YYYY", computed with std::chrono rather than the core.
int JD(const char* date) {
  // The zeros stay in place for whatever sscanf cannot read, so a mistyped date gives a wrong day
  // number instead of an error.
  int d = 0, m = 0, y = 0;
  std::sscanf(date, "%d.%d.%d", &d, &m, &y);
  // The calendar is Gregorian throughout, also for dates such as 01.01.1400. A day past the end of
  // its month is not rejected but runs on into the next month, so the tables must name real dates.
  const std::chrono::year_month_day ymd{std::chrono::year{y},
                                        std::chrono::month{static_cast<unsigned>(m)},
                                        std::chrono::day{static_cast<unsigned>(d)}};
  // std::chrono counts from 01.01.1970, so that day has the count 0 and gets the number 2440588;
  // 02.01.1970 gets 2440589.
  return static_cast<int>(std::chrono::sys_days{ymd}.time_since_epoch().count()) + 2440588;
}

struct Legal {
  int result;
  std::string zone;
  std::string text;
};

Legal LegalOf(int jd, const std::string& region) {
  // LegalTime writes zone and text through references. The word "stale" matches no expected value,
  // so an output that the call leaves untouched fails the comparison.
  Legal legal{0, "stale", "stale"};
  legal.result = LegalTime(jd, region, legal.zone, legal.text);
  return legal;
}

// The texts are compared character by character, including the closing "\n\r" in exactly this
// order.
const char* const kSummer0200 = "Sommerzeit: 02:00 MEZ = 03:00 MESZ\n\r";
const char* const kSummer0300 = "Sommerzeit: 03:00 MEZ = 04:00 MESZ\n\r";
const char* const kWinter0300 = "Winterzeit: 03:00 MESZ = 02:00 MEZ\n\r";
const char* const kWinter0200 = "Winterzeit: 02:00 MESZ = 01:00 MEZ\n\r";

// Many rows come in pairs, the day before a change and the day itself: 30.03.2019 gives 1 without
// a text, 31.03.2019 gives 2 with one. The result describes the day as a whole, so a switch day
// already carries the new zone unless the change came in its last hour, as on 30.04.1916.
TEST(LegalTime, EdgeCases) {
  struct Case {
    const char* date;
    const char* region;
    int result;
    const char* zone;
    const char* text;
  };
  // The same date is repeated with several regions where the rules part: 01.06.1945 gives 3 for
  // D-BE, 2 for D-NI and 1 for A. The rows around 1500 hold the border between the two older
  // names: 31.12.1499 is WOZ and 01.01.1500 is MOZ, both with the result 1.
  const Case cases[] = {
      {"31.03.2019", "D-NI", 2, "MESZ", kSummer0200},
      {"30.03.2019", "D-NI", 1, "MEZ", ""},
      {"27.10.2019", "D-NI", 1, "MEZ", kWinter0300},
      {"26.10.2019", "D-NI", 2, "MESZ", ""},
      {"24.09.1995", "D-NI", 1, "MEZ", kWinter0300},
      {"23.09.1995", "D-NI", 2, "MESZ", ""},
      {"24.09.1996", "D-NI", 2, "MESZ", ""},
      {"27.10.1996", "D-NI", 1, "MEZ", kWinter0300},
      {"06.04.1980", "D-NI", 2, "MESZ", kSummer0200},
      {"30.03.1980", "D-NI", 1, "MEZ", ""},
      {"01.07.1975", "D-NI", 1, "MEZ", ""},
      {"01.07.1975", "A", 1, "MEZ", ""},
      {"01.07.1975", "", 1, "MEZ", ""},
      {"01.06.1945", "D-BE", 3, "MEHSZ", ""},
      {"01.06.1945", "D-NI", 2, "MESZ", ""},
      {"01.06.1945", "A", 1, "MEZ", ""},
      {"12.04.1945", "A-T", 1, "MEZ", kWinter0200},
      {"11.04.1945", "A-T", 2, "MESZ", ""},
      {"16.09.1945", "D", 1, "MEZ", kWinter0200},
      {"02.04.1945", "D-HH", 2, "MESZ", kSummer0200},
      {"02.04.1945", "D-SN", 2, "MESZ", kSummer0300},
      {"24.05.1945", "D-TH", 3, "MEHSZ", "Hochsommerzeit: 02:00 MESZ = 03:00 MEHSZ\n\r"},
      {"24.09.1945", "D-OB", 2, "MESZ", "Sommerzeit: 03:00 MEHSZ = 02:00 MESZ\n\r"},
      {"24.09.1945", "D-NI", 1, "MEZ", ""},
      {"18.11.1945", "D-WB", 1, "MEZ", kWinter0300},
      // The zone list compares the code without surrounding blanks, but only a code of
      // Germany gets that far.
      {"01.06.1945", "D-MV ", 3, "MEHSZ", ""},
      {"01.06.1945", " D-MV", 1, "MEZ", ""},
      {"11.05.1947", "D-HE", 3, "MEHSZ", "Hochsommerzeit: 03:00 MESZ = 04:00 MEHSZ\n\r"},
      {"11.05.1947", "A-W", 2, "MESZ", ""},
      {"06.04.1947", "D-BY", 2, "MESZ", kSummer0300},
      {"06.04.1947", "A", 2, "MESZ", kSummer0200},
      {"29.06.1947", "D-NI", 2, "MESZ", "Sommerzeit: 03:00 MEHSZ = 02:00 MESZ\n\r"},
      // Austria had no double summer time in 1947, so nothing changed there that day.
      {"29.06.1947", "A", 2, "MESZ", ""},
      {"07.10.1946", "A", 1, "MEZ", kWinter0300},
      {"06.10.1946", "A", 2, "MESZ", ""},
      // Germany changed back on Monday 07.10.1946 too, not on the first Sunday of October.
      {"06.10.1946", "D-NI", 2, "MESZ", ""},
      {"07.10.1946", "D-NI", 1, "MEZ", kWinter0300},
      {"07.10.1946", "D-BE", 1, "MEZ", kWinter0300},
      {"30.04.1916", "D", 1, "MEZ", "Sommerzeit: 23:00 MEZ = 00:00 MESZ\n\r"},
      {"30.04.1916", "A-K", 1, "MEZ", "Sommerzeit: 23:00 MEZ = 00:00 MESZ\n\r"},
      {"30.04.1916", "HR", 1, "MEZ", ""},
      {"01.05.1916", "D", 2, "MESZ", ""},
      {"01.10.1916", "D", 1, "MEZ", "Winterzeit: 01:00 MESZ = 00:00 MEZ\n\r"},
      {"01.06.1941", "D-BY", 2, "MESZ", ""},
      {"01.01.1941", "A", 2, "MESZ", ""},
      {"01.06.1941", "HR", 1, "MEZ", ""},
      {"05.04.1920", "A-S", 2, "MESZ", kSummer0200},
      {"05.04.1920", "D-NI", 1, "MEZ", ""},
      {"13.09.1920", "A", 1, "MEZ", kWinter0300},
      // Austria's post-war summer time ended in 1948; Germany kept one more in 1949.
      {"10.04.1949", "A-W", 1, "MEZ", ""},
      {"01.07.1949", "A-W", 1, "MEZ", ""},
      {"02.10.1949", "A", 1, "MEZ", ""},
      {"10.04.1949", "D-NI", 2, "MESZ", kSummer0200},
      {"01.07.1949", "D-BE", 2, "MESZ", ""},
      {"02.10.1949", "D", 1, "MEZ", kWinter0300},
      {"06.04.1980", "A", 2, "MESZ", "Sommerzeit: 00:00 MEZ = 01:00 MESZ\n\r"},
      {"27.09.1980", "A-W", 2, "MESZ", "Winterzeit: 24:00 MESZ = 23:00 MEZ\n\r"},
      {"28.09.1980", "A-W", 1, "MEZ", ""},
      {"28.09.1980", "D-NI", 1, "MEZ", kWinter0300},
      {"15.06.1890", "D-NI", 1, "MOZ", "MEZ erst ab 01.04.1893\n\r"},
      {"15.06.1890", "D", 1, "MOZ", "MEZ erst ab 01.04.1893\n\r"},
      {"15.06.1890", "D-BY", 1, "MOZ", "MEZ erst ab 01.04.1892\n\r"},
      {"15.06.1890", "D-BW", 1, "MOZ", "MEZ erst ab 01.04.1892\n\r"},
      {"15.06.1890", "A", 1, "MOZ", "MEZ erst ab 01.01.1891\n\r"},
      {"15.06.1890", "DK", 1, "MOZ", "MEZ erst ab 01.04.1892\n\r"},
      {"15.06.1891", "A", 1, "MEZ", ""},
      {"31.03.1892", "D-BY", 1, "MOZ", "MEZ erst ab 01.04.1892\n\r"},
      {"01.04.1892", "D-BY", 1, "MEZ", ""},
      {"01.04.1892", "D-NI", 1, "MOZ", "MEZ erst ab 01.04.1893\n\r"},
      {"01.04.1893", "D-NI", 1, "MEZ", ""},
      {"01.01.1400", "D-NI", 1, "WOZ", "MEZ erst ab 01.04.1893\n\r"},
      {"31.12.1499", "A", 1, "WOZ", "MEZ erst ab 01.01.1891\n\r"},
      {"01.01.1500", "A", 1, "MOZ", "MEZ erst ab 01.01.1891\n\r"},
      {"01.01.0001", "D-NI", 1, "WOZ", "MEZ erst ab 01.04.1893\n\r"},
      {"31.12.3000", "D-NI", 1, "MEZ", ""},
      {"01.06.3000", "A", 2, "MESZ", ""},
  };
  for (const Case& c : cases) {
    const Legal legal = LegalOf(JD(c.date), c.region);
    EXPECT_EQ(legal.result, c.result) << c.date << " " << c.region;
    EXPECT_EQ(legal.zone, c.zone) << c.date << " " << c.region;
    EXPECT_EQ(legal.text, c.text) << c.date << " " << c.region;
  }
}

TEST(LegalTime, OutsideTheRangeGivesZeroAndEmptyTexts) {
  // Both neighbours of the valid range are tried, then 0 and the two ends of int. The lowest int
  // is written as a subtraction because 2147483648 does not fit an int and could not simply be
  // negated.
  for (const int jd : {kFirstJD - 1, kLastJD + 1, 0, -2147483647 - 1, 2147483647}) {
    const Legal legal = LegalOf(jd, "D-NI");
    EXPECT_EQ(legal.result, 0) << jd;
    // An empty string differs from the "stale" that LegalOf puts in, so this also proves that the
    // outputs are cleared for a refused day.
    EXPECT_EQ(legal.zone, "") << jd;
    EXPECT_EQ(legal.text, "") << jd;
    EXPECT_EQ(LegalTimeOfDay(jd), 0) << jd;
  }
}

// LegalTimeOfDay takes no region and ignores the historical summers: 01.06.1945 gives 1 here,
// while LegalTime gives 2 or 3 for regions of Germany. For 2020 the border is the last Sunday of
// March, so 28.03. gives 1 and 29.03. gives 2.
TEST(LegalTimeOfDay, KnowsOnlyThePresentRule) {
  EXPECT_EQ(LegalTimeOfDay(JD("01.06.1945")), 1);
  EXPECT_EQ(LegalTimeOfDay(JD("01.06.1941")), 1);
  EXPECT_EQ(LegalTimeOfDay(JD("01.06.2020")), 2);
  EXPECT_EQ(LegalTimeOfDay(JD("29.03.2020")), 2);
  EXPECT_EQ(LegalTimeOfDay(JD("28.03.2020")), 1);
  EXPECT_EQ(LegalTimeOfDay(JD("01.01.1400")), 1);
}

// Summer time of one year in one region: [start, end) is MESZ, [doubleStart, doubleEnd)
// MEHSZ. Written from the rules of each year, not from the code.
struct SummerYear {
  const char* region;
  const char* start;
  // The first day after the summer, since the interval is half-open: with an end of 27.10.2019 the
  // last MESZ day is 26.10.2019.
  const char* end;
  // An empty text marks a summer without double summer time; the readers test its first character
  // before they convert the date.
  const char* doubleStart;
  const char* doubleEnd;
};

// Built once and handed out by reference, because ExpectedResult goes through it again for each
// day before 1980. A row may span several years: 01.04.1940 to 02.11.1942 is one summer without a
// winter between, so rows must not be looked up by year.
const std::vector<SummerYear>& HistoricalSummers() {
  static const std::vector<SummerYear> summers = {
      {"D-NI", "01.05.1916", "01.10.1916", "", ""},
      {"D-NI", "16.04.1917", "17.09.1917", "", ""},
      {"D-NI", "15.04.1918", "16.09.1918", "", ""},
      {"D-NI", "01.04.1940", "02.11.1942", "", ""},
      {"D-NI", "29.03.1943", "04.10.1943", "", ""},
      {"D-NI", "03.04.1944", "02.10.1944", "", ""},
      {"D-NI", "02.04.1945", "16.09.1945", "", ""},
      {"D-NI", "14.04.1946", "07.10.1946", "", ""},
      {"D-NI", "06.04.1947", "05.10.1947", "11.05.1947", "29.06.1947"},
      {"D-NI", "18.04.1948", "03.10.1948", "", ""},
      {"D-NI", "10.04.1949", "02.10.1949", "", ""},
      {"D-BE", "01.05.1916", "01.10.1916", "", ""},
      {"D-BE", "16.04.1917", "17.09.1917", "", ""},
      {"D-BE", "15.04.1918", "16.09.1918", "", ""},
      {"D-BE", "01.04.1940", "02.11.1942", "", ""},
      {"D-BE", "29.03.1943", "04.10.1943", "", ""},
      {"D-BE", "03.04.1944", "02.10.1944", "", ""},
      {"D-BE", "02.04.1945", "18.11.1945", "24.05.1945", "24.09.1945"},
      {"D-BE", "14.04.1946", "07.10.1946", "", ""},
      {"D-BE", "06.04.1947", "05.10.1947", "11.05.1947", "29.06.1947"},
      {"D-BE", "18.04.1948", "03.10.1948", "", ""},
      {"D-BE", "10.04.1949", "02.10.1949", "", ""},
      {"A", "01.05.1916", "01.10.1916", "", ""},
      {"A", "16.04.1917", "17.09.1917", "", ""},
      {"A", "15.04.1918", "16.09.1918", "", ""},
      {"A", "05.04.1920", "13.09.1920", "", ""},
      {"A", "01.04.1940", "02.11.1942", "", ""},
      {"A", "29.03.1943", "04.10.1943", "", ""},
      {"A", "03.04.1944", "02.10.1944", "", ""},
      {"A", "02.04.1945", "12.04.1945", "", ""},
      {"A", "14.04.1946", "07.10.1946", "", ""},
      {"A", "06.04.1947", "05.10.1947", "", ""},
      {"A", "18.04.1948", "03.10.1948", "", ""},
  };
  return summers;
}

// The present rule, the same in all three regions; a few years by hand, the whole range
// below by std::chrono.
const SummerYear kPresentSummers[] = {
    {"", "06.04.1980", "28.09.1980", "", ""}, {"", "29.03.1981", "27.09.1981", "", ""},
    {"", "26.03.1995", "24.09.1995", "", ""}, {"", "31.03.1996", "27.10.1996", "", ""},
    {"", "31.03.2019", "27.10.2019", "", ""}, {"", "28.03.2021", "31.10.2021", "", ""},
    {"", "30.03.3000", "26.10.3000", "", ""},
};

TEST(LegalTime, SwitchDaysOfEverySummer) {
  // A copy, so that the present summers can be appended without changing the shared table that
  // ExpectedResult reads.
  std::vector<SummerYear> summers = HistoricalSummers();
  for (const char* region : {"D-NI", "D-BE", "A"}) {
    // Taken by value because the rows of kPresentSummers are const and carry no region; each copy
    // gets one before it is stored.
    for (SummerYear present : kPresentSummers) {
      present.region = region;
      summers.push_back(present);
    }
  }
  for (const SummerYear& s : summers) {
    const std::string where = std::string(s.region) + " " + s.start;
    // The four checks sit on both sides of each border. This needs a gap between two summers of
    // one region: if one began on the day another ended, the day before its start would give 2
    // instead of 1.
    EXPECT_EQ(LegalOf(JD(s.start) - 1, s.region).result, 1) << where;
    EXPECT_EQ(LegalOf(JD(s.start), s.region).result, 2) << where;
    EXPECT_EQ(LegalOf(JD(s.end) - 1, s.region).result, 2) << where;
    EXPECT_EQ(LegalOf(JD(s.end), s.region).result, 1) << where;
    if (*s.doubleStart == '\0') continue;
    // For D-NI in 1947 this asks for 2 on 10.05., 3 on 11.05., 3 on 28.06. and 2 again on 29.06.,
    // all inside the summer from 06.04. to 05.10.
    EXPECT_EQ(LegalOf(JD(s.doubleStart) - 1, s.region).result, 2) << where;
    EXPECT_EQ(LegalOf(JD(s.doubleStart), s.region).result, 3) << where;
    EXPECT_EQ(LegalOf(JD(s.doubleEnd) - 1, s.region).result, 3) << where;
    EXPECT_EQ(LegalOf(JD(s.doubleEnd), s.region).result, 2) << where;
  }
}

// The expected result of every day, from the table above and, since 1980, from the rule
// computed with std::chrono.
int ExpectedResult(int jd, const std::string& region) {
  using namespace std::chrono;
  // The reverse of JD: 2440588 is taken off again to get days since 01.01.1970.
  const year_month_day date{sys_days{days{jd - 2440588}}};
  const int y = static_cast<int>(date.year());
  if (y >= 1980) {
    // 1980 is the one year that starts on the first Sunday of April, the 6th. The rule for later
    // years would put it on 30.03.1980, a day that must still give 1.
    const auto start = y == 1980 ? sys_days{year_month_weekday{year{y}, April, Sunday[1]}}
                                 : sys_days{year_month_weekday_last{year{y}, March, Sunday[last]}};
    const auto end =
        sys_days{year_month_weekday_last{year{y}, y <= 1995 ? September : October, Sunday[last]}};
    const int s = static_cast<int>(start.time_since_epoch().count()) + 2440588;
    const int e = static_cast<int>(end.time_since_epoch().count()) + 2440588;
    return jd >= s && jd < e ? 2 : 1;
  }
  // Standard time holds unless a row says otherwise. The double summer is tested after the summer
  // that contains it, so its 3 replaces the 2: for D-BE, 01.06.1945 first becomes 2 and then 3.
  int result = 1;
  for (const SummerYear& s : HistoricalSummers()) {
    if (region != s.region) continue;
    if (jd >= JD(s.start) && jd < JD(s.end)) result = 2;
    if (*s.doubleStart && jd >= JD(s.doubleStart) && jd < JD(s.doubleEnd)) result = 3;
  }
  return result;
}

TEST(LegalTime, EveryDayFrom1891To3000MatchesTheSummerTable) {
  // Starting in 1891 works for Germany too, although its zone time begins in 1893: only the result
  // is compared here, and that is 1 under MOZ as well.
  const int first = JD("01.01.1891"), last = JD("31.12.3000");
  for (const std::string region : {"D-NI", "D-BE", "A"}) {
    int mismatches = 0;
    // The walk covers over 400,000 days for each region. It stops after five mismatches, since one
    // wrong rule could otherwise report a failure for half of every year.
    for (int jd = first; jd <= last && mismatches < 5; ++jd) {
      const int y = GregorianDateOfJD(jd).year;
      // The table above names only the summers; other years must give 1.
      const int expected = (y >= 1916 && y <= 1949) || y >= 1980 ? ExpectedResult(jd, region) : 1;
      const Legal legal = LegalOf(jd, region);
      if (legal.result != expected) {
        ++mismatches;
        ADD_FAILURE() << region << " " << FormatDate(GregorianDateOfJD(jd)) << ": " << legal.result
                      << " instead of " << expected;
      }
    }
  }
}

// Each value other than 2 and 3 comes out as MEZ, so ProblemOfDay refuses results outside 1 to 3
// before it asks for a name.
const char* ZoneName(int result) {
  return result == 3 ? "MEHSZ" : result == 2 ? "MESZ" : "MEZ";
}

bool EndsWith(const std::string& text, const std::string& tail) {
  // The length must be tested first: sizes are unsigned, so for a text shorter than the tail the
  // subtraction would wrap and compare would throw.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A switch text only where the result changes, naming the old zone before "=" and the
// new one at the end; a change without a text only where the history has none.
struct Exception {
  const char* region;
  int jd;
};
// The change on the evening before: 1916 in every region, Austria's end of 1980.
const Exception kTextWithoutChange[] = {{"D", JD("30.04.1916")},
                                        {"D-BE", JD("30.04.1916")},
                                        {"A", JD("30.04.1916")},
                                        {"A", JD("27.09.1980")}};
// The same changes, seen from the day after.
const Exception kChangeWithoutText[] = {{"D", JD("01.05.1916")},
                                        {"D-BE", JD("01.05.1916")},
                                        {"A", JD("01.05.1916")},
                                        {"A", JD("28.09.1980")}};

template <std::size_t N>
bool Listed(const Exception (&list)[N], const std::string& region, int jd) {
  // The region is a std::string, so == compares the characters and not the pointers.
  for (const Exception& e : list) {
    if (e.jd == jd && region == e.region) return true;
  }
  return false;
}

// What is wrong with one day, or "" when nothing is.
std::string ProblemOfDay(const std::string& region, int jd, int before, const Legal& legal) {
  // Converted on the first call only, as this function runs for each day of the walk.
  static const int kZoneTimeInAustria = JD("01.01.1891"), kZoneTimeInGermany = JD("01.04.1893");
  const int zoneTimeStart = region == "A" ? kZoneTimeInAustria : kZoneTimeInGermany;
  if (legal.result < 1 || legal.result > 3) return "result " + std::to_string(legal.result);
  if (jd < zoneTimeStart) {
    // Only German regions get here: the walk starts on 01.01.1891, the very day from which Austria
    // has zone time. That is why the German text can be fixed.
    if (legal.zone != "MOZ" || legal.text != "MEZ erst ab 01.04.1893\n\r") return "not MOZ";
    return "";
  }
  if (legal.zone != ZoneName(legal.result)) return "zone " + legal.zone;
  const bool changed = legal.result != before;
  // The listed days must be handled before the general rule, which they would fail: on 30.04.1916
  // there is a text although the result stays 1, and on 01.05.1916 the result goes from 1 to 2
  // without a text.
  if (Listed(kTextWithoutChange, region, jd)) {
    return !changed && !legal.text.empty() ? "" : "documented text missing";
  }
  if (Listed(kChangeWithoutText, region, jd)) {
    return changed && legal.text.empty() ? "" : "documented change missing";
  }
  if (!changed) return legal.text.empty() ? "" : "text without a change: " + legal.text;
  // On 31.03.2019 the result goes from 1 to 2, so the text must contain " MEZ = " and end in "
  // MESZ\n\r". The blank in front makes sure that a whole zone name is matched.
  const bool namesOldZone =
      legal.text.find(std::string(" ") + ZoneName(before) + " = ") != std::string::npos;
  const bool endsInNewZone =
      EndsWith(legal.text, std::string(" ") + ZoneName(legal.result) + "\n\r");
  return namesOldZone && endsInNewZone ? "" : "change with the text \"" + legal.text + "\"";
}

TEST(LegalTime, SwitchTextsStandOnlyOnSwitchDays) {
  const int first = JD("01.01.1891"), last = JD("31.12.3000");
  for (const std::string region : {"D", "D-BE", "A"}) {
    // Taken from the day before the walk, so that the first day is judged by a real change and not
    // by a made-up start value.
    int before = LegalOf(first - 1, region).result;
    int failures = 0;
    for (int jd = first; jd <= last && failures < 5; ++jd) {
      const Legal legal = LegalOf(jd, region);
      const std::string problem = ProblemOfDay(region, jd, before, legal);
      if (!problem.empty()) {
        ++failures;
        ADD_FAILURE() << region << " " << FormatDate(GregorianDateOfJD(jd)) << ": " << problem;
      }
      // Carried on even after a failure; otherwise one wrong day would make the days after it look
      // like changes.
      before = legal.result;
    }
  }
}

}  // namespace
}  // namespace kal
