#pragma once

// The application's hint timing: the pause before a hint shows, the short pause within which
// the next hint follows at once, and how long a hint stays.

namespace kal {

struct HintTimings {
  int pause = 500;
  int shortPause = 500;
  int hidePause = 20000;
};

// Applies to every widget of the application, also to those created later.
void SetHintTimings(const HintTimings& timings);
HintTimings CurrentHintTimings();

}  // namespace kal
