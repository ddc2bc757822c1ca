#include "core/services/system_info.hpp"

#include <pthread.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#ifndef KAL_VERSION
#define KAL_VERSION "0"
#endif

namespace kal {
namespace {

std::string_view TrimSpace(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// At most `limit` bytes of a regular file; nothing for devices, pipes and missing files,
// which could block or never end.
bool ReadSmallFile(const std::string& path, std::size_t limit, std::string& content) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content.assign(limit, '\0');
  in.read(content.data(), static_cast<std::streamsize>(limit));
  content.resize(static_cast<std::size_t>(in.gcount()));
  return true;
}

// The account of the effective user; false when the database has no entry.
bool OwnAccount(std::string& name, std::string& gecos) {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  while (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (std::size_t{1} << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  if (found == nullptr) return false;
  name = entry.pw_name ? entry.pw_name : "";
  gecos = entry.pw_gecos ? entry.pw_gecos : "";
  return true;
}

// The value of one KEY=value line of os-release, without its quotes.
std::string OsReleaseValue(std::string_view content, std::string_view key) {
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    line = TrimSpace(line);
    if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != '=') {
      continue;
    }
    std::string_view value = line.substr(key.size() + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      unescaped += value[i];
    }
    return unescaped;
  }
  return "";
}

std::string UnameName() {
  utsname names{};
  if (uname(&names) != 0) return "";
  return std::string(names.sysname) + " " + names.release;
}

ScreenSizeSource& ScreenSource() {
  static ScreenSizeSource source;
  return source;
}

std::uint32_t LittleEndian32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The fixed version record: signature, structure version 1.0, then the file version as two
// 32-bit words (major, minor in the first; release, build in the second). The signature is
// compared as a number, so this program's own code never holds the record's byte sequence.
constexpr std::uint32_t kVersionSignature = 0xFEEF04BD;
constexpr std::uint32_t kVersionStructure = 0x00010000;
constexpr std::size_t kVersionRecordSize = 52;
constexpr std::uintmax_t kVersionSearchLimit = std::uintmax_t{256} << 20;

bool FindVersionRecord(const std::string& path, std::uint32_t& high, std::uint32_t& low) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  constexpr std::size_t kChunk = 1 << 16;
  std::vector<unsigned char> window;
  std::uintmax_t consumed = 0;
  std::vector<char> chunk(kChunk);
  while (consumed < kVersionSearchLimit && in) {
    in.read(chunk.data(), static_cast<std::streamsize>(kChunk));
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    consumed += got;
    window.insert(window.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    const bool last = !in || consumed >= kVersionSearchLimit;
    std::size_t at = 0;
    for (; at + kVersionRecordSize <= window.size(); ++at) {
      if (LittleEndian32(&window[at]) == kVersionSignature &&
          LittleEndian32(&window[at + 4]) == kVersionStructure) {
        high = LittleEndian32(&window[at + 8]);
        low = LittleEndian32(&window[at + 12]);
        return true;
      }
    }
    if (last) break;
    // Keep the tail that may hold the start of a record cut by the chunk boundary.
    window.erase(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return false;
}

}  // namespace

std::string ComputerName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return "";
  std::string text(name.data());
  if (text.size() > 99) text.resize(99);
  return text;
}

std::string UserName() {
  std::string name, gecos;
  return OwnAccount(name, gecos) ? name : "";
}

std::string RegisteredOwner() {
  std::string name, gecos;
  if (!OwnAccount(name, gecos)) return "";
  return std::string(TrimSpace(std::string_view(gecos).substr(0, gecos.find(','))));
}

std::string WindowsProductId() {
  return ProductIdFromFile("/etc/machine-id");
}

std::string ProductIdFromFile(const std::string& path) {
  std::string content;
  if (!ReadSmallFile(path, 4096, content)) return "0";
  const std::string_view id = TrimSpace(std::string_view(content).substr(0, content.find('\n')));
  return id.empty() ? "0" : std::string(id);
}

bool IsNtFamily() {
  return false;
}

std::string OperatingSystemName() {
  std::string name = OperatingSystemNameFromFile("/etc/os-release");
  return name.empty() ? OperatingSystemNameFromFile("/usr/lib/os-release") : name;
}

std::string OperatingSystemNameFromFile(const std::string& path) {
  std::string content;
  if (ReadSmallFile(path, 65536, content)) {
    std::string pretty = OsReleaseValue(content, "PRETTY_NAME");
    if (!pretty.empty()) return pretty;
    std::string name = OsReleaseValue(content, "NAME");
    const std::string version = OsReleaseValue(content, "VERSION");
    if (!name.empty()) return version.empty() ? name : name + " " + version;
  }
  return UnameName();
}

void SetScreenSizeSource(ScreenSizeSource source) {
  ScreenSource() = std::move(source);
}

ScreenSize CurrentScreenSize() {
  const ScreenSizeSource& source = ScreenSource();
  return source ? source() : ScreenSize{};
}

std::string ScreenSizeText(int& width, int& height) {
  const ScreenSize size = CurrentScreenSize();
  width = size.width;
  height = size.height;
  return ScreenSizeText(size);
}

std::string ScreenSizeText(ScreenSize size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height) + " Pixel";
}

std::size_t StackSize() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* address = nullptr;
  std::size_t size = 0;
  if (pthread_attr_getstack(&attributes, &address, &size) != 0) size = 0;
  pthread_attr_destroy(&attributes);
  return size;
}

std::string ProgramVersion() {
  std::string version = KAL_VERSION;
  int parts = 1;
  for (const char c : version) parts += c == '.' ? 1 : 0;
  for (; parts < 4; ++parts) version += ".0";
  return version;
}

std::string OwnProgramFile() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? "" : path.string();
}

std::string FileVersion(const std::string& file_name) {
  std::error_code error;
  // A zero byte would end the name early and so name another file.
  if (file_name.empty() || file_name.find('\0') != std::string::npos ||
      !std::filesystem::exists(file_name, error)) {
    return "-1";
  }
  const std::string own = OwnProgramFile();
  if (!own.empty() && std::filesystem::equivalent(file_name, own, error)) {
    return ProgramVersion();
  }
  if (!std::filesystem::is_regular_file(file_name, error)) return "";
  std::uint32_t high = 0, low = 0;
  if (!FindVersionRecord(file_name, high, low)) return "";
  return std::to_string(high >> 16) + "." + std::to_string(high & 0xFFFF) + "." +
         std::to_string(low >> 16) + "." + std::to_string(low & 0xFFFF);
}

}  // namespace kal
