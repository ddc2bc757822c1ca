#pragma once

// The legal time of one day in a region with the sun at the region's capital, in the clock
// time of that day. The day description, the clock and `kal zeit` all read it here, so that
// the rule for the days before zone time (clocks then counted in the MEZ that followed) is
// kept once.

#include <string>
#include <string_view>

namespace kal {

struct LegalDay {
  int legalTime = 0;            // 1 MEZ, 2 MESZ, 3 MEHSZ; 0 outside the calendar
  std::string zone;             // "MEZ", "MESZ", "MEHSZ", or "MOZ" / "WOZ" before zone time
  std::string switchText;       // as LegalTime gives it, every line ending in "\n\r"
  bool beforeZoneTime = false;  // the zone is "MOZ" or "WOZ"
  std::string clockZone;        // the zone the day's clock times are given in
  std::string capital;          // the region's capital
  std::string latitudeText;     // as the region table holds them: " DDD MM SS"
  std::string longitudeText;
  long double latitude = 0;     // decimal degrees, north positive
  long double longitude = 0;    // decimal degrees, east positive
  long double equation = 0;     // equation of time, minutes
  long double declination = 0;  // degrees
  // Legal clock times HH:MM:SS; empty where the sun does not reach the altitude that day.
  std::string civilDawn, sunrise, sunset, civilDusk;
};

LegalDay LegalDayOf(int jd, std::string_view region);

// Before zone time a day's clock times are given in the MEZ that followed; otherwise in its
// own zone.
bool IsBeforeZoneTime(std::string_view zone);
std::string ClockZoneOf(std::string_view zone);

}  // namespace kal
