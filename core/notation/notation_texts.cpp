#include "core/notation/notation_texts.hpp"

#include <optional>

#include "core/numbers/separators.hpp"
#include "core/services/settings.hpp"

namespace kal {
namespace {

constexpr const char* kBreak = "\n\r";

struct NotationTexts {
  std::string serialExplanation;
  std::string quotation;
};

std::optional<NotationTexts>& Texts() {
  static std::optional<NotationTexts> texts;
  return texts;
}

std::string Rule() {
  return std::string(58, '-');
}

std::string BuildSerialExplanation() {
  const std::string sep(1, DecimalSeparator());
  const std::string lines[] = {
      Rule(),
      "ACHTUNG!",
      "Der Datumstyp zählt die Tage seit dem 30.12.1899, 00:00 Uhr;",
      "die Nachkommastellen sind die Uhrzeit als Teil eines Tages.",
      "Beschreibung des Herstellers:",
      SettingValue(Setting::SerialTypeDocumentation),
      "Beispiele (ältere Fassung der Beschreibung | neuere Fassung):",
      "      0      30/12/1899 0:00    | 30 December 1899 12:00 am",
      "      2" + sep + "75   1/1/1900 18:00     | 1 January 1900 6:00 pm",
      "     -1" + sep + "25   29/12/1899 6:00    | 29 December 1899 6:00 am",
      "  35065      1/1/1996 0:00      | 1 January 1996 12:00 am",
      "Vorsicht bei negativen Werten: Die Tage zählen rückwärts, die",
      "Uhrzeit aber vorwärts. -1" + sep + "25 ist der 29.12.1899, 06:00 Uhr,",
      "und nicht der 28.12.1899, 18:00 Uhr.",
      "Eine frühere Generation des Typs zählte ab dem Jahr 1; ihre",
      "Werte werden durch Abziehen von 693594" + sep + "0 umgerechnet.",
      Rule(),
  };
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += kBreak;
    text += line;
  }
  return text;
}

std::string BuildQuotation() {
  return std::string("Vollkommenheit entsteht offenbar nicht dann,") + kBreak +
         "wenn man nichts mehr hinzuzufügen hat," + kBreak +
         "sondern wenn man nichts mehr wegnehmen kann." + kBreak +
         "(Antoine de Saint-Exupéry, Wind, Sand und Sterne)";
}

const NotationTexts& CurrentTexts() {
  if (!Texts()) InitNotationTexts();
  return *Texts();
}

}  // namespace

void InitNotationTexts() {
  Texts() = NotationTexts{BuildSerialExplanation(), BuildQuotation()};
}

std::string SerialExplanation() {
  return CurrentTexts().serialExplanation;
}

std::string Quotation() {
  return CurrentTexts().quotation;
}

std::string QuotationArticle() {
  return "Antoine_de_Saint-Exupéry";
}

}  // namespace kal
