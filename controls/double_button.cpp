#include "controls/double_button.hpp"

#include <QLineEdit>
#include <algorithm>

namespace kal {

TDblBtn::TDblBtn(QWidget* parent)
    : QFrame(parent),
      background_(new QLineEdit(this)),
      lower_(new StepPanel(this)),
      upper_(new StepPanel(this)) {
  setFrameStyle(QFrame::NoFrame);
  background_->setObjectName("SwitchEdt");
  background_->setEnabled(false);
  background_->setFocusPolicy(Qt::NoFocus);
  // Only the ground under the two halves, yet an edit to a screen reader: it names the pair.
  background_->setAccessibleName("Kalender und Modus umschalten");
  lower_->setObjectName("Switch1Asc");
  upper_->setObjectName("Switch1Desc");
  for (StepPanel* half : {lower_, upper_}) {
    connect(half, &StepPanel::OnMouseDown, this, [this, half] { Press(half); });
    connect(half, &StepPanel::OnMouseUp, this, &TDblBtn::Release);
  }
  Layout();
}

void TDblBtn::SetEditHeight(int height) {
  editHeight_ = height;
  Layout();
}

void TDblBtn::Layout() {
  const int height = std::max(editHeight_, 0);
  const int half = height / 2;
  resize(9, height);
  background_->setGeometry(0, 0, 9, height);
  lower_->setGeometry(0, half, 8, half);
  upper_->setGeometry(0, 0, 8, half);
}

void TDblBtn::Press(StepPanel* half) {
  half->SetRaised(false);
  (half == lower_ ? upper_ : lower_)->SetRaised(true);
}

void TDblBtn::Release() {
  lower_->SetRaised(true);
  upper_->SetRaised(true);
}

}  // namespace kal
