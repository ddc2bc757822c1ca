#pragma once

// "Now" for the whole core: the local wall clock, replaceable so that a caller can fix it.

#include <functional>

namespace kal {

// A moment of the legal wall clock (German legal time, not the machine's time zone).
struct LocalDateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int utcOffsetSeconds = 0;  // legal time less UTC; 0 for a fixed clock that sets none
};

// A moment of UTC: whole seconds since 01.01.1970 00:00 UTC and the milliseconds after.
struct UtcMoment {
  long long seconds = 0;
  int millisecond = 0;
};

using ClockSource = std::function<LocalDateTime()>;
using UtcSource = std::function<UtcMoment()>;

// The one place where the core reads the time. The system clock is read as UTC and turned
// into legal time by the legal-time rules, so the machine's time zone plays no part. Tests,
// benchmarks and screenshots replace a source to fix "now"; the program never does. Not
// synchronised: replace it before other threads read the time.
LocalDateTime LocalNow();
void SetClockSource(ClockSource source);
void ResetClockSource();

UtcMoment UtcNow();
void SetUtcSource(UtcSource source);

// Restores the system clock when it leaves scope, so a test cannot leak its fixed time.
class ScopedClock {
 public:
  explicit ScopedClock(LocalDateTime fixed);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

// Fixes the UTC moment the default legal clock starts from, for the time it lives.
class ScopedUtcClock {
 public:
  explicit ScopedUtcClock(UtcMoment fixed);
  ~ScopedUtcClock();
  ScopedUtcClock(const ScopedUtcClock&) = delete;
  ScopedUtcClock& operator=(const ScopedUtcClock&) = delete;
};

}  // namespace kal
