#pragma once

// UTC offsets of the date notations: the offset check, the military zone letters and the
// module's two stored offsets (the current one and the one of the legal time now).
//
// An offset is "+HH:MM" or "-HH:MM", hours 00 to 23 and minutes 00 to 59, as written: a text
// that the time check would have to clamp ("+24:00", "+01:75") is no offset. A longer valid
// signed time ("+01:00:00") is accepted, and only its first six characters count.
//
// The stored offsets are one instance for the process, like the clock: not synchronised.

#include <string>
#include <string_view>

namespace kal {

bool IsZoneOffset(std::string_view zone);

// The first six characters of a valid offset; "" for anything else (no zone).
std::string ZoneOffsetHead(std::string_view zone);

// The offset in seconds east of UTC (negative west); false and 0 when it is no offset.
bool ZoneOffsetSeconds(std::string_view zone, long long& seconds);

// The letter of the military time zones: "Z" for UTC, "A" to "M" east (without "J"), "N" to
// "Y" west, "*" after the letter for half hours and "#" for three quarters ("E*" for +05:30,
// "E#" for +05:45), "M*" for +13, "M+" for +14. "J" (local time) for every text that names
// no such zone: empty, malformed, +12:30, other minutes, or beyond -12:00 to +14:00.
std::string MilitaryZoneLetter(std::string_view zone);

// The offsets stored in the module; both "" until something is stored.
std::string CurrentUtcOffset();
std::string UtcOffsetNow();

// A valid offset's first six characters become the current offset (true); anything else
// leaves it as it was (false).
bool StoreUtcOffset(std::string_view zone);

// "+0" + the legal time of the day in the region + ":00" ("+01:00", "+02:00", "+03:00"; "+00:00"
// for a day outside the range or a text that is no date), stored as the current offset.
std::string LegalZoneOffset(std::string_view date, std::string_view region);

// The same for today's legal time (read through the clock), stored as the offset now.
std::string SystemZoneOffset();

// Both offsets back to "" (tests).
void ResetStoredOffsets();

}  // namespace kal
