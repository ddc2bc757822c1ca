#include "core/calendar/date_entry.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kal {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;
using std::chrono::year_month_day_last;

constexpr int kUnixEpochJD = 2440588;

// The day number of a Gregorian day, by the standard library.
int ChronoJD(int y, unsigned m, unsigned d) {
  return static_cast<int>(sys_days(year{y} / month{m} / day{d}).time_since_epoch().count()) +
         kUnixEpochJD;
}

// The day number of a Gregorian date string "DD.MM.YYYY".
int ChronoJD(const std::string& date) {
  return ChronoJD(std::stoi(date.substr(6)), static_cast<unsigned>(std::stoi(date.substr(3, 2))),
                  static_cast<unsigned>(std::stoi(date.substr(0, 2))));
}

std::string Digits(unsigned value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*u", width, value);
  return text;
}

const std::map<std::string, EntryMessage>& Messages() {
  static const std::map<std::string, EntryMessage> messages = {
      {"RangeG",
       {"Außerhalb des Kalenderbereiches",
        "Der Kalenderbereich dieser software ist auf den Zeitraum vom 01.01.01 bis 31.12.3000 des "
        "Gregorianischen Kalenders begrenzt. Die Jahreszahl wird jetzt auf 3000 (Greg.) gesetzt."}},
      {"RangeJ",
       {"Außerhalb des Kalenderbereiches",
        "Der Kalenderbereich dieser software ist auf den Zeitraum vom 03.01.01 bis 31.12.2999 des "
        "Julianischen Kalenders begrenzt. Die Jahreszahl wird jetzt auf 2999 (Jul.) gesetzt."}},
      {"M1",
       {"Außerhalb des Kalenderbereiches",
        "Der Kalenderbereich des Julianischen Kalenders beginnt am 03.01.01. Das Datum wird jetzt "
        "auf den 03.01.01 (Jul.) gesetzt."}},
      {"M2",
       {"Ungültiges Datum",
        "Das von Ihnen ausgewählte Datum existiert im Kalender nicht. Es wird jetzt auf das "
        "nächst frühere gültige Datum zurückgesetzt."}},
      {"M3",
       {"Außerhalb des Kalenderbereiches",
        "Der Kalenderbereich des Julianischen Kalenders beginnt am 03.01.01. Die Tageszahl wird "
        "jetzt auf 3 gesetzt."}},
      {"M4",
       {"Ungültiges Datum",
        "Das von Ihnen ausgewählte Jahr hat nur 365 Tage, die fortlaufende Tages-Nr. wird jetzt "
        "auf 365 zurückgesetzt."}},
      {"M5",
       {"Ungültiges Datum",
        "Das von Ihnen ausgewählte Jahr hat nur 366 Tage, die fortlaufende Tages-Nr. wird jetzt "
        "auf 366 zurückgesetzt."}},
      {"M6",
       {"Ungültiges Datum",
        "Die Tageszählung beginnt immer mit dem Tag 1, die fortlaufende Tages-Nr. wird jetzt auf "
        "1 gesetzt."}},
      {"M7",
       {"Außerhalb des Kalenderbereiches",
        "Im Jahre 1 des Julianischen Kalenders ist eine Suche nach der Kalenderwoche nicht "
        "möglich. Die Woche wird jetzt auf auf die 1. Woche des Jahres 2 gesetzt."}},
      {"M8",
       {"Ungültige Woche",
        "Das von Ihnen ausgewählte Jahr besitzt die ausgewählte Woche nicht, die fortlaufende "
        "Wochen-Nr. wird jetzt auf die nächst frühere gültige Woche zurückgesetzt."}},
      {"M9",
       {"Außerhalb des Kalenderbereiches",
        "Das von Ihnen ausgewählte Julianische Datum liegt vor dem 01.01.01 (Greg.). Es wird "
        "jetzt auf den 01.01.01 (Greg.) gesetzt."}},
      {"M10",
       {"Außerhalb des Kalenderbereiches",
        "Das von Ihnen ausgewählte Julianische Datum liegt vor dem 03.01.01 (Jul.). Es wird jetzt "
        "auf den 03.01.01 (Jul.) gesetzt."}},
      {"M11",
       {"Außerhalb des Kalenderbereiches",
        "Das von Ihnen ausgewählte Julianische Datum liegt nach dem 31.12.3000 (Greg.). Es wird "
        "jetzt auf den 31.12.3000 (Greg.) gesetzt."}},
      {"M12",
       {"Außerhalb des Kalenderbereiches",
        "Das von Ihnen ausgewählte Julianische Datum liegt nach dem 31.12.2999 (Jul.). Es wird "
        "jetzt auf den 31.12.2999 (Jul.) gesetzt."}},
  };
  return messages;
}

