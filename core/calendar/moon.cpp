#include "core/calendar/moon.hpp"

#include <cmath>

#include "core/numbers/int_text.hpp"

namespace kal {
namespace {

long double Frac(long double x) {
  return x - std::floor(x);
}

// Lunations since a full moon at the start of the given day; whole values are full moons.
long double LunationsAt(long double jd) {
  return (jd - kMoonDayOffset - kMoonPhaseOffset) * kLunationsPerDay;
}

// Round half to even, as the age is defined.
int RoundHalfEven(long double x) {
  const long double lower = std::floor(x);
  const long double diff = x - lower;
  long double result = lower;
  if (diff > 0.5L || (diff == 0.5L && std::fmod(lower, 2.0L) != 0.0L)) result = lower + 1;
  return static_cast<int>(result);
}

}  // namespace

int MoonOfDay(std::string_view jdText, std::string& moonText) {
  const long double jd = ReadIntOrZero(jdText);
  const long double l1 = LunationsAt(jd);
  const long double l2 = LunationsAt(jd + 1);
  const long double f1 = Frac(l1);
  const long double f2 = Frac(l2);
  const int age = RoundHalfEven(Frac(l1 - 0.5L) * kSynodicMonth);

  if (f1 < 0.25L && f2 > 0.25L) {
    moonText = "abnehmender Halbmond, ";
  } else if (f1 < 0.75L && f2 > 0.75L) {
    moonText = "zunehmender Halbmond, ";
  } else {
    if (std::floor(l1) < std::floor(l2)) moonText = "Vollmond, ";
    if (f1 < 0.5L && f2 > 0.5L) {
      moonText = "Neumond, 0 Tage alt";
      return 0;
    }
    if (f1 < 0.5L && f2 < 0.5L) {
      moonText = "abnehmender Mond, ";
    } else if (f1 > 0.5L && f2 > 0.5L) {
      moonText = "zunehmender Mond, ";
    }
  }
  moonText += std::to_string(age);
  moonText += " d alt";
  return age;
}

}  // namespace kal
