#pragma once

#include <string>

#include "core/calendar/date_reading.hpp"

namespace kal::cli {

// A date typed on the command line, DD.MM.YYYY or ISO YYYY-MM-DD, in the given calendar
// and within the calendar's range. `error` holds the German message when it is refused.
// Every date argument of kal goes through here, so that every command reads both forms.
using DateArg = DateReading;

DateArg ReadDateArg(const std::string& text, bool julian);

// The core's own form DD.MM.YYYY of an ISO date YYYY-MM-DD; any other text unchanged. For
// a command that hands a typed date to the core without ReadDateArg.
std::string CoreDateText(const std::string& text);

}  // namespace kal::cli
