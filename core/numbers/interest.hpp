#pragma once

// Simple interest for whole interest years and remaining days, in the four day-count
// families, and the split of an amount by a percentage. Every step is rounded with the
// chosen method code (RoundByMethod) before the next step uses it, so the results are the
// ones the user sees for the chosen decimals.

#include <string>

namespace kal {

struct Amount {
  std::string text;
  long double value = 0;
};

// The value rounded with a method code (RoundByMethod).
Amount RoundAmount(int method, int decimals, long double value);

// The mark the rounding leaves for a value beyond its limit: text "0" with value -1.
bool IsRoundingFailure(const Amount& amount);

// For actual/actual the per-day amounts are those of normal-year days and the leap-day
// amounts are filled too; the other families leave them empty.
struct InterestAmounts {
  Amount perYear;       // K · p / 100, rounded to Y decimals
  Amount yearsPart;     // N · perYear
  Amount perDay;        // K · p / 100 / basis (per normal-year day for actual/actual)
  Amount daysPart;      // days · perDay
  Amount perLeapDay;    // K · p / 100 / 366, actual/actual only
  Amount leapDaysPart;  // leap days · perLeapDay
  Amount sum;           // rounded to Z decimals
  Amount total;         // K + sum, rounded to Z decimals
};

// method: rounding method code; Y, Z: intermediate and final decimals; capital K, yearly
// rate p in percent, N whole interest years and D (Dn, Dl) interest days.
void InterestAct360(int method, int Y, int Z, long double K, long double p, int N, int D,
                    InterestAmounts& result);
void InterestAct365(int method, int Y, int Z, long double K, long double p, int N, int D,
                    InterestAmounts& result);
void Interest30360(int method, int Y, int Z, long double K, long double p, int N, int D,
                   InterestAmounts& result);
void InterestActAct(int method, int Y, int Z, long double K, long double p, int N, int Dn, int Dl,
                    InterestAmounts& result);

// The hundred text ("100,000" for 3 percentage decimals), the rounded amount, the rounded
// percentage, the percentage amount, the rest percentage (of the percentage as entered)
// and the rest amount.
void PercentTable(int method, int amountDecimals, int percentDecimals, long double percentage,
                  long double amount, std::string& hundred, std::string& amountText,
                  std::string& percentageText, std::string& percentageAmount,
                  std::string& restPercentage, std::string& restAmount);
std::string PercentOf(int method, int amountDecimals, int percentDecimals, long double percentage,
                      long double amount);

}  // namespace kal
