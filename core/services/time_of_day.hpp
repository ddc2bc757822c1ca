#pragma once

// Times of day as texts: HH:MM:SS.mmm (HH:MM and HH:MM:SS are accepted as input), and
// signed times "+HH:MM:SS" that serve as UTC offsets, differences and day carries. In the
// result of offset arithmetic a "-" marks a time of the previous day. Every function is
// stateless; "now" comes from the clock service, so tests can fix it.

#include <string>
#include <string_view>

namespace kal {

inline constexpr long long kSecondsPerDay = 86400;

// The current local time, "HH:MM:SS" (seconds cut) and "HH:MM:SS.mmm".
std::string NowText();
std::string NowTextMs();

// Validates a time, optionally signed; the normalised output is HH:MM:SS.mmm without
// the sign, or empty when the result is false. Hours above 24 become 24 (then minutes
// and seconds 00), minutes or seconds of 60 or more become 59.
bool CheckTimeText(std::string_view text, std::string& normalised);

// Sign (if given) + HH:MM:SS.mmm, or empty when the text is no time. Hours are limited to
// 0 to 23, minutes and seconds to 0 to 59.
std::string NormalizeTimeText(std::string_view text);

// Seconds of the day of a NormalizeTimeText result without a sign; nothing is checked.
long long SecondsOfNormalised(std::string_view text);

// HH:MM:SS of the seconds taken modulo one day (negative values count back from midnight).
std::string ClockTextOfDaySeconds(long long seconds);

// "+01:00" of "+01:00:00": the first six characters of a valid time text, else empty.
std::string OffsetHead(std::string_view text);

// The fields of a signed time, each carrying the sign. Outputs are 0 when false.
bool SplitSignedTime(std::string_view text, int& hours, int& minutes, int& seconds);
bool SignedSeconds(std::string_view text, long long& seconds);

// Day carry ("-1" for any negative value, else the whole days) and ±HH:MM:SS.
void SecondsToText(long long seconds, std::string& dayCarry, std::string& signedTime);

// time ± offset. A "-" result is the time of the previous day (carry "-1"), a carry of
// "1" means the next day. Milliseconds of the time are kept as they are: only the whole
// seconds are shifted, and the result then ends in ".mmm". Outputs are empty when false.
bool ShiftTime(std::string_view time, std::string_view offset, std::string& dayCarry,
               std::string& shifted);

// The time plus 1 to 4 hours as signed text (past midnight the day carry is dropped:
// 23:30:00 gives +00:30:00), and minus 1 to 4 hours wrapped into the same day, always with
// a "+" sign. Empty when the time is invalid.
std::string PlusHours1(std::string_view time);
std::string PlusHours2(std::string_view time);
std::string PlusHours3(std::string_view time);
std::string PlusHours4(std::string_view time);
std::string MinusHours1(std::string_view time);
std::string MinusHours2(std::string_view time);
std::string MinusHours3(std::string_view time);
std::string MinusHours4(std::string_view time);

// b - a and a + b as HH:MM:SS modulo 24 hours; 1, or 0 with an empty text when either
// time is invalid.
int TimeDifference(std::string_view a, std::string_view b, std::string& difference);
int TimeSum(std::string_view a, std::string_view b, std::string& sum);

// "01:05:09 PM" of "13:05:09", keeping the input's form (HH:MM, HH:MM:SS or
// HH:MM:SS.mmm; a leading sign is dropped). Empty when the text is no time or has
// another length.
std::string Time12h(std::string_view text);

// Fields of a time text (sign ignored); all 0 when the text is no time.
void TimeParts(std::string_view text, int& hours, int& minutes, int& seconds, int& milliseconds);

// Fraction of a day, and the same as plain decimal text ("0,5"). Signs are ignored; a
// field out of range gives 0 and "0".
long double DayFraction(int hours, int minutes, int seconds, int milliseconds, std::string& text);

long long SecondsOfHours(long double hours);      // cut toward zero
long long SecondsOfMinutes(long double minutes);  // cut toward zero
long double HoursOfSeconds(long double seconds);

// Seconds since the last noon, as astronomical Julian dates count the day; 0 for input
// outside 0 to 86399.
long long NoonSeconds(long long secondsOfDay);

// Day serial (days since 30.12.1899) of a Modified Julian Date.
long double MjdToSerial(long double mjd);

// Zeros on the left up to 2 (or width) characters; longer texts are kept.
std::string TwoDigits(std::string_view digits);
std::string PadDigits(std::string_view digits, int width);

}  // namespace kal
