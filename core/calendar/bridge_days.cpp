#include "core/calendar/bridge_days.hpp"

#include <algorithm>
#include <utility>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"

namespace kal {
namespace {

// A month on either side holds every stretch and bridge that touches the year: free
// stretches last a few days, bridges four working days at the most.
constexpr int kMarginDays = 31;

struct DayMark {
  bool free = false;
  std::string holiday;              // name of a legal holiday or a free eve
  const NamedDay* local = nullptr;  // a holiday of part of the region
};

// The days of firstJD to lastJD with their marks.
class Window {
 public:
  Window(int year, const BridgeRules& rules)
      : first_(std::max(GregorianJD(year, 1, 1) - kMarginDays, kFirstJD)),
        last_(std::min(GregorianJD(year, 12, 31) + kMarginDays, kLastJD)) {
    marks_.resize(static_cast<std::size_t>(last_ - first_ + 1));
    for (int jd = first_; jd <= last_; ++jd) {
      const int weekDay = WeekDayOf(jd);
      At(jd).free = weekDay == 7 || (weekDay == 6 && !rules.saturdays);
    }
    days_.reserve(3);
    for (int y = year - 1; y <= year + 1; ++y) {
      if (y < 1 || y > 3000) continue;
      days_.push_back(NamedDaysOfYear(y, rules.region, kGregorian));
      MarkNamedDays(days_.back());
      if (rules.evesFree) MarkEves(y);
    }
  }

  int First() const { return first_; }
  int Last() const { return last_; }
  DayMark& At(int jd) { return marks_[static_cast<std::size_t>(jd - first_)]; }

 private:
  bool Inside(int jd) const { return jd >= first_ && jd <= last_; }

  void MarkNamedDays(const std::vector<NamedDay>& days) {
    for (const NamedDay& day : days) {
      if (!Inside(day.jd)) continue;
      DayMark& mark = At(day.jd);
      if (day.legal) {
        mark.free = true;
        mark.holiday = day.names.substr(0, day.names.find(", "));
      } else if (day.kind == HolidayKind::kLegalInPart) {
        mark.local = &day;
      }
    }
  }

  void MarkEves(int y) {
    for (const auto& [day, name] : {std::pair{24, "Heiligabend"}, std::pair{31, "Silvester"}}) {
      const int jd = GregorianJD(y, 12, day);
      if (!Inside(jd) || !At(jd).holiday.empty()) continue;
      At(jd).free = true;
      At(jd).holiday = name;
    }
  }

  int first_;
  int last_;
  std::vector<DayMark> marks_;
  std::vector<std::vector<NamedDay>> days_;  // kept: marks point into them
};

bool IsWorkingWeekday(int jd, const BridgeRules& rules) {
  return WeekDayOf(jd) <= (rules.saturdays ? 6 : 5);
}

std::vector<FreeStretch> StretchesOf(Window& window) {
  std::vector<FreeStretch> stretches;
  for (int jd = window.First(); jd <= window.Last(); ++jd) {
    if (!window.At(jd).free) continue;
    if (!stretches.empty() && stretches.back().lastJD == jd - 1) {
      stretches.back().lastJD = jd;
    } else {
      stretches.push_back({jd, jd});
    }
  }
  return stretches;
}

// The bridge on the working days between stretches `before` and `before + 1`.
Bridge BridgeBetween(const std::vector<FreeStretch>& stretches, std::size_t before, Window& window,
                     const BridgeRules& rules) {
  Bridge bridge;
  bridge.stretchBefore = before;
  bridge.stretchAfter = before + 1;
  bridge.fromJD = stretches[before].firstJD;
  bridge.toJD = stretches[before + 1].lastJD;
  for (int jd = stretches[before].lastJD + 1; jd < stretches[before + 1].firstJD; ++jd) {
    bridge.leave.push_back(jd);
  }
  for (int jd = bridge.fromJD; jd <= bridge.toJD; ++jd) {
    const DayMark& mark = window.At(jd);
    if (!mark.holiday.empty() && IsWorkingWeekday(jd, rules))
      bridge.holidays.push_back(mark.holiday);
  }
  const int nearFirst = std::max(bridge.fromJD - 1, window.First());
  const int nearLast = std::min(bridge.toJD + 1, window.Last());
  for (int jd = nearFirst; jd <= nearLast; ++jd) {
    const DayMark& mark = window.At(jd);
    if (mark.local && !mark.free && IsWorkingWeekday(jd, rules)) {
      bridge.localHolidays.push_back(*mark.local);
    }
  }
  return bridge;
}

// Keeps the stretches from `first` to `last` and renumbers the bridges' references.
void KeepStretches(BridgeYear& result, std::size_t first, std::size_t last) {
  result.stretches = std::vector<FreeStretch>(result.stretches.begin() + first,
                                              result.stretches.begin() + last + 1);
  for (Bridge& bridge : result.bridges) {
    bridge.stretchBefore -= first;
    bridge.stretchAfter -= first;
  }
}

}  // namespace

std::optional<BridgeYear> BridgesOfYear(int year, const BridgeRules& rules) {
  if (year < 1 || year > 3000) return std::nullopt;
  BridgeYear result;
  result.year = year;
  result.rules = rules;
  Window window(year, rules);
  result.stretches = StretchesOf(window);
  const int yearFirst = GregorianJD(year, 1, 1);
  const int yearLast = GregorianJD(year, 12, 31);
  std::size_t first = result.stretches.size();
  std::size_t last = 0;
  for (std::size_t i = 0; i < result.stretches.size(); ++i) {
    const FreeStretch& stretch = result.stretches[i];
    if (stretch.lastJD >= yearFirst && stretch.firstJD <= yearLast) {
      first = std::min(first, i);
      last = std::max(last, i);
    }
    if (i + 1 == result.stretches.size()) break;
    const int leaveFirst = stretch.lastJD + 1;
    const int leaveDays = result.stretches[i + 1].firstJD - leaveFirst;
    if (leaveDays > kMaxBridgeLeave || leaveFirst < yearFirst || leaveFirst > yearLast) continue;
    result.bridges.push_back(BridgeBetween(result.stretches, i, window, rules));
    first = std::min(first, i);
    last = std::max(last, i + 1);
  }
  if (first > last) {
    result.stretches.clear();
  } else {
    KeepStretches(result, first, last);
  }
  return result;
}

std::vector<std::size_t> BridgesByRatio(const BridgeYear& year) {
  std::vector<std::size_t> order(year.bridges.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Ratios compared as cross products, exact in integers.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Bridge& x = year.bridges[a];
    const Bridge& y = year.bridges[b];
    return x.DaysOff() * y.LeaveDays() > y.DaysOff() * x.LeaveDays();
  });
  return order;
}

