#include "core/numbers/interest.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/numbers/currencies.hpp"
#include "core/numbers/rounding.hpp"
#include "core/numbers/separators.hpp"

#include "tests/support/separators.hpp"

namespace kal {
namespace {

using test_support::WithSep;

class MoneyUnderSeparator : public test_support::UnderSeparator {};

TEST_P(MoneyUnderSeparator, Actual360Example) {
  InterestAmounts r;
  InterestAct360(kRoundGerman, 5, 2, 1000, 5.5L, 0, 90, r);
  EXPECT_EQ(r.perYear.text, WithSep("55,00000"));
  EXPECT_EQ(r.yearsPart.text, WithSep("0,00000"));
  EXPECT_EQ(r.perDay.text, WithSep("0,15278"));
  EXPECT_EQ(r.daysPart.text, WithSep("13,75020"));
  EXPECT_EQ(r.sum.text, WithSep("13,75"));
  EXPECT_EQ(r.total.text, WithSep("1013,75"));
  EXPECT_EQ(r.total.value, 1013.75L);
  EXPECT_EQ(r.perLeapDay.text, "");
  EXPECT_EQ(r.leapDaysPart.text, "");
}

TEST_P(MoneyUnderSeparator, ActualActualExample) {
  InterestAmounts r;
  InterestActAct(kRoundGerman, 5, 2, 1000, 5.5L, 1, 30, 31, r);
  EXPECT_EQ(r.perYear.text, WithSep("55,00000"));
  EXPECT_EQ(r.yearsPart.text, WithSep("55,00000"));
  EXPECT_EQ(r.perDay.text, WithSep("0,15069"));  // 0,15068493...: the 9 carries, then the 5
  EXPECT_EQ(r.daysPart.text, WithSep("4,52070"));
  EXPECT_EQ(r.perLeapDay.text, WithSep("0,15027"));
  EXPECT_EQ(r.leapDaysPart.text, WithSep("4,65837"));
  EXPECT_EQ(r.sum.text, WithSep("64,18"));
  EXPECT_EQ(r.total.text, WithSep("1064,18"));
}

TEST_P(MoneyUnderSeparator, PercentExample) {
  std::string hundred, amount, percentage, part, restPercentage, restAmount;
  PercentTable(kRoundGerman, 2, 3, 12.5L, 1000, hundred, amount, percentage, part, restPercentage,
               restAmount);
  EXPECT_EQ(hundred, WithSep("100,000"));
  EXPECT_EQ(amount, WithSep("1000,00"));
  EXPECT_EQ(percentage, WithSep("12,500"));
  EXPECT_EQ(part, WithSep("125,00"));
  EXPECT_EQ(restPercentage, WithSep("87,500"));
  EXPECT_EQ(restAmount, WithSep("875,00"));
  EXPECT_EQ(PercentOf(kRoundGerman, 2, 3, 12.5L, 1000), WithSep("125,00"));

  PercentTable(kRoundMath, 2, 1, 100, 333.335L, hundred, amount, percentage, part, restPercentage,
               restAmount);
  EXPECT_EQ(hundred, WithSep("100,0"));
  EXPECT_EQ(amount, WithSep("333,34"));
  EXPECT_EQ(part, WithSep("333,34"));
  EXPECT_EQ(restPercentage, WithSep("0,0"));
  EXPECT_EQ(restAmount, WithSep("0,00"));
}

TEST_P(MoneyUnderSeparator, EuroRatesAndConversion) {
  EXPECT_EQ(EuroRate("DEM"), WithSep("1,95583"));
  EXPECT_EQ(EuroRate("GRD"), WithSep("340,750"));
  EXPECT_EQ(EuroRate("IEP"), WithSep("0,787564"));
  EXPECT_EQ(EuroRate("LUF"), EuroRate("BEF"));
  for (const char* code : {"EUR", "USD", "dem", "", "DEMX"}) {
    EXPECT_EQ(EuroRate(code), "-1") << code;
    EXPECT_FALSE(IsEuroCurrency(code)) << code;
  }
  struct Case {
    const char* code;
    long double amount;
    const char* euro;
  };
  const Case cases[] = {
      {"DEM", 1000, "511,29"},   {"ITL", 1936.27L, "1,00"},   {"IEP", 0.787564L, "1,00"},
      {"ATS", 13.7603L, "1,00"}, {"GRD", 1000000, "2934,70"},
  };
  for (const Case& c : cases) {
    std::string text;
    long double value = 0;
    ToEuro(c.code, 2, c.amount, text, value);
    EXPECT_EQ(text, WithSep(c.euro)) << c.code;
  }
  std::string text;
  long double value = 0;
  ToEuro("USD", 2, 100, text, value);
  EXPECT_EQ(text, "0");
  EXPECT_EQ(value, -1);
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, MoneyUnderSeparator, ::testing::Values(',', '.'));

TEST(ToEuro, RoundsGermanWhateverTheCaller) {
  // 2,5 DEM = 1,2782297... EUR; at 5 decimals the 7 carries through the 9.
  std::string text;
  long double value = 0;
  ToEuro("DEM", 5, 2.5L, text, value);
  EXPECT_EQ(text, "1,27823");
  ToEuro("DEM", 0, 0.97791L, text, value);  // 0,4999974...: the 7 carries through the nines
  EXPECT_EQ(text, "1");
}

TEST(InterestCurrencies, SortedWithEuroNinth) {
  const std::vector<std::string>& codes = InterestCurrencies();
  ASSERT_EQ(codes.size(), 21u);
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  EXPECT_EQ(codes[8], kPreselectedCurrency);
  int euroCurrencies = 0;
  for (const std::string& code : codes) euroCurrencies += IsEuroCurrency(code);
  EXPECT_EQ(euroCurrencies, 12);
}

TEST(Interest, EdgeCases) {
  InterestAmounts r;
  Interest30360(kRoundGerman, 5, 2, 0, 5.5L, 3, 100, r);
  EXPECT_EQ(r.perYear.text, "0,00000");
  EXPECT_EQ(r.sum.text, "0,00");
  EXPECT_EQ(r.total.text, "0,00");

  // With no intermediate decimals the daily interest is whole before it is multiplied.
  InterestAct360(kRoundGerman, 0, 2, 1000000, 5.5L, 0, 90, r);
  EXPECT_EQ(r.perDay.text, "153");  // 152,777...
  EXPECT_EQ(r.daysPart.text, "13770");
  EXPECT_EQ(r.sum.text, "13770,00");
  InterestAct360(kRoundGerman, 0, 2, 1000, 5.5L, 0, 90, r);
  EXPECT_EQ(r.perDay.text, "0");  // 0,15277...: the carries stop at the 2
  EXPECT_EQ(r.total.text, "1000,00");

  // Commercial and mathematical rounding differ on an exact half.
  Interest30360(kRoundMath, 2, 2, 1000, 0.0125L, 0, 0, r);  // 0,125 per year
  EXPECT_EQ(r.perYear.text, "0,12");
  Interest30360(kRoundGerman, 2, 2, 1000, 0.0125L, 0, 0, r);
  EXPECT_EQ(r.perYear.text, "0,13");

  // actual/actual without leap days is actual/365.
  InterestAmounts act365;
  for (const int days : {0, 1, 17, 200, 365}) {
    InterestActAct(kRoundGerman, 4, 2, 12345.67L, 3.75L, 2, days, 0, r);
    InterestAct365(kRoundGerman, 4, 2, 12345.67L, 3.75L, 2, days, act365);
    EXPECT_EQ(r.sum.text, act365.sum.text) << days;
    EXPECT_EQ(r.total.text, act365.total.text) << days;
  }

  // Beyond the rounding's limit the amount is the failure mark.
  InterestAct365(kRoundGerman, 2, 2, 3000000000.0L, 5, 0, 10, r);
  EXPECT_EQ(r.total.text, "0");
  EXPECT_EQ(r.total.value, -1);
}

}  // namespace
}  // namespace kal

namespace kal {
namespace {

// Beyond 15 significant digits the total is still the shown capital plus the shown interest.
TEST(InterestTotal, IsTheExactSumOfCapitalAndInterestInEveryDigit) {
  struct Case {
    int decimals;
    long double capital, rate;
    const char *sum, *total;
  };
  const Case cases[] = {
      {8, 27992501.0L, 1.4598765L, "408655,94386126", "28401156,94386126"},
      {7, 975.0000001L, 38510.6L, "375478,3500385", "376453,3500386"},
      {2, 1000, 5.5L, "55,00", "1055,00"},
  };
  for (const Case& c : cases) {
    InterestAmounts r;
    InterestAct360(kRoundGerman, c.decimals, c.decimals, c.capital, c.rate, 1, 0, r);
    EXPECT_EQ(r.sum.text, c.sum);
    EXPECT_EQ(r.total.text, c.total);
  }
}

}  // namespace
}  // namespace kal
