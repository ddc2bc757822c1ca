#pragma once

#include <string>

#include "cli/command.hpp"

namespace kal::cli {

// The region of --land (default "D-NI"); `error` holds the German message when the code
// is unknown.
struct RegionArg {
  std::string code;
  std::string error;
  bool ok() const { return error.empty(); }
};

RegionArg ReadRegionArg(const ParsedArgs& parsed);

// "Bayern (D-BY)", or the bare code for a country without a row ("HR").
std::string RegionLabel(const std::string& code);

}  // namespace kal::cli
