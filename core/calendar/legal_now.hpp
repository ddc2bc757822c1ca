#pragma once

// The German legal time of a UTC moment. "Now" is read from the system clock as UTC and
// turned into legal time here, from the legal-time rules of this program, so that today,
// the clock and every "bis heute" are the same whatever time zone the machine is set to.

#include <string_view>

#include "core/services/clock.hpp"

namespace kal {

// The region whose rules give the program's "now": Germany.
inline constexpr std::string_view kNowRegion = "D";

// The offset of legal time from UTC in hours (1 MEZ, 2 MESZ, 3 MEHSZ) at a moment. On a day
// the clocks were changed the change takes effect at the wall time of the change (02:00 MEZ
// for "02:00 MEZ = 03:00 MESZ"), not at midnight. Outside the calendar: 1.
int LegalOffsetHoursAt(long long utcSeconds, std::string_view region);

// The legal wall time of the moment, with its offset from UTC.
LocalDateTime LegalDateTimeOfUtc(const UtcMoment& moment, std::string_view region = kNowRegion);

}  // namespace kal
