#include "app/display_check.hpp"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/services/text_services.hpp"

namespace kal {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The X display Qt's xcb platform would open, or "" when Qt would choose another platform.
std::string XDisplayQtWouldOpen(int argc, const char* const argv[]) {
  std::string display = Environment("DISPLAY");
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform") return "";
    if ((arg == "-display" || arg == "--display") && i + 1 < argc) display = argv[i + 1];
  }
  const std::string platform = Environment("QT_QPA_PLATFORM");
  if (!platform.empty() && platform.rfind("xcb", 0) != 0) return "";
  if (platform.empty() && !Environment("WAYLAND_DISPLAY").empty()) return "";
  return display;
}

// Asks the X server through libxcb, loaded only for this question (Qt's xcb platform needs
// it too); without the library the question is left to Qt.
bool XDisplayOpens(const std::string& display) {
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (xcb == nullptr) return true;
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
  const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
  const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
  bool opens = true;
  if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
    void* connection = connect(display.c_str(), nullptr);
    opens = hasError(connection) == 0;
    disconnect(connection);
  }
  dlclose(xcb);
  return opens;
}

}  // namespace

std::string UnreachableDisplayMessage(int argc, const char* const argv[]) {
  const std::string display = XDisplayQtWouldOpen(argc, argv);
  if (display.empty() || XDisplayOpens(display)) return "";
  return "kalender: Die grafische Anzeige „" + EchoedInput(display) +
         "“ lässt sich nicht öffnen (kein X-Server oder kein Zugriff). Das "
         "Befehlszeilenprogramm kal arbeitet ohne Anzeige (kal --help).\n";
}

}  // namespace kal
