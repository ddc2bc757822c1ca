#include "core/services/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace kal {
namespace {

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
    case EFBIG:
      return "die Datei wird zu groß";
    case EROFS:
      return "das Dateisystem ist schreibgeschützt";
    case ENAMETOOLONG:
      return "der Dateiname ist zu lang";
    default:
      return "Systemfehler " + std::to_string(error);
  }
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// New files get the usual permissions (0666 less the umask); a replaced file keeps its own.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    return existing.st_mode & 07777;
  }
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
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

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
  error.clear();
  const auto fail = [&](int code) {
    error = "Die Datei „" + path + "“ konnte nicht geschrieben werden: " + ReasonOf(code) + ".";
    return false;
  };
  if (path.empty() || path.back() == '/') {
    return fail(EISDIR);
  }
  struct stat target {};
  if (stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) {
    return fail(EISDIR);
  }
  std::string pattern = DirectoryOf(path) + "/.kal-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    return fail(errno);
  }
  const std::string temporary(name.data());
  const bool written = fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    const int code = written ? errno : writeError;
    unlink(temporary.c_str());
    return fail(code);
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    return fail(code);
  }
  return true;
}

}  // namespace kal
