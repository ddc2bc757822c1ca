#include "core/texts/deadlines.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/number_text.hpp"

namespace kal {
namespace {

using namespace std::chrono;

int RowOf(const char* period) {
  for (int i = 0; i < kDeadlineCount; ++i) {
    if (std::string(DeadlinePeriods()[i]) == period) return i;
  }
  ADD_FAILURE() << period;
  return 0;
}

std::string DateText(year_month_day ymd) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(ymd.day()),
                static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
  return text;
}

// § 188 II and III by std::chrono: the same day number months later, else the month's end.
year_month_day PlusMonths(year_month_day day, int n) {
  const year_month target = year_month(day.year(), day.month()) + months(n);
  const year_month_day_last last(target.year(), month_day_last(target.month()));
  return day.day() > last.day() ? year_month_day(last) : target / day.day();
}

TEST(Deadlines, EndsOfTheLawsExamples) {
  struct Case {
    const char* event;
    const char* region;
    const char* period;
    const char* label;
  } const cases[] = {
      {"31.01.2024", "D-NI", "1 Monat", "29.02.2024, Do"},
      {"31.01.2024", "D-NI", "1/2 Monat", "15.02.2024, Do"},
      // Friday 03.10.2025 is a holiday everywhere in Germany, then a weekend.
      {"19.09.2025", "D-NI", "2 Wochen", "06.10.2025, Mo"},
      {"29.02.2024", "D-NI", "1 Jahr", "28.02.2025, Fr"},
      // A Saturday moves to the Monday.
      {"03.01.2024", "D-NI", "1/2 Monat", "18.01.2024, Do"},
      {"06.01.2024", "D-NI", "1 Woche", "15.01.2024, Mo"},
      // 31.10.2024 (Reformationstag) is a holiday in Lower Saxony, not in Bavaria;
      // 01.11.2024 (Allerheiligen) the other way round.
      {"17.10.2024", "D-NI", "2 Wochen", "01.11.2024, Fr"},
      {"17.10.2024", "D-BY", "2 Wochen", "31.10.2024, Do"},
      {"18.10.2024", "D-BY", "2 Wochen", "04.11.2024, Mo"},
      {"18.10.2024", "D-NI", "2 Wochen", "01.11.2024, Fr"},
      {"31.08.2024", "D-NI", "6 Monate", "28.02.2025, Fr"},
      {"31.05.2024", "D-NI", "9 Monate", "28.02.2025, Fr"},
  };
  for (const Case& c : cases) {
    const Deadlines deadlines = DeadlinesOf(c.event, c.region);
    EXPECT_EQ(deadlines.rows[RowOf(c.period)].label, c.label)
        << c.event << " " << c.region << " " << c.period;
  }
}

// Austria: Sundays and the federal law's holidays move an end (ABGB § 903), and so do
// Saturdays and Good Friday; a state day, 24 and 31 December do not.
TEST(Deadlines, AustrianEndsAsAustrianLawHasThem) {
  struct Case {
    const char* event;
    const char* region;
    const char* label;  // of "1 Woche"
  } const cases[] = {
      {"27.02.2027", "A-W", "08.03.2027, Mo"},  // Saturday
      {"28.02.2027", "A-W", "08.03.2027, Mo"},  // Sunday
      {"19.10.2027", "A-W", "27.10.2027, Mi"},  // Nationalfeiertag
      {"19.03.2027", "A-W", "30.03.2027, Di"},  // Good Friday, weekend, Easter Monday
      {"19.03.2027", "A", "30.03.2027, Di"},
      {"23.03.2018", "A-K", "03.04.2018, Di"},  // Good Friday while it held for four churches
      {"08.11.2027", "A-W", "15.11.2027, Mo"},  // Leopold, Vienna's state day
      {"12.03.2027", "A-K", "19.03.2027, Fr"},  // Josef, Carinthia's state day
      {"17.12.2027", "A-W", "24.12.2027, Fr"},  // the banks' day
      {"24.12.2027", "A-W", "31.12.2027, Fr"},  // Silvester
      // Germany unchanged: Good Friday is a holiday there, 24 December is none.
      {"19.03.2027", "D-NI", "30.03.2027, Di"},
      {"17.12.2027", "D-NI", "24.12.2027, Fr"},
  };
  for (const Case& c : cases) {
    const Deadlines deadlines = DeadlinesOf(c.event, c.region);
    EXPECT_EQ(deadlines.rows[RowOf("1 Woche")].label, c.label) << c.event << " " << c.region;
    EXPECT_TRUE(deadlines.localNotes.empty()) << c.event << " " << c.region;
  }
}

TEST(Deadlines, RowsOfOneEvent) {
  const Deadlines d = DeadlinesOf("19.09.2025", "D-NI");
  EXPECT_EQ(d.eventWeekday, "Fr");
  const DeadlineRow& row = d.rows[RowOf("2 Wochen")];
  EXPECT_EQ(row.period, "2 Wochen ");
  EXPECT_EQ(row.unmovedEnd, "03.10.2025");
  EXPECT_EQ(row.end, "06.10.2025");
  EXPECT_EQ(row.weekday, "Mo");
  for (const DeadlineRow& r : d.rows) EXPECT_EQ(r.period.size(), 9u) << r.period;
}

TEST(Deadlines, EveryEventDayOfTwoYearsAgainstChrono) {
  for (sys_days day = sys_days{2024y / 1 / 1}; day <= sys_days{2025y / 12 / 31}; day += days{1}) {
    const year_month_day ymd{day};
    const Deadlines d = DeadlinesOf(DateText(ymd), "D-BY");
    const auto row = [&](const char* period) { return d.rows[RowOf(period)]; };
    EXPECT_EQ(row("1/4 Jahr").label, row("3 Monate").label) << DateText(ymd);
    EXPECT_EQ(row("1/2 Jahr").label, row("6 Monate").label) << DateText(ymd);
    EXPECT_EQ(row("3 Wochen").unmovedEnd, DateText(year_month_day{day + days{21}}));
    EXPECT_EQ(row("1/2 Monat").unmovedEnd, DateText(year_month_day{day + days{15}}));
    for (const int n : {1, 2, 3, 6, 9}) {
      const std::string name = std::to_string(n) + (n == 1 ? " Monat" : " Monate");
      EXPECT_EQ(row(name.c_str()).unmovedEnd, DateText(PlusMonths(ymd, n))) << DateText(ymd);
    }
    EXPECT_EQ(row("1 Jahr").unmovedEnd, DateText(PlusMonths(ymd, 12)));
    // Every end is the first working day on or after its unmoved end.
    for (const DeadlineRow& r : d.rows) {
      const int unmoved = std::stoi(DateToJDText(r.unmovedEnd));
      const int end = std::stoi(DateToJDText(r.end));
      ASSERT_GE(end, unmoved);
      EXPECT_TRUE(IsWorkingDay(end, "D-BY")) << r.end;
      for (int jd = unmoved; jd < end; ++jd) EXPECT_FALSE(IsWorkingDay(jd, "D-BY")) << r.end;
      EXPECT_EQ(r.weekday, WeekDayNameOfDate(r.end).substr(0, 2));
    }
  }
}

TEST(Deadlines, UnreadableEventDayGivesEmptyEnds) {
  const Deadlines d = DeadlinesOf("31.02.2024", "D-NI");
  for (const DeadlineRow& row : d.rows) {
    EXPECT_EQ(row.end, "");
    EXPECT_EQ(row.label, ", ");
  }
  // Near the end of the range the long periods cannot be computed.
  const Deadlines late = DeadlinesOf("30.12.3000", "D-NI");
  EXPECT_EQ(late.rows[RowOf("1 Jahr")].label, ", ");
}

TEST(Deadlines, KeyCarriesDateAndRegion) {
  const Deadlines d = DeadlinesOfKey("17.10.2024D-BY");
  EXPECT_EQ(d.region, "D-BY");
  EXPECT_EQ(d.rows[RowOf("2 Wochen")].end, "31.10.2024");
}

TEST(Deadlines, Block) {
  const std::string block = DeadlineBlock(DeadlinesOf("31.01.2024", "D-NI"));
  const std::string head =
      "Fristenberechnung nach § 187 I BGB\r\n"
      "Fristbeginn: 31.01.2024, Mi\r\n"
      "Niedersachsen\r\n"
      "Frist      Fristende\r\n"
      "1 Woche    07.02.2024, Mi\r\n"
      "2 Wochen   14.02.2024, Mi\r\n"
      "3 Wochen   21.02.2024, Mi\r\n"
      "4 Wochen   28.02.2024, Mi\r\n"
      "1/2 Monat  15.02.2024, Do\r\n"
      "1 Monat    29.02.2024, Do\r\n"
      "2 Monate   02.04.2024, Di\r\n"  // 31.03. is Easter Sunday, 01.04. Easter Monday
      "3 Monate   30.04.2024, Di\r\n"
      "6 Monate   31.07.2024, Mi\r\n"
      "9 Monate   01.11.2024, Fr\r\n"  // Reformationstag in Lower Saxony
      "1/4 Jahr   30.04.2024, Di\r\n"
      "1/2 Jahr   31.07.2024, Mi\r\n"
      "1 Jahr     31.01.2025, Fr\r\n"
      "\r\n"
      "§ 187 BGB Fristbeginn\r\n(1) Ist für den Anfang";
  EXPECT_EQ(block.substr(0, head.size()), head);
  const std::string tail = "sind die 15 Tage zuletzt zu zählen.\r\n";
  EXPECT_EQ(block.substr(block.size() - tail.size()), tail);
  EXPECT_NE(block.find("Hier wird nach Absatz 1 gerechnet!\r\n\r\n§ 188 BGB Fristende\r\n"),
            std::string::npos);
  EXPECT_NE(block.find("\r\n\r\n§ 193 BGB Sonn- und Feiertag; Sonnabend\r\nIst an einem"),
            std::string::npos);
  EXPECT_NE(block.find("nächste Werktag.\r\n\r\n§ 189 BGB Berechnung einzelner Fristen"),
            std::string::npos);
}

// An end on a holiday of part of the region keeps its state-wide date and gains one line per
// end day saying where and until when the deadline runs there.
TEST(Deadlines, EndsOnHolidaysOfPartOfTheRegion) {
  struct Case {
    const char* eventDay;
    const char* region;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"15.07.2024",
       "D-BY",
       {"15.08.2024: in Gemeinden mit überwiegend katholischer Bevölkerung gesetzlicher "
        "Feiertag; dort endet die Frist am 16.08.2024"}},
      // Friday 15.08.2025: there the deadline runs over the weekend.
      {"15.07.2025",
       "D-BY",
       {"15.08.2025: in Gemeinden mit überwiegend katholischer Bevölkerung gesetzlicher "
        "Feiertag; dort endet die Frist am 18.08.2025"}},
      // "3 Monate" and "1/4 Jahr" end on the same day: one line.
      {"15.05.2024",
       "D-BY",
       {"15.08.2024: in Gemeinden mit überwiegend katholischer Bevölkerung gesetzlicher "
        "Feiertag; dort endet die Frist am 16.08.2024"}},
      {"08.07.2024",
       "D-BY",
       {"08.08.2024: im Stadtgebiet von Augsburg gesetzlicher Feiertag; dort endet die Frist am "
        "09.08.2024"}},
      // Saturday 08.08.2026 moves to Monday everywhere; nothing differs locally.
      {"08.07.2026", "D-BY", {}},
      {"30.04.2024",
       "D-SN",
       {"30.05.2024: in einigen Gemeinden der Oberlausitz gesetzlicher Feiertag; dort endet die "
        "Frist am 31.05.2024"}},
      {"30.04.2024",
       "D-TH",
       {"30.05.2024: in Gemeinden mit überwiegend katholischer Bevölkerung gesetzlicher "
        "Feiertag; dort endet die Frist am 31.05.2024"}},
      {"15.07.2024", "D-SL", {}},  // state-wide: the end itself moves
      {"15.07.2024", "D-NI", {}},
      {"15.07.1979", "D-BY", {}},
  };
  for (const Case& c : cases) {
    const Deadlines d = DeadlinesOf(c.eventDay, c.region);
    std::vector<std::string> lines;
    for (const LocalDeadlineNote& note : d.localNotes) lines.push_back(note.line);
    EXPECT_EQ(lines, c.lines) << c.eventDay << " " << c.region;
  }
  // The state-wide ends stay as they are.
  const Deadlines bavaria = DeadlinesOf("15.07.2024", "D-BY");
  EXPECT_EQ(bavaria.rows[RowOf("1 Monat")].end, "15.08.2024");
  EXPECT_EQ(DeadlinesOf("15.07.2024", "D-SL").rows[RowOf("1 Monat")].end, "16.08.2024");
  ASSERT_EQ(bavaria.localNotes.size(), 1u);
  EXPECT_EQ(bavaria.localNotes[0].day, "15.08.2024");
  EXPECT_EQ(bavaria.localNotes[0].name, "Mariä Himmelfahrt");
  EXPECT_EQ(bavaria.localNotes[0].end, "16.08.2024");
  // The copied block carries the line under the rows.
  EXPECT_NE(DeadlineBlock(bavaria).find("1 Jahr     15.07.2025, Di\r\n15.08.2024: in Gemeinden mit "
                                        "überwiegend katholischer Bevölkerung gesetzlicher "
                                        "Feiertag; dort endet die Frist am 16.08.2024\r\n\r\n"
                                        "§ 187 BGB"),
            std::string::npos);
}

TEST(Deadlines, StatuteLinesAreShortAndLoseNoWord) {
  for (const std::string* hint : {&Section187Hint(), &Section188And193Hint(), &Section189Hint()}) {
    std::size_t start = 0;
    while (start <= hint->size()) {
      std::size_t end = hint->find("\r\n", start);
      if (end == std::string::npos) end = hint->size();
      const std::string line = hint->substr(start, end - start);
      EXPECT_LE(CharCount(line), 70) << line;  // an umlaut or "§" counts once
      EXPECT_EQ(line.find('\n'), std::string::npos);
      EXPECT_EQ(line.find('\r'), std::string::npos);
      start = end + 2;
    }
  }
  EXPECT_EQ(WrapLines("aa bb cc", 5), "aa bb\r\ncc");
  EXPECT_EQ(WrapLines("ää öö", 5), "ää öö");  // five characters, ten bytes
  EXPECT_EQ(WrapLines("abcdefgh ij", 5), "abcdefgh\r\nij");
}

}  // namespace
}  // namespace kal
