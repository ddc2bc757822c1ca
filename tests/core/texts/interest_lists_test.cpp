#include "core/texts/interest_lists.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kal {
namespace {

TEST(InterestLists, DecimalsCoupling) {
  struct Case {
    bool coupled;
    int Y, Z;
    int expectedY, expectedZ;
    std::size_t finalListSize;
  };
  const Case cases[] = {
      {true, 1, 3, 1, 1, 2},   // "gesamt": Z follows Y down, the list ends at Y
      {true, 5, 2, 5, 2, 6},   //
      {false, 1, 3, 3, 3, 9},  // "einzeln": Y follows Z up, both lists reach 8
      {false, 5, 2, 5, 2, 9}, {true, 12, 9, 8, 8, 9},  // beyond the lists: clamped first
      {true, -1, 2, 0, 0, 1}, {false, 0, -3, 0, 0, 9},
  };
  for (const Case& c : cases) {
    int Y = c.Y, Z = c.Z;
    std::vector<std::string> finalList;
    CoupleDecimals(c.coupled, Y, Z, finalList);
    EXPECT_EQ(Y, c.expectedY) << c.coupled << " " << c.Y << " " << c.Z;
    EXPECT_EQ(Z, c.expectedZ) << c.coupled << " " << c.Y << " " << c.Z;
    ASSERT_EQ(finalList.size(), c.finalListSize) << c.coupled << " " << c.Y << " " << c.Z;
    EXPECT_EQ(finalList.front(), "0");
    EXPECT_EQ(finalList.back(), std::to_string(c.finalListSize - 1));
  }
}

TEST(InterestLists, CaptionsOfPositions) {
  EXPECT_EQ(CountedCaption(true), "incl.");
  EXPECT_EQ(CountedCaption(false), "excl.");
  const std::pair<int, const char*> kinds[] = {
      {0, "Werktag ohne Samstag"}, {1, "Werktag"}, {2, "jeder Tag"}, {3, ""}, {-1, ""}};
  for (const auto& [kind, caption] : kinds) EXPECT_EQ(ValutaKindCaption(kind), caption) << kind;
  EXPECT_EQ(InterestMethodCaptions().size(), 11u);
}

}  // namespace
}  // namespace kal
