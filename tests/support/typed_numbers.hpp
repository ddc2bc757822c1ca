#pragma once

// The typed numbers every reader of a person's number (window fields, kal, Python) must read
// alike: the value, or no value (refused or asked back).

#include <optional>

namespace kal::test_support {

struct TypedCase {
  const char* typed;
  std::optional<long double> asAmount;   // nullopt: refused
  std::optional<long double> asDecimal;  // nullopt: refused or asked back
};

inline constexpr TypedCase kTypedNumbers[] = {
    {"3.5", 3.5L, 3.5L},
    {"3,5", 3.5L, 3.5L},
    {"1.000", 1000.0L, std::nullopt},
    {"1.000,50", 1000.5L, 1000.5L},
    {"1,000.50", std::nullopt, std::nullopt},
    {"0.75", 0.75L, 0.75L},
    {"12.345,6", 12345.6L, 12345.6L},
    {"12.345", 12345.0L, std::nullopt},
    {"1.234.567", 1234567.0L, 1234567.0L},
    {"0.750", 0.75L, 0.75L},
    {"1234.5", 1234.5L, 1234.5L},
    {"1.5.3", std::nullopt, std::nullopt},
    {"3,5,6", std::nullopt, std::nullopt},
    {"12.34,5", std::nullopt, std::nullopt},
    {",5", 0.5L, 0.5L},
    {"5", 5.0L, 5.0L},
};

}  // namespace kal::test_support
