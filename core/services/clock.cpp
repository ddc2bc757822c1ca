#include "core/services/clock.hpp"

#include <chrono>
#include <ctime>
#include <utility>

namespace kal {
namespace {

LocalDateTime SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int>(millis),
          static_cast<int>(local.tm_gmtoff)};
}

ClockSource& Source() {
  static ClockSource source = SystemNow;
  return source;
}

}  // namespace

LocalDateTime LocalNow() {
  return Source()();
}

void SetClockSource(ClockSource source) {
  Source() = source ? std::move(source) : ClockSource(SystemNow);
}

void ResetClockSource() {
  Source() = SystemNow;
}

ScopedClock::ScopedClock(LocalDateTime fixed) {
  SetClockSource([fixed] { return fixed; });
}

ScopedClock::~ScopedClock() {
  ResetClockSource();
}

}  // namespace kal
