#include "core/services/sheet_addresses.hpp"

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/sun_times.hpp"
#include "core/numbers/int_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/services/settings.hpp"
#include "core/services/text_services.hpp"

namespace kal {
namespace {

constexpr int kLastSchoolYearFile = 2020;  // later school years have no file of their own

std::string LastTwoDigits(int year) {
  return ZeroPadded(year, 4).substr(2, 2);
}

// The file of the school year first/(first + 1), as the holiday calendars are named.
std::string SchoolYearFile(int first) {
  const std::string second = LastTwoDigits(first + 1);
  std::string name;
  if (first == 2016) {
    name = "FER2016_17_-_NEU";
  } else if (first > 2016) {
    name = "FER" + LastTwoDigits(first) + "_" + second;
  } else if (first >= 2010) {
    name = "FER" + std::to_string(first) + "_" + second;
  } else {
    name = "Ferien" + LastTwoDigits(first) + "_" + second;
  }
  name += ".pdf";
  // A few old files are named with hyphens. Only the file name is repaired, so that a base
  // address holding "_" stays intact.
  for (const char* hyphenated : {"80_81", "84_85", "87_88", "91_92", "93_94"}) {
    if (name.find(hyphenated, 1) != std::string::npos) return ReplaceAll(name, "_", "-");
  }
  return name;
}

}  // namespace

std::string ArticleAddress(std::string_view name) {
  return SettingValue(Setting::EncyclopediaArticleBase) + EscapeForWeb(name);
}

std::string YearArticleAddress(std::string_view yearText) {
  const std::size_t first = yearText.find_first_not_of(" 0");
  const std::size_t last = yearText.find_last_not_of(' ');
  if (first == std::string_view::npos) return ArticleAddress("");
  return ArticleAddress(yearText.substr(first, last - first + 1));
}

std::string CalendarDayArticle(std::string_view date) {
  if (date.size() < 10) return "";
  const int day = ReadIntOrZero(date.substr(0, 2));
  const int month = ReadIntOrZero(date.substr(3, 2));
  return ArticleAddress(std::to_string(day) + "._" + MonthNameOf(month));
}

std::string DayLinkOf(int jd, std::string_view date, std::string_view tourCode) {
  if (date.size() < 10) return "";
  if (jd > TodayJD() && tourCode != "no") {
    return SettingValue(Setting::TravelCalendarBase) + std::string(tourCode) + "/reisekal.html#" +
           std::string(date.substr(8, 2)) + std::string(date.substr(3, 2)) +
           std::string(date.substr(0, 2));
  }
  return CalendarDayArticle(date);
}

std::string EngineQuery(std::string_view query) {
  return SettingValue(Setting::EngineQueryBase) + std::string(query);
}

std::string NewsArchiveIndex(int week, int weekYear) {
  return SettingValue(Setting::NewsArchiveBase) + std::to_string(weekYear) + "-" +
         std::to_string(week) + ".html";
}

std::string SchoolYearLinkEnding(int year) {
  if (year - 1 > kLastSchoolYearFile) return SettingValue(Setting::SchoolHolidayOverview);
  return SettingValue(Setting::SchoolHolidayFileBase) + SchoolYearFile(year - 1);
}

std::string SchoolYearLinkStarting(int year) {
  const std::string base = SettingValue(Setting::SchoolHolidayFileBase);
  if (year > kLastSchoolYearFile) return base + "Sommerferienregelung_2018-2024.pdf";
  return base + SchoolYearFile(year);
}

std::string QueryPlaceName(std::string_view capital) {
  std::string lower(capital);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // Ä Ö Ü (UTF-8 C3 84, C3 96, C3 9C) to ä ö ü (C3 A4, C3 B6, C3 BC).
  for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
    const auto next = static_cast<unsigned char>(lower[i + 1]);
    if (static_cast<unsigned char>(lower[i]) == 0xC3 &&
        (next == 0x84 || next == 0x96 || next == 0x9C)) {
      lower[i + 1] = static_cast<char>(next + 0x20);
    }
  }
  return lower;
}

namespace {

// Six decimals with a point whatever the decimal separator.
std::string MapDegrees(std::string_view coordinate) {
  std::string text;
  long double rounded = 0;
  RoundMath(6, CoordinateDegrees(coordinate), text, rounded);
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

}  // namespace

std::string RegionMapAddress(std::string_view region) {
  std::string latitude, longitude, capital;
  RegionPlace(region, latitude, longitude, capital);
  if (latitude.empty() || longitude.empty()) return {};
  const std::string place = MapDegrees(latitude) + "," + MapDegrees(longitude);
  return SettingValue(Setting::MapServiceBase) + "/maps?ll=" + place + "&spn=0.1,1&q=" + place;
}

}  // namespace kal
