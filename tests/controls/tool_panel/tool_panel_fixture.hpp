/*
 * Builds the panel afresh for each test, with the launcher and message sink replaced by recording
 * ones. Each OnClick passes through one handler that stores a Notice, then runs the test's duty_,
 * then throws if failing_ is set. Tests act through Click or DoubleClick and read notices_ or
 * Opened() afterwards.
 */
#pragma once

// A tool panel in a window with a test owner that records every notification as the owner
// reads it while the signal runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/services/launcher.hpp"
#include "platform/message_sink.hpp"

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace kal {

struct Notice {
  QString sender;  // objectName, "" for none
  QString tag;
  QString title;
  QString result;
  bool copyRequested;
};

class ToolPanelTest : public ::testing::Test {
 protected:
  ToolPanelTest() : launching_(launcher_), scoped_(sink_) {
    beam_ = new TBeam(&window_);
    beam_->SetDateKey("31.01.2024D-NI");
    beam_->SetRegion("D-NI");
    // Connected after the date and region are set, so nothing those two calls emit lands in
    // notices_.
    QObject::connect(beam_, &TBeam::OnClick, &window_, [this](QObject* sender) {
      // Recorded before duty_ runs: a duty that clears the copy request still leaves copyRequested
      // true here, and notifications it sets off itself are appended after this one.
      notices_.push_back({sender ? sender->objectName() : QString(), beam_->ActionTag(),
                          beam_->ProgramTitle(), beam_->ResultText(), TBeam::CopyRequested()});
      if (duty_) duty_(sender);
      if (failing_) throw std::runtime_error("owner failed");
    });
    window_.resize(300, 300);
    window_.show();
  }
  // The copy request is static, so without this reset it would carry over into the next test's
  // panel.
  ~ToolPanelTest() override { TBeam::SetCopyRequested(false); }

  void Click(const QString& button) { QTest::mouseClick(beam_->Button(button), Qt::LeftButton); }
  // A person's double click: press, release, the second press as a double click, release.
  static void DoubleClick(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, centre, widget->mapToGlobal(centre),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &dbl);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
  }
  std::vector<std::string> Opened() const {
    std::vector<std::string> targets;
    for (const auto& request : launcher_->Requests()) targets.push_back(request.target);
    return targets;
  }
  template <typename T>
  T* Child(const char* name) const {
    // EXPECT lets the function go on, so a missing child yields a failure and a null pointer that
    // the caller must not dereference.
    T* child = beam_->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Must stay declared before launching_, which is built from it; sink_ and scoped_ likewise.
  std::shared_ptr<RecordingLauncher> launcher_ = std::make_shared<RecordingLauncher>();
  ScopedLauncher launching_;
  std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink scoped_;
  QWidget window_;
  TBeam* beam_ = nullptr;
  std::vector<Notice> notices_;
  std::function<void(QObject*)> duty_;
  bool failing_ = false;
};

}  // namespace kal
