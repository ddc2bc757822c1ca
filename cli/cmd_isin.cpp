#include <string>

#include "cli/command.hpp"
#include "cli/json.hpp"
#include "core/texts/securities.hpp"

namespace kal::cli {
namespace {

constexpr const char* kIsinHelp =
    "Aufruf: kal isin WKN [--json]\n"
    "\n"
    "Bildet aus einer deutschen Wertpapierkennnummer (WKN) die ISIN mit dem\n"
    "Länderkürzel DE und der Prüfziffer. Die WKN wird wie im Kalender bereinigt:\n"
    "Großbuchstaben, höchstens sechs Zeichen, abgeschnitten vor dem ersten Zeichen,\n"
    "das weder Buchstabe A-Z noch Ziffer ist.\n"
    "\n"
    "  WKN     sechs Zeichen, etwa 555750\n"
    "  --json  ein JSON-Objekt statt Text\n";

}  // namespace

Outcome RunIsin(const Args& args) {
  const ParsedArgs parsed = ParseArgs(args, {{"--json", "--help"}, {}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kIsinHelp, ""};
  if (parsed.positional.size() != 1) {
    return Fail("Erwartet wird genau eine WKN, zum Beispiel: kal isin 555750");
  }
  const WknIsin result = IsinOfWkn(parsed.positional[0]);
  if (result.isin.empty()) {
    return Fail(InvalidWknText(parsed.positional[0], result.wkn));
  }
  if (parsed.Has("--json")) {
    return {
        kExitOk,
        Json(Json::Object{
                 {"wkn", result.wkn}, {"isin", result.isin}, {"check_digit", result.checkDigit}})
                .Dump() +
            "\n",
        ""};
  }
  std::string line = IsinLine(result.wkn, result.isin);
  line.erase(line.size() - 2);  // the copied line ends in "\r\n"
  return {kExitOk, line + "\n", ""};
}

}  // namespace kal::cli
