#pragma once

// Keyboard help shared by the windows.

#include <QList>

class QWidget;

namespace kal {

// Return and Enter press every push button below `root` (Space already does), as users of
// other desktop programs expect. Buttons made later are not covered.
void LetReturnPressButtons(QWidget* root);

// The controls below `root` that Tab reaches, in the order a reader meets them: rows from top
// to bottom, each row from left to right. Hidden, disabled and covered controls (another one
// lies over their centre) and those without Tab focus are left out. `last`, where reachable,
// closes the order whatever its place: a large control under the others, such as a sheet.
QList<QWidget*> ReadingOrder(QWidget* root, QWidget* last = nullptr);

// Tab (`next`) or Shift+Tab within `root` in reading order, round at the ends; for a
// focusNextPrevChild override. False when nothing below `root` can take the focus.
bool FocusInReadingOrder(QWidget* root, bool next, QWidget* last = nullptr);

}  // namespace kal
