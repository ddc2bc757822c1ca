#include "controls/tool_panel/beam_button.hpp"

#include <QLabel>
#include <QMouseEvent>

namespace kal {

BeamButton::BeamButton(QWidget* parent, const QString& name, const QString& caption,
                       const QString& hint)
    : QFrame(parent), letter_(new QLabel(caption, this)) {
  setObjectName(name);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  setToolTip(hint);
  letter_->setObjectName(name + "Lbl");
  letter_->setAlignment(Qt::AlignCenter);
  letter_->setToolTip(hint);
  // The letter answers like the panel: the panel gets its presses.
  letter_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BeamButton::Press(bool down) {
  setFrameShadow(down ? QFrame::Sunken : QFrame::Raised);
  letter_->setGeometry(rect().translated(down ? 1 : 0, down ? 1 : 0));
}

void BeamButton::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  Press(IsPressed());
}

void BeamButton::mousePressEvent(QMouseEvent* event) {
  Press(true);
  pressed_ = event->button() == Qt::LeftButton;
  emit OnMouseDown(event->button());
}

void BeamButton::mouseReleaseEvent(QMouseEvent* event) {
  Press(false);
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit OnClick();
  // The popup opens on release, so that it does not take the release from the button.
  if (event->button() == Qt::RightButton) emit OnRightClick();
}

}  // namespace kal
