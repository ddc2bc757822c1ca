#pragma once

// The month sheet in the terminal: week numbers on top, one row per weekday (Monday first),
// each week a column, as the desktop sheet lays it out.

#include <string>

#include "core/texts/month_sheet.hpp"

namespace kal::cli {

// With `colour` the classes are ANSI colours; without, a plain marker follows each day and a
// legend explains them. `markSelected` brackets the selected day.
std::string MonthGridText(const MonthSheet& sheet, bool colour, bool markSelected);

// Colours only on a terminal, and never when NO_COLOR is set (https://no-color.org).
bool ColourWanted();

}  // namespace kal::cli
