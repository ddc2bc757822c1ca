#include "core/calendar/regions.hpp"

#include "core/calendar/holidays.hpp"
#include "core/services/german_sort.hpp"

namespace kal {
namespace {

struct Regions {
  std::vector<RegionRow> rows;
  std::vector<std::string> countries;
  std::vector<KnownRegion> known;
};

// The countries of the holiday rules, with the year their holidays begin; those without a
// row in the table are named here.
struct Country {
  const char* code;
  const char* name;  // nullptr: the table names it
  int holidaysSince;
};

constexpr Country kCountries[] = {
    {"D", nullptr, 1871},          {"A", nullptr, 1871},       {"B", "Belgien", 1871},
    {"CH", "Schweiz", 1871},       {"CZ", "Tschechien", 1993}, {"DK", "Dänemark", 1871},
    {"FL", "Liechtenstein", 1871}, {"HR", "Kroatien", 1992},   {"L", "Luxemburg", 1871},
    {"LT", "Litauen", 1900},       {"NAM", "Namibia", 1871},   {"NL", "Niederlande", 1871},
    {"PL", "Polen", 1871},         {"S", "Schweden", 1871},    {"SK", "Slowakei", 1993},
    {"SLO", "Slowenien", 1991},
};

// Upper case, with the umlauts and ß in their ASCII forms: the form every spelling of one
// code or name shares.
std::string Folded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\xC3' && i + 1 < text.size()) {
      const char* ascii = nullptr;
      switch (text[i + 1]) {
        case '\x84':
        case '\xA4':
          ascii = "AE";
          break;
        case '\x96':
        case '\xB6':
          ascii = "OE";
          break;
        case '\x9C':
        case '\xBC':
          ascii = "UE";
          break;
        case '\x9F':
          ascii = "SS";
          break;
        default:
          break;
      }
      if (ascii) {
        out += ascii;
        ++i;
        continue;
      }
    }
    out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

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
    for (const RegionRow& row : r.rows) r.known.push_back({row.code, row.name, row.capital});
    for (const Country& country : kCountries) {
      if (country.name) r.known.push_back({country.code, country.name, ""});
    }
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

bool IsRegionOfTable(std::string_view code) {
  return FirstRowWhere(CodeIs, code) != nullptr;
}

const std::vector<KnownRegion>& KnownRegions() {
  return Instance().known;
}

int HolidaysSince(std::string_view region) {
  for (const Country& country : kCountries) {
    if (RegionBelongsTo(region, country.code)) return country.holidaysSince;
  }
  return 0;
}

namespace {

// ISO 3166 codes whose region has another code here (the countries keep their vehicle
// marks, Austria's states their letters); German states are "DE-" plus the state's code.
struct IsoCode {
  const char* iso;
  const char* code;
};
constexpr IsoCode kIsoCodes[] = {
    {"DE", "D"},      {"AT", "A"},      {"BE", "B"},     {"LI", "FL"},     {"LU", "L"},
    {"NA", "NAM"},    {"SE", "S"},      {"SI", "SLO"},   {"AT-1", "A-B"},  {"AT-2", "A-K"},
    {"AT-3", "A-NÖ"}, {"AT-4", "A-OÖ"}, {"AT-5", "A-S"}, {"AT-6", "A-ST"}, {"AT-7", "A-T"},
    {"AT-8", "A-V"},  {"AT-9", "A-W"},
};

bool IsGermanState(std::string_view code) {
  return code.starts_with("D-") && code != "D-OB" && code != "D-WB";
}

}  // namespace

std::string RegionIsoCode(std::string_view code) {
  for (const IsoCode& entry : kIsoCodes) {
    if (code == entry.code) return entry.iso;
  }
  if (IsGermanState(code)) {
    std::string iso = "DE";
    iso.append(code.substr(1));
    return iso;
  }
  for (const KnownRegion& region : KnownRegions()) {
    if (region.code == code) return code.size() == 2 ? region.code : "";
  }
  return "";
}

std::string RegionCodeOfSpelling(std::string_view typed) {
  const std::string folded = Folded(typed);
  for (const IsoCode& entry : kIsoCodes) {
    if (Folded(entry.iso) == folded) return entry.code;
  }
  if (folded.starts_with("DE-")) {
    std::string code = "D";
    code.append(folded, 2);
    for (const KnownRegion& region : KnownRegions()) {
      if (region.code == code && IsGermanState(code)) return code;
    }
  }
  for (const KnownRegion& region : KnownRegions()) {
    if (Folded(region.code) == folded) return region.code;
  }
  for (const KnownRegion& region : KnownRegions()) {
    if (Folded(region.name) == folded) return region.code;
  }
  return {};
}

RegionReading ReadRegion(std::string_view typed) {
  const std::string code = RegionCodeOfSpelling(typed);
  if (!code.empty() && IsKnownRegion(code)) return {code, ""};
  return {"", "Unbekannte Region „" + std::string(typed) +
                  "“: erwartet wird ein Länderkürzel wie D, A, HR oder DK oder ein "
                  "Bundesland wie D-NI oder A-W (kal regionen listet alle)."};
}

std::string RegionLabel(std::string_view code) {
  for (const KnownRegion& region : KnownRegions()) {
    if (region.code == code) {
      return region.name.empty() ? region.code : region.name + " (" + region.code + ")";
    }
  }
  return std::string(code);
}

RegionReading ReadRegionWithCapital(std::string_view typed) {
  const RegionReading region = ReadRegion(typed);
  if (!region.ok() || !RegionNameOfCode(region.code).empty()) return region;
  return {"", "Für " + RegionLabel(region.code) +
                  " gibt es keine Sonnenzeiten und keine Ortszeit: die Region hat keine "
                  "Hauptstadt in der Regionstabelle (die haben nur D, A und ihre Länder)."};
}

const std::vector<std::string>& PaymentRegionNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    const std::vector<RegionRow>& rows = RegionTable();
    for (std::size_t i = 1; i < rows.size(); ++i) list.push_back(rows[i].name);
    return list;
  }();
  return names;
}

}  // namespace kal
