#pragma once

// The bridge days and the leave plan as lines of text, as kal prints them and the sheet's
// list shows them.

#include <string>
#include <vector>

#include "core/calendar/bridge_days.hpp"

namespace kal {

// "Do 14.05.2026".
std::string ShortDayText(int jd);

// "1 Urlaubstag" or "3 Urlaubstage".
std::string LeaveDaysText(int days);

// "1 Urlaubstag → 4 Tage frei: Do 14.05.–So 17.05.2026 (Himmelfahrt); Urlaub: Fr 15.05.",
// followed by "; in Teilen der Region: ..." for each holiday of part of the region it touches.
std::string BridgeLine(const Bridge& bridge);

// The line without its leave and local holidays: "1 Urlaubstag → 4 Tage frei: Do 14.05.–So
// 17.05.2026 (Himmelfahrt)".
std::string BridgeSummary(const Bridge& bridge);

// One line per bridge, the best ratio first; "Keine Brückentage." when there are none.
std::vector<std::string> BridgeLines(const BridgeYear& year);

// "Plan für 10 Urlaubstage:", the plan's bridges in date order (indented), and
// "Zusammen: 9 Urlaubstage → 31 Tage frei".
std::vector<std::string> LeavePlanLines(const BridgeYear& year, const LeavePlan& plan, int budget);

}  // namespace kal
