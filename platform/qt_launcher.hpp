#pragma once

// The launcher of the desktop program: the core's checks first (Launcher::Open), then the
// desktop's default handler through QDesktopServices. A web address is handed over as it
// stands, a checked file as a file URL of its absolute path.

#include <string>

#include "core/services/launcher.hpp"

namespace kal {

class QtLauncher : public Launcher {
 protected:
  bool Hand(const std::string& target, ShowMode mode) override;
};

}  // namespace kal
