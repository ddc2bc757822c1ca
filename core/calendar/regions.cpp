#include "core/calendar/regions.hpp"

#include "core/services/german_sort.hpp"

namespace kal {
namespace {

struct Regions {
  std::vector<RegionRow> rows;
  std::vector<std::string> countries;
};

const Regions& Instance() {
  static const Regions regions = [] {
    Regions r;
    r.rows = {
        {"Deutschland", "D", "Berlin", " 52 30 59", " 13 22 39"},
        {"Baden-Württemberg", "D-BW", "Stuttgart", " 48 46 36", "  9 10 39"},
        {"Bayern", "D-BY", "München", " 48 08 23", " 11 34 28"},
        {"Berlin", "D-BE", "Berlin", " 52 30 59", " 13 22 39"},
        {"Brandenburg", "D-BB", "Potsdam", " 52 24 00", " 13 04 00"},
        {"Bremen", "D-HB", "Bremen", " 53 04 37", "  8 48 32"},
        {"Hamburg", "D-HH", "Hamburg", " 53 33 01", "  9 59 34"},
        {"Hessen", "D-HE", "Wiesbaden", " 50 05 00", "  8 15 00"},
        {"Mecklenburg-Vorpommern", "D-MV", "Schwerin", " 53 37 33", " 11 24 49"},
        {"Niedersachsen", "D-NI", "Hannover", " 52 22 46", "  9 44 30"},
        {"Nordrhein-Westfalen", "D-NW", "Düsseldorf", " 51 13 32", "  6 46 58"},
        {"Rheinland-Pfalz", "D-RP", "Mainz", " 50 00 01", "  8 16 16"},
        {"Saarland", "D-SL", "Saarbrücken", " 49 14 00", "  7 00 00"},
        {"Sachsen", "D-SN", "Dresden", " 51 03 00", " 13 44 00"},
        {"Sachsen-Anhalt", "D-ST", "Magdeburg", " 52 08 00", " 11 37 00"},
        {"Schleswig-Holstein", "D-SH", "Kiel", " 54 20 00", " 10 08 00"},
        {"Thüringen", "D-TH", "Erfurt", " 50 58 41", " 11 01 45"},
        {"Berlin (Ost)", "D-OB", "Berlin (Ost)", " 52 30 59", " 13 22 39"},
        {"Berlin (West)", "D-WB", "Berlin (West)", " 52 30 59", " 13 22 39"},
        {"Österreich", "A", "Wien", " 48 12 00", " 16 22 00"},
        {"Burgenland", "A-B", "Eisenstadt", " 47 50 44", " 16 31 06"},
        {"Kärnten", "A-K", "Klagenfurt", " 46 37 04", " 14 18 20"},
        {"Niederösterreich", "A-NÖ", "St. Pölten", " 48 12 17", " 15 37 36"},
        {"Oberösterreich", "A-OÖ", "Linz", " 48 18 11", " 14 17 26"},
        {"Salzburg", "A-S", "Salzburg", " 47 48 00", " 13 02 00"},
        {"Steiermark", "A-ST", "Graz", " 47 04 00", " 15 26 00"},
        {"Tirol", "A-T", "Innsbruck", " 47 16 02", " 11 23 34"},
        {"Vorarlberg", "A-V", "Bregenz", " 47 30 18", " 09 44 57"},
        {"Wien", "A-W", "Wien", " 48 12 00", " 16 22 00"},
    };
    r.countries.push_back(kAllCountries);
    for (const RegionRow& row : r.rows) {
      if (row.code.find('-') == std::string::npos) r.countries.push_back(row.name);
    }
    SortGerman(r.countries);
    return r;
  }();
  return regions;
}

const RegionRow* FirstRowWhere(bool (*match)(const RegionRow&, std::string_view),
                               std::string_view key) {
  for (const RegionRow& row : Instance().rows) {
    if (match(row, key)) return &row;
  }
  return nullptr;
}

bool NameIs(const RegionRow& row, std::string_view name) {
  return row.name == name;
}
bool CodeIs(const RegionRow& row, std::string_view code) {
  return row.code == code;
}

}  // namespace

void BuildRegionTable() {
  Instance();
}

const std::vector<RegionRow>& RegionTable() {
  return Instance().rows;
}

bool RegionBelongsTo(std::string_view region, std::string_view country) {
  if (region == country) return true;
  return region.size() > country.size() && region.substr(0, country.size()) == country &&
         region[country.size()] == '-';
}

std::string RegionCodeOfName(std::string_view name) {
  const RegionRow* row = FirstRowWhere(NameIs, name);
  return row ? row->code : std::string();
}

std::string RegionNameOfCode(std::string_view code) {
  const RegionRow* row = FirstRowWhere(CodeIs, code);
  return row ? row->name : std::string();
}

std::string RegionNameOfRow(int row) {
  if (row == -1) return kMoreCountries;
  const auto& rows = Instance().rows;
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  return rows[static_cast<std::size_t>(row)].name;
}

void RegionPlace(std::string_view code, std::string& latitude, std::string& longitude,
                 std::string& capital) {
  const RegionRow* row = FirstRowWhere(CodeIs, code);
  latitude = row ? row->latitude : "  0 00 00";
  longitude = row ? row->longitude : "  0 00 00";
  capital = row ? row->capital : "";
}

std::vector<std::string> RegionList(std::string_view name) {
  if (name.empty()) return {};
  const std::string statePrefix = RegionCodeOfName(name) + "-";
  std::vector<std::string> states;
  for (const RegionRow& row : Instance().rows) {
    if (row.code.find(statePrefix) != std::string::npos) states.push_back(row.name);
  }
  if (name == kAllCountries) {
    for (const RegionRow& row : Instance().rows) {
      if (row.code.find('-') == std::string::npos) states.push_back(row.name);
    }
    SortGerman(states);
    states.insert(states.begin(), "<<<<<<");
    return states;
  }
  SortGerman(states);
  std::vector<std::string> list = {kMoreCountries, std::string(name)};
  list.insert(list.end(), states.begin(), states.end());
  return list;
}

const std::vector<std::string>& CountryList() {
  return Instance().countries;
}

}  // namespace kal
