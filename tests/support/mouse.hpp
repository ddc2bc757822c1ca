#pragma once

// A double click as a person makes it. Qt delivers it as press, release, double click,
// release; QTest::mouseDClick on a widget sends only the double-click event.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace kal::test_support {

// At the widget's centre unless a point is given.
inline void RealDoubleClick(QWidget* widget, QPoint at = {},
                            Qt::MouseButton button = Qt::LeftButton) {
  if (at.isNull()) at = widget->rect().center();
  QTest::mousePress(widget, button, {}, at);
  QTest::mouseRelease(widget, button, {}, at);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), button, button,
                  Qt::NoModifier);
  QApplication::sendEvent(widget, &dbl);
  QTest::mouseRelease(widget, button, {}, at);
}

}  // namespace kal::test_support
