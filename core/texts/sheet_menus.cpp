#include "core/texts/sheet_menus.hpp"

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/regions.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/sheet_addresses.hpp"

namespace kal {
namespace {

constexpr int kFoundingOfRome = 753;

bool IsOneOf(int year, std::initializer_list<int> years) {
  for (int y : years) {
    if (y == year) return true;
  }
  return false;
}

// Years whose school-year calendar is missing from the file base.
bool SchoolYearWithoutFile(int firstYear) {
  return IsOneOf(firstYear, {1956, 1958, 1961, 1962, 1964, 1965});
}

bool IsEasternState(std::string_view region) {
  for (const char* state : {"D-BB", "D-OB", "D-MV", "D-SN", "D-ST", "D-TH"}) {
    if (region == state) return true;
  }
  return false;
}

// Which of "Schulferien" and the two school-year items a Gregorian year shows; the rules
// hide in order, none shows again.
void HideSchoolItems(int year, std::string_view region, SheetMenuItem& holidays,
                     SheetMenuItem& ending, SheetMenuItem& starting) {
  if (year < 1890) holidays.visible = false;
  if (year < 1952) starting.visible = false;
  if (year < 1965) ending.visible = false;
  if ((region.substr(0, 4) == "D-SL" && year < 1959) || region.substr(0, 1) != "D") {
    ending.visible = starting.visible = false;
  }
  if (SchoolYearWithoutFile(year) || year > 2024) starting.visible = false;
  if (SchoolYearWithoutFile(year - 1) || year - 1 > 2020) ending.visible = false;
  if (IsEasternState(region) && year >= 1950 && year <= 1990) {
    if (year < 1990) starting.visible = false;
    ending.visible = false;
  }
}

}  // namespace

std::array<SheetMenuItem, kDayMenuItems> DayMenuOf(std::string_view cellDate, bool gregorian,
                                                   std::string_view region, int hour, int minute) {
  const std::string date = gregorian ? std::string(cellDate) : JulToGregDate(cellDate);
  std::string latitude, longitude, capital;
  RegionPlace(region, latitude, longitude, capital);
  const std::string place = QueryPlaceName(capital) + "+germany";
  const std::string time = date + "+" + ZeroPadded(hour, 2) + "%3A" + ZeroPadded(minute, 2);

  std::array<SheetMenuItem, kDayMenuItems> items = {{
      {"Wetter", EngineQuery(date + "+weather+in+" + place)},
      {"Tide in Cuxhaven", EngineQuery(date + "+tide+in+cuxhaven")},
      {"Sonne", EngineQuery(time + "+sun+in+" + place)},
      {"Mond", EngineQuery(time + "+moon+in+" + place)},
      {"Sterne", EngineQuery(time + "+skychart+for+" + place)},
      {"Gedenktag", CalendarDayArticle(date) + "#Feier-_und_Gedenktage"},
      {"Zeitgeschehen", CalendarDayArticle(date)},
      {"", ""},
  }};
  const int jd = ReadIntOrZero(DateToJDText(date));
  int week = 0, weekYear = 0;
  WeekOfYear(date, week, weekYear);
  SheetMenuItem& news = items[7];
  if (jd <= TodayJD()) {
    news.caption = "DER SPIEGEL " + std::to_string(week) + "/" + std::to_string(weekYear);
  }
  news.visible = jd >= kFirstNewsIssueJD && jd <= TodayJD();
  if (news.visible) news.address = NewsArchiveIndex(week, weekYear);
  return items;
}

YearMenu YearMenuOf(int selectedJD, bool gregorian, std::string_view region) {
  const int year = DateOfJD(selectedJD, gregorian ? kGregorian : kJulian).year;
  const std::string auc = "a.u.c. " + std::to_string(year + kFoundingOfRome);
  YearMenu menu;
  auto& items = menu.items;
  items[0] = {"Jahr ", ArticleAddress("Jahr")};
  items[1] = {std::to_string(year), YearArticleAddress(ZeroPadded(year, 4))};
  items[2] = {"a.u.c.", ArticleAddress("Ab_urbe_condita_(Chronologie)")};
  items[3] = {"Schulferien", ArticleAddress("Schulferien"), false};
  items[4].visible = items[5].visible = false;
  if (!gregorian) {
    if (selectedJD < kGregorianStartJD) items[2].caption = auc;
    return menu;
  }
  if (selectedJD < kGregorianStartJD) return menu;

  items[2].caption = auc;
  menu.schoolYearsSet = true;
  items[4] = {"im Schuljahr " + std::to_string(year - 1) + "/" + std::to_string(year),
              SchoolYearLinkEnding(year)};
  items[5] = {"im Schuljahr " + std::to_string(year) + "/" + std::to_string(year + 1),
              SchoolYearLinkStarting(year)};
  items[3].visible = true;
  HideSchoolItems(year, region, items[3], items[4], items[5]);
  return menu;
}

}  // namespace kal
