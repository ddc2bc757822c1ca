#include "core/numbers/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/numbers/separators.hpp"

namespace kal {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kMaxRightBlanks = 148;
constexpr int kMaxLeftFill = 44;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string FirstChars(std::string_view text, int count) {
  std::size_t end = 0;
  int seen = 0;
  while (end < text.size()) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
      if (seen == count) break;
      ++seen;
    }
    ++end;
  }
  return std::string(text.substr(0, end));
}

std::string PadLeftWith(std::string_view text, int width, char fill) {
  const int length = CharCount(text);
  if (length >= width) return std::string(text);
  const int missing = std::min(width - length, kMaxLeftFill);
  return std::string(static_cast<std::size_t>(missing), fill) + std::string(text);
}

}  // namespace

int CharCount(std::string_view text) {
  int count = 0;
  for (const unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

PlainDecimal PlainDecimalOf(long double value) {
  PlainDecimal plain;
  if (!std::isfinite(value) || value == 0) return plain;
  plain.negative = value < 0;
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                     std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  for (const char c : text.substr(0, e)) {
    if (IsDigit(c)) digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  if (exponent < 0) {
    plain.fracDigits = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const std::size_t intLength = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intLength) {
      plain.intDigits = digits + std::string(intLength - digits.size(), '0');
    } else {
      plain.intDigits = digits.substr(0, intLength);
      plain.fracDigits = digits.substr(intLength);
    }
  }
  return plain;
}

std::string GeneralNumberText(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const PlainDecimal plain = PlainDecimalOf(value);
  std::string text = plain.negative ? "-" : "";
  text += plain.intDigits;
  if (!plain.fracDigits.empty()) text += DecimalSeparator() + plain.fracDigits;
  return text;
}

bool ReadDecimal(std::string_view text, long double& value) {
  value = 0;
  text = TrimBlanks(text);
  const char sep = DecimalSeparator();
  std::string plain;  // the text as from_chars reads it
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain.push_back('-');
    ++i;
  }
  bool digits = false;
  bool separator = false;
  for (; i < text.size() && (IsDigit(text[i]) || text[i] == sep); ++i) {
    if (text[i] == sep) {
      if (separator) return false;
      separator = true;
      plain.push_back('.');
    } else {
      digits = true;
      plain.push_back(text[i]);
    }
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    plain.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
    const std::size_t exponentStart = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) plain.push_back(text[i]);
    if (i == exponentStart) return false;
  }
  if (i != text.size()) return false;
  long double read = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), read);
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) return false;
  value = read;
  return true;
}

std::string ExpandExponent(std::string_view text) {
  long double value = 0;
  if (!ReadDecimal(text, value)) return "";
  return GeneralNumberText(value);
}

std::string PadRight(std::string_view text, int width) {
  if (width <= 0) return "";
  std::string padded(TrimBlanks(text));
  padded.append(kMaxRightBlanks, ' ');
  return FirstChars(padded, width);
}

std::string PadLeft(std::string_view text, int width) {
  return PadLeftWith(text, width, ' ');
}

std::string PadLeftZeros(std::string_view text, int width) {
  return PadLeftWith(text, width, '0');
}

std::string TrimZeros(std::string_view text) {
  const char sep = DecimalSeparator();
  std::string trimmed(text);
  if (trimmed.find(sep) == std::string::npos) return trimmed;
  while (!trimmed.empty() && trimmed.back() == '0') trimmed.pop_back();
  if (trimmed.back() == sep) trimmed.push_back('0');
  if (trimmed.front() == sep) trimmed.insert(0, 1, '0');
  return trimmed;
}

std::string BlankLeadingZeros(std::string_view text) {
  const char sep = DecimalSeparator();
  std::string blanked(text);
  for (std::size_t i = 0; i + 1 < blanked.size(); ++i) {
    if (blanked[i] != '0') break;
    if (blanked[i + 1] != sep) blanked[i] = ' ';
  }
  return blanked;
}

std::string NumberCharsOnly(std::string_view text) {
  const char sep = DecimalSeparator();
  std::string kept;
  bool separator = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      kept.push_back(c);
    } else if (c == sep && !separator) {
      separator = true;
      kept.push_back(c);
    }
  }
  return kept.empty() ? "0" : kept;
}

std::string DroppedSeparatorNote() {
  return std::string("Dezimaltrennzeichen ist „") + DecimalSeparator() + "“ (nur eines); „" +
         ThousandsSeparator() + "“ gliedert nur Tausender und entfällt.";
}

std::string RemoveGroupSeparators(std::string_view text) {
  const char group = ThousandsSeparator();
  std::string kept;
  for (const char c : text) {
    if (c != group) kept.push_back(c);
  }
  return std::string(TrimBlanks(kept));
}

std::string GroupThousands(std::string_view text) {
  const char sep = DecimalSeparator();
  const std::string cleaned(TrimBlanks(BlankLeadingZeros(RemoveGroupSeparators(TrimBlanks(text)))));
  const std::size_t split = cleaned.find(sep);
  const bool hasFraction = split != std::string::npos;
  std::string integer = cleaned.substr(0, split);
  std::string fraction;
  if (hasFraction) {
    for (const char c : cleaned.substr(split + 1)) {
      if (c != sep) fraction.push_back(c);
    }
  }
  // A sign stays in front of the groups instead of forming a group of its own.
  std::string sign;
  if (!integer.empty() && integer.front() == '-') {
    sign = "-";
    integer.erase(0, 1);
  }
  std::string grouped;
  const std::size_t length = integer.size();
  for (std::size_t i = 0; i < length; ++i) {
    if (i > 0 && (length - i) % 3 == 0) grouped.push_back('.');
    grouped.push_back(integer[i]);
  }
  std::string result = sign + grouped;
  if (hasFraction) result += sep + fraction;
  return result;
}

std::string IsinCheckDigit(std::string_view text) {
  if (text.size() < 11) return "";
  std::string digits;
  for (const char c : text.substr(0, 11)) {
    if (IsDigit(c)) {
      digits.push_back(c);
    } else if (c >= 'A' && c <= 'Z') {
      digits += std::to_string(c - 55);
    } else {
      return "";
    }
  }
  int sum = 0;
  int weight = 2;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const int product = (*it - '0') * weight;
    sum += product / 10 + product % 10;
    weight = 3 - weight;
  }
  return std::string(1, static_cast<char>('0' + (10 - sum % 10) % 10));
}

std::string NormalizeWkn(std::string_view text) {
  std::string wkn;
  for (const char c : text.substr(0, std::min<std::size_t>(text.size(), 6))) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (!IsDigit(upper) && !(upper >= 'A' && upper <= 'Z')) break;
    wkn.push_back(upper);
  }
  return wkn;
}

}  // namespace kal
