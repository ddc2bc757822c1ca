#include "platform/accessible_frame.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace kal {
namespace {

constexpr const char* kFrameMark = "kalAccessibleFrame";

// Asked once per class of the object's inheritance chain; answers for the most derived one.
QAccessibleInterface* FrameFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType() || !object->property(kFrameMark).toBool()) {
    return nullptr;
  }
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void ExposeAsFrame(QWidget* window) {
  static const bool installed = [] {
    QAccessible::installFactory(FrameFactory);
    return true;
  }();
  (void)installed;
  window->setProperty(kFrameMark, true);
}

}  // namespace kal
