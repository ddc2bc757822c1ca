#include "platform/hint_timing.hpp"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QWidget>

namespace kal {
namespace {

HintTimings current{-1, -1, -1};

class HintTimingStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return current.pause;
    if (hint == SH_ToolTip_FallAsleepDelay) return current.shortPause;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// A hint stays for the hide pause unless its widget asks for its own time.
class HintDuration : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->toolTipDuration() < 0) widget->setToolTipDuration(current.hidePause);
    }
    return false;
  }
};

}  // namespace

void SetHintTimings(const HintTimings& timings) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!application) return;
  const bool installed = current.pause >= 0;
  current = timings;
  if (installed) return;
  QApplication::setStyle(new HintTimingStyle);
  application->installEventFilter(new HintDuration(application));
}

HintTimings CurrentHintTimings() {
  return current;
}

}  // namespace kal
