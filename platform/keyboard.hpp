#pragma once

// Keyboard help shared by the windows.

class QWidget;

namespace kal {

// Return and Enter press every push button below `root` (Space already does), as users of
// other desktop programs expect. Buttons made later are not covered.
void LetReturnPressButtons(QWidget* root);

}  // namespace kal
