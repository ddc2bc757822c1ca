#include "controls/step_panel.hpp"

#include <QMouseEvent>

namespace kal {

StepPanel::StepPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

void StepPanel::SetRaised(bool raised) {
  setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
}

void StepPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QFrame::mousePressEvent(event);
    return;
  }
  pressed_ = true;
  emit OnMouseDown();
}

void StepPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QFrame::mouseReleaseEvent(event);
    return;
  }
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  emit OnMouseUp();
  if (click) emit OnClick();
}

}  // namespace kal
