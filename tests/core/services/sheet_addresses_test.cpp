#include "core/services/sheet_addresses.hpp"

#include <gtest/gtest.h>

#include "core/services/settings.hpp"

namespace kal {
namespace {

TEST(SheetAddresses, ArticlesOfYearsAndDays) {
  ScopedSetting wiki(Setting::EncyclopediaArticleBase, "https://lexikon.example/wiki/");
  EXPECT_EQ(YearArticleAddress("0044"), "https://lexikon.example/wiki/44");
  EXPECT_EQ(YearArticleAddress("2024 "), "https://lexikon.example/wiki/2024");
  EXPECT_EQ(CalendarDayArticle("07.03.2024"), "https://lexikon.example/wiki/7._M%E4rz");
  EXPECT_EQ(CalendarDayArticle(""), "");
  EXPECT_EQ(ArticleAddress("Ab_urbe_condita_(Chronologie)"),
            "https://lexikon.example/wiki/Ab_urbe_condita_(Chronologie)");
}

// Only the file name is repaired: a base address with "_" keeps it.
TEST(SheetAddresses, HyphenRepairLeavesTheBase) {
  ScopedSetting files(Setting::SchoolHolidayFileBase, "https://schule.example/alte_Ferien/");
  EXPECT_EQ(SchoolYearLinkEnding(1988), "https://schule.example/alte_Ferien/Ferien87-88.pdf");
  EXPECT_EQ(SchoolYearLinkStarting(1993), "https://schule.example/alte_Ferien/Ferien93-94.pdf");
  EXPECT_EQ(SchoolYearLinkStarting(1994), "https://schule.example/alte_Ferien/Ferien94_95.pdf");
}

TEST(SheetAddresses, QueryPlaceNames) {
  EXPECT_EQ(QueryPlaceName("Düsseldorf"), "düsseldorf");
  EXPECT_EQ(QueryPlaceName("St. Pölten"), "st. pölten");
  EXPECT_EQ(QueryPlaceName("ÄÖÜ Berlin (Ost)"), "äöü berlin (ost)");
}

}  // namespace
}  // namespace kal
