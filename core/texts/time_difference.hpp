#pragma once

// The working-hours and date-difference programs of the tool panel: hours between a begin
// and an end time on the clock (an end before the begin lies on the next day), the end
// from a begin and a number of hours, and the blocks they copy.

#include <string>
#include <string_view>

namespace kal {

// end - begin modulo 24 hours as HH:MM:SS; "" when either time is no time.
std::string WorkingHours(std::string_view begin, std::string_view end);
// begin + hours modulo 24 hours as HH:MM:SS; "" when either time is no time.
std::string EndOfWorkingHours(std::string_view begin, std::string_view hours);

// The block "CTimeDiff" of the times as the fields show them (HH:MM while seconds are
// hidden): the rules are five characters long when the end reads HH:MM, else eight.
std::string TimeDiffBlock(std::string_view begin, std::string_view end, std::string_view hours);

// The block "CDbl": title, an empty line, the memo as it stands.
std::string DateDiffBlock(std::string_view memo);

// The toggles of the date difference: "inklusiv" and "exklusiv".
inline constexpr const char* kInclusive = "inklusiv";
inline constexpr const char* kExclusive = "exklusiv";
std::string FlippedInclusion(std::string_view text);

}  // namespace kal
