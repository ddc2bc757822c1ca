#include "core/notation/date_patterns.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/notation/month_names.hpp"

namespace kal {
namespace {

TEST(MonthNames, EveryMonthAndNoneOutside) {
  const char* const german[] = {"Januar",    "Februar", "März",     "April",
                                "Mai",       "Juni",    "Juli",     "August",
                                "September", "Oktober", "November", "Dezember"};
  const char* const french[] = {"janvier",   "février", "mars",     "avril",
                                "mai",       "juin",    "juillet",  "août",
                                "septembre", "octobre", "novembre", "décembre"};
  const char* const germanShort[] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                     "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  const char* const englishShortLower[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                           "jul", "aug", "sep", "oct", "nov", "dec"};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(GermanMonthName(month), german[month - 1]);
    EXPECT_EQ(FrenchMonthName(month), french[month - 1]);
    EXPECT_EQ(GermanMonthShort(month), germanShort[month - 1]);
    EXPECT_EQ(EnglishMonthShortLower(month), englishShortLower[month - 1]);
  }
  EXPECT_EQ(EnglishMonthName(9), "September");
  EXPECT_EQ(EnglishMonthShort(9), "Sep");
  EXPECT_EQ(SpanishMonthName(9), "septiembre");
  for (const int month : {0, 13, -1, 1000}) {
    EXPECT_EQ(GermanMonthName(month) + EnglishMonthName(month) + FrenchMonthName(month) +
                  SpanishMonthName(month) + EnglishMonthShort(month) +
                  EnglishMonthShortLower(month) + GermanMonthShort(month),
              "")
        << month;
  }
}

TEST(FormatDatePattern, PlaceholdersAndLiterals) {
  struct Case {
    const char* date;
    const char* pattern;
    Language language;
    const char* text;
  };
  const Case cases[] = {
      // "th" follows every day unchanged.
      {"01.02.2026", "Month DDth, YYYY", Language::US, "February 01th, 2026"},
      {"21.03.2026", "Month Dth, YY", Language::US, "March 21th, 26"},
      {"10.12.2026", "D.M.YY", Language::English, "10.12.26"},
      {"01.08.2026", "D Month YYYY", Language::French, "1 août 2026"},
      {"01.08.2026", "D de Month de YY", Language::Spanish, "1 de agosto de 26"},
      {"31.05.1999", "DD Mon YYYY", Language::German, "31 Mai 1999"},
      {"31.05.1999", "Mon. DD, YYYY", Language::US, "May. 31, 1999"},
      {"01.01.0001", "YY/M/D", Language::English, "01/1/1"},
      // Copied by position without a check; an unreadable month has no name.
      {"ab.cd.efgh", "DD-MM-YYYY", Language::English, "ab-cd-efgh"},
      {"05.13.2026", "D. Month YYYY", Language::German, "5.  2026"},
      {"5.3.26", "DD/MM/YYYY", Language::English, "5./.2/"},
      {"", "D. Month YYYY (Mon)", Language::English, ".   ()"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDatePattern(c.date, c.pattern, c.language), c.text) << c.pattern;
  }
}

TEST(FormatDatePattern, PanelPatternsAreComplete) {
  EXPECT_EQ(NumericDatePatterns().size(), 23u);
  EXPECT_EQ(AlphanumericDatePatterns().size(), 16u);
}

}  // namespace
}  // namespace kal
