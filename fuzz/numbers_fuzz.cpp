// Number texts and rounding. The first three bytes choose the count of decimals (-5 to 34),
// the rounding mode and the separators; the rest is the text, cleaned by NumberCharsOnly
// and read, as the calculators do, before it is rounded, and read as a typed number.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/numbers/separators.hpp"
#include "core/numbers/typed_number.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The rounded text shows exactly the decimals asked for, and its number is the value.
void CheckRounding(long double value, int decimals, std::string_view mode,
                   const std::string& input) {
  std::string text;
  long double rounded = 0;
  kal::RoundDecimal(value, decimals, mode, text, rounded);
  if (value > kal::kRoundingLimit || value < -kal::kRoundingLimit) {
    FUZZ_CHECK(text == "0" && rounded == -1, input);
    return;
  }
  const std::size_t wanted = static_cast<std::size_t>(std::clamp(decimals, 0, kal::kMaxDecimals));
  const std::size_t sep = text.find(kal::DecimalSeparator());
  const std::size_t shown = sep == std::string::npos ? 0 : text.size() - sep - 1;
  FUZZ_CHECK(shown == wanted && (wanted > 0) == (sep != std::string::npos), input);
  const std::size_t digitsFrom = text[0] == '-' ? 1 : 0;
  for (std::size_t i = digitsFrom; i < text.size(); ++i) {
    FUZZ_CHECK(IsDigit(text[i]) || i == sep, input);
  }
  long double read = 0;
  FUZZ_CHECK(kal::ReadDecimal(text, read) && read == rounded, input);
  // Stepwise rounding moves by less than one unit of the last kept place; the 15-digit
  // text of the value adds its own small error.
  const int place = std::min(static_cast<int>(wanted), 8);
  const long double allowed = std::pow(10.0L, -place) + std::fabs(value) * 1e-14L;
  FUZZ_CHECK(std::fabs(rounded - value) <= allowed, input);
}

void CheckTextTools(const std::string& text, const std::string& input) {
  const char sep = kal::DecimalSeparator();
  const std::string chars = kal::NumberCharsOnly(text);
  FUZZ_CHECK(!chars.empty(), input);
  FUZZ_CHECK(std::count(chars.begin(), chars.end(), sep) <= 1, input);
  for (const char c : chars) FUZZ_CHECK(IsDigit(c) || c == sep, input);

  const std::string expanded = kal::ExpandExponent(text);
  if (!expanded.empty()) {
    FUZZ_CHECK(expanded.find_first_of("eE") == std::string::npos, input);
    FUZZ_CHECK(kal::ExpandExponent(expanded) == expanded, input);
  }
  const std::string trimmed = kal::TrimZeros(text);
  if (trimmed.find(sep) != std::string::npos) {
    FUZZ_CHECK(trimmed.back() != '0' || trimmed[trimmed.size() - 2] == sep, input);
  }
  const std::string isin = kal::IsinCheckDigit(text);
  FUZZ_CHECK(isin.empty() || (isin.size() == 1 && IsDigit(isin[0])), input);
  const std::string wkn = kal::NormalizeWkn(text);
  FUZZ_CHECK(wkn.size() <= 6, input);
  for (const char c : wkn) FUZZ_CHECK(IsDigit(c) || (c >= 'A' && c <= 'Z'), input);
  kal::GroupThousands(text);
  kal::BlankLeadingZeros(text);
  kal::PadRight(text, 12);
  kal::PadLeft(text, 12);
  kal::PadLeftZeros(text, 12);
}

// A typed number is read, refused with a reason, or asked back; what is read is the core's
// own decimal text of the value, read back the same way.
void CheckTypedNumber(const std::string& text, const std::string& input) {
  for (const kal::TypedNumberUse use :
       {kal::TypedNumberUse::kAmount, kal::TypedNumberUse::kDecimal}) {
    const kal::TypedNumber read = kal::ReadTypedNumber(text, use);
    if (!read.ok()) {
      FUZZ_CHECK(!read.problem.empty() && read.text.empty(), input);
      continue;
    }
    long double again = 0;
    FUZZ_CHECK(kal::ReadDecimal(read.text, again) && again == read.value, input);
    const kal::TypedNumber twice = kal::ReadTypedNumber(read.text, kal::TypedNumberUse::kDecimal);
    FUZZ_CHECK(twice.ok() && twice.value == read.value, input);
  }
  const std::string kept = kal::TypedNumberChars(text);
  for (const char c : kept) FUZZ_CHECK(IsDigit(c) || c == ',' || c == '.', input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (size < 3) return 0;
  const int decimals = data[0] % 40 - 5;
  static const char* const modes[] = {"german", "math", "IEEE", "", "GERMAN"};
  const char* mode = modes[data[1] % 5];
  const bool pointSeparator = (data[2] & 1) != 0;
  kal::ScopedSeparators separators(pointSeparator ? '.' : ',', pointSeparator ? ',' : '.');
  const std::string text = input.substr(3);

  CheckTextTools(text, input);
  CheckTypedNumber(text, input);
  long double value = 0;
  if (kal::ReadDecimal(kal::NumberCharsOnly(text), value)) {
    CheckRounding(value, decimals, mode, input);
    CheckRounding(-value, decimals, mode, input);
  }
  if (kal::ReadDecimal(text, value)) CheckRounding(value, decimals, mode, input);
  return 0;
}
