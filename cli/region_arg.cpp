#include "cli/region_arg.hpp"

#include "core/calendar/holidays.hpp"
#include "core/calendar/regions.hpp"

namespace kal::cli {

RegionArg ReadRegionCode(const std::string& text) {
  const RegionReading reading = ReadRegion(text);
  return {reading.code, reading.error};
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
