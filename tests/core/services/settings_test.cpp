#include "core/services/settings.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kal {
namespace {

Setting Nth(int i) {
  return static_cast<Setting>(i);
}

TEST(Settings, EveryEntryHasItsOwnKeyAndADefault) {
  std::set<std::string> keys;
  for (int i = 0; i < kSettingCount; ++i) {
    const std::string key(SettingKey(Nth(i)));
    EXPECT_FALSE(key.empty()) << i;
    EXPECT_TRUE(keys.insert(key).second) << key;
    EXPECT_FALSE(SettingDefault(Nth(i)).empty()) << key;
    EXPECT_EQ(SettingValue(Nth(i)), SettingDefault(Nth(i))) << key;
    Setting found = Setting::Count;
    ASSERT_TRUE(SettingOfKey(key, found)) << key;
    EXPECT_EQ(found, Nth(i));
  }
  Setting untouched = Setting::MakerHost;
  EXPECT_FALSE(SettingOfKey("no_such_setting", untouched));
  EXPECT_FALSE(SettingOfKey("", untouched));
  EXPECT_EQ(untouched, Setting::MakerHost);
  EXPECT_EQ(SettingValue(Setting::Count), "");
  EXPECT_EQ(SettingKey(static_cast<Setting>(-1)), "");
}

// What the callers append to a base decides how the base must end.
TEST(Settings, BasesEndTheWayTheirCallersAppend) {
  struct Case {
    Setting setting;
    const char* prefix;
    const char* ending;
  };
  const Case cases[] = {
      {Setting::EncyclopediaArticleBase, "https://", "/wiki/"},
      {Setting::EngineQueryBase, "https://", "/input/?i="},
      {Setting::NewsArchiveBase, "https://", "/spiegel/print/index-"},
      {Setting::SchoolHolidayOverview, "https://", "/service/ferien.html"},
      {Setting::SchoolHolidayFileBase, "https://", "/fileadmin/Dateien/pdf/Ferienkalender/"},
      {Setting::TravelCalendarBase, "https://", "/"},
  };
  for (const Case& c : cases) {
    const std::string value = SettingValue(c.setting);
    EXPECT_TRUE(value.starts_with(c.prefix)) << value;
    EXPECT_TRUE(value.ends_with(c.ending)) << value;
  }
  // Sites take a path that begins with "/", so they must not end in one.
  for (Setting site :
       {Setting::EnglishEncyclopediaSite, Setting::MapServiceBase, Setting::FinancePortalBase,
        Setting::BusinessDirectory, Setting::TvVoiceOfAmerica, Setting::TrafficAutomobileClub}) {
    EXPECT_FALSE(SettingValue(site).ends_with("/")) << SettingKey(site);
  }
  EXPECT_EQ(SettingValue(Setting::MakerHost).find("://"), std::string::npos);
}

TEST(Settings, ValuesCanBeReplacedAndRestored) {
  {
    ScopedSetting scoped(Setting::InitiativeName, "Andere Initiative");
    EXPECT_EQ(SettingValue(Setting::InitiativeName), "Andere Initiative");
    {
      ScopedSetting inner(Setting::InitiativeName, "");
      EXPECT_EQ(SettingValue(Setting::InitiativeName), "");
    }
    EXPECT_EQ(SettingValue(Setting::InitiativeName), "Andere Initiative");
  }
  EXPECT_EQ(SettingValue(Setting::InitiativeName), SettingDefault(Setting::InitiativeName));

  SetSetting(Setting::SongTitle, "x");
  SetSetting(Setting::EncyclopediaArticleBase, "https://example.org/wiki/");
  SetSetting(Setting::Count, "ignored");
  EXPECT_EQ(SettingValue(Setting::SongTitle), "x");
  ResetSettings();
  EXPECT_EQ(SettingValue(Setting::SongTitle), SettingDefault(Setting::SongTitle));
  EXPECT_EQ(SettingValue(Setting::EncyclopediaArticleBase), "https://de.wikipedia.org/wiki/");
}

}  // namespace
}  // namespace kal
