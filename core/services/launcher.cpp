#include "core/services/launcher.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace kal {
namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Alpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The scheme of an address in lower case ("" when the text has none): a letter, then letters,
// digits, "+", "-" or ".", then ":".
std::string SchemeOf(std::string_view target) {
  if (target.empty() || !Alpha(target.front())) return "";
  std::string scheme;
  for (const char c : target) {
    if (c == ':') return scheme;
    if (!Alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return "";
    scheme += Lower(c);
  }
  return "";
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The local path of a "file:" address ("file:///path" or "file://localhost/path"), percent
// escapes decoded; "" when it is not one.
std::string PathOfFileAddress(std::string_view address) {
  address.remove_prefix(5);  // "file:"
  if (!address.starts_with("//")) return "";
  address.remove_prefix(2);
  if (address.starts_with("localhost")) address.remove_prefix(9);
  if (!address.starts_with('/')) return "";
  std::string path;
  for (std::size_t i = 0; i < address.size(); ++i) {
    if (address[i] != '%') {
      path += address[i];
      continue;
    }
    if (i + 2 >= address.size()) return "";
    const int high = HexValue(address[i + 1]);
    const int low = HexValue(address[i + 2]);
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return "";
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return path;
}

// The absolute, resolved path of an existing regular file; "" otherwise.
std::string ExistingFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return "";
  const std::filesystem::path resolved = std::filesystem::canonical(path, error);
  return error ? "" : resolved.string();
}

bool WebAddress(std::string_view target, std::string_view scheme) {
  const std::string_view rest = target.substr(scheme.size() + 1);
  return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
}

std::shared_ptr<Launcher>& Current() {
  static std::shared_ptr<Launcher> current = std::make_shared<DesktopLauncher>();
  return current;
}

}  // namespace

std::string LaunchTarget(std::string_view target, std::string_view directory) {
  if (target.empty() || target.find('\0') != std::string_view::npos) return "";
  const std::string scheme = SchemeOf(target);
  if (scheme == "http" || scheme == "https") {
    return WebAddress(target, scheme) ? std::string(target) : "";
  }
  if (scheme == "file") {
    const std::string path = PathOfFileAddress(target);
    return path.empty() ? "" : ExistingFile(path);
  }
  if (!scheme.empty()) return "";
  std::filesystem::path path(target);
  if (path.is_relative() && !directory.empty()) {
    if (directory.find('\0') != std::string_view::npos) return "";
    path = std::filesystem::path(directory) / path;
  }
  return ExistingFile(path);
}

bool Launcher::Open(std::string_view target, ShowMode mode, std::string_view directory) {
  const std::string checked = LaunchTarget(target, directory);
  return !checked.empty() && Hand(checked, mode);
}

DesktopLauncher::DesktopLauncher(std::string opener) : opener_(std::move(opener)) {}

std::vector<std::string> DesktopLauncher::Arguments(const std::string& target) const {
  return {opener_, target};
}

// Forks twice so that the opener belongs to no one and leaves no zombie; the parent waits
// only for the middle process, which ends at once. A close-on-exec pipe tells whether the
// opener started: it closes empty on success and carries errno when exec failed.
bool DesktopLauncher::Hand(const std::string& target, ShowMode /*mode*/) {
  std::vector<std::string> arguments = Arguments(target);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t middle = fork();
  if (middle < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (middle == 0) {
    close(report[0]);
    const pid_t opener = fork();
    if (opener == 0) {
      setsid();
      execvp(argv[0], argv.data());
      const int failure = errno;
      (void)!write(report[1], &failure, sizeof failure);
      _exit(127);
    }
    if (opener < 0) {
      const int failure = errno;
      (void)!write(report[1], &failure, sizeof failure);
    }
    _exit(0);
  }
  close(report[1]);
  while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
  int failure = 0;
  ssize_t got;
  do {
    got = read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  return got == 0;
}

bool RecordingLauncher::Hand(const std::string& target, ShowMode mode) {
  requests_.push_back({target, mode});
  return true;
}

Launcher& CurrentLauncher() {
  return *Current();
}

void SetLauncher(std::shared_ptr<Launcher> launcher) {
  Current() = launcher ? std::move(launcher) : std::make_shared<DesktopLauncher>();
}

ScopedLauncher::ScopedLauncher(std::shared_ptr<Launcher> launcher) : previous_(Current()) {
  SetLauncher(std::move(launcher));
}

ScopedLauncher::~ScopedLauncher() {
  SetLauncher(std::move(previous_));
}

bool OpenDocument(std::string_view target, std::string_view /*parameters*/,
                  std::string_view directory, ShowMode mode) {
  try {
    return CurrentLauncher().Open(target, mode, directory);
  } catch (...) {
    return OpenDocumentPlain(target, {}, {}, ShowMode::Maximized);
  }
}

bool OpenDocumentPlain(std::string_view target, std::string_view /*parameters*/,
                       std::string_view directory, ShowMode mode) {
  try {
    return CurrentLauncher().Open(target, mode, directory);
  } catch (...) {
    return false;
  }
}

void OpenMaximised(std::string_view address) {
  if (!address.empty()) OpenDocument(address, "", "", ShowMode::Maximized);
}

}  // namespace kal
