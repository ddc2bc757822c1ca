#pragma once

#include <string>
#include <vector>

#include "cli/command.hpp"
#include "core/calendar/regions.hpp"  // KnownRegions

namespace kal::cli {

// A region typed on the command line. Every region option of kal goes through here, so
// that every command reads a region's code or name regardless of case and in the ASCII
// forms of umlauts ("a-noe" is "A-NÖ", "niedersachsen" is "D-NI"). `code` is the system's
// own spelling; `error` holds the German message when the region is unknown.
using RegionArg = RegionReading;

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

}  // namespace kal::cli
