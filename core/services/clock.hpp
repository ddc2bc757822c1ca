#pragma once

// "Now" for the whole core: the local wall clock, replaceable so that a caller can fix it.

#include <functional>

namespace kal {

// A moment of the local wall clock, as the operating system reports it.
struct LocalDateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int utcOffsetSeconds = 0;  // local time less UTC; 0 for a fixed clock that sets none
};

using ClockSource = std::function<LocalDateTime()>;

// The one place where the core reads the time. Tests, benchmarks and screenshots replace
// the source to fix "now"; the program never does. Not synchronised: replace it before
// other threads read the time.
LocalDateTime LocalNow();
void SetClockSource(ClockSource source);
void ResetClockSource();

// Restores the system clock when it leaves scope, so a test cannot leak its fixed time.
class ScopedClock {
 public:
  explicit ScopedClock(LocalDateTime fixed);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace kal
