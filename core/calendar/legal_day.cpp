#include "core/calendar/legal_day.hpp"

#include <optional>

#include "core/calendar/legal_time.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/sun_times.hpp"
#include "core/services/time_of_day.hpp"

namespace kal {
namespace {

// "HH:MM:SS" of a rise or set; empty where there is none.
std::string ClockOf(std::optional<long double> hours, long double equation, int offset) {
  if (!hours) return {};
  std::string carry, signedTime;
  SecondsToText(LegalClockSeconds(*hours, equation, offset), carry, signedTime);
  return signedTime.substr(1);
}

}  // namespace

bool IsBeforeZoneTime(std::string_view zone) {
  return zone == "MOZ" || zone == "WOZ";
}

std::string ClockZoneOf(std::string_view zone) {
  return IsBeforeZoneTime(zone) ? "MEZ" : std::string(zone);
}

LegalDay LegalDayOf(int jd, std::string_view region) {
  LegalDay d;
  d.legalTime = LegalTime(jd, region, d.zone, d.switchText);
  d.beforeZoneTime = IsBeforeZoneTime(d.zone);
  d.clockZone = ClockZoneOf(d.zone);
  RegionPlace(region, d.latitudeText, d.longitudeText, d.capital);
  d.latitude = CoordinateDegrees(d.latitudeText);
  d.longitude = CoordinateDegrees(d.longitudeText);
  const SunDay sun = SunDayOf(jd, d.longitude, d.latitude);
  d.equation = sun.equation;
  d.declination = sun.declination * 180 / kPi;
  d.civilDawn = ClockOf(sun.civilDawn, d.equation, d.legalTime);
  d.sunrise = ClockOf(sun.sunrise, d.equation, d.legalTime);
  d.sunset = ClockOf(sun.sunset, d.equation, d.legalTime);
  d.civilDusk = ClockOf(sun.civilDusk, d.equation, d.legalTime);
  return d;
}

}  // namespace kal
