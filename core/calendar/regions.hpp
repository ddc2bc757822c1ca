#pragma once

// Regions: countries and their states, with the capital and its coordinates for the German
// and Austrian ones. The table is built once per process and only read afterwards, so it
// may be read from any thread.

#include <string>
#include <string_view>
#include <vector>

namespace kal {

struct RegionRow {
  std::string name;
  std::string code;
  std::string capital;
  std::string latitude;  // " DDD MM SS": sign position, degrees in three, minutes, seconds
  std::string longitude;
};

inline constexpr const char* kDefaultRegion = "D-NI";
inline constexpr const char* kAllCountries = "Alle Länder";
inline constexpr const char* kMoreCountries = "weitere Länder";

// Builds the table and the country list on first use; later calls change nothing.
void BuildRegionTable();
const std::vector<RegionRow>& RegionTable();

// True when the region is the country itself or one of its states ("D-NI" is in "D").
bool RegionBelongsTo(std::string_view region, std::string_view country);

std::string RegionCodeOfName(std::string_view name);
std::string RegionNameOfCode(std::string_view code);
std::string RegionNameOfRow(int row);
void RegionPlace(std::string_view code, std::string& latitude, std::string& longitude,
                 std::string& capital);
std::vector<std::string> RegionList(std::string_view name);
const std::vector<std::string>& CountryList();

}  // namespace kal