// Every correction of a typed entry, with its messages in order. The accepted day is checked
// by its Gregorian date, whose day number the standard library gives.
TEST(DateEntry, CorrectsImpossibleEntriesWithTheirMessages) {
  struct Case {
    EntryField field;
    EntryPieces typed;
    bool gregorian;
    EntryPieces entered;
    const char* date;       // the date handed on, in the entry's calendar
    const char* sameDayGC;  // that day in the Gregorian calendar
    std::vector<std::string> messages;
  };
  const EntryField D = EntryField::kDate;
  const EntryField A = EntryField::kDayOfYear;
  const EntryField W = EntryField::kWeek;
  const EntryField J = EntryField::kDayNumber;
  const Case cases[] = {
      {D, {"31", "04", "2023"}, true, {"30", "04", "2023"}, "30.04.2023", "30.04.2023", {"M2"}},
      {D, {"31", "02", "2023"}, true, {"28", "02", "2023"}, "28.02.2023", "28.02.2023", {"M2"}},
      {D, {"29", "02", "2024"}, true, {"29", "02", "2024"}, "29.02.2024", "29.02.2024", {}},
      {D, {"29", "02", "1900"}, true, {"28", "02", "1900"}, "28.02.1900", "28.02.1900", {"M2"}},
      {D, {"29", "02", "1900"}, false, {"29", "02", "1900"}, "29.02.1900", "13.03.1900", {}},
      {D, {"01", "01", "3001"}, true, {"01", "01", "3000"}, "01.01.3000", "01.01.3000", {"RangeG"}},
      {D,
       {"31", "02", "3001"},
       true,
       {"28", "02", "3000"},
       "28.02.3000",
       "28.02.3000",
       {"RangeG", "M2"}},
      {D, {"31", "12", "3000"}, true, {"31", "12", "3000"}, "31.12.3000", "31.12.3000", {}},
      {D,
       {"31", "12", "3000"},
       false,
       {"31", "12", "2999"},
       "31.12.2999",
       "20.01.3000",
       {"RangeJ"}},
      {D, {"01", "01", "0001"}, false, {"03", "01", "0001"}, "03.01.0001", "01.01.0001", {"M1"}},
      {D, {"02", "01", "0001"}, false, {"03", "01", "0001"}, "03.01.0001", "01.01.0001", {"M1"}},
      {D, {"01", "01", "0001"}, true, {"01", "01", "0001"}, "01.01.0001", "01.01.0001", {}},
      {A, {"", "366", "2023"}, true, {"", "365", "2023"}, "31.12.2023", "31.12.2023", {"M4"}},
      {A, {"", "366", "2024"}, true, {"", "366", "2024"}, "31.12.2024", "31.12.2024", {}},
      {A, {"", "000", "2024"}, true, {"", "001", "2024"}, "01.01.2024", "01.01.2024", {"M6"}},
      {A,
       {"", "366", "3001"},
       true,
       {"", "365", "3000"},
       "31.12.3000",
       "31.12.3000",
       {"RangeG", "M4"}},
      {A, {"", "001", "0001"}, false, {"", "003", "0001"}, "03.01.0001", "01.01.0001", {"M3"}},
      {A, {"", "366", "2100"}, false, {"", "366", "2100"}, "31.12.2100", "14.01.2101", {}},
      {W, {"", "53", "2021"}, true, {"", "52", "2021"}, "27.12.2021", "27.12.2021", {"M8"}},
      {W, {"", "53", "2020"}, true, {"", "53", "2020"}, "28.12.2020", "28.12.2020", {}},
      {W, {"", "10", "0001"}, false, {"", "01", "0002"}, "02.01.0002", "31.12.0001", {"M7"}},
      {J, {"", "", "1721425"}, true, {"", "", "1721426"}, "01.01.0001", "01.01.0001", {"M9"}},
      {J, {"", "", "1721425"}, false, {"", "", "1721426"}, "03.01.0001", "01.01.0001", {"M10"}},
      {J, {"", "", "2817153"}, true, {"", "", "2817152"}, "31.12.3000", "31.12.3000", {"M11"}},
      {J, {"", "", "2816808"}, false, {"", "", "2816807"}, "31.12.2999", "20.01.3000", {"M12"}},
      {J, {"", "", "2816808"}, true, {"", "", "2816808"}, "21.01.3000", "21.01.3000", {}},
  };
  for (const Case& c : cases) {
    const DateEntry entry = EvaluateEntry(c.field, c.typed, c.gregorian);
    const std::string label =
        c.typed.first + "|" + c.typed.middle + "|" + c.typed.year + (c.gregorian ? " G" : " J");
    EXPECT_EQ(entry.entered, c.entered) << label;
    EXPECT_EQ(entry.DateText(), c.date) << label;
    EXPECT_EQ(entry.status, 1) << label;
    EXPECT_EQ(entry.jd, ChronoJD(c.sameDayGC)) << label;
    std::vector<EntryMessage> expected;
    for (const std::string& name : c.messages) expected.push_back(Messages().at(name));
    EXPECT_EQ(entry.messages, expected) << label;
    const bool rangeMessage = !c.messages.empty() && c.messages[0].starts_with("Range");
    EXPECT_EQ(entry.yearLimited, rangeMessage) << label;
  }
}

