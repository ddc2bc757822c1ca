#include "core/services/german_sort.hpp"

#include <algorithm>

namespace kal {
namespace {

// Folds UTF-8 text to lower-case ASCII where German letters allow it; other bytes stay.
std::string SortKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == 0xC3 && i + 1 < text.size()) {
      const unsigned char next = static_cast<unsigned char>(text[i + 1]);
      const char* folded = nullptr;
      switch (next) {
        case 0x84:
        case 0xA4:
          folded = "a";
          break;  // Ä ä
        case 0x96:
        case 0xB6:
          folded = "o";
          break;  // Ö ö
        case 0x9C:
        case 0xBC:
          folded = "u";
          break;  // Ü ü
        case 0x9F:
          folded = "ss";
          break;  // ß
        default:
          break;
      }
      if (folded) {
        key += folded;
        ++i;
        continue;
      }
    }
    key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
  }
  return key;
}

}  // namespace

bool GermanLess(std::string_view a, std::string_view b) {
  const std::string keyA = SortKey(a);
  const std::string keyB = SortKey(b);
  if (keyA != keyB) return keyA < keyB;
  return a < b;
}

void SortGerman(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return GermanLess(a, b); });
}

}  // namespace kal
