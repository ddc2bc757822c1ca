#pragma once

// The month sheet in the terminal: week numbers on top, one row per weekday (Monday first),
// each week a column, as the desktop sheet lays it out.

#include <cstddef>
#include <string>
#include <vector>

#include "core/texts/month_sheet.hpp"

namespace kal::cli {

// A marker follows each day and a legend explains them; with `colour` the classes are ANSI
// colours besides. `markSelected` brackets the selected day.
std::string MonthGridText(const MonthSheet& sheet, bool colour, bool markSelected);
// Columns a sheet's widest line takes: "Mo  " and six cells of five places with a blank
// between them.
constexpr std::size_t kMonthGridColumns = 39;

// The same as eight lines (week numbers, then Monday to Sunday) without line ends, and the
// legend line with its end, for a caller that sets several sheets side by side.
std::vector<std::string> MonthGridLines(const MonthSheet& sheet, bool colour, bool markSelected);
std::string MonthGridLegend(bool colour, bool markSelected);

// Colours only on a terminal that can show them (TERM set and not "dumb"), and never when
// NO_COLOR is set and not empty (https://no-color.org).
bool ColourWanted(bool terminal, const char* noColour, const char* term);
bool ColourWanted();  // for standard output and the environment

}  // namespace kal::cli
