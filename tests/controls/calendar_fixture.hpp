#pragma once

// The composite panel and the published component under a fixed today, with every launched
// address and message box recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/notation/zone_offsets.hpp"
#include "core/services/clock.hpp"
#include "core/services/launcher.hpp"
#include "platform/message_sink.hpp"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace kal {

class CalendarTest : public ::testing::Test {
 protected:
  CalendarTest() : clock_({2026, 12, 15, 10, 30, 0, 0}), launching_(launcher_), scoped_(sink_) {}
  ~CalendarTest() override { ResetStoredOffsets(); }

  std::vector<std::string> Opened() const {
    std::vector<std::string> targets;
    for (const auto& request : launcher_->Requests()) targets.push_back(request.target);
    return targets;
  }
  static void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget, button, {}, widget->rect().center());
  }

  ScopedClock clock_;
  std::shared_ptr<RecordingLauncher> launcher_ = std::make_shared<RecordingLauncher>();
  ScopedLauncher launching_;
  std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink scoped_;
};

}  // namespace kal
