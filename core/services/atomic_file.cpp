#include "core/services/atomic_file.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include "core/services/text_services.hpp"

namespace kal {
namespace {

std::atomic<bool> namedOnly{false};

std::string ReasonOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "keine Berechtigung";
    case ENOENT:
    case ENOTDIR:
      return "das Verzeichnis gibt es nicht";
    case EISDIR:
      return "das Ziel ist ein Verzeichnis";
    case ENOSPC:
    case EDQUOT:
      return "kein Platz mehr auf dem Datenträger";
    case EROFS:
      return "das Dateisystem ist schreibgeschützt";
    case ENAMETOOLONG:
      return "der Dateiname ist zu lang";
    case ELOOP:
      return "zu viele symbolische Verknüpfungen";
    case EPIPE:
      return "der Empfänger hat die Verbindung geschlossen";
    default:
      return "Systemfehler " + std::to_string(error);
  }
}

// The temporary names a signal handler removes before the program ends; slots so that
// writers on several threads need no allocation inside the handler.
constexpr int kSlots = 16;
char slotNames[kSlots][PATH_MAX];
std::atomic<bool> slotLive[kSlots];
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = 3;

extern "C" void RemoveTemporariesAndEnd(int signal) {
  for (int i = 0; i < kSlots; ++i) {
    if (slotLive[i].load()) unlink(slotNames[i]);
  }
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigaction(signal, &standard, nullptr);
  raise(signal);
}

// While at least one write runs: the signals that would end the program silently get the
// handler above, and SIGXFSZ is ignored so that a size limit becomes the error EFBIG. A
// signal the program handles or ignores itself is left alone.
class SignalGuard {
 public:
  SignalGuard() {
    const std::lock_guard lock(Mutex());
    if (active_++ > 0) return;
    for (int i = 0; i < kSignalCount; ++i) {
      replaced_[i] = ReplaceDefault(kEndingSignals[i], RemoveTemporariesAndEnd, previous_[i]);
    }
    xfszReplaced_ = ReplaceDefault(SIGXFSZ, SIG_IGN, xfszPrevious_);
  }
  ~SignalGuard() {
    const std::lock_guard lock(Mutex());
    if (--active_ > 0) return;
    for (int i = 0; i < kSignalCount; ++i) {
      if (replaced_[i]) sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
    if (xfszReplaced_) sigaction(SIGXFSZ, &xfszPrevious_, nullptr);
  }
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

 private:
  static bool ReplaceDefault(int signal, void (*handler)(int), struct sigaction& previous) {
    if (sigaction(signal, nullptr, &previous) != 0) return false;
    if ((previous.sa_flags & SA_SIGINFO) != 0 || previous.sa_handler != SIG_DFL) return false;
    struct sigaction replacement {};
    replacement.sa_handler = handler;
    sigemptyset(&replacement.sa_mask);
    return sigaction(signal, &replacement, nullptr) == 0;
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static inline int active_ = 0;
  static inline struct sigaction previous_[kSignalCount];
  static inline bool replaced_[kSignalCount] = {};
  static inline struct sigaction xfszPrevious_;
  static inline bool xfszReplaced_ = false;
};

// One temporary name known to the signal handler while it exists.
class TemporaryName {
 public:
  TemporaryName() = default;
  void Set(const std::string& name) {
    Clear();
    if (name.empty() || name.size() >= PATH_MAX) return;
    for (int i = 0; i < kSlots; ++i) {
      bool expected = false;
      if (slotTaken_[i].compare_exchange_strong(expected, true)) {
        std::memcpy(slotNames[i], name.c_str(), name.size() + 1);
        slotLive[i].store(true);
        slot_ = i;
        return;
      }
    }
  }
  void Clear() {
    if (slot_ < 0) return;
    slotLive[slot_].store(false);
    slotTaken_[slot_].store(false);
    slot_ = -1;
  }
  ~TemporaryName() { Clear(); }
  TemporaryName(const TemporaryName&) = delete;
  TemporaryName& operator=(const TemporaryName&) = delete;

 private:
  static inline std::atomic<bool> slotTaken_[kSlots];
  int slot_ = -1;
};

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symlinks ends at, by their texts; it need not exist yet.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat seen {};
    if (lstat(path.c_str(), &seen) != 0 || !S_ISLNK(seen.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length <= 0) return path;
    target.resize(static_cast<std::size_t>(length));
    path = target.front() == '/' ? target : DirectoryOf(path) + "/" + target;
  }
  return path;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string RandomSuffix() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[6] = {};
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    static std::atomic<unsigned> counter{0};
    const unsigned seed = static_cast<unsigned>(getpid()) * 2654435761u + counter++;
    for (std::size_t i = 0; i < sizeof bytes; ++i)
      bytes[i] = static_cast<unsigned char>(seed >> i * 5);
  }
  std::string suffix;
  for (const unsigned char byte : bytes) suffix += kLetters[byte % (sizeof kLetters - 1)];
  return suffix;
}

