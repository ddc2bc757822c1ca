#pragma once

// The model of the month sheet: everything the sheet shows for the month of a day (title,
// calendar look, week and weekday labels, the 42 day cells with captions, colours, hints and
// links) and its two popup menus. The widget and `kal monat` only show it.

#include <array>
#include <string>
#include <string_view>

#include "core/texts/day_description.hpp"
#include "core/texts/month_statistics.hpp"

namespace kal {

enum class SheetBackground { kWindow, kSilver, kYellow };

// What a cell shows, as one class: a day of another month is gray whatever else it is, and a
// legal holiday outranks the weekend.
enum class CellClass { kPlain, kSaturday, kSunday, kHoliday, kOtherMonth };

struct SheetCell {
  int jd = 0;           // the day a click picks (the first day of the calendar where raised)
  std::string caption;  // day of the month, right-aligned in two places: " 7"
  std::string date;     // date string in the sheet's calendar; "" outside the range
  std::string hint;
  std::string link;        // opened by a double click
  std::string spokenName;  // what a screen reader says for the cell
  std::string spokenNote;  // "gesetzlicher Feiertag", what its colour says beside the name
  DayColour colour = DayColour::kNormal;
  bool bold = false;
  bool otherMonth = false;  // drawn gray
  bool selected = false;    // drawn on lime
};

// The class of a day of the shown month by its colour.
CellClass ClassOfColour(DayColour colour);
CellClass ClassOfCell(const SheetCell& cell);

struct MonthSheet {
  int month = 0;
  int year = 0;
  std::string monthCaption;     // month name
  std::string yearCaption;      // four digits
  std::string calendarCaption;  // 22 blanks, "(V-G.)" or "(Jul.)"
  std::string calendarHint;
  std::string calendarArticle;  // the article a click on the calendar label opens
  std::string monthHint;
  std::string yearHint;
  SheetBackground background = SheetBackground::kWindow;
  std::array<std::string, kSheetWeeks> weekCaptions;  // " 1" ... "52"; "" where cleared
  std::array<std::string, kSheetWeeks> weekHints;
  std::array<std::string, kSheetWeeks> weekNames;  // spoken: "Kalenderwoche 48"
  std::string spokenTitle;  // "Monatsblatt Dezember 2024", with a calendar other than today's
  std::array<SheetCell, kSheetCells> cells;
};

// The sheet for the month of `selectedJD` in the given calendar and region; `tourCode` "no"
// keeps the day links on the encyclopedia. False (sheet empty) outside the range.
bool MonthSheetOf(int selectedJD, bool gregorian, std::string_view region,
                  std::string_view tourCode, MonthSheet& sheet);

// The keys of the sheet as it is drawn: a column is a week, a row a weekday.
enum class SheetMove {
  kWeekBack,    // Left
  kWeekOn,      // Right
  kDayBack,     // Up
  kDayOn,       // Down
  kMonthBack,   // PageUp
  kMonthOn,     // PageDown
  kMonthStart,  // Home
  kMonthEnd,    // End
};

// The day a move reaches from `jd` in the sheet's calendar; a month keeps the day of the
// month, or takes the month's last when it is shorter. The result is held within the range
// (kFirstJD to kLastJD: 01.01.0001 to 31.12.3000 Gregorian).
int SheetMoveTarget(int jd, bool gregorian, SheetMove move);

// The corner panel's hint: today's date and the clock time, and what its buttons do.
std::string CornerHintText();

// The day information copied in the calendar state: the selected day's cell hint, its week's
// hint and the information field's hint, separated by rules of 20 "-", then the month title's
// hint up to its first "-" between two rules. Lines end in "\r\n".
std::string SheetDayInformation(const MonthSheet& sheet, int selectedJD,
                                std::string_view informationHint);

// The two letters of a weekday label (1 Monday to 7 Sunday).
std::string WeekDayAbbreviation(int weekDay);

}  // namespace kal
