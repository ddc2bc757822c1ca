#pragma once

// The month sheet as a screen reader sees it: one table whose rows are the weekdays and whose
// columns are the six weeks, as the sheet is drawn. Its children are the 42 day cells (row by
// row, so that child r * 6 + c is the cell of row r and column c), the six week headers, the
// seven weekday headers and the title panel; the labels that draw the cells are not shown
// beside it. A sheet covered by a sibling shows no children and is invisible.

namespace kal {

// Registers the table with Qt's accessibility; repeated calls do nothing.
void InstallMonthSheetAccessibility();

// The number of children of the sheet's table while it is not covered.
int MonthSheetAccessibleChildren();

// The child of the table that is the sheet's cell `n` (0-based, counted down each week).
int MonthSheetChildOfCell(int n);

}  // namespace kal
