#pragma once

// Pieces that `kal monat`, `kal feiertage` and `kal jahr` share, so that a month or a named
// day reads the same in each of them.

#include <string>
#include <vector>

#include "cli/json.hpp"
#include "core/calendar/named_days.hpp"
#include "core/texts/month_sheet.hpp"

namespace kal::cli {

// The object `kal monat --json` prints for one sheet.
Json MonthSheetJson(const MonthSheet& sheet, const std::string& region, bool julian,
                    bool markSelected);

// "25.12.2024  1. Weihnachtstag  gesetzl.\n", as under the month sheet.
std::string NamedDayLine(const NamedDay& day);

// The "days" array of `kal feiertage --json`.
Json NamedDaysJson(const std::vector<NamedDay>& days);

}  // namespace kal::cli
