#include "core/numbers/currencies.hpp"

#include <algorithm>
#include <array>

#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/numbers/separators.hpp"

namespace kal {
namespace {

// Integer and fraction digits apart, so that the text follows the separator setting. The
// Greek rate keeps its trailing zero.
struct EuroRateEntry {
  const char* code;
  const char* integer;
  const char* fraction;
};

constexpr std::array<EuroRateEntry, 12> kEuroRates = {{
    {"BEF", "40", "3399"},
    {"DEM", "1", "95583"},
    {"GRD", "340", "750"},
    {"ESP", "166", "386"},
    {"FRF", "6", "55957"},
    {"IEP", "0", "787564"},
    {"ITL", "1936", "27"},
    {"LUF", "40", "3399"},
    {"NLG", "2", "20371"},
    {"ATS", "13", "7603"},
    {"PTE", "200", "482"},
    {"FIM", "5", "94573"},
}};

}  // namespace

std::string EuroRate(std::string_view code) {
  for (const EuroRateEntry& entry : kEuroRates) {
    if (code == entry.code) {
      return std::string(entry.integer) + DecimalSeparator() + entry.fraction;
    }
  }
  return "-1";
}

bool IsEuroCurrency(std::string_view code) {
  return EuroRate(code).front() != '-';
}

void ToEuro(std::string_view code, int decimals, long double amount, std::string& text,
            long double& value) {
  long double rate = 0;
  if (!IsEuroCurrency(code) || !ReadDecimal(EuroRate(code), rate)) {
    text = std::string(1, '0');
    value = -1;
    return;
  }
  RoundByMethod(kRoundGerman, decimals, amount / rate, text, value);
}

const std::vector<std::string>& InterestCurrencies() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> list = {"AUD", "CAD", "CHF", "EUR", "GBP", "TRL", "USD", "DKK", "SEK"};
    for (const EuroRateEntry& entry : kEuroRates) list.emplace_back(entry.code);
    std::sort(list.begin(), list.end());
    return list;
  }();
  return codes;
}

}  // namespace kal
