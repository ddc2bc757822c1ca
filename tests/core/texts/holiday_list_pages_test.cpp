#include "core/texts/holiday_list_pages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/calendar/regions.hpp"

namespace kal {
namespace {

std::string Marked(const std::string& name) {
  return name + std::string(25, ' ') + "$";
}

class HolidayListPages : public ::testing::Test {
 protected:
  HolidayListPages() { BuildRegionTable(); }
};

TEST_F(HolidayListPages, StatePageListsBerlinByThePartsOfTheCityFrom1945To1990) {
  struct Case {
    int year;
    bool divided;
  };
  for (const Case c :
       {Case{1944, false}, Case{1945, true}, Case{1990, true}, Case{1991, false}, Case{0, false}}) {
    const std::vector<std::string> items = StatePageItems(c.year);
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0], Marked("weitere Länder"));
    EXPECT_EQ(items[1], Marked("Deutschland"));
    EXPECT_EQ(items[2], Marked("Baden-Württemberg"));
    EXPECT_EQ(items.back(), "Thüringen");
    const bool whole = std::count(items.begin(), items.end(), "Berlin") == 1;
    const bool parts = std::count(items.begin(), items.end(), "Berlin (Ost)") == 1 &&
                       std::count(items.begin(), items.end(), "Berlin (West)") == 1;
    EXPECT_EQ(whole, !c.divided) << c.year;
    EXPECT_EQ(parts, c.divided) << c.year;
    // Two header lines and 16 states, Berlin counted twice while divided.
    EXPECT_EQ(items.size(), c.divided ? 19u : 18u) << c.year;
  }
}

TEST_F(HolidayListPages, CountryAndRegionPages) {
  EXPECT_EQ(CountryPageItems(),
            (std::vector<std::string>{"Alle Länder", "Deutschland", "Österreich"}));

  const std::vector<std::string> austria = RegionPageItems("Österreich");
  ASSERT_EQ(austria.size(), 11u);
  EXPECT_EQ(austria[0], Marked("weitere Länder"));
  EXPECT_EQ(austria[1], Marked("Österreich"));
  EXPECT_EQ(austria[2], Marked("Burgenland"));

  // Every row of the region table once, without the empty name.
  const std::vector<std::string> all = RegionPageItems(kAllCountries);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0], Marked("<<<<<<"));
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
  EXPECT_EQ(all.size(), 1u + 29u);
  EXPECT_EQ(std::count(all.begin(), all.end(), Marked("")), 0);
}

TEST_F(HolidayListPages, HolidayPageHasTheMarkerAndTheRegionFirst) {
  EXPECT_EQ(HolidayPageItems("D-BY", {"Neujahr", "Heilige Drei Könige"}),
            (std::vector<std::string>{">>>>>", "Bayern", "Neujahr", "Heilige Drei Könige"}));
}

TEST_F(HolidayListPages, ClickIsReadFromTheFirstItemAndTheIndex) {
  struct Case {
    int index;
    std::string first;
    ListClickAction action;
  };
  const Case cases[] = {
      {0, Marked("<<<<<<"), ListClickAction::kCountryPage},
      {0, Marked("weitere Länder"), ListClickAction::kCountryPage},
      {3, Marked("weitere Länder"), ListClickAction::kChooseRegion},
      {0, "Alle Länder", ListClickAction::kRegionPage},
      {2, "Alle Länder", ListClickAction::kRegionPage},
      {0, ">>>>>", ListClickAction::kStatePage},
      {1, ">>>>>", ListClickAction::kChooseHoliday},
      {5, ">>>>>", ListClickAction::kChooseHoliday},
      {4, Marked("<<<<<<"), ListClickAction::kChooseRegion},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActionOfListClick(c.index, c.first), c.action) << c.index << " " << c.first;
  }
}

TEST_F(HolidayListPages, RegionNameIsCutBeforeTheMarker) {
  EXPECT_EQ(RegionNameOfItem(Marked("Baden-Württemberg")), "Baden-Württemberg");
  EXPECT_EQ(RegionNameOfItem("Berlin (Ost)"), "Berlin (Ost)");
  EXPECT_EQ(RegionNameOfItem("  Tirol  $  "), "Tirol");
  EXPECT_EQ(RegionNameOfItem("   "), "");
}

TEST_F(HolidayListPages, ArticleNameOfADoubleClickedLine) {
  const std::vector<HolidayGridRow> grid = {
      {"Mi.", "01.05.2024", "Tag der Arbeit", "gesetzl. Feiertag", "greg.", "D-NI"},
      {"So.", "12.05.2024", "Eishlg. Pankratius", "", "greg.", "D-NI"},
      {"Do.", "31.10.2024", "Reformationstag, Halloween", "", "greg.", "D-NI"},
  };
  struct Case {
    int index;
    std::string item;
    const char* day;
    const char* month;
    std::string name;
  };
  const Case cases[] = {
      {0, ">>>>>", "15", "06", ""},                       // the marker opens nothing
      {1, "Niedersachsen", "15", "06", "Niedersachsen"},  // the region line is its own name
      {2, "Tag der Arbeit", "15", "06", "Tag der Arbeit"},
      {2, "Tag der Arbeit", "01", "05", "Erster Mai"},
      {1, "Niedersachsen", "01", "05", "Niedersachsen"},  // not a holiday line
      {3, "Eishlg. Pankratius", "01", "05", "Erster Mai"},
      {3, "Eishlg. Pankratius", "12", "05", "Eisheilige"},
      {4, "Reformationstag, Halloween", "31", "10", "Reformationstag"},
      {5, "no row", "15", "06", ""},
      {3, Marked("Bayern"), "01", "05", "Eisheilige"},  // a marked line keeps the row's name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArticleNameOfItem(c.index, c.item, grid, c.day, c.month), c.name)
        << c.index << " " << c.item;
  }
}

TEST_F(HolidayListPages, HolidayRowIsFoundByItsWholeNames) {
  const std::vector<HolidayGridRow> grid = {{"Mo.", "01.01.2024", "Neujahr", "", "greg.", ""},
                                            {"Mi.", "01.01.2025", "Neujahr", "", "greg.", ""}};
  ASSERT_NE(HolidayRowOfNames(grid, "Neujahr"), nullptr);
  EXPECT_EQ(HolidayRowOfNames(grid, "Neujahr")->date, "01.01.2024");
  EXPECT_EQ(HolidayRowOfNames(grid, "Neu"), nullptr);
}

}  // namespace
}  // namespace kal
