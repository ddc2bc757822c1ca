#pragma once

// Top-level windows as a screen reader expects them.

class QWidget;

namespace kal {

// `window` names itself to assistive technology as a frame with its title. A plain QWidget
// or a QDialog window otherwise reads as a filler or a dialog.
void ExposeAsFrame(QWidget* window);

}  // namespace kal
