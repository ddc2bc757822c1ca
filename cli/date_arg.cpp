#include "cli/date_arg.hpp"

#include "core/calendar/date_reading.hpp"
#include "core/calendar/day_numbers.hpp"

namespace kal::cli {

std::string CoreDateText(const std::string& text) {
  return DateTextOfIso(text);
}

DateArg ReadDateArg(const std::string& typed, bool julian) {
  return ReadDate(typed, julian);
}

}  // namespace kal::cli
