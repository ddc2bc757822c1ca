#include "core/texts/day_colours.hpp"

namespace kal {

const DayColours& DayColoursOf(DayPalette palette) {
  static const DayColours kDefault{
      .text = std::nullopt,
      .window = std::nullopt,
      .otherMonth = {0x80, 0x80, 0x80},
      .saturday = {0x80, 0x00, 0x00},
      .sunday = {0xFF, 0x00, 0x00},
      .holiday = {0xFF, 0x00, 0xFF},
      .preGregorian = {0xC0, 0xC0, 0xC0},
      .julian = {0xFF, 0xFF, 0x00},
  };
  // The weakest pair, Sunday's red on the light silver, still reaches 4.7:1.
  static const DayColours kHighContrast{
      .text = Rgb{0x00, 0x00, 0x00},
      .window = Rgb{0xFF, 0xFF, 0xFF},
      .otherMonth = {0x59, 0x59, 0x59},
      .saturday = {0x80, 0x00, 0x00},
      .sunday = {0xC0, 0x00, 0x00},
      .holiday = {0xA0, 0x00, 0xA0},
      .preGregorian = {0xDC, 0xDC, 0xDC},
      .julian = {0xFF, 0xFF, 0x00},
  };
  return palette == DayPalette::kHighContrast ? kHighContrast : kDefault;
}

}  // namespace kal
