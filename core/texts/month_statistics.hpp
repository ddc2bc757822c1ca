#pragma once

// The texts of a month sheet: the working-day statistics of the month and of each week
// (lines joined by "\r\n"), and the hint of every day cell (the day description without
// the period to today).

#include <array>
#include <string>
#include <string_view>

namespace kal {

// "Dezember 2024:\r\n31 Tage\r\n..." with the working days (with and without Saturdays) and,
// for a year after 1870, the legal holidays not on a Sunday.
std::string MonthStatisticsText(int month, int year, std::string_view region);

// "48. Kalenderwoche 2024:\r\n..." for the week `week` of the week year `weekYear`; the
// holiday line follows when the sheet's year `sheetYear` is after 1870.
std::string WeekStatisticsText(int week, int weekYear, int sheetYear, std::string_view region);

// "2025:\r\n365 Tage\r\n..." for a whole Gregorian year after 1582; before, the name of the
// calendar as the sheet shows it for such months ("Vor-Gregorianischer Kalender").
std::string YearStatisticsText(int year, std::string_view region);

inline constexpr int kSheetCells = 42;
inline constexpr int kSheetWeeks = 6;

// Every text of the sheet that shows the month of `selectedJD`. Column c of the grid is
// week c, Monday at the top: cell n (0-based) is day firstCellJD + n.
struct MonthSheetTexts {
  int firstCellJD = 0;
  std::string monthHint;  // statistics, or the name of the calendar outside the Gregorian one
  std::array<std::string, kSheetWeeks> weekHints;
  std::array<std::string, kSheetCells> cellHints;  // empty where no day can be shown
  std::array<std::string, kSheetCells> cellDates;
  std::array<std::string, kSheetCells> cellNames;   // spoken name of each cell's day
  std::array<int, kSheetCells> cellHolidayFlags{};  // 1 for a legal holiday in the region
  std::array<int, kSheetWeeks> weekNumbers{};       // week of the year of each column's Monday
  bool calendarStartReached = false;                // Julian: cells before 03.01.0001 show that day
};

// False (texts empty) when the day number lies outside the range.
bool MonthSheetTextsOf(int selectedJD, bool gregorian, std::string_view region,
                       MonthSheetTexts& texts);

}  // namespace kal