// Any day and month a field lets through ends on the month's last day at the latest, with one
// message exactly when the typed day does not exist.
TEST(DateEntry, StepsBackToTheMonthsLastDayInEveryYear) {
  for (int y = 1; y <= 3000; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const unsigned last =
          static_cast<unsigned>(year_month_day_last(year{y} / month{m} / std::chrono::last).day());
      for (unsigned d = 28; d <= 31; ++d) {
        const EntryPieces typed{Digits(d, 2), Digits(m, 2), Digits(static_cast<unsigned>(y), 4)};
        const DateEntry entry = EvaluateEntry(EntryField::kDate, typed, true);
        const unsigned kept = std::min(d, last);
        ASSERT_EQ(entry.jd, ChronoJD(y, m, kept))
            << typed.first << "." << typed.middle << "." << typed.year;
        ASSERT_EQ(entry.messages.size(), d > last ? 1u : 0u) << y << " " << m << " " << d;
      }
    }
  }
}

TEST(DateEntry, NormalisesPiecesAsTheirEditsAreLeft) {
  struct Case {
    const char* modus;
    int piece;
    const char* typed;
    const char* normalised;
  };
  const Case cases[] = {
      {"D", 0, "", "01"},        {"D", 0, "0", "01"},  {"D", 0, "7", "07"},
      {"D", 1, "00", "01"},      {"D", 2, "", "0001"}, {"D", 2, "25", "0025"},
      {"D", 2, "9999", "3001"},  {"A", 1, "7", "007"}, {"A", 1, "42", "042"},
      {"A", 1, "0", "001"},      {"W", 1, "9", "09"},  {"J", 2, "", "0000000"},
      {"J", 2, "42", "0000042"}, {"T", 0, "", "00"},   {"T", 2, "5", "05"},
      {"T", 2, "99", "59"},      {"TM", 1, "3", "03"}, {"D", 1, "12", "12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalizedPiece(c.modus, c.piece, c.typed), c.normalised)
        << c.modus << " " << c.piece << " '" << c.typed << "'";
  }
  struct Limit {
    const char* modus;
    int piece;
    int minimum;
    int maximum;
  };
  const Limit limits[] = {{"D", 0, 1, 31},  {"D", 1, 1, 12}, {"D", 2, 1, 3001},
                          {"A", 1, 1, 366}, {"W", 1, 1, 53}, {"J", 2, 0, 9999999},
                          {"T", 0, 0, 23},  {"T", 1, 0, 59}, {"TM", 2, 0, 59}};
  for (const Limit& l : limits) {
    const PieceLimits got = LimitsOfPiece(l.modus, l.piece);
    EXPECT_EQ(got.minimum, l.minimum) << l.modus << " " << l.piece;
    EXPECT_EQ(got.maximum, l.maximum) << l.modus << " " << l.piece;
  }
}

// Pieces that never went through their edits (the core's other callers) may spell a date the
// conversion reads with a year of four digits beyond the range; no field may accept it.
TEST(DateEntry, RefusesADayBeyondTheRangeWhateverThePieces) {
  const EntryPieces pieces[] = {{"29. 1.910515", "", ""}, {"29. 1.910515", "x", "y"}};
  for (const EntryPieces& p : pieces) {
    for (const bool gregorian : {true, false}) {
      const DateEntry entry = EvaluateEntry(EntryField::kDate, p, gregorian);
      EXPECT_NE(entry.status, 1) << p.first << " " << gregorian;
      EXPECT_EQ(entry.jd, 0) << p.first << " " << gregorian;
    }
  }
}

TEST(DateEntry, StepsStopAtTheRange) {
  struct Case {
    int jd;
    const char* tag;
    int count;
    int target;
    bool outOfRange;
  };
  const int start = ChronoJD(2024, 1, 31);
  const Case cases[] = {
      {start, "forwDay", 1, start + 1, false},
      {start, "backWeek", 2, start - 14, false},
      {start, "forwMonth", 1, ChronoJD(2024, 2, 29), false},
      {start, "backYear", 1, ChronoJD(2023, 1, 31), false},
      {kHighestStepJD, "forwDay", 1, kHighestStepJD, true},
      {kHighestStepJD - 1, "forwDay", 1, kHighestStepJD, false},
      {ChronoJD(2999, 1, 1), "forwYear", 1, ChronoJD(2999, 1, 1), true},  // 3000 is past it
      {ChronoJD(3000, 12, 1), "forwMonth", 1, ChronoJD(3000, 12, 1), true},
      {kLowestStepJD, "backDay", 1, kLowestStepJD, true},
      {kLowestStepJD + 7, "backWeek", 1, kLowestStepJD, false},
      {start, "forwDay", 0, start, false},
  };
  for (const Case& c : cases) {
    const DayStep step = StepInRange(c.jd, c.tag, c.count);
    EXPECT_EQ(step.jd, c.target) << c.jd << " " << c.tag << " " << c.count;
    EXPECT_EQ(step.outOfRange, c.outOfRange) << c.jd << " " << c.tag << " " << c.count;
  }
  EXPECT_EQ(kHighestStepJD, ChronoJD(2999, 12, 30));
  EXPECT_EQ(kLowestStepJD, ChronoJD(1, 1, 1));
}

}  // namespace
}  // namespace kal
