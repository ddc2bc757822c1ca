#include "core/services/atomic_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../../support/temp_dir.hpp"

namespace kal {
namespace {

using test_support::TempDir;
namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> NamesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat seen {};
  EXPECT_EQ(lstat(path.c_str(), &seen), 0) << path;
  return seen.st_mode;
}

class NamedTemporaryFiles {
 public:
  NamedTemporaryFiles() { UseNamedTemporaryFiles(true); }
  ~NamedTemporaryFiles() { UseNamedTemporaryFiles(false); }
};

// Both ways to a temporary file must give the same files.
class AtomicFile : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { UseNamedTemporaryFiles(GetParam()); }
  void TearDown() override { UseNamedTemporaryFiles(false); }
};

TEST_P(AtomicFile, ReplacesAFileAndKeepsItsMode) {
  const TempDir dir;
  const std::string path = dir.Write("a.ics", "alt");
  chmod(path.c_str(), 0640);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, "neu", error)) << error;
  EXPECT_EQ(ReadFile(path), "neu");
  EXPECT_EQ(ModeOf(path) & 07777, 0640u);
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"a.ics"});
}

TEST_P(AtomicFile, FollowsSymlinksAndKeepsThem) {
  const TempDir dir;
  fs::create_directory(dir.Path() + "/echt");
  const std::string real = dir.Write("echt/a.ics", "alt");
  fs::create_symlink("echt/a.ics", dir.Path() + "/kurz.ics");
  fs::create_symlink(dir.Path() + "/kurz.ics", dir.Path() + "/lang.ics");  // a chain
  fs::create_symlink("echt/neu.ics", dir.Path() + "/haengt.ics");          // dangling
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(dir.Path() + "/lang.ics", "neu", error)) << error;
  ASSERT_TRUE(WriteFileAtomically(dir.Path() + "/haengt.ics", "ganz neu", error)) << error;

  EXPECT_TRUE(S_ISLNK(ModeOf(dir.Path() + "/lang.ics")));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.Path() + "/kurz.ics")));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.Path() + "/haengt.ics")));
  EXPECT_EQ(ReadFile(real), "neu");
  EXPECT_EQ(ReadFile(dir.Path() + "/echt/neu.ics"), "ganz neu");
  EXPECT_EQ(NamesIn(dir.Path() + "/echt"), (std::vector<std::string>{"a.ics", "neu.ics"}));
}

TEST_P(AtomicFile, WritesIntoAFifo) {
  const TempDir dir;
  const std::string fifo = dir.Path() + "/rohr";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadFile(fifo); });
  std::string error;
  const std::string content(200000, 'x');  // more than a pipe holds at once
  EXPECT_TRUE(WriteFileAtomically(fifo, content, error)) << error;
  reader.join();
  EXPECT_EQ(received, content);
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"rohr"});
}

TEST_P(AtomicFile, WritesIntoADeviceThroughASymlink) {
  const TempDir dir;
  const std::string link = dir.Path() + "/nirgends";
  fs::create_symlink("/dev/null", link);
  std::string error;
  EXPECT_TRUE(WriteFileAtomically(link, "weg", error)) << error;
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null")));
  EXPECT_TRUE(S_ISLNK(ModeOf(link)));
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"nirgends"});
}

INSTANTIATE_TEST_SUITE_P(TemporaryFile, AtomicFile, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Named" : "Unnamed"; });

TEST(AtomicFileRefusals, Table) {
  const TempDir dir;
  const std::string locked = dir.Write("fest.ics", "alt");
  chmod(locked.c_str(), 0444);
  fs::create_symlink(locked, dir.Path() + "/zeiger.ics");
  fs::create_directory(dir.Path() + "/ordner");
  const std::string longName = dir.Path() + "/" + std::string(300, 'n');
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {"", "Die Datei konnte nicht geschrieben werden: kein Dateiname."},
      {dir.Path() + "/ordner/",
       "Die Datei „" + dir.Path() + "/ordner/“ konnte nicht geschrieben werden: kein Dateiname."},
      {dir.Path() + "/ordner",
       "Die Datei „" + dir.Path() +
           "/ordner“ konnte nicht geschrieben werden: das Ziel ist ein Verzeichnis."},
      {locked, "Die Datei „" + locked + "“ ist schreibgeschützt und wird nicht ersetzt."},
      {dir.Path() + "/zeiger.ics",
       "Die Datei „" + dir.Path() + "/zeiger.ics“ ist schreibgeschützt und wird nicht ersetzt."},
      {dir.Path() + "/fehlt/a.ics", "das Verzeichnis gibt es nicht."},
      // The whole path, but bytes that are not UTF-8 are named, not written raw.
      {longName, "Die Datei „" + longName +
                     "“ konnte nicht geschrieben werden: "
                     "der Dateiname ist zu lang."},
      {dir.Path() + "/fehlt/\xFF.ics", "/fehlt/\\xFF.ics“ konnte nicht geschrieben werden"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(c.path, "neu", error)) << c.path;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  EXPECT_EQ(ReadFile(locked), "alt");
  EXPECT_EQ(ModeOf(locked) & 07777, 0444u);
  EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"fest.ics", "ordner", "zeiger.ics"}));
}

