#pragma once

// The legal time of a day in a region: Central European Time and its summer times in
// Germany and Austria since 1916, with the double summer time of 1945 and 1947, and the
// present rule since 1980 for every region. Before zone time was introduced the day kept
// the local mean time ("MOZ"), before 1500 the true local time ("WOZ").

#include <string>
#include <string_view>

namespace kal {

// Results; each is also the offset from UTC in hours.
inline constexpr int kMEZ = 1;
inline constexpr int kMESZ = 2;
inline constexpr int kMEHSZ = 3;

// Result 1, 2 or 3, or 0 (both texts empty) when the day number is outside the valid
// range. The zone is "MEZ", "MESZ", "MEHSZ", "MOZ" or "WOZ". The switch text says how the
// clocks were changed on that day ("Sommerzeit: 02:00 MEZ = 03:00 MESZ\n\r"; every such
// line ends in "\n\r"), and before zone time it names the day zone time began. The German
// and Austrian history applies to "D", "A" and their states; other codes, the empty one
// included, keep only the rule since 1980.
int LegalTime(int jd, std::string_view region, std::string& zone, std::string& switchText);

// A change of the clocks: the wall time it happened at, in minutes after midnight of the
// zone it left (24:00 is the end of the day), and the results before and after it.
struct ClockChange {
  int minuteOfDay = 0;
  int before = 0;  // 0: no change
  int after = 0;
};

// The change of the clocks on a day in a region; false when the clocks were not changed that
// day, before zone time and outside the valid range.
bool ClockChangeOf(int jd, std::string_view region, ClockChange& change);

// The offset alone, without a region: what the clock and the date notations need.
int LegalTimeOfDay(int jd);

}  // namespace kal
