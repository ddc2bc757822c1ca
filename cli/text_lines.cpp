#include "cli/text_lines.hpp"

namespace kal::cli {

std::size_t TextColumns(std::string_view text) {
  std::size_t columns = 0;
  for (const unsigned char c : text) columns += (c & 0xC0) != 0x80;
  return columns;
}

std::string AsciiUpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string LabelLine(const std::string& label, const std::string& value, std::size_t valueColumn) {
  std::string line = label + ":";
  const std::size_t columns = TextColumns(line);
  if (columns < valueColumn) line.append(valueColumn - columns, ' ');
  return line + value + "\n";
}

std::string WithoutCarriageReturns(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

}  // namespace kal::cli
