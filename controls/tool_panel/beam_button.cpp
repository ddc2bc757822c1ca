#include "controls/tool_panel/beam_button.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <utility>

namespace kal {
namespace {

bool PressKey(const QKeyEvent* event) {
  const int key = event->key();
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

class BeamButtonAccessible : public QAccessibleWidget {
 public:
  explicit BeamButtonAccessible(BeamButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) emit static_cast<BeamButton*>(widget())->OnClick();
  }
};

QAccessibleInterface* BeamButtonFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("kal::BeamButton")) {
    return new BeamButtonAccessible(static_cast<BeamButton*>(object));
  }
  return nullptr;
}

}  // namespace

BeamButton::BeamButton(QWidget* parent, const QString& name, const QString& caption,
                       const QString& hint, const QString& spokenName)
    : QFrame(parent), letter_(new QLabel(caption, this)) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(BeamButtonFactory);
    return true;
  }();
  (void)factoryInstalled;
  setObjectName(name);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(spokenName);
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

void BeamButton::keyPressEvent(QKeyEvent* event) {
  if (!PressKey(event)) return QFrame::keyPressEvent(event);
  if (event->isAutoRepeat()) return;
  Press(true);
  keyPressed_ = true;
  emit OnMouseDown(Qt::LeftButton);
}

void BeamButton::keyReleaseEvent(QKeyEvent* event) {
  if (!PressKey(event) || event->isAutoRepeat()) return QFrame::keyReleaseEvent(event);
  if (!std::exchange(keyPressed_, false)) return;
  Press(false);
  emit OnClick();
}

void BeamButton::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!hasFocus()) return;
  // The style's dotted rectangle is lost on a button 14 pixels wide (and some styles draw it
  // only after a key press): a frame in the highlight colour, two pixels strong, instead.
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace kal
