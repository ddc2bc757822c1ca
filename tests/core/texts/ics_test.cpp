#include "core/texts/ics.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/named_days.hpp"

namespace kal {
namespace {

std::vector<std::string> PhysicalLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CRLF";
  return lines;
}

// A small reader of what the writer gives: unfolds, then collects each event's properties.
using Event = std::map<std::string, std::string>;

std::vector<Event> EventsOf(const std::string& text) {
  std::vector<std::string> logical;
  for (const std::string& line : PhysicalLines(text)) {
    if (!line.empty() && line[0] == ' ') {
      logical.back() += line.substr(1);
    } else {
      logical.push_back(line);
    }
  }
  std::vector<Event> events;
  for (const std::string& line : logical) {
    if (line == "BEGIN:VEVENT") events.emplace_back();
    const auto colon = line.find(':');
    if (events.empty() || colon == std::string::npos) continue;
    events.back()[line.substr(0, colon)] = line.substr(colon + 1);
  }
  return events;
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

TEST(IcsContentLine, FoldsAt75OctetsWithoutSplittingCharacters) {
  const std::string a74(74, 'a');
  const std::string a75(75, 'a');
  struct Case {
    std::string line;
    std::string folded;
  };
  const Case cases[] = {
      {"", "\r\n"},
      {a75, a75 + "\r\n"},
      {a75 + "b", a75 + "\r\n b\r\n"},
      // "ä" would take octets 75 and 76: the whole character moves to the next line.
      {a74 + "ä", a74 + "\r\n ä\r\n"},
      {a74 + "äb", a74 + "\r\n äb\r\n"},
      {std::string(73, 'a') + "ä", std::string(73, 'a') + "ä\r\n"},
      // Continuation lines hold 74 octets after their blank; a three-octet "€" at the fold.
      {a75 + std::string(73, 'c') + "€x", a75 + "\r\n " + std::string(73, 'c') + "\r\n €x\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(IcsContentLine(c.line), c.folded) << c.line;
}

TEST(IcsContentLine, LongUmlautLinesUnfoldToThemselves) {
  std::string line = "SUMMARY:";
  for (int i = 0; i < 60; ++i) line += i % 3 == 0 ? "ß" : (i % 3 == 1 ? "ü€" : "x");
  for (std::size_t shift = 0; shift < 4; ++shift) {
    const std::string text = std::string(shift, '-') + line;
    std::string unfolded;
    for (const std::string& physical : PhysicalLines(IcsContentLine(text))) {
      EXPECT_LE(physical.size(), 75U);
      const std::string content = unfolded.empty() ? physical : physical.substr(1);
      ASSERT_FALSE(content.empty());
      EXPECT_FALSE(IsContinuationByte(content[0])) << physical;
      unfolded += content;
    }
    EXPECT_EQ(unfolded, text);
  }
}

TEST(IcsEscapeText, EscapesSeparatorsBackslashAndLineBreaks) {
  const std::pair<std::string, std::string> cases[] = {
      {"Neujahr", "Neujahr"},
      {"Ostersonntag, Muttertag", "Ostersonntag\\, Muttertag"},
      {"a;b", "a\\;b"},
      {"C:\\Pfad", "C:\\\\Pfad"},
      {"eins\r\nzwei\n\rdrei\nvier\rfünf", "eins\\nzwei\\ndrei\\nvier\\nfünf"},
      {"\n\n", "\\n\\n"},
      {"\\,", "\\\\\\,"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(IcsEscapeText(text), escaped) << text;
}

TEST(IcsStampOf, LocalTimeLessItsOffset) {
  const std::pair<LocalDateTime, std::string> cases[] = {
      {{2026, 12, 15, 9, 5, 7, 0, 3600}, "20261215T080507Z"},     // MEZ
      {{2026, 7, 1, 12, 0, 0, 0, 7200}, "20260701T100000Z"},      // MESZ
      {{2027, 1, 1, 0, 30, 0, 0, 3600}, "20261231T233000Z"},      // the UTC day before
      {{2024, 3, 1, 0, 0, 59, 999, 3600}, "20240229T230059Z"},    // a leap day, no rounding
      {{2026, 12, 31, 20, 0, 0, 0, -18000}, "20270101T010000Z"},  // west of UTC: the day after
      {{2026, 12, 15, 9, 0, 0, 0, 0}, "20261215T090000Z"},        // a fixed clock without offset
  };
  for (const auto& [time, stamp] : cases) EXPECT_EQ(IcsStampOf(time), stamp);
}

class HolidayIcsTest : public ::testing::Test {
 protected:
  ScopedClock clock_{{2026, 12, 15, 9, 0, 0, 0}};
};

TEST_F(HolidayIcsTest, CalendarFrameAndOneEventPerNamedDay) {
  const HolidayIcsRequest request{2024, 2024, "D-NI", kGregorian, false};
  const std::string text = HolidayIcs(request);
  const std::vector<std::string> lines = PhysicalLines(text);
  ASSERT_GE(lines.size(), 6U);
  EXPECT_EQ(lines[0], "BEGIN:VCALENDAR");
  EXPECT_EQ(lines[1], "VERSION:2.0");
  EXPECT_EQ(lines[2], std::string("PRODID:") + kIcsProductId);
  EXPECT_EQ(lines[3], "CALSCALE:GREGORIAN");
  EXPECT_EQ(lines[4], "X-WR-CALNAME:Feiertage Niedersachsen 2024");
  EXPECT_EQ(lines.back(), "END:VCALENDAR");
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
  }

  const std::vector<NamedDay> days = NamedDaysOfYear(2024, "D-NI", kGregorian);
  const std::vector<Event> events = EventsOf(text);
  ASSERT_EQ(events.size(), days.size());
  std::set<std::string> uids;
  for (std::size_t i = 0; i < days.size(); ++i) {
    Event e = events[i];
    const std::string date =
        days[i].date.substr(6, 4) + days[i].date.substr(3, 2) + days[i].date.substr(0, 2);
    EXPECT_EQ(e["DTSTART;VALUE=DATE"], date);
    EXPECT_EQ(e["SUMMARY"], IcsEscapeText(days[i].names));
    EXPECT_EQ(e["CATEGORIES"], days[i].legal ? "Gesetzlicher Feiertag" : "Gedenktag");
    EXPECT_EQ(e["TRANSP"], "TRANSPARENT");
    EXPECT_EQ(e["DTSTAMP"], "20261215T090000Z");
    EXPECT_EQ(e["UID"].substr(0, 8), date);
    uids.insert(e["UID"]);
  }
  EXPECT_EQ(uids.size(), days.size());

  const Event newYear = events.front();
  EXPECT_EQ(newYear.at("UID"), "20240101-D-NI-Neujahr@kalender");
  EXPECT_EQ(newYear.at("DTEND;VALUE=DATE"), "20240102");
  EXPECT_EQ(events.back().at("DTSTART;VALUE=DATE"), "20241231");
  EXPECT_EQ(events.back().at("DTEND;VALUE=DATE"), "20250101");
}

TEST_F(HolidayIcsTest, UidsAreStableAndNameTheDay) {
  const HolidayIcsRequest request{2019, 2021, "A-OÖ", kGregorian, false};
  const std::string first = HolidayIcs(request);
  EXPECT_EQ(HolidayIcs(request), first);
  const ScopedClock later({2027, 6, 1, 8, 0, 0, 0});
  const std::vector<Event> before = EventsOf(first);
  const std::vector<Event> after = EventsOf(HolidayIcs(request));
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].at("UID"), after[i].at("UID"));
    EXPECT_NE(before[i].at("DTSTAMP"), after[i].at("DTSTAMP"));
  }
  std::set<std::string> uids;
  for (const Event& e : before) uids.insert(e.at("UID"));
  EXPECT_EQ(uids.size(), before.size());
  EXPECT_TRUE(uids.count("20200504-A-OOe-Florian@kalender"));
  EXPECT_TRUE(uids.count("20201208-A-OOe-Mariae-Empfaengnis@kalender"));
}

// The years of the events whose summary holds the name (a day may carry several names).
std::set<int> YearsNaming(const std::string& text, const std::string& name) {
  std::set<int> years;
  for (const Event& e : EventsOf(text)) {
    if (e.at("SUMMARY").find(name) == std::string::npos) continue;
    years.insert(std::stoi(e.at("DTSTART;VALUE=DATE").substr(0, 4)));
  }
  return years;
}

std::set<int> Years(int first, int last) {
  std::set<int> years;
  for (int y = first; y <= last; ++y) years.insert(y);
  return years;
}

TEST_F(HolidayIcsTest, LegalDaysOfChangingLawInTheirYearsOnly) {
  struct Case {
    const char* region;
    int first;
    int last;
    const char* summary;
    std::set<int> years;
  };
  const Case cases[] = {
      {"D-BE", 1985, 2000, "Tag der deutschen Einheit", Years(1985, 1990)},  // 17.06.
      {"D-BE", 1985, 2000, "Tag der Deutschen Einheit", Years(1990, 2000)},  // 03.10.
      {"D-BE", 1985, 2000, "Buß- und Bettag", Years(1985, 1994)},
      {"D-SN", 1985, 2000, "Buß- und Bettag", Years(1990, 2000)},
      {"D-SN", 1985, 2000, "Reformationstag", Years(1990, 2000)},
      {"D-BE", 2015, 2030, "Internationaler Frauentag", Years(2019, 2030)},
      {"D-BE", 2015, 2030, "Tag der Befreiung", {2020, 2025}},
      {"D-TH", 2015, 2030, "Weltkindertag", Years(2019, 2030)},
      {"D-MV", 2015, 2030, "Internationaler Frauentag", Years(2023, 2030)},
      {"D-NI", 2015, 2030, "Internationaler Frauentag", {}},
  };
  for (const Case& c : cases) {
    const HolidayIcsRequest request{c.first, c.last, c.region, kGregorian, true};
    EXPECT_EQ(YearsNaming(HolidayIcs(request), c.summary), c.years) << c.region << " " << c.summary;
  }
  // 17.06. until 1990, 03.10. from 1990: both in 1990.
  const auto berlin = EventsOf(HolidayIcs({1989, 1991, "D-BE", kGregorian, true}));
  std::vector<std::string> unity;
  for (const Event& e : berlin) {
    if (e.at("SUMMARY").find(" Einheit") != std::string::npos)
      unity.push_back(e.at("DTSTART;VALUE=DATE"));
  }
  EXPECT_EQ(unity, (std::vector<std::string>{"19890617", "19900617", "19901003", "19911003"}));
}

// Legal only keeps the days legal in part of the region, with their own category.
TEST_F(HolidayIcsTest, LegalOnlyKeepsTheLegalDays) {
  const std::vector<Event> events = EventsOf(HolidayIcs({2024, 2024, "D-BY", kGregorian, true}));
  std::size_t legal = 0, inPart = 0;
  for (const NamedDay& day : NamedDaysOfYear(2024, "D-BY", kGregorian)) {
    legal += day.kind == HolidayKind::kLegal;
    inPart += day.kind == HolidayKind::kLegalInPart;
  }
  ASSERT_GT(inPart, 0u);
  EXPECT_EQ(events.size(), legal + inPart);
  std::size_t inPartEvents = 0;
  for (const Event& e : events) {
    inPartEvents += e.at("CATEGORIES") == "Gesetzlicher Feiertag in Teilen des Landes";
    if (e.at("CATEGORIES") != "Gesetzlicher Feiertag in Teilen des Landes") {
      EXPECT_EQ(e.at("CATEGORIES"), "Gesetzlicher Feiertag");
    }
  }
  EXPECT_EQ(inPartEvents, inPart);
  EXPECT_EQ(HolidayIcsTitle({2024, 2024, "D-BY", kGregorian, true}),
            "Gesetzliche Feiertage Bayern 2024");
}

// Legal days keep their category; the other kinds name themselves.
TEST_F(HolidayIcsTest, CategoriesNameTheKinds) {
  std::map<std::string, std::string> categories;
  for (const Event& e : EventsOf(HolidayIcs({2018, 2018, "A-W", kGregorian, false}))) {
    categories[e.at("DTSTART;VALUE=DATE")] = e.at("CATEGORIES");
  }
  EXPECT_EQ(categories["20181026"], "Gesetzlicher Feiertag");
  EXPECT_EQ(categories["20180330"], "Gesetzlicher Feiertag in Teilen des Landes");
  EXPECT_EQ(categories["20181115"], "Landesfeiertag");
  EXPECT_EQ(categories["20181224"], "Bankfeiertag");
  EXPECT_EQ(categories["20181231"], "Gedenktag");
  // Only the legal days with --nur-gesetzlich: thirteen in Austria.
  EXPECT_EQ(EventsOf(HolidayIcs({2027, 2027, "A-W", kGregorian, true})).size(), 13u);
}

TEST_F(HolidayIcsTest, JulianYearsWithGregorianDates) {
  const HolidayIcsRequest request{1700, 1700, "D", kJulian, false};
  const std::vector<Event> events = EventsOf(HolidayIcs(request));
  ASSERT_FALSE(events.empty());
  // Julian 01.01.1700 is Gregorian 11.01.1700; Julian 31.12.1700 is Gregorian 11.01.1701.
  EXPECT_EQ(events.front().at("SUMMARY"), "Neujahr");
  EXPECT_EQ(events.front().at("DTSTART;VALUE=DATE"), "17000111");
  EXPECT_EQ(events.back().at("SUMMARY"), "Silvester");
  EXPECT_EQ(events.back().at("DTSTART;VALUE=DATE"), "17010111");
  EXPECT_EQ(HolidayIcsTitle(request), "Feiertage Deutschland 1700 (julianisch)");
  EXPECT_EQ(HolidayIcsFileName(request), "Feiertage_D_1700_julianisch.ics");
}

TEST_F(HolidayIcsTest, RegionWithoutRulesGivesAnEmptyCalendar) {
  const HolidayIcsRequest request{2024, 2025, "CH", kGregorian, false};
  EXPECT_TRUE(EventsOf(HolidayIcs(request)).empty());
  EXPECT_EQ(HolidayIcsTitle(request), "Feiertage CH 2024-2025");
  EXPECT_EQ(HolidayIcsFileName({1990, 2030, "D-BE", kGregorian, false}),
            "Feiertage_D-BE_1990-2030.ics");
}

}  // namespace
}  // namespace kal
