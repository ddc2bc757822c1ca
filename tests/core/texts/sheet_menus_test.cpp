#include "core/texts/sheet_menus.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"
#include "core/services/settings.hpp"

namespace kal {
namespace {

const std::string kFiles = "https://schule.example/Ferienkalender/";
const std::string kOverview = "https://schule.example/service/ferien.html";
const std::string kEngine = "https://engine.example/input/?i=";
const std::string kWiki = "https://lexikon.example/wiki/";

class SheetMenusTest : public ::testing::Test {
 protected:
  ScopedClock clock_{{2026, 12, 15, 8, 0, 0, 0}};
  ScopedSetting files_{Setting::SchoolHolidayFileBase, kFiles};
  ScopedSetting overview_{Setting::SchoolHolidayOverview, kOverview};
  ScopedSetting engine_{Setting::EngineQueryBase, kEngine};
  ScopedSetting wiki_{Setting::EncyclopediaArticleBase, kWiki};
  ScopedSetting news_{Setting::NewsArchiveBase, "https://news.example/index-"};
};

TEST_F(SheetMenusTest, SchoolYearItems) {
  const struct {
    int year;
    const char* region;
    bool holidays, ending, starting;
    std::string endingLink, startingLink;
  } cases[] = {
      {2024, "D-NI", true, false, true, kOverview, kFiles + "Sommerferienregelung_2018-2024.pdf"},
      {2017, "D-BY", true, true, true, kFiles + "FER2016_17_-_NEU.pdf", kFiles + "FER17_18.pdf"},
      {1981, "D-HE", true, true, true, kFiles + "Ferien80-81.pdf", kFiles + "Ferien81_82.pdf"},
      {1985, "D-SN", true, false, false, kFiles + "Ferien84-85.pdf", kFiles + "Ferien85_86.pdf"},
      {1985, "A-W", true, false, false, kFiles + "Ferien84-85.pdf", kFiles + "Ferien85_86.pdf"},
      {2011, "D-NW", true, true, true, kFiles + "FER2010_11.pdf", kFiles + "FER2011_12.pdf"},
      {2021, "D-NI", true, true, true, kFiles + "FER20_21.pdf",
       kFiles + "Sommerferienregelung_2018-2024.pdf"},
      {1990, "D-TH", true, false, true, kFiles + "Ferien89_90.pdf", kFiles + "Ferien90_91.pdf"},
      {1989, "D-TH", true, false, false, kFiles + "Ferien88_89.pdf", kFiles + "Ferien89_90.pdf"},
      {1958, "D-SL", true, false, false, kFiles + "Ferien57_58.pdf", kFiles + "Ferien58_59.pdf"},
      {1960, "D-NI", true, false, true, kFiles + "Ferien59_60.pdf", kFiles + "Ferien60_61.pdf"},
      {1962, "D-NI", true, false, false, kFiles + "Ferien61_62.pdf", kFiles + "Ferien62_63.pdf"},
      {1966, "D-NI", true, false, true, kFiles + "Ferien65_66.pdf", kFiles + "Ferien66_67.pdf"},
      {1889, "D-NI", false, false, false, kFiles + "Ferien88_89.pdf", kFiles + "Ferien89_90.pdf"},
  };
  for (const auto& c : cases) {
    const YearMenu menu = YearMenuOf(GregorianJD(c.year, 6, 1), true, c.region);
    const std::string label = std::to_string(c.year) + " " + c.region;
    EXPECT_TRUE(menu.schoolYearsSet) << label;
    EXPECT_EQ(menu.items[3].visible, c.holidays) << label;
    EXPECT_EQ(menu.items[4].visible, c.ending) << label;
    EXPECT_EQ(menu.items[5].visible, c.starting) << label;
    EXPECT_EQ(menu.items[4].address, c.endingLink) << label;
    EXPECT_EQ(menu.items[5].address, c.startingLink) << label;
  }
}

TEST_F(SheetMenusTest, YearCaptions) {
  YearMenu menu = YearMenuOf(GregorianJD(2024, 12, 24), true, "D-NI");
  EXPECT_EQ(menu.items[0].caption, "Jahr ");
  EXPECT_EQ(menu.items[0].address, kWiki + "Jahr");
  EXPECT_EQ(menu.items[1].caption, "2024");
  EXPECT_EQ(menu.items[1].address, kWiki + "2024");
  EXPECT_EQ(menu.items[2].caption, "a.u.c. 2777");
  EXPECT_EQ(menu.items[2].address, kWiki + "Ab_urbe_condita_(Chronologie)");
  EXPECT_EQ(menu.items[4].caption, "im Schuljahr 2023/2024");
  EXPECT_EQ(menu.items[5].caption, "im Schuljahr 2024/2025");

  // Before 1582 the school items stay hidden and keep their captions; the year 44 opens "44".
  menu = YearMenuOf(GregorianJD(44, 3, 15), true, "D-NI");
  EXPECT_FALSE(menu.schoolYearsSet);
  EXPECT_EQ(menu.items[2].caption, "a.u.c.");
  EXPECT_EQ(menu.items[1].caption, "44");
  EXPECT_EQ(menu.items[1].address, kWiki + "44");
  for (int i : {3, 4, 5}) EXPECT_FALSE(menu.items[i].visible) << i;

  // Julian: a.u.c. only before the switch, no school items.
  menu = YearMenuOf(JulianJD(44, 3, 15), false, "D-NI");
  EXPECT_EQ(menu.items[2].caption, "a.u.c. 797");
  menu = YearMenuOf(GregorianJD(2024, 6, 1), false, "D-NI");
  EXPECT_EQ(menu.items[2].caption, "a.u.c.");
  for (int i : {3, 4, 5}) EXPECT_FALSE(menu.items[i].visible) << i;
}

TEST_F(SheetMenusTest, DayQueries) {
  auto menu = DayMenuOf("24.12.2024", true, "D-NI", 8, 5);
  const char* captions[] = {"Wetter", "Tide in Cuxhaven", "Sonne",         "Mond",
                            "Sterne", "Gedenktag",        "Zeitgeschehen", "DER SPIEGEL 52/2024"};
  const std::string addresses[] = {
      kEngine + "24.12.2024+weather+in+hannover+germany",
      kEngine + "24.12.2024+tide+in+cuxhaven",
      kEngine + "24.12.2024+08%3A05+sun+in+hannover+germany",
      kEngine + "24.12.2024+08%3A05+moon+in+hannover+germany",
      kEngine + "24.12.2024+08%3A05+skychart+for+hannover+germany",
      kWiki + "24._Dezember#Feier-_und_Gedenktage",
      kWiki + "24._Dezember",
      "https://news.example/index-2024-52.html",
  };
  for (int i = 0; i < kDayMenuItems; ++i) {
    EXPECT_EQ(menu[i].caption, captions[i]) << i;
    EXPECT_EQ(menu[i].address, addresses[i]) << i;
    EXPECT_TRUE(menu[i].visible) << i;
  }

  // Julian days are asked for as the Gregorian day; capitals in lower case, umlauts kept.
  menu = DayMenuOf("01.03.1700", false, "D-NW", 23, 59);
  EXPECT_EQ(menu[0].address, kEngine + "12.03.1700+weather+in+düsseldorf+germany");
  EXPECT_EQ(menu[6].address, kWiki + "12._M%E4rz");
  menu = DayMenuOf("01.07.2024", true, "D-OB", 0, 0);
  EXPECT_EQ(menu[4].address, kEngine + "01.07.2024+00%3A00+skychart+for+berlin (ost)+germany");
}

// The news magazine's archive starts with the issue of 04.01.1947 and ends today.
TEST_F(SheetMenusTest, NewsItem) {
  const struct {
    const char* date;
    const char* caption;
    bool visible;
    const char* address;
  } cases[] = {
      {"04.01.1947", "DER SPIEGEL 1/1947", true, "https://news.example/index-1947-1.html"},
      {"31.12.1946", "DER SPIEGEL 1/1947", false, ""},
      {"15.12.2026", "DER SPIEGEL 51/2026", true, "https://news.example/index-2026-51.html"},
      {"16.12.2026", "", false, ""},
      {"01.01.2021", "DER SPIEGEL 53/2020", true, "https://news.example/index-2020-53.html"},
  };
  for (const auto& c : cases) {
    const auto menu = DayMenuOf(c.date, true, "D-NI", 12, 0);
    EXPECT_EQ(menu[7].caption, c.caption) << c.date;
    EXPECT_EQ(menu[7].visible, c.visible) << c.date;
    EXPECT_EQ(menu[7].address, c.address) << c.date;
  }
  // Julian 22.12.1946 is Gregorian 04.01.1947.
  EXPECT_TRUE(DayMenuOf("22.12.1946", false, "D-NI", 12, 0)[7].visible);
}

}  // namespace
}  // namespace kal
