#include "core/texts/format_panels.hpp"

#include <gtest/gtest.h>

#include <set>

#include <chrono>
#include <string>

#include "core/notation/zone_offsets.hpp"
#include "tests/support/crlf_lines.hpp"

namespace kal {
namespace {

using test_support::CrLfLines;

const ITRow& Row(const ITPanels& it, int program, int number) {
  for (const ITRow& row : it.Panel(program)) {
    if (row.number == number) return row;
  }
  static const ITRow none;
  ADD_FAILURE() << "no row " << number << " in P" << program;
  return none;
}

TEST(NumericFormats, BlockOfADay) {
  const DatePanel p = NumericFormatsOf("05.03.2026");
  EXPECT_EQ(p.fields.size(), 23u);
  EXPECT_EQ(p.resultText,
            CrLfLines({"DDMMYYYY",       "Tag Monat Jahr", "--------------", "05-03-2026",
                       "05-03-26",       "5-3-26",         "05/03/2026",     "05/03/26",
                       "5/3/26",         "05.03.2026",     "05.03.26",       "5.3.26",
                       "==============", "YYYYMMDD",       "Jahr Monat Tag", "--------------",
                       "2026-03-05",     "26-03-05",       "26-3-5",         "2026/03/05",
                       "26/03/05",       "26/3/5",         "20260305",       "260305",
                       "==============", "MMDDYYYY",       "Monat Tag Jahr", "--------------",
                       "03-05-2026",     "03-05-26",       "3-5-26",         "03/05/2026",
                       "03/05/26"}) +
                "3/5/26");
  for (const FormatField& f : p.fields) {
    EXPECT_NE(f.number, 18);
    EXPECT_EQ(f.info, f.number == 7);
    EXPECT_EQ(f.hint, "DblClick = in die Zwischenablage");
  }
}

TEST(AlphanumericFormats, BlockAndHints) {
  const DatePanel p = AlphanumericFormatsOf("05.03.2026");
  EXPECT_EQ(p.resultText,
            CrLfLines({"Tag Monat Jahr", "--------------", "5. März 2026",       "5. März 26",
                       "05 Mrz 2026",    "5. March 2026",  "5. March 26",        "05 Mar 2026",
                       "5 mars 2026",    "5 mars 26",      "5 de marzo de 2026", "5 de marzo de 26",
                       "==============", "Monat Tag Jahr", "--------------",     "March 05th, 2026",
                       "March 5th, 26",  "Mar 05 2026",    "Mar. 05, 2026",      "==============",
                       "Jahr Monat Tag", "--------------", "2026 March 05",      "2026 Mar 05",
                       "=============="}));
  const struct {
    int number;
    const char* hint;
  } hints[] = {{1, "5. März 2026\n\rdeutsch\n\rDblClick = in die Zwischenablage"},
               {7, "5 mars 2026\n\rfranzösisch\n\rDblClick = in die Zwischenablage"},
               {10, "5 de marzo de 26\n\rspanisch\n\rDblClick = in die Zwischenablage"},
               {13, "2026 Mar 05\n\renglisch\n\rDblClick = in die Zwischenablage"},
               {17, "Mar. 05, 2026\n\rUSA\n\rDblClick = in die Zwischenablage"}};
  for (const auto& h : hints) {
    bool found = false;
    for (const FormatField& f : p.fields) {
      if (f.number != h.number) continue;
      found = true;
      EXPECT_EQ(f.hint, h.hint);
    }
    EXPECT_TRUE(found) << h.number;
  }
  for (const FormatField& f : p.fields) EXPECT_TRUE(f.number != 12 && f.number < 18);
}

// A screen reader tells the fields apart by what they show.
TEST(DateFormatNames, EveryFieldIsNamedByItsPatternAndNoTwoAlike) {
  const struct {
    const char* pattern;
    const char* language;
    const char* name;
  } cases[] = {
      {"DD-MM-YY", nullptr, "Tag Monat Jahr, Jahr zweistellig, mit Bindestrichen"},
      {"D/M/YY", nullptr,
       "Tag Monat Jahr, Jahr zweistellig, ohne führende Nullen, mit Schrägstrichen"},
      {"YYYYMMDD", nullptr, "Jahr Monat Tag, Jahr vierstellig, ohne Trennzeichen"},
      {"MM.DD.YYYY", nullptr, "Monat Tag Jahr, Jahr vierstellig, mit Punkten"},
      {"D. Month YY", "deutsch", "Tag Monatsname Jahr, Jahr zweistellig, deutsch"},
      {"Mon. DD, YYYY", "USA",
       "Monatskürzel mit Punkt Tag Jahr, Jahr vierstellig, Tag zweistellig, USA"},
  };
  for (const auto& c : cases) EXPECT_EQ(DatePatternName(c.pattern, c.language), c.name);
  for (const DatePanel& panel :
       {NumericFormatsOf("30.04.1916"), AlphanumericFormatsOf("30.04.1916")}) {
    std::set<std::string> names;
    for (const FormatField& field : panel.fields) {
      EXPECT_TRUE(names.insert(field.name).second) << field.name;
      EXPECT_EQ(field.name.find("DblClick"), std::string::npos);
    }
  }
  const DatePanel numeric = NumericFormatsOf("30.04.2016");
  EXPECT_EQ(numeric.fields[1].value, "30-04-16");
  EXPECT_EQ(numeric.fields[1].name, "Tag Monat Jahr, Jahr zweistellig, mit Bindestrichen");
}

TEST(ITPanels, OneMomentInEveryNotation) {
  EXPECT_EQ(LegalZoneOffset("05.03.2026", "D-NI"), "+01:00");
  const ITPanels it = ITPanelsOf("05.03.2026", "13:07:09", "+01:00");
  EXPECT_EQ(Row(it, 9, 1).value, "2026-03-05T13:07:09+01:00");
  EXPECT_EQ(Row(it, 10, 11).value, "051307Amar26");
  EXPECT_EQ(ITPanelsOf("05.03.2026", "13:07:09", ITZoneOffset("+", "02:00")).Panel(10)[3].value,
            "051307Bmar26");
  // Unix time from std::chrono: the UTC moment 12:07:09.
  using namespace std::chrono;
  const auto unix = sys_days(year{2026} / 3 / 5) + hours{12} + minutes{7} + seconds{9};
  EXPECT_EQ(Row(it, 10, 1).value, std::to_string(unix.time_since_epoch().count()));
  EXPECT_EQ(it.Panel(9).size(), 12u);
  EXPECT_EQ(it.Panel(10).size(), 5u);
  EXPECT_EQ(it.Panel(11).size(), 12u);
  EXPECT_TRUE(Row(it, 9, 1).info);
  for (const auto& [program, number] :
       {std::pair{9, 12}, {10, 4}, {10, 11}, {10, 12}, {11, 11}, {11, 12}}) {
    EXPECT_TRUE(Row(it, program, number).low) << program << " " << number;
  }
  EXPECT_EQ(Row(it, 10, 3).captionHint.substr(0, 51),
            "TDateTime Zonetime\n\r0 = 30.12.1899, 00:00:00  UTC\n\r");
  EXPECT_EQ(Row(it, 10, 3).fieldHint,
            "TDateTime Zonetime\n\r0 = 30.12.1899, 00:00:00 UTC\n\rDblClick = in die "
            "Zwischenablage");
  EXPECT_EQ(Row(it, 11, 10).fieldHint, "MDY 12h\n\rDblClick = in die Zwischenablage");
  EXPECT_EQ(Row(it, 11, 4).link, "https://en.wikipedia.org/wiki/Date_format_by_country");
  EXPECT_EQ(Row(it, 10, 11).link, "https://de.wikipedia.org/wiki/Datum/Zeit-Gruppe");
}

TEST(ITPanels, TwentyNineBlocks) {
  const ITPanels it = ITPanelsOf("05.03.2026", "13:07:09", "+01:00");
  const std::string names[] = {"XSDateTime",
                               "XSDateTimeMSec",
                               "XSDateTime UTC",
                               "XSDateTimeMSec UTC",
                               "Julianisches Datum",
                               "Julianisches Datum (Nachkommastellen in Sekunden)",
                               "Julianisches Datum (Nachkommastellen in Millisekunden)",
                               "Modifiziertes Julianisches Datum",
                               "Modifiziertes Julianisches Datum (Nachkommastellen in Sekunden)",
                               "Modifiziertes Julianisches Datum (Nachkommastellen in "
                               "Millisekunden)",
                               "Timestamp YYYYMMDDHHMMSSMMM Zone",
                               "Timestamp YYYYMMDDHHMMSSMMM UTC",
                               "UNIX Zeit",
                               "TDateTime Zonetime",
                               "TDateTime UTC",
                               "DTG Zone",
                               "DTG UTC",
                               "DMY",
                               "DMY",
                               "DMY UTC",
                               "YMD",
                               "YMD",
                               "YMD UTC",
                               "MDY",
                               "MDY",
                               "MDY UTC",
                               "MDY 12h",
                               "MDY 12h",
                               "MDY 12hUTC"};
  std::string expected;
  int i = 0;
  for (int program = 9; program <= 11; ++program) {
    for (const ITRow& row : it.Panel(program)) {
      expected += names[i++] + "\r\n" + row.value + "\r\n--------------\r\n";
    }
  }
  EXPECT_EQ(i, 29);
  EXPECT_EQ(it.resultText, expected);
  EXPECT_EQ(it.resultText.substr(0, 55),
            "XSDateTime\r\n2026-03-05T13:07:09+01:00\r\n--------------\r\n");
}

TEST(ITPanels, MomentsBeforeTheDayZeros) {
  const struct {
    const char* date;
    bool beforeMjd;
  } cases[] = {
      {"29.12.1899", false}, {"01.01.1870", false}, {"16.11.1858", true}, {"01.01.1700", true}};
  for (const auto& c : cases) {
    const ITPanels it = ITPanelsOf(c.date, "12:00:00", "+00:00");
    EXPECT_EQ(Row(it, 10, 3).value, "<<<30.12.1899, 00:00 UTC") << c.date;
    EXPECT_EQ(Row(it, 10, 4).value, "<<<30.12.1899, 00:00 UTC") << c.date;
    EXPECT_EQ(Row(it, 9, 8).value == "<<<17.11.1858, 00:00 UTC", c.beforeMjd) << c.date;
  }
  // The day zero itself still counts.
  EXPECT_EQ(Row(ITPanelsOf("30.12.1899", "00:00:00", "+00:00"), 10, 4).value, "0");
}

TEST(ITZoneOffset, SignAndHoursAndMinutes) {
  EXPECT_EQ(ITZoneOffset("+", "02:00"), "+02:00");
  EXPECT_EQ(ITZoneOffset("-", "05:30:00"), "-05:30");
  EXPECT_EQ(ITZoneOffset("+", "1"), "+1");
}

}  // namespace
}  // namespace kal
