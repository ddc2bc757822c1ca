#include "core/services/system_info.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/utsname.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/kalender.hpp"
#include "tests/support/temp_dir.hpp"

namespace kal {
namespace {

namespace fs = std::filesystem;

using kal::test_support::TempDir;

std::string FirstLineOf(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string Word32(std::uint32_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
          static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
}

// The fixed version record of a Windows file: signature, structure version 1.0, file version
// major.minor and release.build, then nine more words.
std::string VersionRecord(int major, int minor, int release, int build,
                          std::uint32_t structure = 0x00010000) {
  std::string record = Word32(0xFEEF04BD) + Word32(structure) +
                       Word32(static_cast<std::uint32_t>(major << 16 | minor)) +
                       Word32(static_cast<std::uint32_t>(release << 16 | build));
  for (int i = 0; i < 9; ++i) record += Word32(0);
  return record;
}

TEST(ScreenSizeText, ComesFromTheDisplayLayerOnEveryCall) {
  EXPECT_EQ(ScreenSizeText(ScreenSize{1920, 1080}), "1920 x 1080 Pixel");
  int width = -1, height = -1;
  EXPECT_EQ(ScreenSizeText(width, height), "0 x 0 Pixel");
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  ScreenSize screen{1920, 1080};
  SetScreenSizeSource([&screen] { return screen; });
  EXPECT_EQ(ScreenSizeText(width, height), "1920 x 1080 Pixel");
  EXPECT_EQ(width, 1920);
  EXPECT_EQ(height, 1080);
  screen = {1280, 1024};
  EXPECT_EQ(ScreenSizeText(width, height), "1280 x 1024 Pixel");
  EXPECT_EQ(height, 1024);
  SetScreenSizeSource(nullptr);
  EXPECT_EQ(ScreenSizeText(width, height), "0 x 0 Pixel");
}

TEST(WindowsProductId, IsTheMachineIdOrZero) {
  TempDir dir;
  struct Case {
    std::string path;
    const char* expected;
  };
  const Case cases[] = {
      {dir.Write("id", "0123456789abcdef0123456789abcdef\n"), "0123456789abcdef0123456789abcdef"},
      {dir.Write("blanks", "  4711 \nsecond line\n"), "4711"},
      {dir.Write("empty", ""), "0"},
      {dir.Write("newline", "\n"), "0"},
      {dir.Path() + "/missing", "0"},
      {dir.Path(), "0"},   // a directory
      {"/dev/zero", "0"},  // a device is never read
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProductIdFromFile(c.path), c.expected) << c.path;
  }
  const std::string real = FirstLineOf("/etc/machine-id");
  EXPECT_EQ(WindowsProductId(), real.empty() ? "0" : real);
}

TEST(OperatingSystemName, FromOsReleaseElseUname) {
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  const std::string from_uname = std::string(names.sysname) + " " + names.release;
  TempDir dir;
  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {dir.Write("pretty",
                 "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 "
                 "(bookworm)\"\nVERSION=\"12\"\n"),
       "Debian GNU/Linux 12 (bookworm)"},
      {dir.Write("plain", "NAME=Fedora\nVERSION='39 (Workstation)'\n"), "Fedora 39 (Workstation)"},
      {dir.Write("name", "NAME=Alpine\n"), "Alpine"},
      {dir.Write("escaped", "PRETTY_NAME=\"Say \\\"hi\\\"\"\n"), "Say \"hi\""},
      {dir.Write("prefix", "PRETTY_NAME_X=no\n"), from_uname},
      {dir.Write("garbage", std::string("\0\xFF=\n=", 5)), from_uname},
      {dir.Path() + "/missing", from_uname},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OperatingSystemNameFromFile(c.path), c.expected) << c.path;
  }
  EXPECT_FALSE(OperatingSystemName().empty());
  EXPECT_FALSE(IsNtFamily());
}

TEST(ComputerName, IsTheHostName) {
  const std::string kernel = FirstLineOf("/proc/sys/kernel/hostname");
  if (kernel.empty()) GTEST_SKIP() << "no /proc/sys/kernel/hostname";
  EXPECT_EQ(ComputerName(), kernel.substr(0, 99));
}

TEST(UserName, IsTheLoginNameOfTheAccount) {
  FILE* pipe = popen("id -un 2>/dev/null", "r");
  ASSERT_NE(pipe, nullptr);
  char line[256] = {};
  const bool read = fgets(line, sizeof line, pipe) != nullptr;
  const int status = pclose(pipe);
  if (!read || status != 0) GTEST_SKIP() << "the account has no name";
  std::string expected(line);
  while (!expected.empty() && expected.back() == '\n') expected.pop_back();
  EXPECT_EQ(UserName(), expected);
  EXPECT_EQ(RegisteredOwner().find(','), std::string::npos);
}

void* StackSizeOfThread(void* result) {
  *static_cast<std::size_t*>(result) = StackSize();
  return nullptr;
}

TEST(StackSize, IsTheStackOfTheCallingThread) {
  EXPECT_GT(StackSize(), 0u);
  for (const std::size_t size : {std::size_t{1} << 20, std::size_t{3} << 20}) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, size), 0);
    std::size_t seen = 0;
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, StackSizeOfThread, &seen), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    // glibc may hand out a cached stack of an earlier thread, up to four times the size asked.
    EXPECT_GE(seen, size);
    EXPECT_LE(seen, 4 * size);
  }
}

TEST(FileVersion, Cases) {
  TempDir dir;
  const std::string chunk_edge = std::string(65536 - 20, 'x') + VersionRecord(1, 2, 3, 4);
  struct Case {
    std::string file;
    const char* expected;
  };
  const Case cases[] = {
      {dir.Path() + "/missing.exe", "-1"},
      {"", "-1"},
      // a zero byte must not cut the name down to that of a file with a version
      {dir.Write("cut_name.exe", VersionRecord(1, 0, 0, 0)) + std::string(1, '\0') + "x", "-1"},
      {dir.Write("empty", ""), ""},
      {dir.Write("text", "kein Programm"), ""},
      {dir.Path(), ""},  // a directory has no version
      {dir.Write("zins.exe", "MZ" + std::string(300, '\0') + VersionRecord(4, 192, 2, 3)),
       "4.192.2.3"},
      {dir.Write("big.exe", VersionRecord(65535, 0, 65535, 1)), "65535.0.65535.1"},
      {dir.Write("edge.exe", chunk_edge), "1.2.3.4"},  // cut by the reading buffer
      {dir.Write("cut.exe", VersionRecord(1, 2, 3, 4).substr(0, 40)), ""},
      {dir.Write("other.exe", VersionRecord(1, 2, 3, 4, 0x00020000)), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileVersion(c.file), c.expected) << c.file;
  }
}

TEST(FileVersion, OwnProgramHasTheProgramVersion) {
  const std::string own = OwnProgramFile();
  ASSERT_FALSE(own.empty());
  const std::string version = ProgramVersion();
  EXPECT_TRUE(version.starts_with(kalender::Version())) << version;
  int dots = 0;
  for (const char c : version) {
    EXPECT_TRUE(c == '.' || (c >= '0' && c <= '9')) << version;
    dots += c == '.';
  }
  EXPECT_EQ(dots, 3);
  EXPECT_EQ(FileVersion(own), version);
  // A copy is another file: it holds no version record, not even inside the search code.
  TempDir dir;
  const std::string copy = dir.Path() + "/copy";
  fs::copy_file(own, copy);
  EXPECT_EQ(FileVersion(copy), "");
}

}  // namespace
}  // namespace kal
