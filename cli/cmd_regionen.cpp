#include <algorithm>
#include <string>

#include "cli/command.hpp"
#include "cli/json.hpp"
#include "cli/region_arg.hpp"
#include "cli/text_lines.hpp"
#include "core/calendar/holidays.hpp"

namespace kal::cli {
namespace {

constexpr const char* kRegionenHelp =
    "Aufruf: kal regionen [--json]\n"
    "\n"
    "Listet jeden Regionscode, den --land versteht, mit Namen und Hauptstadt:\n"
    "Deutschland, Österreich und ihre Länder (mit Hauptstadt, für Sonnenzeiten und\n"
    "Ortzeit), dann die Länder, die nur Feiertagsregeln haben. Codes gelten in\n"
    "beliebiger Schreibweise; A-NOE und A-OOE stehen für A-NÖ und A-OÖ.\n"
    "\n"
    "  --json   ein JSON-Objekt statt Text\n";

std::string Padded(const std::string& text, std::size_t columns) {
  const std::size_t used = TextColumns(text);
  return text + std::string(used < columns ? columns - used : 0, ' ');
}

std::string Text() {
  std::size_t codeWidth = 0;
  std::size_t nameWidth = 0;
  for (const KnownRegion& region : KnownRegions()) {
    codeWidth = std::max(codeWidth, TextColumns(region.code));
    nameWidth = std::max(nameWidth, TextColumns(region.name));
  }
  std::string out;
  for (const KnownRegion& region : KnownRegions()) {
    std::string line = Padded(region.code, codeWidth + 2);
    line +=
        region.capital.empty() ? region.name : Padded(region.name, nameWidth + 2) + region.capital;
    out += line + "\n";
  }
  return out;
}

std::string JsonText() {
  Json::Array list;
  for (const KnownRegion& region : KnownRegions()) {
    list.push_back(Json::Object{
        {"code", region.code},
        {"name", region.name},
        {"capital", Json::OrNull(region.capital)},
        {"holiday_rules", HasHolidayRules(region.code)},
    });
  }
  return Json(Json::Object{{"regions", list}}).Dump() + "\n";
}

}  // namespace

Outcome RunRegionen(const Args& args) {
  const ParsedArgs parsed = ParseArgs(args, {{"--json", "--help"}, {}});
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.Has("--help")) return {kExitOk, kRegionenHelp, ""};
  if (!parsed.positional.empty()) return Fail("Unerwartetes Argument: " + parsed.positional[0]);
  return {kExitOk, parsed.Has("--json") ? JsonText() : Text(), ""};
}

}  // namespace kal::cli
