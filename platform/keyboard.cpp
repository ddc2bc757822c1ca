#include "platform/keyboard.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace kal {
namespace {

class ReturnPresses : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* button = static_cast<QPushButton*>(watched);
    if (!key->isAutoRepeat() && button->isEnabled()) button->click();
    return true;
  }
};

}  // namespace

void LetReturnPressButtons(QWidget* root) {
  auto* filter = new ReturnPresses(root);
  for (QPushButton* button : root->findChildren<QPushButton*>()) button->installEventFilter(filter);
}

}  // namespace kal
