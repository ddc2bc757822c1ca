#pragma once

// The colours that carry a day's meaning in the date controls and the month sheet, as sRGB:
// maroon Saturday, red Sunday, fuchsia legal holiday, gray a day of another month or a piece
// being typed, yellow background the Julian calendar, silver background a pre-Gregorian day.
// The default set is the classic one. The high-contrast set keeps every meaning with darker
// inks and a lighter silver, on black text and a white window, so that each ink reaches
// 4.5:1 on each background the controls combine it with (the lime of the selected day
// included).

#include <optional>

namespace kal {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class DayPalette { kDefault, kHighContrast };

struct DayColours {
  // Empty: the window's own text or background colour.
  std::optional<Rgb> text;
  std::optional<Rgb> window;
  Rgb otherMonth;    // gray
  Rgb saturday;      // maroon
  Rgb sunday;        // red
  Rgb holiday;       // fuchsia
  Rgb preGregorian;  // silver
  Rgb julian;        // yellow
};

const DayColours& DayColoursOf(DayPalette palette);

}  // namespace kal
