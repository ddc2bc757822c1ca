#include "core/notation/zone_offsets.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/services/clock.hpp"

namespace kal {
namespace {

TEST(MilitaryZoneLetter, LettersOfTheZones) {
  const std::pair<const char*, const char*> cases[] = {
      {"+00:00", "Z"},
      {"-00:00", "Z"},
      {"+01:00", "A"},
      {"+09:00", "I"},
      {"+10:00", "K"},
      {"+11:00", "L"},
      {"+12:00", "M"},
      {"+13:00", "M*"},
      {"+13:45", "M*"},
      {"+14:00", "M+"},
      {"-01:00", "N"},
      {"-03:00", "P"},
      {"-09:30", "V*"},
      {"-12:00", "Y"},
      {"+05:30", "E*"},
      {"+05:45", "E#"},
      {"+12:45", "M#"},
      {"+00:30", "Z*"},
      {"+03:30:00", "C*"},
      // Everything else is local time.
      {"+12:30", "J"},
      {"+04:15", "J"},
      {"-12:30", "J"},
      {"+14:30", "J"},
      {"+15:00", "J"},
      {"-13:00", "J"},
      {"", "J"},
      {"0100", "J"},
      {"+0100", "J"},
      {"+01-00", "J"},
      {"+0a:00", "J"},
      {" +05:30", "J"},
      {"05:30", "J"},
      {"+05:3", "J"},
      {"+99:00", "J"},
  };
  for (const auto& [zone, letter] : cases) EXPECT_EQ(MilitaryZoneLetter(zone), letter) << zone;
}

TEST(IsZoneOffset, SignHoursAndMinutesAsWritten) {
  const std::pair<const char*, bool> cases[] = {
      {"+01:00", true},    {"-05:30", true},        {"+23:59", true},   {"-00:00", true},
      {"+01:00:00", true}, {"+01:00:00.000", true}, {"+24:00", false},  {"+01:60", false},
      {"+1:00", false},    {"01:00", false},        {"", false},        {"+", false},
      {"+01:00x", false},  {"+01:0a", false},       {"++01:00", false}, {"+01 00", false},
      {"Z", false},        {"+01:00:99", true},
  };
  for (const auto& [zone, valid] : cases) {
    EXPECT_EQ(IsZoneOffset(zone), valid) << zone;
    long long seconds = 99;
    EXPECT_EQ(ZoneOffsetSeconds(zone, seconds), valid) << zone;
    if (!valid) {
      EXPECT_EQ(seconds, 0) << zone;
    }
  }
  long long seconds = 0;
  EXPECT_TRUE(ZoneOffsetSeconds("-05:30", seconds));
  EXPECT_EQ(seconds, -(5 * 3600 + 30 * 60));
  EXPECT_EQ(ZoneOffsetHead("+01:00:00"), "+01:00");
  EXPECT_EQ(ZoneOffsetHead("+24:00"), "");
}

TEST(StoredOffsets, StoreOnlyValidOffsets) {
  ResetStoredOffsets();
  EXPECT_EQ(CurrentUtcOffset(), "");
  EXPECT_EQ(UtcOffsetNow(), "");
  EXPECT_TRUE(StoreUtcOffset("+02:00:00"));
  EXPECT_EQ(CurrentUtcOffset(), "+02:00");
  for (const char* bad : {"", "+2:00", "+24:00", "garbage", "+02:00x"}) {
    EXPECT_FALSE(StoreUtcOffset(bad)) << bad;
    EXPECT_EQ(CurrentUtcOffset(), "+02:00") << bad;
  }
  ResetStoredOffsets();
}

TEST(StoredOffsets, LegalOffsetOfADayIsStored) {
  ResetStoredOffsets();
  const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
      {{"05.03.2026", "D-NI"}, "+01:00"}, {{"21.06.2021", "D-NI"}, "+02:00"},
      {{"01.06.1945", "D-BE"}, "+03:00"},  // double summer time in Berlin
      {{"01.06.1945", "D-NI"}, "+02:00"}, {{"01.01.3001", "D-NI"}, "+00:00"},  // outside the range
      {{"kein Datum", "D-NI"}, "+00:00"},
  };
  for (const auto& [input, offset] : cases) {
    EXPECT_EQ(LegalZoneOffset(input.first, input.second), offset) << input.first;
    EXPECT_EQ(CurrentUtcOffset(), offset) << input.first;
  }
  EXPECT_EQ(UtcOffsetNow(), "");
  ResetStoredOffsets();
}

TEST(StoredOffsets, SystemOffsetFollowsTodaysLegalTime) {
  ResetStoredOffsets();
  {
    const ScopedClock summer({2026, 7, 15, 12, 0, 0, 0});
    EXPECT_EQ(SystemZoneOffset(), "+02:00");
    EXPECT_EQ(UtcOffsetNow(), "+02:00");
  }
  {
    const ScopedClock winter({2026, 1, 15, 12, 0, 0, 0});
    EXPECT_EQ(SystemZoneOffset(), "+01:00");
    EXPECT_EQ(UtcOffsetNow(), "+01:00");
  }
  EXPECT_EQ(CurrentUtcOffset(), "");
  ResetStoredOffsets();
}

}  // namespace
}  // namespace kal
