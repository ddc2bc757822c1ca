#pragma once

#include <string>
#include <vector>

#include "cli/command.hpp"

namespace kal::cli {

// A region typed on the command line. Every region option of kal goes through here, so
// that every command reads codes regardless of case and the ASCII forms of the Austrian
// codes ("a-noe" is "A-NÖ"). `code` is the system's own spelling; `error` holds the German
// message when the code is unknown.
struct RegionArg {
  std::string code;
  std::string error;
  bool ok() const { return error.empty(); }
};

// The region of --land (default "D-NI").
RegionArg ReadRegionArg(const ParsedArgs& parsed);
// The region of another option (default "D-NI").
RegionArg ReadRegionArg(const ParsedArgs& parsed, const std::string& option);
// A typed code.
RegionArg ReadRegionCode(const std::string& text);
// The region of --land for sun times and local time, which need the capital: a known
// region without one (a country without a row, "DK") is refused with its own message.
RegionArg ReadRegionWithCapitalArg(const ParsedArgs& parsed);

// "Bayern (D-BY)", "Schweiz (CH)"; the bare code for a code without a name.
std::string RegionLabel(const std::string& code);

// The German name of a known region ("Bayern", "Dänemark"); empty for an unknown code.
std::string RegionDisplayName(const std::string& code);

// "Für Schweiz (CH) sind keine Feiertage hinterlegt." for a region without holiday rules.
std::string NoHolidayRulesText(const std::string& code);

// Every known region: the rows of the region table in their order, then the countries
// that only the holiday rules know. The capital is empty where there is none.
struct KnownRegion {
  std::string code;
  std::string name;
  std::string capital;
};
const std::vector<KnownRegion>& KnownRegions();

}  // namespace kal::cli
