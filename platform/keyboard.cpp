#include "platform/keyboard.hpp"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <vector>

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

bool Reachable(QWidget* root, QWidget* widget) {
  if ((widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy()) return false;
  if (!widget->isVisibleTo(root) || !widget->isEnabled()) return false;
  QWidget* top = root->childAt(widget->mapTo(root, widget->rect().center()));
  return top == widget || widget->isAncestorOf(top);
}

struct Place {
  QWidget* widget;
  QRect area;
};

// Rows: a control whose top lies above the middle of the row's first (topmost) control
// belongs to that row, so fields and lists a pixel apart read as one line.
QList<QWidget*> Ordered(std::vector<Place> places) {
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    return a.area.top() != b.area.top() ? a.area.top() < b.area.top()
                                        : a.area.left() < b.area.left();
  });
  QList<QWidget*> order;
  for (auto row = places.begin(); row != places.end();) {
    const int end = row->area.top() + std::max(1, row->area.height() / 2);
    auto after =
        std::find_if(row, places.end(), [end](const Place& p) { return p.area.top() >= end; });
    std::stable_sort(row, after,
                     [](const Place& a, const Place& b) { return a.area.left() < b.area.left(); });
    for (auto at = row; at != after; ++at) order.append(at->widget);
    row = after;
  }
  return order;
}

QList<QWidget*> OrderWith(QWidget* root, QWidget* last, QWidget* extra) {
  std::vector<Place> places;
  bool lastReachable = false;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    const bool reachable = Reachable(root, widget);
    if (widget == last) {
      lastReachable = reachable;
      continue;
    }
    if (reachable || widget == extra) {
      places.push_back({widget, QRect(widget->mapTo(root, QPoint(0, 0)), widget->size())});
    }
  }
  QList<QWidget*> order = Ordered(std::move(places));
  if (last && (lastReachable || last == extra)) order.append(last);
  return order;
}

}  // namespace

void LetReturnPressButtons(QWidget* root) {
  auto* filter = new ReturnPresses(root);
  for (QPushButton* button : root->findChildren<QPushButton*>()) button->installEventFilter(filter);
}

QList<QWidget*> ReadingOrder(QWidget* root, QWidget* last) {
  return OrderWith(root, last, nullptr);
}

bool FocusInReadingOrder(QWidget* root, bool next, QWidget* last) {
  // The focused control keeps its place in the order even while it is being hidden.
  QWidget* current = QApplication::focusWidget();
  if (current && !root->isAncestorOf(current)) current = nullptr;
  const QList<QWidget*> order = OrderWith(root, last, current);
  const qsizetype count = order.size();
  if (count == 0 || (count == 1 && order.front() == current)) return false;
  const qsizetype at = current ? order.indexOf(current) : -1;
  qsizetype to = 0;
  if (at < 0) {
    to = next ? 0 : count - 1;
  } else {
    to = (at + (next ? 1 : count - 1)) % count;
  }
  order[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace kal