// An open file not yet in the target's place; the error is errno's when a step fails.
struct Temporary {
  int fd = -1;
  std::string name;  // empty while the file is unnamed
};

// O_TMPFILE leaves nothing behind when the writer is killed; linking it needs /proc.
Temporary OpenUnnamed(const std::string& directory) {
  Temporary file;
  if (namedOnly.load() || access("/proc/self/fd", X_OK) != 0) return file;
  file.fd = open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  return file;
}

Temporary OpenNamed(const std::string& directory) {
  Temporary file;
  std::string pattern = directory + "/.kal-XXXXXX";
  file.fd = mkstemp(pattern.data());
  if (file.fd >= 0) file.name = pattern;
  return file;
}

// Gives the unnamed file a hidden name beside the target, from which it is renamed.
bool LinkUnnamed(Temporary& file, const std::string& directory, TemporaryName& named) {
  const std::string source = "/proc/self/fd/" + std::to_string(file.fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = directory + "/.kal-" + RandomSuffix();
    if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      file.name = name;
      named.Set(name);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The whole replacement of a regular file (or of none) at `target`; 0 or errno.
int Replace(const std::string& target, mode_t mode, std::string_view content) {
  const std::string directory = DirectoryOf(target);
  Temporary file = OpenUnnamed(directory);
  if (file.fd < 0) file = OpenNamed(directory);
  if (file.fd < 0) return errno;
  // Registered before the data: a signal during the write removes the named file.
  TemporaryName named;
  named.Set(file.name);
  int code = 0;
  if (fchmod(file.fd, mode) != 0 || !WriteAll(file.fd, content) || fsync(file.fd) != 0) {
    code = errno;
  }
  if (code == 0 && file.name.empty() && !LinkUnnamed(file, directory, named)) code = errno;
  if (close(file.fd) != 0 && code == 0) code = errno;
  if (code == 0 && rename(file.name.c_str(), target.c_str()) != 0) code = errno;
  if (code != 0 && !file.name.empty()) unlink(file.name.c_str());
  if (code == 0) SyncDirectory(directory);
  return code;
}

// FIFOs, devices and terminals are written into as a shell's redirection would.
int WriteInto(const std::string& path, std::string_view content) {
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno;
  int code = WriteAll(fd, content) ? 0 : errno;
  if (close(fd) != 0 && code == 0) code = errno;
  return code;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool ReadOnly(const std::string& path, const struct stat& seen) {
  return (seen.st_mode & 0222) == 0 || (access(path.c_str(), W_OK) != 0 && errno == EACCES);
}

}  // namespace

void UseNamedTemporaryFiles(bool named) {
  namedOnly.store(named);
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
  error.clear();
  // The whole path (a program's file dialog may give a long one), but nothing raw.
  const std::string shown = "„" + EchoedInput(path, PATH_MAX) + "“";
  const auto fail = [&](int code) {
    if (code == EFBIG) {
      error = "Die Datei wird zu groß: " + shown + " wurde nicht geschrieben.";
    } else {
      error = "Die Datei " + (path.empty() ? std::string() : shown + " ") +
              "konnte nicht geschrieben werden: " + ReasonOf(code) + ".";
    }
    return false;
  };
  if (path.empty() || path.back() == '/') {
    error = "Die Datei " + (path.empty() ? std::string() : shown + " ") +
            "konnte nicht geschrieben werden: kein Dateiname.";
    return false;
  }
  const SignalGuard signals;
  struct stat seen {};
  if (stat(path.c_str(), &seen) != 0) {
    if (errno != ENOENT) return fail(errno);
    const int code = Replace(FollowLinks(path), NewFileMode(), content);
    return code == 0 || fail(code);
  }
  if (S_ISDIR(seen.st_mode)) return fail(EISDIR);
  if (!S_ISREG(seen.st_mode)) {
    const int code = WriteInto(path, content);
    return code == 0 || fail(code);
  }
  const std::string target = FollowLinks(path);
  struct stat atTarget {};
  // A link whose text names no path (/proc/self/fd/1 of a deleted file) is written through.
  if (stat(target.c_str(), &atTarget) != 0 || atTarget.st_dev != seen.st_dev ||
      atTarget.st_ino != seen.st_ino) {
    const int code = WriteInto(path, content);
    return code == 0 || fail(code);
  }
  if (ReadOnly(target, seen)) {
    error = "Die Datei " + shown + " ist schreibgeschützt und wird nicht ersetzt.";
    return false;
  }
  const int code = Replace(target, seen.st_mode & 07777, content);
  return code == 0 || fail(code);
}

}  // namespace kal
