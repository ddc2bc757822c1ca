#include "core/calendar/legal_now.hpp"

#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/legal_time.hpp"

namespace kal {
namespace {

constexpr int kUnixEpochJD = 2440588;  // 01.01.1970
constexpr long long kSecondsPerDay = 86400;
constexpr long long kSecondsPerHour = 3600;

int ZoneHours(std::string_view zone) {
  if (zone == "MEZ") return kMEZ;
  if (zone == "MESZ") return kMESZ;
  if (zone == "MEHSZ") return kMEHSZ;
  return 0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A clock change: the wall time it happened at, and the zones before and after it.
struct ClockChange {
  int minuteOfDay = 0;
  int before = 0;
  int after = 0;
};

// Reads "HH:MM ZONE" from the front of the text and leaves the text behind it.
bool ReadZoneTime(std::string_view& text, int& minuteOfDay, int& zone) {
  if (text.size() < 7 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != ':' ||
      !IsDigit(text[3]) || !IsDigit(text[4]) || text[5] != ' ') {
    return false;
  }
  minuteOfDay =
      ((text[0] - '0') * 10 + (text[1] - '0')) * 60 + (text[3] - '0') * 10 + (text[4] - '0');
  text.remove_prefix(6);
  const std::size_t end = text.find_first_of(" \n\r");
  zone = ZoneHours(text.substr(0, end));
  text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  return zone != 0;
}

// "Sommerzeit: 02:00 MEZ = 03:00 MESZ\n\r" and its kin; any other text is no change.
bool ReadClockChange(std::string_view text, ClockChange& change) {
  const std::size_t colon = text.find(": ");
  if (colon == std::string_view::npos) return false;
  text.remove_prefix(colon + 2);
  int unused = 0;
  if (!ReadZoneTime(text, change.minuteOfDay, change.before)) return false;
  if (text.substr(0, 3) != " = ") return false;
  text.remove_prefix(3);
  return ReadZoneTime(text, unused, change.after);
}

}  // namespace

int LegalOffsetHoursAt(long long utcSeconds, std::string_view region) {
  // Every change happens on the day of standard time it is noted on.
  const long long standardDay = FloorDiv(utcSeconds + kSecondsPerHour, kSecondsPerDay);
  if (standardDay < 1721426 - kUnixEpochJD || standardDay > 2817152 - kUnixEpochJD) return kMEZ;
  const int jd = kUnixEpochJD + static_cast<int>(standardDay);
  std::string zone;
  std::string switchText;
  const int code = LegalTime(jd, region, zone, switchText);
  if (code == 0) return kMEZ;
  ClockChange change;
  if (!ReadClockChange(switchText, change)) return code;
  const long long changeAt =
      standardDay * kSecondsPerDay + change.minuteOfDay * 60LL - change.before * kSecondsPerHour;
  return utcSeconds < changeAt ? change.before : change.after;
}

LocalDateTime LegalDateTimeOfUtc(const UtcMoment& moment, std::string_view region) {
  const int hours = LegalOffsetHoursAt(moment.seconds, region);
  const long long legal = moment.seconds + hours * kSecondsPerHour;
  const long long day = FloorDiv(legal, kSecondsPerDay);
  const long long second = legal - day * kSecondsPerDay;
  const CivilDate date = GregorianDateOfJD(kUnixEpochJD + static_cast<int>(day));
  return {date.year,
          date.month,
          date.day,
          static_cast<int>(second / 3600),
          static_cast<int>(second / 60 % 60),
          static_cast<int>(second % 60),
          moment.millisecond,
          hours * static_cast<int>(kSecondsPerHour)};
}

}  // namespace kal
