#include "core/numbers/rounding.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/numbers/number_text.hpp"
#include "core/numbers/separators.hpp"

namespace kal {
namespace {

constexpr std::size_t kFractionDigitsRead = 8;

enum class Mode { kCut, kGerman, kMath, kIEEE };

Mode ModeOf(std::string_view name) {
  if (name == "german") return Mode::kGerman;
  if (name == "math") return Mode::kMath;
  if (name == "IEEE") return Mode::kIEEE;
  return Mode::kCut;
}

bool IsOdd(char digit) {
  return (digit - '0') % 2 == 1;
}

// Adds one to the digits; true when the carry ran through all of them (an empty text too).
bool Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

// The stepwise rounding of the fraction F of the integer part I to `decimals` digits.
void RoundStepwise(Mode mode, std::size_t decimals, std::int64_t& integer, std::string& fraction) {
  const std::string original = fraction;
  const std::size_t length = fraction.size();
  const bool tie = mode == Mode::kMath && length == decimals + 1 && fraction.back() == '5';
  for (std::size_t p = length; p > decimals; --p) {
    if (fraction[p - 1] < '5') continue;
    std::string kept = fraction.substr(0, p - 1);
    const char lastKept = kept.empty() ? static_cast<char>('0' + integer % 10) : kept.back();
    bool up = true;
    if (mode == Mode::kMath && tie) up = IsOdd(lastKept);
    if (mode == Mode::kIEEE && original[p - 1] == '5') up = IsOdd(lastKept);
    if (up && Increment(kept)) ++integer;
    fraction = kept;
  }
}

std::int64_t PowerOfTen(std::size_t exponent) {
  std::int64_t power = 1;
  for (std::size_t i = 0; i < exponent; ++i) power *= 10;
  return power;
}

}  // namespace

void RoundDecimal(long double value, int decimals, std::string_view mode, std::string& text,
                  long double& rounded) {
  text.assign(1, '0');  // = "0" trips a false -Wrestrict in g++ 12 at -O2
  rounded = 0;
  if (std::isnan(value) || value > kRoundingLimit || value < -kRoundingLimit) {
    rounded = -1;
    return;
  }
  const std::size_t a = static_cast<std::size_t>(std::clamp(decimals, 0, kMaxDecimals));
  const bool negative = value < 0;
  const PlainDecimal plain = PlainDecimalOf(std::fabs(value));
  std::int64_t integer = std::stoll(plain.intDigits);
  std::string fraction = plain.fracDigits.substr(0, kFractionDigitsRead);
  const Mode m = ModeOf(mode);
  if (a < fraction.size() && m != Mode::kCut) RoundStepwise(m, a, integer, fraction);
  fraction.resize(a, '0');

  // The value is read back from the digits: numerator and power of ten are exact in a long
  // double, so the quotient is the correctly rounded number of the text.
  const std::size_t exact = std::min(a, kFractionDigitsRead + 1);
  const std::int64_t numerator =
      integer * PowerOfTen(exact) + (exact > 0 ? std::stoll(fraction.substr(0, exact)) : 0);
  rounded = static_cast<long double>(numerator) / static_cast<long double>(PowerOfTen(exact));

  text = std::to_string(integer);
  if (a > 0) text += DecimalSeparator() + fraction;
  if (negative) {
    text.insert(0, 1, '-');
    rounded = -rounded;
  }
}

void RoundMath(int decimals, long double value, std::string& text, long double& rounded) {
  RoundDecimal(value, decimals, "math", text, rounded);
}

void RoundGerman(int decimals, long double value, std::string& text, long double& rounded) {
  RoundDecimal(value, decimals, "german", text, rounded);
}

std::string RoundingModeOf(int method) {
  switch (method) {
    case kRoundGerman:
      return "german";
    case kRoundIEEE:
      return "IEEE";
    case kRoundMath:
      return "math";
    default:
      return "";
  }
}

void RoundByMethod(int method, int decimals, long double value, std::string& text,
                   long double& rounded) {
  if (method < kRoundCut || method > kRoundMath) return;
  RoundDecimal(value, decimals, RoundingModeOf(method), text, rounded);
}

}  // namespace kal
