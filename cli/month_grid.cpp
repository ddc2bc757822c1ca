#include "cli/month_grid.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace kal::cli {
namespace {

constexpr const char* kReset = "\x1b[0m";
constexpr const char* kSelectedStyle = "\x1b[30;102m";  // black on lime

const char* ColourOf(CellClass cls) {
  switch (cls) {
    case CellClass::kOtherMonth:
      return "\x1b[90m";  // gray
    case CellClass::kHoliday:
      return "\x1b[1;95m";  // fuchsia, bold
    case CellClass::kSunday:
      return "\x1b[1;91m";  // red, bold
    case CellClass::kSaturday:
      return "\x1b[31m";  // maroon
    case CellClass::kPlain:
      break;
  }
  return "";
}

char MarkerOf(CellClass cls) {
  switch (cls) {
    case CellClass::kHoliday:
      return '*';
    case CellClass::kSunday:
      return '+';
    case CellClass::kSaturday:
      return '-';
    case CellClass::kOtherMonth:
    case CellClass::kPlain:
      break;
  }
  return ' ';
}

// Five columns: an opening mark, the two-place day, a closing mark and the class marker. The
// marks stay in colour too: fuchsia and red are hard to tell apart for many people, and a
// copied text keeps no colour.
std::string CellText(const SheetCell& cell, bool colour, bool markSelected) {
  const CellClass cls = ClassOfCell(cell);
  const bool selected = markSelected && cell.selected;
  std::string open = " ", close = " ";
  if (selected) {
    open = "[";
    close = "]";
  } else if (cls == CellClass::kOtherMonth) {
    open = "(";
    close = ")";
  }
  const char marker = MarkerOf(cls);
  const std::string text = open + cell.caption + close + marker;
  if (!colour) return text;
  std::string style = ColourOf(cls);
  if (selected) style += kSelectedStyle;
  if (style.empty()) return text;
  // A blank marker stays outside the colour, so that a line still ends without blanks.
  if (marker == ' ') return style + text.substr(0, text.size() - 1) + kReset + " ";
  return style + text + kReset;
}

std::string Painted(const char* style, const std::string& text, bool colour) {
  return colour ? style + text + kReset : text;
}

std::string Legend(bool colour, bool markSelected) {
  std::string legend = Painted(ColourOf(CellClass::kHoliday), "* gesetzlicher Feiertag", colour) +
                       ", " + Painted(ColourOf(CellClass::kSunday), "+ Sonntag", colour) + ", " +
                       Painted(ColourOf(CellClass::kSaturday), "- Samstag", colour) + ", " +
                       Painted(ColourOf(CellClass::kOtherMonth), "( ) anderer Monat", colour);
  if (markSelected) legend += ", " + Painted(kSelectedStyle, "[ ]", colour) + " gewählter Tag";
  return legend + "\n";
}

}  // namespace

std::vector<std::string> MonthGridLines(const MonthSheet& sheet, bool colour, bool markSelected) {
  std::vector<std::string> lines;
  std::string weeks = "KW  ";
  for (const std::string& week : sheet.weekCaptions) {
    weeks += " " + (week.empty() ? std::string("  ") : week) + "   ";
  }
  while (!weeks.empty() && weeks.back() == ' ') weeks.pop_back();
  lines.push_back(weeks);
  for (int row = 0; row < 7; ++row) {
    std::string line = WeekDayAbbreviation(row + 1) + "  ";
    for (int column = 0; column < kSheetWeeks; ++column) {
      line += CellText(sheet.cells[column * 7 + row], colour, markSelected) + " ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string MonthGridLegend(bool colour, bool markSelected) {
  return Legend(colour, markSelected);
}

std::string MonthGridText(const MonthSheet& sheet, bool colour, bool markSelected) {
  std::string text;
  for (const std::string& line : MonthGridLines(sheet, colour, markSelected)) text += line + "\n";
  return text + Legend(colour, markSelected);
}

bool ColourWanted(bool terminal, const char* noColour, const char* term) {
  const bool noColourSet = noColour != nullptr && *noColour != '\0';
  const bool termCanColour = term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
  return terminal && !noColourSet && termCanColour;
}

bool ColourWanted() {
  return ColourWanted(isatty(STDOUT_FILENO) == 1, std::getenv("NO_COLOR"), std::getenv("TERM"));
}

}  // namespace kal::cli
