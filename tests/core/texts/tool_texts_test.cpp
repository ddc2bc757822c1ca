// The small programs of the tool panel: working hours, date difference, securities numbers,
// computer facts.
#include <gtest/gtest.h>

#include <string>

#include "core/services/settings.hpp"
#include "core/services/system_info.hpp"
#include "core/texts/computer_info.hpp"
#include "core/texts/securities.hpp"
#include "core/texts/time_difference.hpp"

namespace kal {
namespace {

TEST(WorkingHours, HoursAndEnd) {
  struct Case {
    const char* begin;
    const char* end;
    const char* hours;
  } const cases[] = {
      {"08:00:00", "16:30:00", "08:30:00"}, {"22:00:00", "06:00:00", "08:00:00"},
      {"08:00", "16:30", "08:30:00"},       {"12:00:00", "12:00:00", "00:00:00"},
      {"00:00:01", "00:00:00", "23:59:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorkingHours(c.begin, c.end), c.hours) << c.begin << " " << c.end;
    EXPECT_EQ(EndOfWorkingHours(c.begin, c.hours).substr(0, 5), std::string(c.end).substr(0, 5));
  }
  EXPECT_EQ(EndOfWorkingHours("08:00:00", "10:00:00"), "18:00:00");
  EXPECT_EQ(EndOfWorkingHours("20:00:00", "10:00:00"), "06:00:00");
  EXPECT_EQ(WorkingHours("8 Uhr", "16:30:00"), "");
}

TEST(WorkingHours, BlockRulesFollowTheEndsLength) {
  EXPECT_EQ(TimeDiffBlock("08:00", "16:30", "08:30"),
            "Zeitdifferenz (Arbeitsstunden)\r\n\r\n"
            "08:00 Uhrzeit Beginn\r\n16:30 Uhrzeit Ende\r\n-----\r\n"
            "08:30 Anzahl der Stunden\r\n=====\r\n");
  EXPECT_EQ(TimeDiffBlock("22:00:00", "06:00:00", "08:00:00"),
            "Zeitdifferenz (Arbeitsstunden)\r\n\r\n"
            "22:00:00 Uhrzeit Beginn\r\n06:00:00 Uhrzeit Ende\r\n--------\r\n"
            "08:00:00 Anzahl der Stunden\r\n========\r\n");
}

TEST(DateDifference, BlockAndToggle) {
  EXPECT_EQ(DateDiffBlock("a\r\nb"), "Zeitdifferenz\r\n\r\na\r\nb");
  EXPECT_EQ(FlippedInclusion("inklusiv"), "exklusiv");
  EXPECT_EQ(FlippedInclusion("exklusiv"), "inklusiv");
  EXPECT_EQ(FlippedInclusion(""), "inklusiv");
}

TEST(Securities, IsinOfWkn) {
  // Published ISINs of well-known German shares.
  struct Case {
    const char* typed;
    const char* wkn;
    const char* isin;
  } const cases[] = {
      {"555750", "555750", "DE0005557508"},
      {"840400", "840400", "DE0008404005"},
      {"716460", "716460", "DE0007164600"},
      {"514000", "514000", "DE0005140008"},
      {"basf11", "BASF11", "DE000BASF111"},
      {"abc-12", "ABC", ""},
      {"5557501", "555750", "DE0005557508"},  // a seventh character is dropped
      {"", "", ""},
      {"55575", "55575", ""},
      {"ä55575", "", ""},
  };
  for (const Case& c : cases) {
    const WknIsin result = IsinOfWkn(c.typed);
    EXPECT_EQ(result.wkn, c.wkn) << c.typed;
    EXPECT_EQ(result.isin, c.isin) << c.typed;
    EXPECT_EQ(result.checkDigit, result.isin.empty() ? "" : result.isin.substr(11)) << c.typed;
  }
  EXPECT_EQ(IsinLine("555750", "DE0005557508"), "WKN: 555750 = ISIN: DE0005557508\r\n");
}

TEST(Securities, QuoteAddressFromTheSetting) {
  const ScopedSetting portal(Setting::FinancePortalBase, "https://kurse.example");
  EXPECT_EQ(IsinQuoteAddress("DE0005557508"), "https://kurse.example/q?d=v1&s=DE0005557508&m=a");
  EXPECT_EQ(IsinQuoteAddress(""), "");
}

TEST(ComputerInfo, LabelsAndBlock) {
  const ComputerFacts facts{"anna", "rechner", "Anna Muster", "0", "1920 x 1080 Pixel", "8388608"};
  const auto labels = ComputerInfoLabels(facts);
  EXPECT_EQ(labels[0], "User:");
  EXPECT_EQ(labels[1], "anna");
  EXPECT_EQ(labels[8], "Screen:");
  EXPECT_EQ(labels[11], "8388608");
  EXPECT_EQ(ComputerInfoBlock(facts),
            "User:\r\nanna\r\nComputer:\r\nrechner\r\nOwner:\r\nAnna Muster\r\nWindows:\r\n0\r\n"
            "Screen:\r\n1920 x 1080 Pixel\r\nStack Size:\r\n8388608\r\n");
}

TEST(ComputerInfo, ChangingFactsAreReadAgain) {
  ComputerFacts facts = LastingComputerFacts();
  ReadChangingComputerFacts(facts);
  EXPECT_GT(std::stoll(facts.stackSize), 0);
  SetScreenSizeSource([] { return ScreenSize{1024, 768}; });
  ReadChangingComputerFacts(facts);
  EXPECT_EQ(facts.screen, "1024 x 768 Pixel");
  SetScreenSizeSource([] { return ScreenSize{1920, 1200}; });
  ReadChangingComputerFacts(facts);
  EXPECT_EQ(facts.screen, "1920 x 1200 Pixel");
  SetScreenSizeSource(nullptr);
}

}  // namespace
}  // namespace kal