namespace {

// Days off first, then fewer leave days.
struct PlanValue {
  int daysOff = 0;
  int leaveDays = 0;
  PlanValue Plus(const PlanValue& other) const {
    return {daysOff + other.daysOff, leaveDays + other.leaveDays};
  }
  bool AtLeast(const PlanValue& other) const {
    return daysOff != other.daysOff ? daysOff > other.daysOff : leaveDays <= other.leaveDays;
  }
};

// The days a bridge shares with the one before it: the stretch between them, counted once.
int SharedWithPrevious(const BridgeYear& year, std::size_t i) {
  if (i == 0) return 0;
  const Bridge& bridge = year.bridges[i];
  if (year.bridges[i - 1].stretchAfter != bridge.stretchBefore) return 0;
  return year.stretches[bridge.stretchBefore].Days();
}

// best[i][b][taken]: the best value of bridges i.. with b leave days left, when bridge i - 1
// is taken or not. Days off add up along the bridges but for the stretch two neighbours share.
class PlanTable {
 public:
  PlanTable(const BridgeYear& year, int budget)
      : year_(year), budget_(budget), best_((year.bridges.size() + 1) * (budget + 1) * 2) {
    for (std::size_t i = year.bridges.size(); i-- > 0;) {
      for (int b = 0; b <= budget; ++b) {
        for (int taken = 0; taken < 2; ++taken) {
          const std::optional<PlanValue> take = Take(i, b, taken == 1);
          const PlanValue skip = Best(i + 1, b, false);
          Best(i, b, taken == 1) = take && take->AtLeast(skip) ? *take : skip;
        }
      }
    }
  }

  // Taking a bridge whenever that stays best puts the earlier leave days first.
  LeavePlan Plan() {
    LeavePlan plan;
    int b = budget_;
    bool taken = false;
    for (std::size_t i = 0; i < year_.bridges.size(); ++i) {
      const std::optional<PlanValue> take = Take(i, b, taken);
      taken = take && take->AtLeast(Best(i + 1, b, false));
      if (!taken) continue;
      plan.bridges.push_back(i);
      b -= year_.bridges[i].LeaveDays();
    }
    const PlanValue value = Best(0, budget_, false);
    plan.daysOff = value.daysOff;
    plan.leaveDays = value.leaveDays;
    return plan;
  }

 private:
  std::optional<PlanValue> Take(std::size_t i, int b, bool previousTaken) {
    const Bridge& bridge = year_.bridges[i];
    if (bridge.LeaveDays() > b) return std::nullopt;
    const int shared = previousTaken ? SharedWithPrevious(year_, i) : 0;
    return PlanValue{bridge.DaysOff() - shared, bridge.LeaveDays()}.Plus(
        Best(i + 1, b - bridge.LeaveDays(), true));
  }

  PlanValue& Best(std::size_t i, int b, bool previousTaken) {
    return best_[(i * static_cast<std::size_t>(budget_ + 1) + static_cast<std::size_t>(b)) * 2 +
                 (previousTaken ? 1 : 0)];
  }

  const BridgeYear& year_;
  int budget_;
  std::vector<PlanValue> best_;
};

std::vector<FreeStretch> PeriodsOf(const BridgeYear& year, const std::vector<std::size_t>& chosen) {
  std::vector<FreeStretch> periods;
  for (const std::size_t i : chosen) {
    const Bridge& bridge = year.bridges[i];
    if (!periods.empty() && periods.back().lastJD >= bridge.fromJD) {
      periods.back().lastJD = std::max(periods.back().lastJD, bridge.toJD);
    } else {
      periods.push_back({bridge.fromJD, bridge.toJD});
    }
  }
  return periods;
}

}  // namespace

std::optional<LeavePlan> PlanLeave(const BridgeYear& year, int budget) {
  if (budget < 1 || budget > kMaxLeaveBudget) return std::nullopt;
  LeavePlan plan = PlanTable(year, budget).Plan();
  plan.periods = PeriodsOf(year, plan.bridges);
  return plan;
}

}  // namespace kal
