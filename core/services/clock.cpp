#include "core/services/clock.hpp"

#include <chrono>
#include <utility>

#include "core/calendar/legal_now.hpp"

namespace kal {
namespace {

UtcMoment SystemUtcNow() {
  const long long millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  long long seconds = millis / 1000;
  long long rest = millis % 1000;
  if (rest < 0) {
    rest += 1000;
    --seconds;
  }
  return {seconds, static_cast<int>(rest)};
}

LocalDateTime LegalNow() {
  return LegalDateTimeOfUtc(UtcNow());
}

ClockSource& Source() {
  static ClockSource source = LegalNow;
  return source;
}

UtcSource& Utc() {
  static UtcSource source = SystemUtcNow;
  return source;
}

}  // namespace

LocalDateTime LocalNow() {
  return Source()();
}

void SetClockSource(ClockSource source) {
  Source() = source ? std::move(source) : ClockSource(LegalNow);
}

void ResetClockSource() {
  Source() = LegalNow;
}

UtcMoment UtcNow() {
  return Utc()();
}

void SetUtcSource(UtcSource source) {
  Utc() = source ? std::move(source) : UtcSource(SystemUtcNow);
}

ScopedClock::ScopedClock(LocalDateTime fixed) {
  SetClockSource([fixed] { return fixed; });
}

ScopedClock::~ScopedClock() {
  ResetClockSource();
}

ScopedUtcClock::ScopedUtcClock(UtcMoment fixed) {
  SetUtcSource([fixed] { return fixed; });
}

ScopedUtcClock::~ScopedUtcClock() {
  SetUtcSource(nullptr);
}

}  // namespace kal
