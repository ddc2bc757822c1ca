#pragma once

// TDblBtn: the narrow two-part button at the right edge of a date field. The owner gives the
// halves their meaning (click handlers and hints); the button only shows which half is held.

#include <QFrame>

#include "controls/step_panel.hpp"

class QLineEdit;

namespace kal {

class TDblBtn : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int EditHeight READ EditHeight WRITE SetEditHeight)

 public:
  explicit TDblBtn(QWidget* parent = nullptr);

  int EditHeight() const { return editHeight_; }
  void SetEditHeight(int height);

  StepPanel* Switch1Desc() const { return upper_; }  // upper half
  StepPanel* Switch1Asc() const { return lower_; }   // lower half

 private:
  void Layout();
  void Press(StepPanel* half);
  void Release();

  int editHeight_ = 25;
  QLineEdit* background_;
  StepPanel* lower_;
  StepPanel* upper_;
};

}  // namespace kal
