#include "core/calendar/regions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "core/services/german_sort.hpp"

namespace kal {
namespace {

TEST(Regions, LookupsByNameCodeAndRow) {
  BuildRegionTable();
  EXPECT_EQ(RegionTable().size(), 29u);
  EXPECT_EQ(RegionCodeOfName("Berlin"), "D-BE");
  EXPECT_EQ(RegionCodeOfName("Wien"), "A-W");
  EXPECT_EQ(RegionCodeOfName("Bayern"), "D-BY");
  EXPECT_EQ(RegionCodeOfName("Alle Länder"), "");
  EXPECT_EQ(RegionCodeOfName(""), "");
  EXPECT_EQ(RegionNameOfCode("A-OÖ"), "Oberösterreich");
  EXPECT_EQ(RegionNameOfCode("D"), "Deutschland");
  EXPECT_EQ(RegionNameOfCode("CH"), "");
  EXPECT_EQ(RegionNameOfRow(0), "Deutschland");
  EXPECT_EQ(RegionNameOfRow(28), "Wien");
  EXPECT_EQ(RegionNameOfRow(-1), "weitere Länder");
  EXPECT_EQ(RegionNameOfRow(29), "");
  EXPECT_EQ(RegionNameOfRow(200), "");
  EXPECT_EQ(RegionNameOfRow(-2), "");
}

TEST(Regions, PlacesOfCapitals) {
  struct Case {
    const char* code;
    const char* latitude;
    const char* longitude;
    const char* capital;
  };
  const Case cases[] = {
      {"D-NI", " 52 22 46", "  9 44 30", "Hannover"},
      {"A-V", " 47 30 18", " 09 44 57", "Bregenz"},
      {"A-NÖ", " 48 12 17", " 15 37 36", "St. Pölten"},
      {"D", " 52 30 59", " 13 22 39", "Berlin"},
      {"NL", "  0 00 00", "  0 00 00", ""},
      {"", "  0 00 00", "  0 00 00", ""},
  };
  for (const Case& c : cases) {
    std::string latitude = "x", longitude = "x", capital = "x";
    RegionPlace(c.code, latitude, longitude, capital);
    EXPECT_EQ(latitude, c.latitude) << c.code;
    EXPECT_EQ(longitude, c.longitude) << c.code;
    EXPECT_EQ(capital, c.capital) << c.code;
  }
}

TEST(Regions, BelongingToACountry) {
  EXPECT_TRUE(RegionBelongsTo("D", "D"));
  EXPECT_TRUE(RegionBelongsTo("D-NI", "D"));
  EXPECT_TRUE(RegionBelongsTo("A-OÖ", "A"));
  EXPECT_FALSE(RegionBelongsTo("DK", "D"));
  EXPECT_FALSE(RegionBelongsTo("D", "D-NI"));
  EXPECT_FALSE(RegionBelongsTo("", "D"));
}

TEST(Regions, SelectionListsAreSortedTheGermanWay) {
  const std::vector<std::string> germany = {"weitere Länder",
                                            "Deutschland",
                                            "Baden-Württemberg",
                                            "Bayern",
                                            "Berlin",
                                            "Berlin (Ost)",
                                            "Berlin (West)",
                                            "Brandenburg",
                                            "Bremen",
                                            "Hamburg",
                                            "Hessen",
                                            "Mecklenburg-Vorpommern",
                                            "Niedersachsen",
                                            "Nordrhein-Westfalen",
                                            "Rheinland-Pfalz",
                                            "Saarland",
                                            "Sachsen",
                                            "Sachsen-Anhalt",
                                            "Schleswig-Holstein",
                                            "Thüringen"};
  EXPECT_EQ(RegionList("Deutschland"), germany);
  const std::vector<std::string> austria = {"weitere Länder",
                                            "Österreich",
                                            "Burgenland",
                                            "Kärnten",
                                            "Niederösterreich",
                                            "Oberösterreich",
                                            "Salzburg",
                                            "Steiermark",
                                            "Tirol",
                                            "Vorarlberg",
                                            "Wien"};
  EXPECT_EQ(RegionList("Österreich"), austria);
  EXPECT_EQ(RegionList("Bayern"), (std::vector<std::string>{"weitere Länder", "Bayern"}));
  EXPECT_TRUE(RegionList("").empty());

  const std::vector<std::string> all = RegionList("Alle Länder");
  ASSERT_EQ(all.size(), 30u);
  EXPECT_EQ(all[0], "<<<<<<");
  EXPECT_EQ(all[1], "Baden-Württemberg");
  EXPECT_EQ(all.back(), "Wien");
  // Österreich sorts with O: after Oberösterreich, before Rheinland-Pfalz.
  const auto austriaAt = std::find(all.begin(), all.end(), "Österreich");
  ASSERT_NE(austriaAt, all.end());
  EXPECT_EQ(*(austriaAt - 1), "Oberösterreich");
  EXPECT_EQ(*(austriaAt + 1), "Rheinland-Pfalz");

  EXPECT_EQ(CountryList(), (std::vector<std::string>{"Alle Länder", "Deutschland", "Österreich"}));
}

TEST(Regions, CodesAndNamesInEverySpelling) {
  struct Case {
    const char* typed;
    const char* code;  // "" when unknown
  };
  const Case cases[] = {
      {"D-NI", "D-NI"},
      {"d-ni", "D-NI"},
      {"Niedersachsen", "D-NI"},
      {"niedersachsen", "D-NI"},
      {"BAYERN", "D-BY"},
      {"a-noe", "A-NÖ"},
      {"A-nö", "A-NÖ"},
      {"Oberösterreich", "A-OÖ"},
      {"OBEROESTERREICH", "A-OÖ"},
      {"kärnten", "A-K"},
      {"Kaernten", "A-K"},
      {"thueringen", "D-TH"},
      {"Berlin", "D-BE"},
      {"berlin (west)", "D-WB"},
      {"Deutschland", "D"},
      {"Österreich", "A"},
      {"oesterreich", "A"},
      {"schweiz", "CH"},
      {"Daenemark", "DK"},
      {"slo", "SLO"},
      // Decomposed umlauts: the letter and U+0308, as macOS and some keyboards give them.
      {"A-NO\xCC\x88", "A-NÖ"},
      {"a-no\xCC\x88", "A-NÖ"},
      {"Ka\xCC\x88rnten", "A-K"},
      {"Thu\xCC\x88ringen", "D-TH"},
      {"\xCC\x88", ""},
      {"A-N\xCC\x88", ""},
      {"A-NO", ""},
      {"Niedersachsen ", ""},
      {"Bayer", ""},
      {"", ""},
      {"München", ""},
      {"Alle Länder", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RegionCodeOfSpelling(c.typed), c.code) << c.typed;
}

// The registry: the table's regions, then the countries only the holiday rules know, each
// with the year from which its holidays are kept.
TEST(Regions, RegistryOfCountriesAndPaymentRegions) {
  const std::vector<KnownRegion>& known = KnownRegions();
  ASSERT_EQ(known.size(), RegionTable().size() + 14);
  for (std::size_t i = 0; i < RegionTable().size(); ++i) {
    EXPECT_EQ(known[i].code, RegionTable()[i].code);
    EXPECT_TRUE(IsRegionOfTable(known[i].code)) << known[i].code;
  }
  for (std::size_t i = RegionTable().size(); i < known.size(); ++i) {
    EXPECT_FALSE(IsRegionOfTable(known[i].code)) << known[i].code;
    EXPECT_TRUE(known[i].capital.empty()) << known[i].code;
    EXPECT_GT(HolidaysSince(known[i].code), 0) << known[i].code;
  }
  struct Since {
    const char* region;
    int year;
  };
  const Since since[] = {{"D-NI", 1871}, {"A-OÖ", 1871}, {"LT", 1900}, {"SLO", 1991}, {"HR", 1992},
                         {"CZ", 1993},   {"SK", 1993},   {"XX", 0},    {"", 0},       {"D-", 1871}};
  for (const Since& s : since) EXPECT_EQ(HolidaysSince(s.region), s.year) << s.region;
  EXPECT_FALSE(IsRegionOfTable("CH"));
  EXPECT_FALSE(IsRegionOfTable(""));

  const std::vector<std::string>& pay = PaymentRegionNames();
  ASSERT_EQ(pay.size(), RegionTable().size() - 1);
  EXPECT_EQ(pay.front(), "Baden-Württemberg");
  EXPECT_EQ(pay.back(), "Wien");
  EXPECT_EQ(std::count(pay.begin(), pay.end(), "Deutschland"), 0);
}

TEST(GermanSort, UmlautsAndCase) {
  EXPECT_TRUE(GermanLess("Oberösterreich", "Österreich"));
  EXPECT_TRUE(GermanLess("Österreich", "Polen"));
  EXPECT_TRUE(GermanLess("apfel", "Birne"));
  EXPECT_TRUE(GermanLess("Masse", "Maßstab"));
  EXPECT_FALSE(GermanLess("Wien", "Wien"));
}

TEST(Regions, TableIsSafeToBuildAndReadFromManyThreads) {
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([] {
      BuildRegionTable();
      for (int k = 0; k < 200; ++k) EXPECT_EQ(RegionNameOfCode("D-NI"), "Niedersachsen");
    });
  }
  for (std::thread& t : threads) t.join();
}

}  // namespace
}  // namespace kal