// Runs `write` in a child process and gives its wait status.
template <typename Write>
int StatusOfChild(Write write) {
  const pid_t child = fork();
  if (child == 0) _exit(write());
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(AtomicFileLimits, FileSizeLimitGivesAMessage) {
  for (const bool named : {false, true}) {
    const TempDir dir;
    const std::string path = dir.Write("a.ics", "alt");
    const int status = StatusOfChild([&] {
      UseNamedTemporaryFiles(named);
      const rlimit small{4096, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &small);
      std::string error;
      const bool written = WriteFileAtomically(path, std::string(10000, 'x'), error);
      const bool told = error == "Die Datei wird zu groß: „" + path + "“ wurde nicht geschrieben.";
      return !written && told ? 7 : 1;
    });
    EXPECT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(ReadFile(path), "alt");
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"a.ics"});
  }
}

// True when the process holds a file open below `directory`: the write is under way.
bool WritingInto(pid_t pid, const std::string& directory) {
  std::error_code failed;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", failed)) {
    std::error_code unreadable;
    const std::string target = fs::read_symlink(fd.path(), unreadable).string();
    if (target.rfind(directory + "/", 0) == 0) return true;
  }
  return false;
}

constexpr std::size_t kLargeFile = std::size_t{16} << 20;

// Sends `signal` once the child writes into the folder; true when it came mid-write.
bool SignalMidWrite(const std::string& directory, const std::string& path, int signal) {
  const pid_t child = fork();
  if (child == 0) {
    std::string error;
    _exit(WriteFileAtomically(path, std::string(kLargeFile, 'x'), error) ? 0 : 1);
  }
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool hit = false;
  while (std::chrono::steady_clock::now() < give_up) {
    if (WritingInto(child, directory)) {
      kill(child, signal);
      hit = true;
      break;
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return false;
  }
  int status = 0;
  waitpid(child, &status, 0);
  return hit && WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

// The folder holds nothing but the target, and that with its old or its whole new content.
void ExpectOldOrNew(const std::string& directory, const std::string& old) {
  const std::vector<std::string> names = NamesIn(directory);
  const std::string content = ReadFile(directory + "/a.ics");
  if (old.empty() && names.empty()) return;
  EXPECT_EQ(names, std::vector<std::string>{"a.ics"});
  EXPECT_TRUE(content == old || content == std::string(kLargeFile, 'x')) << content.size();
}

TEST(AtomicFileKilled, KilledWriterLeavesNothing) {
  const TempDir dir;
  const std::string path = dir.Path() + "/a.ics";
  int hits = 0;
  for (int round = 0; round < 20 && hits < 3; ++round) {
    if (SignalMidWrite(dir.Path(), path, SIGKILL)) ++hits;
    ExpectOldOrNew(dir.Path(), "");
    fs::remove(path);
  }
  EXPECT_GT(hits, 0) << "no kill came during a write";
}

TEST(AtomicFileKilled, EndingSignalsRemoveANamedTemporaryFile) {
  const NamedTemporaryFiles named;
  const TempDir dir;
  const std::string path = dir.Path() + "/a.ics";
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    int hits = 0;
    for (int round = 0; round < 10 && hits == 0; ++round) {
      dir.Write("a.ics", "alt");
      if (SignalMidWrite(dir.Path(), path, signal)) ++hits;
      ExpectOldOrNew(dir.Path(), "alt");
    }
    EXPECT_GT(hits, 0) << strsignal(signal) << " never came during a write";
  }
  // The process's own handling of the signals is back after the write.
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, "neu", error)) << error;
  struct sigaction now {};
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace kal
