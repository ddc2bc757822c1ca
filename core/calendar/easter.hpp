#pragma once

// Easter Sunday of a year in the Gregorian and the Julian calendar.

namespace kal {

// Day of the year of Easter Sunday in its own calendar. Gregorian: -1 outside 1583 to
// 3000 (the paschal table up to 2299, Gauss's computus after it). Julian: -1 for years below 1.
int EasterDay(int year);
int JulEasterDay(int year);

// Day number of Easter Sunday of a year in the given calendar (kGregorian or kJulian),
// 0 when the calendar's rule gives none for that year.
int EasterSundayJD(int year, int calendar);

}  // namespace kal
