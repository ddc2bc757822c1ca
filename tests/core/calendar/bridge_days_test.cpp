#include "core/calendar/bridge_days.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/working_days.hpp"

namespace kal {
namespace {

BridgeYear YearOf(int year, const BridgeRules& rules) {
  const std::optional<BridgeYear> found = BridgesOfYear(year, rules);
  EXPECT_TRUE(found.has_value());
  return found.value_or(BridgeYear{});
}

const Bridge* BridgeWithLeave(const BridgeYear& year, int firstLeave) {
  for (const Bridge& bridge : year.bridges) {
    if (bridge.leave.front() == firstLeave) return &bridge;
  }
  return nullptr;
}

TEST(BridgeDays, KnownBridges) {
  struct Case {
    int year;
    const char* region;
    bool saturdays;
    int leaveFirst[3];  // year, month, day
    int leaveDays;
    int from[3];
    int to[3];
    std::vector<std::string> holidays;
  };
  const Case cases[] = {
      // Himmelfahrt on a Thursday: one day for four.
      {2026, "D-NI", false, {2026, 5, 15}, 1, {2026, 5, 14}, {2026, 5, 17}, {"Himmelfahrt"}},
      // Fronleichnam 2026 is on 04.06., not 11.06.
      {2026, "D-BY", false, {2026, 6, 5}, 1, {2026, 6, 4}, {2026, 6, 7}, {"Fronleichnam"}},
      // Leave in December reaches Neujahr of the next year.
      {2025,
       "D-NI",
       false,
       {2025, 12, 29},
       3,
       {2025, 12, 25},
       {2026, 1, 1},
       {"1. Weihnachtstag", "2. Weihnachtstag", "Neujahr"}},
      // The bridge after Neujahr belongs to the year of its leave.
      {2026, "D-NI", false, {2026, 1, 2}, 1, {2026, 1, 1}, {2026, 1, 4}, {"Neujahr"}},
      // Heilige Drei Könige on a Tuesday in Bavaria: the Monday bridges it.
      {2026, "D-BY", false, {2026, 1, 5}, 1, {2026, 1, 3}, {2026, 1, 6}, {"Heilige Drei Könige"}},
      // With Saturday a working day the stretch ends on Friday; Saturday is leave too.
      {2026, "D-NI", true, {2026, 5, 15}, 2, {2026, 5, 14}, {2026, 5, 17}, {"Himmelfahrt"}},
  };
  for (const Case& c : cases) {
    const BridgeYear year = YearOf(c.year, {c.region, c.saturdays, false});
    const int leave = GregorianJD(c.leaveFirst[0], c.leaveFirst[1], c.leaveFirst[2]);
    const Bridge* bridge = BridgeWithLeave(year, leave);
    ASSERT_NE(bridge, nullptr) << c.region << " " << c.year << " " << leave;
    EXPECT_EQ(bridge->LeaveDays(), c.leaveDays) << c.region << " " << c.year;
    EXPECT_EQ(bridge->fromJD, GregorianJD(c.from[0], c.from[1], c.from[2])) << c.region;
    EXPECT_EQ(bridge->toJD, GregorianJD(c.to[0], c.to[1], c.to[2])) << c.region;
    EXPECT_EQ(bridge->holidays, c.holidays) << c.region << " " << c.year;
  }
}

TEST(BridgeDays, NoBridgeBeforeTheYearAndNoneOfFiveDays) {
  const BridgeYear year2026 = YearOf(2026, {"D-NI", false, false});
  for (const Bridge& bridge : year2026.bridges) {
    EXPECT_GE(bridge.leave.front(), GregorianJD(2026, 1, 1));
    EXPECT_LE(bridge.leave.front(), GregorianJD(2026, 12, 31));
    EXPECT_LE(bridge.LeaveDays(), kMaxBridgeLeave);
  }
  // The December 2025 bridge to Neujahr is 2025's, not 2026's.
  EXPECT_EQ(BridgeWithLeave(year2026, GregorianJD(2025, 12, 29)), nullptr);
}

TEST(BridgeDays, EvesFree) {
  // 2026: Heiligabend and Silvester are Thursdays. Free, they make Friday 01.01.2027's
  // neighbourhood and the week between the years bridges.
  const BridgeYear plain = YearOf(2026, {"D-NI", false, false});
  const BridgeYear eves = YearOf(2026, {"D-NI", false, true});
  const int monday28 = GregorianJD(2026, 12, 28);
  const Bridge* week = BridgeWithLeave(eves, monday28);
  ASSERT_NE(week, nullptr);
  EXPECT_EQ(week->LeaveDays(), 3);  // 28. to 30.12.; 31.12. and 01.01. are free
  EXPECT_EQ(week->toJD, GregorianJD(2027, 1, 3));
  EXPECT_NE(std::find(week->holidays.begin(), week->holidays.end(), "Silvester"),
            week->holidays.end());
  const Bridge* plainWeek = BridgeWithLeave(plain, monday28);
  ASSERT_NE(plainWeek, nullptr);
  EXPECT_EQ(plainWeek->LeaveDays(), 4);  // 28. to 31.12.
}

TEST(BridgeDays, RangeAndRegionsWithoutRules) {
  EXPECT_FALSE(BridgesOfYear(0, {"D-NI", false, false}));
  EXPECT_FALSE(BridgesOfYear(3001, {"D-NI", false, false}));
  EXPECT_TRUE(YearOf(2026, {"CH", false, false}).bridges.empty());
  // The range's edges: the window is clipped and still whole.
  EXPECT_FALSE(YearOf(1, {"D-NI", false, false}).stretches.empty());
  EXPECT_FALSE(YearOf(3000, {"D-NI", false, false}).stretches.empty());
  const BridgeYear year = YearOf(2026, {"D-NI", false, false});
  EXPECT_FALSE(PlanLeave(year, 0));
  EXPECT_FALSE(PlanLeave(year, kMaxLeaveBudget + 1));
  ASSERT_TRUE(PlanLeave(year, kMaxLeaveBudget));
}

TEST(BridgeDays, SortedByRatio) {
  const BridgeYear year = YearOf(2026, {"D-BY", false, false});
  const std::vector<std::size_t> order = BridgesByRatio(year);
  ASSERT_EQ(order.size(), year.bridges.size());
  for (std::size_t i = 1; i < order.size(); ++i) {
    EXPECT_GE(year.bridges[order[i - 1]].Ratio(), year.bridges[order[i]].Ratio());
  }
}

TEST(BridgeDays, LocalHolidaysBesideTheBridge) {
  // Until 2018 Karfreitag was a holiday in Austria for some churches only: the day before the
  // Easter bridge in those places, not a day off for all of Vienna.
  const BridgeYear year = YearOf(2018, {"A-W", false, false});
  const Bridge* easter = BridgeWithLeave(year, GregorianJD(2018, 4, 3));
  ASSERT_NE(easter, nullptr);
  EXPECT_EQ(easter->fromJD, GregorianJD(2018, 3, 31));
  ASSERT_EQ(easter->localHolidays.size(), 1u);
  EXPECT_EQ(easter->localHolidays[0].jd, GregorianJD(2018, 3, 30));
  EXPECT_FALSE(easter->localHolidays[0].legalIn.empty());
  // Since 2019 it is no holiday at all there.
  const BridgeYear year2019 = YearOf(2019, {"A-W", false, false});
  const Bridge* later = BridgeWithLeave(year2019, GregorianJD(2019, 4, 23));
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(later->localHolidays.empty());
}

// Brute force: every set of whole bridges within the budget, its days off counted day by
// day from the working-day functions, the best by days off, fewer leave days, earlier dates.
struct Choice {
  int daysOff = 0;
  int leaveDays = 0;
  std::vector<int> leave;
};

bool Better(const Choice& a, const Choice& b) {
  if (a.daysOff != b.daysOff) return a.daysOff > b.daysOff;
  if (a.leaveDays != b.leaveDays) return a.leaveDays < b.leaveDays;
  return a.leave < b.leave;
}

bool IsEve(int jd) {
  const CivilDate date = GregorianDateOfJD(jd);
  return date.month == 12 && (date.day == 24 || date.day == 31);
}

int DaysOffCounted(const std::set<int>& leave, const BridgeRules& rules) {
  const auto off = [&](int jd) {
    const bool working =
        rules.saturdays ? IsWorkingDaySat(jd, rules.region) : IsWorkingDay(jd, rules.region);
    return !working || leave.count(jd) > 0 || (rules.evesFree && IsEve(jd));
  };
  std::set<int> days;
  for (const int jd : leave) {
    for (int d = jd; off(d); --d) days.insert(d);
    for (int d = jd; off(d); ++d) days.insert(d);
  }
  return static_cast<int>(days.size());
}

void Search(const BridgeYear& year, std::size_t next, int budget, std::set<int>& leave,
            Choice& best) {
  if (!leave.empty()) {
    Choice choice{DaysOffCounted(leave, year.rules), static_cast<int>(leave.size()),
                  std::vector<int>(leave.begin(), leave.end())};
    if (Better(choice, best)) best = choice;
  }
  for (std::size_t i = next; i < year.bridges.size(); ++i) {
    const Bridge& bridge = year.bridges[i];
    if (bridge.LeaveDays() > budget) continue;
    leave.insert(bridge.leave.begin(), bridge.leave.end());
    Search(year, i + 1, budget - bridge.LeaveDays(), leave, best);
    for (const int jd : bridge.leave) leave.erase(jd);
  }
}

TEST(BridgeDays, PlanAgainstBruteForce) {
  const std::tuple<const char*, int, bool, bool> regionYears[] = {
      {"D-NI", 2024, false, false}, {"D-NI", 2026, false, false}, {"D-BY", 2025, false, false},
      {"D-BY", 2026, false, false}, {"D-BW", 2027, false, false}, {"D-BE", 2028, false, false},
      {"D-SN", 2024, false, false}, {"D-TH", 2029, false, false}, {"D-NW", 2030, false, false},
      {"D-HH", 2025, false, true},  {"D-SL", 2026, false, false}, {"D-MV", 2027, true, false},
      {"A-W", 2024, false, false},  {"A-W", 2026, false, false},  {"A-T", 2025, false, false},
      {"A-ST", 2027, false, false}, {"A-V", 2028, false, true},   {"A-K", 2029, true, false},
      {"HR", 2026, false, false},   {"DK", 2026, false, false},
  };
  for (const auto& [region, y, saturdays, eves] : regionYears) {
    const BridgeYear year = YearOf(y, {region, saturdays, eves});
    for (int budget = 1; budget <= 6; ++budget) {
      Choice best;
      std::set<int> leave;
      Search(year, 0, budget, leave, best);
      const std::optional<LeavePlan> plan = PlanLeave(year, budget);
      ASSERT_TRUE(plan);
      std::vector<int> planLeave;
      for (const std::size_t i : plan->bridges) {
        const std::vector<int>& days = year.bridges[i].leave;
        planLeave.insert(planLeave.end(), days.begin(), days.end());
      }
      const std::string where =
          std::string(region) + " " + std::to_string(y) + " budget " + std::to_string(budget);
      EXPECT_EQ(plan->daysOff, best.daysOff) << where;
      EXPECT_EQ(plan->leaveDays, best.leaveDays) << where;
      EXPECT_EQ(planLeave, best.leave) << where;
      int periodDays = 0;
      for (const FreeStretch& period : plan->periods) periodDays += period.Days();
      EXPECT_EQ(periodDays, plan->daysOff) << where;
    }
  }
}

}  // namespace
}  // namespace kal
