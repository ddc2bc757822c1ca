#include "core/texts/securities.hpp"

#include "core/numbers/number_text.hpp"
#include "core/services/settings.hpp"

namespace kal {

WknIsin IsinOfWkn(std::string_view typed) {
  WknIsin result;
  result.wkn = NormalizeWkn(typed);
  if (result.wkn.size() != 6) return result;
  const std::string body = "DE000" + result.wkn;
  result.checkDigit = IsinCheckDigit(body);
  result.isin = body + result.checkDigit;
  return result;
}

std::string IsinLine(std::string_view wkn, std::string_view isin) {
  return "WKN: " + std::string(wkn) + " = ISIN: " + std::string(isin) + "\r\n";
}

std::string IsinQuoteAddress(std::string_view isin) {
  if (isin.empty()) return "";
  // The ISIN holds only A-Z and 0-9, so it needs no escaping in the query.
  return SettingValue(Setting::FinancePortalBase) + "/q?d=v1&s=" + std::string(isin) + "&m=a";
}

std::string InvalidWknText(std::string_view typed, std::string_view cleaned) {
  return "Keine gültige WKN: „" + std::string(typed) + "“ ergibt bereinigt „" +
         std::string(cleaned) + "“; erwartet werden sechs Buchstaben A-Z oder Ziffern.";
}

}  // namespace kal
