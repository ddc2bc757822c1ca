#include "core/services/code_page.hpp"

#include <array>

namespace kal {
namespace {

// Code points of the codes 0x80 to 0x9F; the five codes the set leaves free map to the
// control characters of the same number, as browsers read them.
constexpr std::array<char32_t, 32> kHighCodes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char code) {
  return code >= 0x80 && code <= 0x9F ? kHighCodes[code - 0x80] : code;
}

// The code of a code point, or -1 when Windows-1252 has none.
int CodeOf(char32_t point) {
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<int>(point);
  for (int i = 0; i < 32; ++i) {
    if (kHighCodes[i] == point) return 0x80 + i;
  }
  return -1;
}

// Length of the valid UTF-8 sequence at the start of the text, 0 when there is none;
// overlong forms, surrogates and values above U+10FFFF are not valid.
std::size_t SequenceLength(std::string_view text, char32_t& point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    point = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, point = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, point = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, point = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(i) & 0x3F);
  }
  if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

void AppendUtf8(char32_t point, std::string& out) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

std::string ToWindows1252(std::string_view utf8) {
  std::string codes;
  codes.reserve(utf8.size());
  while (!utf8.empty()) {
    char32_t point = 0;
    std::size_t length = SequenceLength(utf8, point);
    const int code = length > 0 ? CodeOf(point) : -1;
    if (length == 0) length = 1;
    if (code >= 0) {
      codes += static_cast<char>(code);
    } else {
      codes.append(utf8.substr(0, length));
    }
    utf8.remove_prefix(length);
  }
  return codes;
}

std::string Utf8OfWindows1252(unsigned char code) {
  std::string out;
  AppendUtf8(CodePointOf(code), out);
  return out;
}

std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    char32_t point = 0;
    std::size_t length = SequenceLength(text, point);
    if (length == 0) length = 1;
    characters.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

}  // namespace kal
