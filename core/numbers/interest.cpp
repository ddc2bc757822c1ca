#include "core/numbers/interest.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/numbers/rounding.hpp"
#include "core/numbers/separators.hpp"

namespace kal {

Amount RoundAmount(int method, int decimals, long double value) {
  Amount amount;
  RoundByMethod(method, decimals, value, amount.text, amount.value);
  return amount;
}

bool IsRoundingFailure(const Amount& amount) {
  return amount.value == -1 && amount.text == "0";
}

namespace {

void YearsPart(int method, int Y, long double K, long double p, int N, InterestAmounts& r) {
  r = InterestAmounts{};
  r.perYear = RoundAmount(method, Y, K * p * 0.01L);
  r.yearsPart = RoundAmount(method, Y, N * r.perYear.value);
}

bool WholeUnits(long double value, long double unit) {
  return std::fabs(value * unit - std::llround(value * unit)) < 1e-3L;
}

// When K and the sum both have at most Z decimals, their sum is exact in units of 10^-Z; the
// general rounding keeps only 15 significant digits and would show a total that is not the
// shown capital plus the shown interest once capital and decimals are large.
bool ExactTotal(int Z, long double K, long double sum, Amount& total) {
  if (Z < 0 || Z > 8) return false;
  const int decimals = Z;
  long long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  if (std::fabs(K) > kRoundingLimit || std::fabs(sum) > kRoundingLimit || !WholeUnits(K, unit) ||
      !WholeUnits(sum, unit)) {
    return false;
  }
  const long long units = std::llround(K * unit) + std::llround(sum * unit);
  const unsigned long long whole = static_cast<unsigned long long>(units < 0 ? -units : units);
  total.text.clear();
  if (units < 0) total.text.push_back('-');
  total.text.append(std::to_string(whole / static_cast<unsigned long long>(unit)));
  if (decimals > 0) {
    std::string fraction = std::to_string(whole % static_cast<unsigned long long>(unit));
    total.text.push_back(DecimalSeparator());
    total.text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    total.text.append(fraction);
  }
  total.value = static_cast<long double>(units) / unit;
  return true;
}

void Finish(int method, int Z, long double K, long double interest, InterestAmounts& r) {
  r.sum = RoundAmount(method, Z, interest);
  r.total = RoundAmount(method, Z, K + r.sum.value);
  if (!IsRoundingFailure(r.total)) ExactTotal(Z, K, r.sum.value, r.total);
}

void InterestOnBasis(int method, int Y, int Z, long double K, long double p, int N, int D,
                     long double basis, InterestAmounts& r) {
  YearsPart(method, Y, K, p, N, r);
  r.perDay = RoundAmount(method, Y, K * p * 0.01L / basis);
  r.daysPart = RoundAmount(method, Y, D * r.perDay.value);
  Finish(method, Z, K, r.yearsPart.value + r.daysPart.value, r);
}

}  // namespace

void InterestAct360(int method, int Y, int Z, long double K, long double p, int N, int D,
                    InterestAmounts& result) {
  InterestOnBasis(method, Y, Z, K, p, N, D, 360, result);
}

void InterestAct365(int method, int Y, int Z, long double K, long double p, int N, int D,
                    InterestAmounts& result) {
  InterestOnBasis(method, Y, Z, K, p, N, D, 365, result);
}

void Interest30360(int method, int Y, int Z, long double K, long double p, int N, int D,
                   InterestAmounts& result) {
  InterestOnBasis(method, Y, Z, K, p, N, D, 360, result);
}

void InterestActAct(int method, int Y, int Z, long double K, long double p, int N, int Dn, int Dl,
                    InterestAmounts& result) {
  InterestAmounts& r = result;
  YearsPart(method, Y, K, p, N, r);
  r.perDay = RoundAmount(method, Y, K * p * 0.01L / 365);
  r.daysPart = RoundAmount(method, Y, Dn * r.perDay.value);
  r.perLeapDay = RoundAmount(method, Y, K * p * 0.01L / 366);
  r.leapDaysPart = RoundAmount(method, Y, Dl * r.perLeapDay.value);
  Finish(method, Z, K, r.yearsPart.value + r.daysPart.value + r.leapDaysPart.value, r);
}

void PercentTable(int method, int amountDecimals, int percentDecimals, long double percentage,
                  long double amount, std::string& hundred, std::string& amountText,
                  std::string& percentageText, std::string& percentageAmount,
                  std::string& restPercentage, std::string& restAmount) {
  const int d = percentDecimals;
  hundred = "100";
  hundred += DecimalSeparator();
  hundred.append(static_cast<std::size_t>(std::clamp(d, 0, 10)), '0');
  const Amount a = RoundAmount(method, amountDecimals, amount);
  const Amount q = RoundAmount(method, d, percentage);
  const Amount g = RoundAmount(method, amountDecimals, a.value * q.value * 0.01L);
  amountText = a.text;
  percentageText = q.text;
  percentageAmount = g.text;
  restPercentage = RoundAmount(method, d, 100 - percentage).text;
  restAmount = RoundAmount(method, amountDecimals, a.value - g.value).text;
}

std::string PercentOf(int method, int amountDecimals, int percentDecimals, long double percentage,
                      long double amount) {
  std::string hundred, amountText, percentageText, percentageAmount, restPercentage, restAmount;
  PercentTable(method, amountDecimals, percentDecimals, percentage, amount, hundred, amountText,
               percentageText, percentageAmount, restPercentage, restAmount);
  return percentageAmount;
}

}  // namespace kal
