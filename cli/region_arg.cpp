#include "cli/region_arg.hpp"

#include "cli/text_lines.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/regions.hpp"

namespace kal::cli {
namespace {

// The countries of the holiday rules that have no row in the region table.
struct CountryName {
  const char* code;
  const char* name;
};

constexpr CountryName kOtherCountries[] = {
    {"B", "Belgien"},        {"CH", "Schweiz"},     {"CZ", "Tschechien"}, {"DK", "Dänemark"},
    {"FL", "Liechtenstein"}, {"HR", "Kroatien"},    {"L", "Luxemburg"},   {"LT", "Litauen"},
    {"NAM", "Namibia"},      {"NL", "Niederlande"}, {"PL", "Polen"},      {"S", "Schweden"},
    {"SK", "Slowakei"},      {"SLO", "Slowenien"},
};

// Upper case, and "Ö" (either case) written as "OE": the form two spellings of one code
// share.
std::string Folded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\xC3' && i + 1 < text.size() &&
        (text[i + 1] == '\x96' || text[i + 1] == '\xB6')) {
      out += "OE";
      ++i;
    } else {
      out += text[i];
    }
  }
  return AsciiUpperCase(out);
}

}  // namespace

const std::vector<KnownRegion>& KnownRegions() {
  static const std::vector<KnownRegion> regions = [] {
    std::vector<KnownRegion> list;
    for (const RegionRow& row : RegionTable()) {
      if (!row.code.empty()) list.push_back({row.code, row.name, row.capital});
    }
    for (const CountryName& country : kOtherCountries)
      list.push_back({country.code, country.name, ""});
    return list;
  }();
  return regions;
}

RegionArg ReadRegionCode(const std::string& text) {
  const std::string folded = Folded(text);
  for (const KnownRegion& region : KnownRegions()) {
    if (Folded(region.code) == folded && IsKnownRegion(region.code)) return {region.code, ""};
  }
  return {"", "Unbekannte Region „" + text +
                  "“: erwartet wird ein Länderkürzel wie D, A, HR oder DK oder ein "
                  "Bundesland wie D-NI oder A-W (kal regionen listet alle)."};
}

RegionArg ReadRegionArg(const ParsedArgs& parsed, const std::string& option) {
  return ReadRegionCode(parsed.Value(option, kDefaultRegion));
}

RegionArg ReadRegionArg(const ParsedArgs& parsed) {
  return ReadRegionArg(parsed, "--land");
}

RegionArg ReadRegionWithCapitalArg(const ParsedArgs& parsed) {
  const RegionArg region = ReadRegionArg(parsed);
  if (!region.ok() || !RegionNameOfCode(region.code).empty()) return region;
  return {"", "Für " + RegionLabel(region.code) +
                  " gibt es keine Sonnenzeiten und keine Ortszeit: die Region hat keine "
                  "Hauptstadt in der Regionstabelle (die haben nur D, A und ihre Länder)."};
}

std::string RegionDisplayName(const std::string& code) {
  for (const KnownRegion& region : KnownRegions()) {
    if (region.code == code) return region.name;
  }
  return "";
}

std::string RegionLabel(const std::string& code) {
  const std::string name = RegionDisplayName(code);
  return name.empty() ? code : name + " (" + code + ")";
}

std::string NoHolidayRulesText(const std::string& code) {
  return "Für " + RegionLabel(code) + " sind keine Feiertage hinterlegt.";
}

}  // namespace kal::cli
