#pragma once

// Interest days and interest years between two dates by the day-count methods of the
// interest calculator, each known by its caption.

#include <string>
#include <string_view>

namespace kal {

inline constexpr int kInterestMethodCount = 12;  // numbers 0 to 11; 2 computes nothing

// The caption of a method number; "" for 2 and for unknown numbers.
std::string InterestMethodCaption(int method);

// The method number behind an entry (0 to 10) of the calculator's method list; -1 for
// other entries.
int InterestMethodOfListEntry(int entry);

// days and years; for actual/actual (3 and 4) the days in common and in leap years, else
// 0. The labels name the days ("Zinstage", "Zinstage im Normaljahr 2019", ...); the second
// is empty but for 3 and 4. The result is the success of the underlying breakdown; method
// 2, unknown methods and unreadable dates leave every output 0 or empty and give false.
bool InterestDays(int method, std::string_view d1, std::string_view d2, bool f1, bool f2, int& days,
                  int& years, int& daysNormal, int& daysLeap, std::string& label,
                  std::string& labelLeap);

}  // namespace kal
