#include "core/texts/holiday_list_pages.hpp"

#include <algorithm>

#include "core/calendar/regions.hpp"

namespace kal {
namespace {

constexpr std::string_view kBlanks = " \t\n\r\f\v";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

}  // namespace

std::string RegionItem(std::string_view name) {
  return std::string(name) + std::string(25, ' ') + "$";
}

std::vector<std::string> HolidayPageItems(std::string_view region,
                                          const std::vector<std::string>& boxLines) {
  std::vector<std::string> items = {kHolidayPageMarker, RegionNameOfCode(region)};
  items.insert(items.end(), boxLines.begin(), boxLines.end());
  return items;
}

std::vector<std::string> StatePageItems(int year) {
  std::vector<std::string> items = {RegionItem(kMoreCountries)};
  bool first = true;
  for (const RegionRow& row : RegionTable()) {
    if (row.code == "D") {
      items.push_back(RegionItem(row.name));
      continue;
    }
    // The two parts of Berlin have rows of their own, listed in Berlin's place.
    if (!StartsWith(row.code, "D-") || row.code == "D-OB" || row.code == "D-WB") continue;
    if (row.code == "D-BE" && year >= 1945 && year <= 1990) {
      items.push_back(RegionNameOfCode("D-OB"));
      items.push_back(RegionNameOfCode("D-WB"));
    } else {
      items.push_back(first ? RegionItem(row.name) : row.name);
    }
    first = false;
  }
  return items;
}

std::vector<std::string> CountryPageItems() {
  std::vector<std::string> items = {kAllCountries};
  for (const std::string& name : CountryList()) {
    if (name != kAllCountries) items.push_back(name);
  }
  return items;
}

std::vector<std::string> RegionPageItems(std::string_view name) {
  std::vector<std::string> names = RegionList(name);
  // The all-regions page: neither twins nor an empty name.
  names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (std::string& item : names) item = RegionItem(item);
  return names;
}

ListClickAction ActionOfListClick(int index, std::string_view first) {
  if (index == 0 && (Contains(first, kAllRegionsMarker) || Contains(first, kMoreCountries))) {
    return ListClickAction::kCountryPage;
  }
  if (first == kAllCountries) return ListClickAction::kRegionPage;
  if (index == 0 && !Contains(first, "$")) return ListClickAction::kStatePage;
  if (Contains(first, "$")) return ListClickAction::kChooseRegion;
  return ListClickAction::kChooseHoliday;
}

std::string RegionNameOfItem(std::string_view item) {
  const std::string_view trimmed = Trimmed(item);
  return std::string(Trimmed(trimmed.substr(0, trimmed.find('$'))));
}

const HolidayGridRow* HolidayRowOfNames(const std::vector<HolidayGridRow>& grid,
                                        std::string_view names) {
  const auto row = std::find_if(grid.begin(), grid.end(),
                                [names](const HolidayGridRow& r) { return r.names == names; });
  return row == grid.end() ? nullptr : &*row;
}

std::string ArticleNameOfItem(int index, std::string_view item,
                              const std::vector<HolidayGridRow>& grid, std::string_view day,
                              std::string_view month) {
  if (index <= 0) return {};
  std::string name;
  if (index == 1) {
    name = item;
  } else if (index - 2 < static_cast<int>(grid.size())) {
    name = grid[index - 2].names;
  }
  // On the first of May the holiday is known by its common name.
  if (day == "01" && month == "05" && index > 1 && !Contains(item, "$")) name = "Erster Mai";
  name.erase(std::remove(name.begin(), name.end(), '$'), name.end());
  name = Trimmed(name);
  if (StartsWith(name, "Eishlg.")) return "Eisheilige";
  if (StartsWith(name, "Reformationstag")) return name.substr(0, 15);
  return name;
}

}  // namespace kal
