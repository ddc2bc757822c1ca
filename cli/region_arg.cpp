#include "cli/region_arg.hpp"

#include "core/calendar/holidays.hpp"
#include "core/calendar/regions.hpp"

namespace kal::cli {

RegionArg ReadRegionCode(const std::string& text) {
  return ReadRegion(text);
}

RegionArg ReadRegionArg(const ParsedArgs& parsed, const std::string& option) {
  return ReadRegionCode(parsed.Value(option, kDefaultRegion));
}

RegionArg ReadRegionArg(const ParsedArgs& parsed) {
  return ReadRegionArg(parsed, "--land");
}

RegionArg ReadRegionWithCapitalArg(const ParsedArgs& parsed) {
  return ReadRegionWithCapital(parsed.Value("--land", kDefaultRegion));
}

std::string RegionDisplayName(const std::string& code) {
  for (const KnownRegion& region : KnownRegions()) {
    if (region.code == code) return region.name;
  }
  return "";
}

std::string RegionLabel(const std::string& code) {
  return kal::RegionLabel(code);
}

std::string NoHolidayRulesText(const std::string& code) {
  return "Für " + RegionLabel(code) + " sind keine Feiertage hinterlegt.";
}

}  // namespace kal::cli
