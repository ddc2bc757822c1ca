#include "cli/region_arg.hpp"

#include "core/calendar/holidays.hpp"
#include "core/calendar/regions.hpp"

namespace kal::cli {

RegionArg ReadRegionArg(const ParsedArgs& parsed) {
  const std::string code = parsed.Value("--land", kDefaultRegion);
  if (IsKnownRegion(code)) return {code, ""};
  return {"", "Unbekannte Region „" + code +
                  "“: erwartet wird ein Länderkürzel wie D, A, HR oder DK oder ein "
                  "Bundesland wie D-NI oder A-W."};
}

std::string RegionLabel(const std::string& code) {
  const std::string name = RegionNameOfCode(code);
  return name.empty() ? code : name + " (" + code + ")";
}

}  // namespace kal::cli
