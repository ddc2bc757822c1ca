#include "core/texts/interest_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/interest_input.hpp"

namespace kal {
namespace {

using namespace test_support;

TEST(InterestReport, ReportOfThe31stCaseWithEuroBlock) {
  // 30/360 from 31.01. (counted as 30.01.) to 30.04.2021: 90 days at 55/360 = 0,15278 a
  // day. Due on Sunday 02.05.2021, so the value date is Monday 03.05.2021.
  InterestInput in = InterestInputOf("31.01.2021", "30.04.2021", k30360);
  in.currency = "DEM";
  in.dueDate = "02.05.2021";
  in.earlyDueConfirmed = true;
  const InterestRun run = RunInterest(in);
  const std::string rule1 = Blanks(46) + std::string(22, '-');
  const std::string rule2 = Blanks(46) + std::string(22, '=');
  const std::vector<std::string> expected = {
      "",
      Blanks(38) + "Kapital " + F("1000,00") + " DEM",
      "5,5 % Zinsen",
      "30/360 im Kalenderjahr",
      "vom 31.01.2021 = 30.01.2021 (excl.)",
      "bis 30.04.2021 (incl.)" + Blanks(24) + F("13,75") + " DEM",
      rule1,
      "Fällig am 03.05.2021:                 Summe   " + F("1013,75") + " DEM",
      rule2,
      "",
      "5,500 % Zinsen auf 1000,00 DEM",
      "30/360 im Kalenderjahr",
      "vom 31.01.2021 = 30.01.2021 (excl.)",
      "bis 30.04.2021 (incl.)",
      "0 Zinsjahre mit",
      "   jeweils   " + F("55,00000") + " DEM  = " + F("0,00000") + " DEM",
      "90 Zinstage mit",
      "   jeweils   " + F("0,15278") + " DEM  = " + F("13,75020") + " DEM",
      Blanks(43) + std::string(18, '-'),
      Blanks(13) + "Zinsen insgesamt:         " + F("13,75020") + " DEM",
      Blanks(43) + std::string(18, '='),
      "",
      "Die Summe wäre am 02.05.2021 fällig; dieser Tag ist",
      "aber kein Werktag ohne Samstag in Niedersachsen,",
      "deshalb ist das Fälligkeitsdatum der 03.05.2021.",
      "",
      "Kapital und Zinsbetrag jeweils einzeln umgerechnet von DEM in EUR",
      "zum Kurs von 1 EUR = 1,95583 DEM und dann addiert:",
      "",
      Blanks(38) + "Kapital " + F("511,29") + " EUR",
      "5,5 % Zinsen",
      "30/360 im Kalenderjahr",
      "vom 31.01.2021 (excl.) bis 30.04.2021 (incl.) " + F("7,03") + " EUR",
      rule1,
      "Fällig am 03.05.2021:                 Summe   " + F("518,32") + " EUR",
      rule2,
  };
  EXPECT_EQ(run.report, expected);
}

TEST(InterestReport, ReportPeriodLineOnAnEnd31st) {
  const InterestRun run = RunInterest(InterestInputOf("15.01.2021", "31.03.2021", k30360));
  ASSERT_GT(run.report.size(), 13u);
  EXPECT_EQ(run.report[4], "vom 15.01.2021 (excl.)");
  EXPECT_EQ(run.report[5],
            "bis 31.03.2021 = 30.03.2021 (incl.)" + Blanks(11) + run.fields.interestSum + " EUR");
  EXPECT_EQ(run.report[12], "vom 15.01.2021 (excl.)");
  EXPECT_EQ(run.report[13], "bis 31.03.2021 = 30.03.2021 (incl.)");
}

TEST(InterestReport, PeriodTextsSingularAndPlural) {
  InterestInput in = InterestInputOf("31.12.2019", "01.01.2021", kAct365);
  EXPECT_EQ(RunInterest(in).periodLine,
            "1 Zeitjahr, 1 Tag  oder  1 Kalenderjahr, 1 Tag  oder  0 Röm. Kalenderjahre, 367 Tage");
  const std::string roman =
      RunInterest(InterestInputOf("28.02.2021", "01.03.2022", kAct365)).periodLine;
  EXPECT_EQ(roman.substr(roman.rfind("  oder  ") + 8), "1 Röm. Kalenderjahr, 1 Tag");
  const InterestRun none = RunInterest(InterestInputOf("15.06.2021", "15.06.2021", kAct365));
  EXPECT_EQ(
      none.periodLine,
      "0 Zeitjahre, 0 Tage  oder  0 Kalenderjahre, 0 Tage  oder  0 Röm. Kalenderjahre, 0 Tage");
  const InterestRun week = RunInterest(InterestInputOf("01.03.2021", "09.03.2021", kAct365));
  EXPECT_EQ(week.periodText,
            (std::vector<std::string>{
                "",
                "Vom 01.03.2021 (excl.) bis zum 09.03.2021 (incl.) sind vergangen:",
                "",
                "8 Tage",
                "",
                "1 Zeitwoche, 1 Tag ",
                "",
                "0 Zeitjahre, 8 Tage",
                "",
                "",
                "0 Kalenderjahre, 8 Tage",
                "",
                "",
                "0 Röm. Kalenderjahre, 8 Tage",
            }));
}

}  // namespace
}  // namespace kal
