#include "core/texts/tool_programs.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/calendar/day_numbers.hpp"

namespace kal {
namespace {

TEST(ToolPrograms, CycleCoversEveryProgramOnce) {
  std::set<int> shown;
  for (int cycle = 0; cycle < kProgramCount; ++cycle) {
    const ToolProgram& program = ProgramAtCycle(cycle);
    EXPECT_EQ(program.cycle, cycle);
    shown.insert(program.shown);
  }
  EXPECT_EQ(shown.size(), 11u);
  EXPECT_EQ(shown.count(0), 0u);
  EXPECT_STREQ(ProgramAtCycle(kCalendarCycle).title, "Kalender");
  EXPECT_STREQ(ProgramAtCycle(12).programTag, "P");
}

TEST(ToolPrograms, ShowProgNamesBothWays) {
  const char* const names[] = {"Time",       "calcDate",      "Hours",       "DateDiff",
                               "Computer",   "WKN",           "NumDateForm", "ANumDateForm",
                               "ITDateForm", "SearchDateForm"};
  for (int cycle = 0; cycle < 10; ++cycle) {
    EXPECT_EQ(CycleOfShowProgName(names[cycle]), cycle) << names[cycle];
    // Opening the program at that position leaves the next index one past it.
    EXPECT_EQ(ShowProgNameOfNext(cycle + 1), names[cycle]);
  }
  EXPECT_EQ(CycleOfShowProgName("Calendar"), kCalendarCycle);
  EXPECT_EQ(CycleOfShowProgName("New"), kCalendarCycle);
  for (const char* other : {"", "time", "Kalender", "P11", "Uhrzeit"}) {
    EXPECT_EQ(CycleOfShowProgName(other), -1) << other;
  }
  EXPECT_EQ(ShowProgNameOfNext(0), "Calendar");
  EXPECT_EQ(ShowProgNameOfNext(11), "New");
  EXPECT_EQ(ShowProgNameOfNext(12), "Calendar");
  EXPECT_EQ(ShowProgNameOfNext(13), "");
  EXPECT_EQ(ShowProgNameOfNext(-1), "");
}

TEST(ToolPrograms, DeadlineOfferedInGermanyOnly) {
  for (const char* region : {"D", "D-NI", "D-BY"}) EXPECT_TRUE(DeadlineOffered(region)) << region;
  for (const char* region : {"A", "A-W", "DK", "HR", "", "DE"}) {
    EXPECT_FALSE(DeadlineOffered(region)) << region;
  }
}

TEST(ToolPrograms, UnitWordsAndCycle) {
  struct Case {
    const char* unit;
    bool plural;
    const char* word;
  } const words[] = {{"Tag", false, "Tag"},     {"Tage", true, "Tage"},
                     {"Woche", true, "Wochen"}, {"Monat", true, "Monate"},
                     {"Jahr", true, "Jahre"},   {"Wochen", false, "Woche"}};
  for (const Case& c : words) EXPECT_EQ(UnitWord(c.unit, c.plural), c.word) << c.unit;
  EXPECT_EQ(NextUnit("Tag", true), "Woche");
  EXPECT_EQ(NextUnit("Wochen", true), "Monat");
  EXPECT_EQ(NextUnit("Monate", true), "Jahr");
  EXPECT_EQ(NextUnit("Jahr", true), "Tag");
  EXPECT_EQ(NextUnit("Woche", false), "Tag");
  EXPECT_EQ(JulianUnit("Monate"), "Tag");
  EXPECT_EQ(JulianUnit("Jahr"), "Tag");
  EXPECT_EQ(JulianUnit("Woche"), "Woche");
}

TEST(ToolPrograms, StepTagsAndSteps) {
  EXPECT_EQ(StepTag(false, "Tage", true), "backDay");
  EXPECT_EQ(StepTag(true, "Wochen", false), "forwWeek");
  EXPECT_EQ(StepTag(true, "Monat", true), "forwMonth");
  EXPECT_EQ(StepTag(true, "Monat", false), "");  // no month steps under the Julian calendar
  EXPECT_EQ(StepTag(false, "Jahr", true), "backYear");
  const int jd = std::stoi(DateToJDText("31.01.2024"));
  struct Case {
    const char* tag;
    int count;
    const char* date;
  } const steps[] = {
      {"forwMonth", 1, "29.02.2024"},
      {"backMonth", 2, "30.11.2023"},
      {"forwDay", 30, "01.03.2024"},
      {"backWeek", 2, "17.01.2024"},
      {"forwYear", 1, "31.01.2025"},
      {"forwDay", 0, "31.01.2024"},
      {"", 3, "31.01.2024"},
      {"sideways", 1, "31.01.2024"},
      // Beyond the range the day stays.
      {"backYear", 2024, "31.01.2024"},
      {"forwDay", 999999, "31.01.2024"},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(JDToDateText(std::to_string(SteppedJD(jd, s.tag, s.count))), s.date)
        << s.tag << " " << s.count;
  }
}

}  // namespace
}  // namespace kal
