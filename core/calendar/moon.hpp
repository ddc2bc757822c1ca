#pragma once

// The age and phase of the moon on a day, from the mean synodic month.

#include <string>
#include <string_view>

namespace kal {

inline constexpr long double kSynodicMonth = 29.5305902779L;
inline constexpr long double kLunationsPerDay = 0.03386319035919768L;  // 1 / kSynodicMonth
inline constexpr int kMoonDayOffset = 1721048;
inline constexpr long double kMoonPhaseOffset = 18.88417L;

// Age of the moon in whole days at the day number given as text (not a number counts as
// 0), and its German description ("zunehmender Mond, 5 d alt", "Neumond, 0 Tage alt").
// The text is an in/out parameter: on the rare day whose phase lies exactly on a half
// lunation the caller's text is kept and only the age is appended.
int MoonOfDay(std::string_view jdText, std::string& moonText);

}  // namespace kal
