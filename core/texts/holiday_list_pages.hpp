#pragma once

// The pages of the holiday and region list under the date field: the holidays of a year,
// the German states, the countries, the regions of a country and all regions at once. The
// page on display is told only by its items (marker lines, and a "$" that 25 blanks push
// out of sight), so these functions both build the items and read a click from them.

#include <string>
#include <string_view>
#include <vector>

#include "core/texts/year_holidays.hpp"

namespace kal {

inline constexpr const char* kHolidayPageMarker = ">>>>>";
inline constexpr const char* kAllRegionsMarker = "<<<<<<";

// A region page item: the name, 25 blanks and "$".
std::string RegionItem(std::string_view name);

// ">>>>>", the region's name, then the names of each listed day (`YearHolidays::boxLines`).
std::vector<std::string> HolidayPageItems(std::string_view region,
                                          const std::vector<std::string>& boxLines);
// The German states of the region table, with the two parts of Berlin in Berlin's place
// from 1945 to 1990.
std::vector<std::string> StatePageItems(int year);
// "Alle Länder", then every country.
std::vector<std::string> CountryPageItems();
// The regions of a country, or every region once for "Alle Länder"; all marked.
std::vector<std::string> RegionPageItems(std::string_view name);

enum class ListClickAction { kCountryPage, kRegionPage, kStatePage, kChooseRegion, kChooseHoliday };

// What a click on item `index` asks for, on the page whose first item is `first`.
ListClickAction ActionOfListClick(int index, std::string_view first);

// The region name of a region page item: trimmed, cut before its "$", trimmed again.
std::string RegionNameOfItem(std::string_view item);

// The first grid row listing exactly these names; nullptr when there is none.
const HolidayGridRow* HolidayRowOfNames(const std::vector<HolidayGridRow>& grid,
                                        std::string_view names);

// The name whose encyclopedia article a double click on item `index` opens (the item itself
// for the region line, the grid row's names for a holiday), while the date field shows
// `day` and `month`; empty for the marker line and for a line without a grid row.
std::string ArticleNameOfItem(int index, std::string_view item,
                              const std::vector<HolidayGridRow>& grid, std::string_view day,
                              std::string_view month);

}  // namespace kal
