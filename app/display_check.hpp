#pragma once

// Whether the X display Qt is about to open is there: Qt aborts with an English message when
// it is not, so the program asks first and says so in German.

#include <string>

namespace kal {

// The German message when Qt would open an X display (no platform chosen on the command line
// or in QT_QPA_PLATFORM other than xcb, no Wayland display) and that display cannot be
// opened; "" when it can, or when the choice is another platform's. `arguments` are the
// program's (a "-display NAME" among them is Qt's choice of the X display).
std::string UnreachableDisplayMessage(int argc, const char* const argv[]);

}  // namespace kal
