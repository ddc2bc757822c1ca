#include "cli/text_lines.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace kal::cli {
namespace {

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A positive column count of at most five digits; 0 for anything else.
std::size_t ColumnsOf(const char* text) {
  if (text == nullptr) return 0;
  const std::string_view digits(text);
  if (digits.empty() || digits.size() > 5) return 0;
  std::size_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value;
}

std::string WrappedLine(const std::string& line, std::size_t columns, std::size_t indent) {
  std::string out, current;
  std::size_t i = 0;
  while (i < line.size()) {
    // One word with the blanks before it.
    std::size_t wordStart = line.find_first_not_of(' ', i);
    if (wordStart == std::string::npos) break;
    std::size_t wordEnd = line.find(' ', wordStart);
    if (wordEnd == std::string::npos) wordEnd = line.size();
    const std::string blanks = line.substr(i, wordStart - i);
    const std::string word = line.substr(wordStart, wordEnd - wordStart);
    i = wordEnd;
    if (current.empty()) {
      current = blanks + word;
    } else if (TextColumns(current) + TextColumns(blanks) + TextColumns(word) <= columns) {
      current += blanks + word;
    } else {
      out += RightTrimmed(current) + "\n";
      current = std::string(indent, ' ') + word;
    }
  }
  return out + RightTrimmed(current);
}

}  // namespace

std::size_t TextColumns(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x1b') {
      while (i < text.size() && text[i] != 'm') ++i;
      continue;
    }
    columns += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  }
  return columns;
}

std::string PaddedTo(std::string text, std::size_t columns) {
  const std::size_t used = TextColumns(text);
  if (used < columns) text.append(columns - used, ' ');
  return text;
}

std::size_t OutputColumns(bool terminal, int windowColumns, const char* columnsVariable) {
  if (terminal && windowColumns > 0) return static_cast<std::size_t>(windowColumns);
  const std::size_t fromVariable = ColumnsOf(columnsVariable);
  if (fromVariable > 0) return fromVariable;
  return terminal ? 80 : 0;
}

std::size_t OutputColumns() {
  const bool terminal = isatty(STDOUT_FILENO) == 1;
  winsize window{};
  const int windowColumns =
      terminal && ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 ? window.ws_col : 0;
  return OutputColumns(terminal, windowColumns, std::getenv("COLUMNS"));
}

std::string WrappedTo(const std::string& text, std::size_t columns, std::size_t indent) {
  if (columns == 0) return text;
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool lineEnd = end != std::string::npos;
    if (!lineEnd) end = text.size();
    const std::string line = text.substr(start, end - start);
    out += TextColumns(line) <= columns ? line : WrappedLine(line, columns, indent);
    if (lineEnd) out += '\n';
    start = end + 1;
  }
  return out;
}

std::string BlocksSideBySide(const std::vector<std::vector<std::string>>& blocks,
                             std::size_t blockColumns, std::size_t perRow, std::size_t columns) {
  std::size_t count = std::max<std::size_t>(perRow, 1);
  std::size_t gap = 3;
  if (columns != 0) {
    const auto fits = [&](std::size_t n, std::size_t g) {
      return n * blockColumns + (n - 1) * g <= columns;
    };
    count = 1;
    for (std::size_t n = perRow; n > 1; --n) {
      if (fits(n, 3) || fits(n, 2)) {
        count = n;
        gap = fits(n, 3) ? 3 : 2;
        break;
      }
    }
  }
  std::string out;
  for (std::size_t first = 0; first < blocks.size(); first += count) {
    const std::size_t last = std::min(blocks.size(), first + count);
    std::size_t height = 0;
    for (std::size_t b = first; b < last; ++b) height = std::max(height, blocks[b].size());
    out += "\n";
    for (std::size_t i = 0; i < height; ++i) {
      std::string line;
      for (std::size_t b = first; b < last; ++b) {
        const std::string piece = i < blocks[b].size() ? blocks[b][i] : "";
        line += b + 1 < last ? PaddedTo(piece, blockColumns) + std::string(gap, ' ') : piece;
      }
      out += RightTrimmed(line) + "\n";
    }
  }
  return out;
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
