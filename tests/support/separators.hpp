#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/numbers/separators.hpp"

namespace kal::test_support {

// The expected text written with "," turned into the decimal separator in force.
inline std::string WithSep(std::string text) {
  for (char& c : text) {
    if (c == ',') c = DecimalSeparator();
  }
  return text;
}

// Runs a test once per decimal separator given as parameter (the thousands separator is
// the other one of "," and ".").
class UnderSeparator : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { separators_.emplace(GetParam(), GetParam() == ',' ? '.' : ','); }
  std::optional<ScopedSeparators> separators_;
};

}  // namespace kal::test_support
