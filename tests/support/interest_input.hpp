#pragma once

#include <string>

#include "core/texts/interest_run.hpp"

namespace kal::test_support {

// Positions in the list of day-count methods.
inline constexpr int kActAct = 0;
inline constexpr int kAct365 = 2;
inline constexpr int kAct360 = 4;
inline constexpr int k30360 = 9;  // "30/360 im Kalenderjahr", without the 31st

// 1000 at 5,5 % between two dates, due at the end, the start date being edited.
inline InterestInput InterestInputOf(const std::string& start, const std::string& end,
                                     int methodEntry) {
  InterestInput in;
  in.capital = "1000";
  in.rate = "5,5";
  in.start = start;
  in.end = end;
  in.dueDate = end;
  in.methodEntry = methodEntry;
  in.edited = EditedDate::kStart;
  return in;
}

// Right-aligned to the 18 characters of a result field; ASCII texts only.
inline std::string F(const std::string& text) {
  return std::string(18 - text.size(), ' ') + text;
}

inline std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

}  // namespace kal::test_support
