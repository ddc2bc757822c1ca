#include "cli/month_grid.hpp"

#include <unistd.h>

#include <cstdlib>

namespace kal::cli {
namespace {

constexpr const char* kReset = "\x1b[0m";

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

// Five columns: an opening mark, the two-place day, a closing mark and the class marker.
std::string CellText(const SheetCell& cell, bool colour, bool markSelected) {
  const CellClass cls = ClassOfCell(cell);
  const bool selected = markSelected && cell.selected;
  std::string open = " ", close = " ";
  if (selected) {
    open = "[";
    close = "]";
  } else if (!colour && cls == CellClass::kOtherMonth) {
    open = "(";
    close = ")";
  }
  if (!colour) return open + cell.caption + close + MarkerOf(cls);
  std::string style = ColourOf(cls);
  if (selected) style += "\x1b[30;102m";  // black on lime
  if (style.empty()) return open + cell.caption + close + " ";
  return style + open + cell.caption + close + kReset + " ";
}

}  // namespace

std::string MonthGridText(const MonthSheet& sheet, bool colour, bool markSelected) {
  std::string text = "KW  ";
  for (const std::string& week : sheet.weekCaptions) {
    text += " " + (week.empty() ? std::string("  ") : week) + "   ";
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  text += "\n";
  for (int row = 0; row < 7; ++row) {
    std::string line = WeekDayAbbreviation(row + 1) + "  ";
    for (int column = 0; column < kSheetWeeks; ++column) {
      line += CellText(sheet.cells[column * 7 + row], colour, markSelected) + " ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  if (!colour) {
    text += "* gesetzlicher Feiertag, + Sonntag, - Samstag, ( ) anderer Monat";
    text += markSelected ? ", [ ] gewählter Tag\n" : "\n";
  }
  return text;
}

bool ColourWanted() {
  const char* noColour = std::getenv("NO_COLOR");
  return isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0');
}

}  // namespace kal::cli
