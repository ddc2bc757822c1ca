#pragma once

#include <string>

namespace kal::cli {

// A date typed on the command line, DD.MM.YYYY in the given calendar and within the
// calendar's range. `error` holds the German message when it is refused.
struct DateArg {
  int jd = 0;
  std::string error;
  bool ok() const { return error.empty(); }
};

DateArg ReadDateArg(const std::string& text, bool julian);

}  // namespace kal::cli
