#pragma once

// The value date of a due amount: the day it is actually paid, the first day of the chosen
// kind from the due date on, and the lines that explain a move.

#include <string>
#include <vector>

namespace kal {

// The value date of a due date: the first day on or after it that is a working day of the
// kind (0 Monday to Friday, 1 Monday to Saturday, 2 every day) in the region; "" when none.
std::string ValueDate(const std::string& dueDate, const std::string& regionCode, int kind);

// The three lines that explain a value date after the due date; none when they are equal.
std::vector<std::string> ValueDateExplanation(const std::string& dueDate,
                                              const std::string& valueDate, int kind,
                                              const std::string& regionName);

}  // namespace kal
