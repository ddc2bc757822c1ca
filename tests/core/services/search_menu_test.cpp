#include "core/services/search_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kal {
namespace {

std::vector<std::string> Names(const std::vector<SearchMenuItem>& items) {
  std::vector<std::string> names;
  for (const SearchMenuItem& item : items) names.push_back(item.name);
  return names;
}

TEST(SearchMenu, TopLevelOrderAndKinds) {
  const auto items = SearchMenuItems();
  const std::vector<std::string> expected = {
      "SearchMenu_1", "SearchMenu_1a", "SearchMenu0",     "SearchMenu1",  "SearchMenu2",
      "SearchMenu2a", "SearchMenu3",   "SearchMenu3a1",   "SearchMenu3a", "SearchMenuW",
      "SearchMenu3b", "SearchMenuG2",  "SearchMenuR",     "SearchMenuG3", "SearchMenuFEa",
      "SearchMenuFE", "SearchMenuFEe", "SearchMenuA0",    "SearchMenuA1", "SearchMenuA2",
      "SearchMenuF",  "SearchMenuG4",  "SearchMenuG4end", "SearchMenuF1", "SearchMenuM",
      "SearchMenuM0", "SearchMenuM1",  "SearchMenuV",     "SearchMenuV0", "SearchMenuV1",
      "SearchMenuV2"};
  EXPECT_EQ(Names(items), expected);
  EXPECT_EQ(items[0].kind, SearchMenuItem::Kind::Programs);
  EXPECT_EQ(items[0].caption, "weitere");
  for (const SearchMenuItem& item : items) {
    const bool line = item.kind == SearchMenuItem::Kind::Separator;
    EXPECT_EQ(line, item.caption.empty()) << item.name;
    if (item.kind == SearchMenuItem::Kind::Destination) {
      EXPECT_EQ(SearchMenuAddress(item).rfind("https://", 0), 0u) << item.name;
    }
  }
  struct Sub {
    const char* name;
    const char* caption;
    std::size_t count;
  } const subs[] = {{"SearchMenuW", "Mail", 3},
                    {"SearchMenuG2", "Zeitungen", 9},
                    {"SearchMenuG3", "Radio", 10},
                    {"SearchMenuFE", "Fernsehen", 6},
                    {"SearchMenuG4", "Fahrpläne:", 4}};
  for (const Sub& s : subs) {
    const SearchMenuItem* sub = FindSearchMenuItem(items, s.name);
    ASSERT_NE(sub, nullptr) << s.name;
    EXPECT_EQ(sub->kind, SearchMenuItem::Kind::Submenu);
    EXPECT_EQ(sub->caption, s.caption);
    EXPECT_EQ(sub->items.size(), s.count) << s.name;
  }
  EXPECT_EQ(FindSearchMenuItem(items, "SearchMenuF3")->caption, "   EFA Niedersachsen/Bremen");
  EXPECT_EQ(FindSearchMenuItem(items, "SearchMenuR6")->caption, "SWR 4 Baden-Württemberg");
  EXPECT_EQ(FindSearchMenuItem(items, "Nothing"), nullptr);
}

TEST(SearchMenu, AddressesAreSettingsWithTheirPaths) {
  const ScopedSetting directory(Setting::BusinessDirectory, "https://gelb.example");
  const ScopedSetting engine(Setting::SearchEngine, "https://www.suche.example/start");
  const ScopedSetting wiki(Setting::EncyclopediaArticleBase, "https://wiki.example/wiki/");
  const auto items = SearchMenuItems();
  EXPECT_EQ(SearchMenuAddress(*FindSearchMenuItem(items, "SearchMenuA1")),
            "https://gelb.example/yp/quick.yp");
  EXPECT_EQ(FindSearchMenuItem(items, "SearchMenu3")->caption, "suche.example");
  EXPECT_EQ(SearchMenuAddress(*FindSearchMenuItem(items, "SearchMenu3")),
            "https://www.suche.example/start");
  EXPECT_EQ(SearchMenuAddress(*FindSearchMenuItem(items, "SearchMenu1")),
            "https://wiki.example/wiki/Wikipedia:Hauptseite");
  EXPECT_EQ(SearchMenuAddress(*FindSearchMenuItem(items, "SearchMenuG4")), "");
}

TEST(SearchMenu, HostOfAddress) {
  EXPECT_EQ(HostOfAddress("https://www.youtube.com"), "youtube.com");
  EXPECT_EQ(HostOfAddress("https://de.example.org/a?b"), "de.example.org");
  EXPECT_EQ(HostOfAddress("https://www.ebay.de#x"), "ebay.de");
  EXPECT_EQ(HostOfAddress("ohne-schema"), "ohne-schema");
}

}  // namespace
}  // namespace kal
