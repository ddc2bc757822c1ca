#pragma once

#include <memory>

#include "core/services/launcher.hpp"
#include "platform/message_sink.hpp"

namespace kal::test_support {

// Messages are recorded instead of shown and addresses instead of opened, so a window test
// never waits on a modal box nor starts a browser.
struct RecordedDesktop {
  std::shared_ptr<RecordingMessageSink> sink = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages{sink};
  std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
  ScopedLauncher launching{launcher};
};

}  // namespace kal::test_support
