#pragma once

#include <string>

namespace kal::cli {

// A date typed on the command line, DD.MM.YYYY or ISO YYYY-MM-DD, in the given calendar
// and within the calendar's range. `error` holds the German message when it is refused.
// Every date argument of kal goes through here, so that every command reads both forms.
struct DateArg {
  int jd = 0;
  std::string error;
  bool ok() const { return error.empty(); }
};

DateArg ReadDateArg(const std::string& text, bool julian);

// The core's own form DD.MM.YYYY of an ISO date YYYY-MM-DD; any other text unchanged. For
// a command that hands a typed date to the core without ReadDateArg.
std::string CoreDateText(const std::string& text);

// The last whole year of the calendar: the Julian range ends on 31.12.2999 (jul.), as in the
// date field, the Gregorian on 31.12.3000.
int LastYearOf(bool julian);

// The refusal of a Julian year after 2999.
std::string JulianYearAfterRange(const std::string& typed);

}  // namespace kal::cli
