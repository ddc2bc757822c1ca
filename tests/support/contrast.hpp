#pragma once

// The contrast of two colours after WCAG 2.1: relative luminance of the sRGB channels, ratio
// (lighter + 0.05) / (darker + 0.05), from 1 to 21. Text needs 4.5.

#include <QColor>
#include <algorithm>
#include <cmath>

namespace kal::test_support {

inline double RelativeLuminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kTextContrast = 4.5;

}  // namespace kal::test_support
