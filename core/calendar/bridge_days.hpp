#pragma once

// Bridge days: the working days between free days around a holiday on a working day, and
// the leave plan that gives the most days off for a budget of leave days. Free days are the
// weekend (Sunday only when Saturday is a working day), the legal holidays of the whole
// region and, when asked, 24.12. and 31.12. Holidays kept in part of the region only are no
// free days; they are named beside the bridges they touch.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar/named_days.hpp"

namespace kal {

struct BridgeRules {
  std::string region;
  bool saturdays = false;  // Saturday is a working day
  bool evesFree = false;   // 24.12. and 31.12. are days off
};

// A maximal run of free days, both ends counted.
struct FreeStretch {
  int firstJD = 0;
  int lastJD = 0;
  int Days() const { return lastJD - firstJD + 1; }
};

inline constexpr int kMaxBridgeLeave = 4;

struct Bridge {
  std::vector<int> leave;  // the working days to take off, in order
  int fromJD = 0;          // first and last day off it gives, leave included
  int toJD = 0;
  std::vector<std::string> holidays;  // names of the free working weekdays from fromJD to toJD
  // Holidays of part of the region on a working day from the day before fromJD to the day
  // after toJD: there the bridge costs less or gives more.
  std::vector<NamedDay> localHolidays;
  std::size_t stretchBefore = 0;  // indices into BridgeYear::stretches
  std::size_t stretchAfter = 0;

  int LeaveDays() const { return static_cast<int>(leave.size()); }
  int DaysOff() const { return toJD - fromJD + 1; }
  double Ratio() const { return static_cast<double>(DaysOff()) / LeaveDays(); }
};

// The bridges whose first leave day lies in the year, in date order, and the free stretches
// that lie in the year or border one of its bridges, in date order.
struct BridgeYear {
  int year = 0;
  BridgeRules rules;
  std::vector<FreeStretch> stretches;
  std::vector<Bridge> bridges;
};

// Nothing for a year outside 1 to 3000. A region without holiday rules has no bridges.
std::optional<BridgeYear> BridgesOfYear(int year, const BridgeRules& rules);

// Indices of the bridges, the best ratio first; equal ratios keep date order.
std::vector<std::size_t> BridgesByRatio(const BridgeYear& year);

inline constexpr int kMaxLeaveBudget = 40;

struct LeavePlan {
  std::vector<std::size_t> bridges;  // indices into BridgeYear::bridges, date order
  int leaveDays = 0;
  int daysOff = 0;
  std::vector<FreeStretch> periods;  // the days off, leave included, as whole periods
};

// The set of whole bridges with at most `budget` leave days that gives the most days off;
// of equals the one with fewer leave days, then the one with the earlier leave days. The
// days off are every day of each free stretch that holds one of the plan's leave days.
// Nothing for a budget outside 1 to kMaxLeaveBudget.
std::optional<LeavePlan> PlanLeave(const BridgeYear& year, int budget);

}  // namespace kal
