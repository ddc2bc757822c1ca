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

// The note under a Julian December 3000 or year 3000: the calendar's range ends on
// 10.12.3000 (jul.), the same day as 31.12.3000 (greg.), so the days after it are drawn as
// not its own and have no named days. "" for every other month and year (month 0: the year).
std::string RangeEndNote(int year, int month, bool julian);

}  // namespace kal::cli
