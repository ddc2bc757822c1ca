#pragma once

// The twelve former national currencies of the euro area with their fixed conversion rates,
// and the conversion of their amounts into euro. Every other currency code is a label only.

#include <string>
#include <string_view>
#include <vector>

namespace kal {

// Units of the currency that equal 1 EUR, written with DecimalSeparator() ("1,95583" for
// "DEM"); "-1" for a code outside the table. Exact, case-sensitive codes.
std::string EuroRate(std::string_view code);

bool IsEuroCurrency(std::string_view code);  // the rate text does not begin with "-"

// amount / rate, rounded "german" to the decimals whatever rounding is chosen elsewhere.
// A code without a rate gives the failure mark of the rounding: text "0", value -1.
void ToEuro(std::string_view code, int decimals, long double amount, std::string& text,
            long double& value);

// The currency codes of the interest calculator, sorted; "EUR" is preselected.
const std::vector<std::string>& InterestCurrencies();
inline constexpr const char* kPreselectedCurrency = "EUR";

}  // namespace kal
