#include "core/calendar/legal_now.hpp"

#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/legal_time.hpp"

namespace kal {
namespace {

constexpr int kUnixEpochJD = 2440588;  // 01.01.1970
constexpr long long kSecondsPerDay = 86400;
constexpr long long kSecondsPerHour = 3600;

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
  if (!ClockChangeOf(jd, region, change)) return code;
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
