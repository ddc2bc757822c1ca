#pragma once

// A typed date, DD.MM.YYYY (day and month also of one digit) or ISO YYYY-MM-DD, checked in
// the given calendar and within its range. Every reader of typed dates (kal, the Python
// module, the value interface) goes through here, so that all refuse the same input with
// the same German message.

#include <string>

namespace kal {

struct DateReading {
  int jd = 0;
  std::string error;  // the German message when the date is refused
  bool ok() const { return error.empty(); }
};

DateReading ReadDate(const std::string& typed, bool julian);

}  // namespace kal
