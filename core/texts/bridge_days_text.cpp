#include "core/texts/bridge_days_text.hpp"

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"

namespace kal {
namespace {

// "Do 14.05." without the year.
std::string ShortDayMonthText(int jd) {
  const std::string text = ShortDayText(jd);
  return text.substr(0, text.size() - 4);
}

// The year is written once when both ends share it.
std::string SpanText(int fromJD, int toJD) {
  if (fromJD == toJD) return ShortDayText(fromJD);
  const bool sameYear = GregorianDateOfJD(fromJD).year == GregorianDateOfJD(toJD).year;
  return (sameYear ? ShortDayMonthText(fromJD) : ShortDayText(fromJD)) + "–" + ShortDayText(toJD);
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

std::string LeaveText(const std::vector<int>& leave) {
  const std::string first = ShortDayMonthText(leave.front());
  return leave.size() == 1 ? first : first + "–" + ShortDayMonthText(leave.back());
}

std::string LocalHolidayText(const NamedDay& day) {
  return "; in Teilen der Region: " + ShortDayMonthText(day.jd) + " " + day.names + ", " +
         KindMarkOf(day);
}

}  // namespace

std::string ShortDayText(int jd) {
  return WeekDayNameOf(WeekDayOf(jd)).substr(0, 2) + " " + FormatDate(GregorianDateOfJD(jd));
}

std::string LeaveDaysText(int days) {
  return std::to_string(days) + (days == 1 ? " Urlaubstag" : " Urlaubstage");
}

std::string BridgeSummary(const Bridge& bridge) {
  std::string line = LeaveDaysText(bridge.LeaveDays()) + " → " + std::to_string(bridge.DaysOff()) +
                     " Tage frei: " + SpanText(bridge.fromJD, bridge.toJD);
  if (!bridge.holidays.empty()) line += " (" + Joined(bridge.holidays, ", ") + ")";
  return line;
}

std::string BridgeLine(const Bridge& bridge) {
  std::string line = BridgeSummary(bridge) + "; Urlaub: " + LeaveText(bridge.leave);
  for (const NamedDay& day : bridge.localHolidays) line += LocalHolidayText(day);
  return line;
}

std::vector<std::string> BridgeLines(const BridgeYear& year) {
  if (year.bridges.empty()) return {"Keine Brückentage."};
  std::vector<std::string> lines;
  for (const std::size_t i : BridgesByRatio(year)) lines.push_back(BridgeLine(year.bridges[i]));
  return lines;
}

std::vector<std::string> LeavePlanLines(const BridgeYear& year, const LeavePlan& plan, int budget) {
  const std::string head = "Plan für " + LeaveDaysText(budget) + ":";
  if (plan.bridges.empty()) return {head + " Keine Brücke passt hinein."};
  std::vector<std::string> lines = {head};
  for (const std::size_t i : plan.bridges) lines.push_back("  " + BridgeLine(year.bridges[i]));
  lines.push_back("Zusammen: " + LeaveDaysText(plan.leaveDays) + " → " +
                  std::to_string(plan.daysOff) + " Tage frei");
  return lines;
}

}  // namespace kal
