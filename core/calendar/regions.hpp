#pragma once

// Regions: countries and their states, with the capital and its coordinates for the German
// and Austrian ones, the further countries the holiday rules know, the years from which each
// country keeps holidays, the spellings a region may be typed in and the payment regions.
// The table is built once per process and only read afterwards, so it may be read from any
// thread.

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

// True for a code of the table (a German or Austrian region); the date field takes these.
bool IsRegionOfTable(std::string_view code);

// Every known region: the rows of the table in their order, then the countries that only the
// holiday rules know (without capital).
struct KnownRegion {
  std::string code;
  std::string name;
  std::string capital;  // empty where the table has none
};
const std::vector<KnownRegion>& KnownRegions();

// The first year the holidays of the region's country are kept; 0 for a country without.
int HolidaysSince(std::string_view region);

// The code of a known region typed as its code, its name or its ISO 3166 code ("DE-BY",
// "AT-9", "DE"), in any case and with Ä, Ö, Ü also written AE, OE, UE and ß as SS ("d-by",
// "Bayern", "a-noe", "oberoesterreich"); empty for anything else.
std::string RegionCodeOfSpelling(std::string_view typed);

// The ISO 3166 code of a region ("DE-BY", "AT-3", "DE", "HR"); empty where ISO has none
// ("D-OB", the parts of Berlin before 1990).
std::string RegionIsoCode(std::string_view code);

// A typed region checked: its code, or the German message that refuses it. Every reader of
// typed regions (kal, the Python module, the value interface) goes through here.
struct RegionReading {
  std::string code;
  std::string error;
  bool ok() const { return error.empty(); }
};
RegionReading ReadRegion(std::string_view typed);
// The same for sun times and local time, which need the capital: a known region without one
// (a country without a row, "DK") is refused with its own message.
RegionReading ReadRegionWithCapital(std::string_view typed);
// "Bayern (D-BY)", "Schweiz (CH)"; the bare code for a code without a name.
std::string RegionLabel(std::string_view code);

// The regions a payment can be due in: the names of the table without its first row, the
// whole of Germany.
const std::vector<std::string>& PaymentRegionNames();

}  // namespace kal
