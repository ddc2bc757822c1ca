#pragma once

// Opening web pages and documents with the desktop's default handler. Every opening goes
// through one replaceable launcher. Whatever the launcher, only two kinds of target pass:
// "http" and "https" addresses (handed over unchanged) and local files that exist (handed
// over as their absolute path, so a name can never pass for an option of the opener). The
// target is always one argument of its own; no shell ever reads it. A refused or failed
// opening is not reported to the user; the functions only return whether it was handed over.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

// The window state asked of the opened program. It travels to the launcher, so a launcher
// whose platform takes a window state can pass it on, and tests see what each caller asked.
// On Linux neither the freedesktop opener nor Qt's desktop services take one: the opened
// program (the browser, a document viewer) chooses its own window.
enum class ShowMode { Normal, Maximized, Hidden };

// The target as it is handed to the opener, or "" when it is refused: an address of any
// scheme but http and https (javascript:, data:, mailto:, ...), a "file:" address or a path
// of a file that does not exist, a directory, a text holding a zero byte. A relative path is
// taken relative to `directory` when one is given, else to the working directory.
std::string LaunchTarget(std::string_view target, std::string_view directory = {});

class Launcher {
 public:
  virtual ~Launcher() = default;

  // Checks the target (LaunchTarget) and hands what passes to the opener; true when handed
  // over. Never throws for a refused target.
  bool Open(std::string_view target, ShowMode mode, std::string_view directory = {});

 protected:
  // Gets only checked targets.
  virtual bool Hand(const std::string& target, ShowMode mode) = 0;
};

// Starts the desktop's opener (xdg-open unless told otherwise) with the argument vector
// {opener, target}, detached: the call neither waits for the opener nor fails with it. True
// when the opener program was started.
class DesktopLauncher : public Launcher {
 public:
  explicit DesktopLauncher(std::string opener = "xdg-open");
  std::vector<std::string> Arguments(const std::string& target) const;

 protected:
  bool Hand(const std::string& target, ShowMode mode) override;

 private:
  std::string opener_;
};

// Keeps the targets it is handed instead of opening them (tests).
class RecordingLauncher : public Launcher {
 public:
  struct Request {
    std::string target;
    ShowMode mode;
  };
  const std::vector<Request>& Requests() const { return requests_; }

 protected:
  bool Hand(const std::string& target, ShowMode mode) override;

 private:
  std::vector<Request> requests_;
};

// The launcher every opening uses; a desktop launcher until another one is set. Setting
// nullptr restores the desktop launcher. Not synchronised: set it before other threads open.
Launcher& CurrentLauncher();
void SetLauncher(std::shared_ptr<Launcher> launcher);

// Sets a launcher for the life of a scope (a test), then restores the one before.
class ScopedLauncher {
 public:
  explicit ScopedLauncher(std::shared_ptr<Launcher> launcher);
  ~ScopedLauncher();
  ScopedLauncher(const ScopedLauncher&) = delete;
  ScopedLauncher& operator=(const ScopedLauncher&) = delete;

 private:
  std::shared_ptr<Launcher> previous_;
};

// Opens the target with the current launcher; a relative path is taken relative to the
// directory. The desktop opener takes no parameters, so `parameters` is not passed on. If
// the launcher throws, the target is opened once more alone (OpenDocumentPlain). True when
// handed over; callers may ignore the result.
bool OpenDocument(std::string_view target, std::string_view parameters, std::string_view directory,
                  ShowMode mode);
bool OpenDocumentPlain(std::string_view target, std::string_view parameters,
                       std::string_view directory, ShowMode mode);

// Opens an address maximised; an empty one (no page for this item) is no request at all.
// Whether it was handed over is not the user's concern.
void OpenMaximised(std::string_view address);

}  // namespace kal
