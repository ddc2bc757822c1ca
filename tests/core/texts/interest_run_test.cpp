#include "core/texts/interest_run.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/texts/interest_report.hpp"
#include "tests/support/interest_input.hpp"

namespace kal {
namespace {

using namespace test_support;

TEST(InterestRun, EqualDatesGiveNoInterest) {
  const InterestRun run = RunInterest(InterestInputOf("15.06.2021", "15.06.2021", kAct365));
  EXPECT_EQ(run.stop, InterestStop::kNone);
  EXPECT_EQ(run.fields.interestYears, "0");
  EXPECT_EQ(run.fields.interestDays, "0");
  EXPECT_EQ(run.fields.yearsPart, F("0,00000"));
  EXPECT_EQ(run.fields.daysPart, F("0,00000"));
  EXPECT_EQ(run.fields.interestSum, F("0,00"));
  EXPECT_EQ(run.fields.total, F("1000,00"));
  EXPECT_EQ(run.fields.capital, F("1000,00"));
}

TEST(InterestRun, SwappedDatesCountLikeOrderedOnes) {
  const InterestRun ordered = RunInterest(InterestInputOf("01.01.2021", "01.04.2021", kAct360));
  InterestInput reversed = InterestInputOf("01.04.2021", "01.01.2021", kAct360);
  reversed.dueDate = "01.04.2021";
  const InterestRun swapped = RunInterest(reversed);
  EXPECT_FALSE(ordered.datesSwapped);
  EXPECT_TRUE(swapped.datesSwapped);
  EXPECT_EQ(swapped.start, "01.01.2021");
  EXPECT_EQ(swapped.end, "01.04.2021");
  EXPECT_EQ(swapped.fields.interestDays, "90");
  EXPECT_EQ(swapped.fields.interestSum, ordered.fields.interestSum);
  EXPECT_EQ(swapped.report, ordered.report);
}

TEST(InterestRun, WholeUnitsPerDayWithoutIntermediateDecimals) {
  // 10000 at 10 % by actual/360: 2,7778 a day becomes 3 before it is multiplied by 90 days.
  InterestInput in = InterestInputOf("01.01.2021", "01.04.2021", kAct360);
  in.capital = "10000";
  in.rate = "10";
  in.intermediateDecimals = 0;
  const InterestRun run = RunInterest(in);
  EXPECT_EQ(run.finalDecimals, 0);
  EXPECT_EQ(run.fields.interestPerDay, F("3"));
  EXPECT_EQ(run.fields.daysPart, F("270"));
  EXPECT_EQ(run.fields.interestSum, F("270"));
  EXPECT_EQ(run.fields.total, F("10270"));
}

TEST(InterestRun, AppliesTheDecimalsCoupling) {
  // "gesamt" brings Z down to Y = 1 before anything is rounded: 90 days at 0,2.
  InterestInput in = InterestInputOf("01.01.2021", "01.04.2021", kAct360);
  in.intermediateDecimals = 1;
  in.finalDecimals = 3;
  const InterestRun run = RunInterest(in);
  EXPECT_EQ(run.finalDecimals, 1);
  EXPECT_EQ(run.finalDecimalsList, (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(run.fields.interestSum, F("18,0"));
}

TEST(InterestRun, EuroColumnOnlyForFormerEuroCurrencies) {
  InterestInput in = InterestInputOf("01.01.2021", "01.04.2021", kAct360);
  in.currency = "USD";
  const InterestRun usd = RunInterest(in);
  EXPECT_FALSE(usd.euro);
  EXPECT_EQ(usd.fields.capitalEur, "");
  EXPECT_EQ(usd.currencyLabel, "USD");
  EXPECT_EQ(usd.euroCurrencyLabel, "");
  // The report ends with the double rule of the interest total and its empty line.
  ASSERT_GE(usd.report.size(), 2u);
  EXPECT_EQ(usd.report[usd.report.size() - 2], Blanks(43) + std::string(18, '='));
  EXPECT_EQ(usd.report.back(), "");

  in.currency = "DEM";
  const InterestRun dem = RunInterest(in);
  EXPECT_TRUE(dem.euro);
  EXPECT_EQ(dem.fields.capitalEur, F("511,29"));
  EXPECT_EQ(dem.fields.interestSumEur, F("7,03"));  // 13,75 DEM
  EXPECT_EQ(dem.fields.totalEur, F("518,32"));
  EXPECT_EQ(dem.currencyLabel, "DEM");
  EXPECT_EQ(dem.euroCurrencyLabel, "DEM   =");
  EXPECT_EQ(dem.hints.capitalEur,
            "zu verzinsendes Kapital umgerechnet in EUR\n\r( 1 EUR = 1,95583 DEM )\n\r"
            "und auf 2 Dezimalstellen gerundet");
}

TEST(InterestRun, The30thMarkerOnlyWithoutThe31st) {
  // Start and end on the 31st; the marker stands for the two 30/360 methods that know no
  // 31st (list positions 9 and 10) and for no other method.
  for (int entry = 0; entry < 11; ++entry) {
    const InterestRun run = RunInterest(InterestInputOf("31.01.2021", "31.03.2021", entry));
    const bool marked = entry == 9 || entry == 10;
    EXPECT_EQ(run.startMarker, marked ? "= 30." : "") << entry;
    EXPECT_EQ(run.endMarker, marked ? "= 30." : "") << entry;
  }
  const InterestRun run = RunInterest(InterestInputOf("31.01.2021", "30.04.2021", k30360));
  EXPECT_EQ(run.startMarker, "= 30.");
  EXPECT_EQ(run.endMarker, "");
  EXPECT_EQ(run.hints.startMarker,
            "31.01.2021 = 30.01.2021\n\rweil in dieser Zinsmethode\n\rder 31. nicht existiert.");
}

TEST(InterestRun, LeapRowsOnlyForActualActual) {
  const InterestRun act365 = RunInterest(InterestInputOf("01.12.2018", "31.01.2020", kAct365));
  EXPECT_FALSE(act365.leapRowShown);
  EXPECT_EQ(act365.fields.leapDaysPart, F("0"));
  for (const std::string& line : act365.report) {
    EXPECT_EQ(line.find("Schaltjahr"), std::string::npos) << line;
  }
  const InterestRun actAct = RunInterest(InterestInputOf("01.12.2018", "31.01.2020", kActAct));
  EXPECT_TRUE(actAct.leapRowShown);
  EXPECT_EQ(actAct.fields.leapInterestDays, "31");
  EXPECT_EQ(actAct.fields.leapDaysPart, F("4,65837"));
  const std::vector<std::string> rows(actAct.report.begin() + 12, actAct.report.begin() + 18);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "1 Zinsjahre mit",
                      "   jeweils   " + F("55,00000") + " EUR  = " + F("55,00000") + " EUR",
                      "30 Zinstage im Normaljahr 2018 mit",
                      "   jeweils   " + F("0,15069") + " EUR  = " + F("4,52070") + " EUR",
                      "31 Zinstage im Schaltjahr 2020 mit",
                      "   jeweils   " + F("0,15027") + " EUR  = " + F("4,65837") + " EUR",
                  }));
  // 55 + 4,5207 + 4,65837 at the 5 intermediate decimals.
  EXPECT_EQ(actAct.report[19], Blanks(13) + "Zinsen insgesamt:         " + F("64,17907") + " EUR");
  EXPECT_EQ(actAct.hints.interestPerDay,
            "Zins pro Tag im Normaljahr 2018\n\r(auf 5 Dezimalstellen gerundet)");
  EXPECT_EQ(actAct.hints.leapDaysPart,
            "Zinstage im Schaltjahr 2020 x Zins pro Tag  im Schaltjahr 2020\n\r"
            "(auf 5 Dezimalstellen gerundet)");
}

TEST(InterestRun, OverflowShowsItsTextAndZeroSums) {
  // 2 000 000 000 DEM at 100 % for five years exceed the rounding's limit.
  InterestInput in = InterestInputOf("01.01.2015", "01.01.2021", kAct365);
  in.capital = "2000000000";
  in.rate = "100";
  in.currency = "DEM";
  const InterestRun run = RunInterest(in);
  EXPECT_TRUE(run.overflow);
  EXPECT_EQ(run.report, OverflowReport());
  EXPECT_EQ(run.report[3], "          Datenüberlauf!");
  EXPECT_EQ(run.fields.interestSum, F("0"));
  EXPECT_EQ(run.fields.total, F("0"));
  // Every euro sum shows "0" too; only the capital is converted.
  EXPECT_EQ(run.fields.capitalEur, F("1022583762,39"));
  EXPECT_EQ(run.fields.interestSumEur, F("0"));
  EXPECT_EQ(run.fields.totalEur, F("0"));

  // The euro amount alone can overflow: 1 EUR is only 0,787564 IEP.
  InterestInput irish = InterestInputOf("01.01.2021", "02.01.2021", kAct365);
  irish.capital = "2000000000";
  irish.currency = "IEP";
  const InterestRun euroOnly = RunInterest(irish);
  EXPECT_TRUE(euroOnly.overflow);
  EXPECT_EQ(euroOnly.report, OverflowReport());
  EXPECT_EQ(euroOnly.fields.totalEur, F("0"));

  // A capital beyond the limit cannot be rounded at all; it is kept as typed.
  in.capital = "999999999999";
  const InterestRun tooLarge = RunInterest(in);
  EXPECT_TRUE(tooLarge.overflow);
  EXPECT_EQ(tooLarge.fields.capital, F("999999999999"));
  EXPECT_EQ(tooLarge.fields.total, F("0"));
  EXPECT_EQ(tooLarge.report, OverflowReport());
}

TEST(InterestRun, UnreadableCapitalOrRateStopsWithClearedFields) {
  struct Case {
    const char* capital;
    const char* rate;
    InterestStop stop;
  };
  const Case cases[] = {
      {",", "5", InterestStop::kCapital},
      {"1000", ",", InterestStop::kRate},
      {"1,2,3", "5", InterestStop::kCapital},
  };
  for (const Case& c : cases) {
    InterestInput in = InterestInputOf("01.01.2021", "01.04.2021", kAct360);
    in.capital = c.capital;
    in.rate = c.rate;
    const InterestRun run = RunInterest(in);
    EXPECT_EQ(run.stop, c.stop) << c.capital << " " << c.rate;
    EXPECT_EQ(run.fields.capital, c.capital);
    EXPECT_EQ(run.fields.rate, c.rate);
    EXPECT_EQ(run.fields.interestYears, "");
    EXPECT_EQ(run.fields.interestSum, "");
    EXPECT_EQ(run.fields.total, "");
    EXPECT_EQ(run.dayLabel, "");
    EXPECT_TRUE(run.report.empty());
    const std::string& hint = c.stop == InterestStop::kCapital ? run.hints.capital : run.hints.rate;
    EXPECT_NE(hint.find("Bitte eine Zahl eingeben"), std::string::npos) << hint;
  }
  // Empty fields count as 0.
  InterestInput empty = InterestInputOf("01.01.2021", "01.04.2021", kAct360);
  empty.capital = "";
  empty.rate = "";
  const InterestRun run = RunInterest(empty);
  EXPECT_EQ(run.stop, InterestStop::kNone);
  EXPECT_EQ(run.fields.total, F("0,00"));
}

TEST(InterestRun, ValueDateExplainedOnlyWhenItDiffers) {
  InterestInput in = InterestInputOf("01.01.2021", "01.04.2021", kAct360);
  in.dueDate = "08.05.2021";
  in.valutaKind = 2;
  const InterestRun everyDay = RunInterest(in);
  EXPECT_EQ(everyDay.valuta, "08.05.2021");
  EXPECT_TRUE(everyDay.valutaExplanation.empty());
  // Without explanation lines the report ends with the double rule and its empty line.
  ASSERT_EQ(everyDay.report.size(), 20u);
  EXPECT_EQ(everyDay.report[18], Blanks(43) + std::string(18, '='));

  in.valutaKind = 1;
  in.payRegion = "Bayern";
  in.dueDate = "06.01.2022";
  const InterestRun bavaria = RunInterest(in);
  EXPECT_EQ(bavaria.payRegionCode, "D-BY");
  EXPECT_EQ(bavaria.valutaExplanation,
            (std::vector<std::string>{"Die Summe wäre am 06.01.2022 fällig; dieser Tag ist",
                                      "aber kein Werktag in Bayern,",
                                      "deshalb ist das Fälligkeitsdatum der 07.01.2022."}));
}

TEST(InterestRun, DueDateBeforeTheEndNeedsAYes) {
  InterestInput in = InterestInputOf("01.01.2021", "01.04.2021", kAct360);
  in.dueDate = "15.03.2021";
  EXPECT_TRUE(DueDateQuestionNeeded(in));
  EXPECT_EQ(RunInterest(in).dueDate, "01.04.2021");  // no answer, or No
  in.earlyDueConfirmed = true;
  EXPECT_EQ(RunInterest(in).dueDate, "15.03.2021");
  // While the end date is edited the due date follows it without a question.
  in.edited = EditedDate::kEnd;
  EXPECT_FALSE(DueDateQuestionNeeded(in));
  EXPECT_EQ(RunInterest(in).dueDate, "01.04.2021");
  in.edited = EditedDate::kStart;
  in.dueDate = "15.04.2021";
  EXPECT_FALSE(DueDateQuestionNeeded(in));
  EXPECT_EQ(RunInterest(in).dueDate, "15.04.2021");
}

TEST(InterestRun, TotalIsCapitalPlusInterestForRandomInputs) {
  std::mt19937 random(19);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int i = 0; i < 3000; ++i) {
    const auto date = [&pick] {
      char text[11];
      std::snprintf(text, sizeof text, "%02d.%02d.%04d", pick(1, 28), pick(1, 12),
                    pick(1900, 2100));
      return std::string(text);
    };
    InterestInput in = InterestInputOf(date(), date(), pick(0, 10));
    in.capital = std::to_string(pick(0, 999999999)) + "," + std::to_string(pick(0, 999));
    in.rate = std::to_string(pick(0, 300)) + "," + std::to_string(pick(0, 99999));
    in.roundingEntry = pick(0, 1);
    in.intermediateDecimals = pick(0, 8);
    in.finalDecimals = pick(0, 8);
    in.coupledDecimals = pick(0, 1) == 1;
    const InterestRun run = RunInterest(in);
    ASSERT_EQ(run.stop, InterestStop::kNone);
    if (run.overflow) {
      EXPECT_EQ(run.report, OverflowReport());
      continue;
    }
    long double K = 0, R = 0, S = 0;
    ASSERT_TRUE(ReadDecimal(run.fields.capital, K));
    ASSERT_TRUE(ReadDecimal(run.fields.interestSum, R));
    ASSERT_TRUE(ReadDecimal(run.fields.total, S));
    // Equal as decimal texts at the final decimals.
    std::string expected, shown;
    long double ignored = 0;
    RoundDecimal(K + R, run.finalDecimals, "german", expected, ignored);
    RoundDecimal(S, run.finalDecimals, "german", shown, ignored);
    EXPECT_EQ(shown, expected) << in.capital << " " << in.rate << " " << in.start << " " << in.end;
  }
}

}  // namespace
}  // namespace kal
