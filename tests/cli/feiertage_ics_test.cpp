#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../support/temp_dir.hpp"
#include "cli/command.hpp"
#include "core/services/clock.hpp"

namespace kal::cli {
namespace {

using test_support::TempDir;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

int FilesIn(const std::string& directory) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++count;
  return count;
}

class KalFeiertageIcs : public ::testing::Test {
 protected:
  ScopedClock clock_{{2026, 12, 15, 9, 0, 0, 0}};
};

TEST_F(KalFeiertageIcs, ToStandardOutput) {
  const Outcome outcome = RunKal({"feiertage", "2024", "--land", "D-BY", "--ics"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(outcome.out.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
  EXPECT_NE(outcome.out.find("X-WR-CALNAME:Feiertage Bayern 2024\r\n"), std::string::npos);
  EXPECT_EQ(CountOf(outcome.out, "BEGIN:VEVENT\r\n"), 43u);  // as the plain list of 2024
  EXPECT_TRUE(outcome.err.empty());

  const Outcome legal = RunKal({"feiertage", "2024", "--land=D-BY", "--nur-gesetzlich", "--ics"});
  ASSERT_EQ(legal.exitCode, 0) << legal.err;
  const std::string list = RunKal({"feiertage", "2024", "--land=D-BY"}).out;
  // The legal days of the whole state and those of part of it (Augsburg, 15 August).
  EXPECT_EQ(CountOf(legal.out, "BEGIN:VEVENT\r\n"), CountOf(list, "  gesetzl."));
  EXPECT_GT(CountOf(list, "  gesetzl. i"), 0u);
  EXPECT_EQ(CountOf(legal.out, "CATEGORIES:Gedenktag"), 0u);
}

TEST_F(KalFeiertageIcs, RangesUpTo200Years) {
  const Outcome outcome = RunKal({"feiertage", "1801-2000", "--land", "D", "--ics"});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("DTSTART;VALUE=DATE:18010101\r\n"), std::string::npos);
  EXPECT_NE(outcome.out.find("DTSTART;VALUE=DATE:20001231\r\n"), std::string::npos);
  EXPECT_EQ(outcome.out.find("DTSTART;VALUE=DATE:2001"), std::string::npos);
}

TEST_F(KalFeiertageIcs, RefusesBadRequests) {
  struct Case {
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {{"feiertage", "1801-2001", "--ics"}, "höchstens 200 Jahre"},
      {{"feiertage", "2030-2024", "--ics"}, "das zweite Jahr liegt vor dem ersten"},
      {{"feiertage", "0-10", "--ics"}, "Ungültiges Jahr „0“"},
      {{"feiertage", "2024-3001", "--ics"}, "Ungültiges Jahr „3001“"},
      {{"feiertage", "2024-", "--ics"}, "Ungültiges Jahr „“"},
      {{"feiertage", "2024", "a.ics", "b.ics", "--ics"}, "Erwartet werden ein Jahr"},
      {{"feiertage", "2024", "--ics", "--json"}, "nicht mit --json"},
      {{"feiertage", "2024", "--land", "XX", "--ics"}, "XX"},
      {{"feiertage", "2024", "--nur-gesetzlich"}, "nur zusammen mit --ics"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal(c.args);
    EXPECT_EQ(outcome.exitCode, 2) << c.args[1];
    EXPECT_TRUE(outcome.out.empty()) << c.args[1];
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.args[1] << ": " << outcome.err;
  }
}

TEST_F(KalFeiertageIcs, WritesTheFileItPrints) {
  const TempDir dir;
  const std::string path = dir.Write("feiertage.ics", "alt");
  const Outcome outcome = RunKal({"feiertage", "2020-2021", "--land", "A-W", "--ics", path});
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_TRUE(outcome.out.empty());
  EXPECT_EQ(ReadFile(path), RunKal({"feiertage", "2020-2021", "--land", "A-W", "--ics"}).out);
  EXPECT_EQ(FilesIn(dir.Path()), 1);  // no temporary file stays
}

// A write that stops half way (here: the file size limit) leaves the old file as it was.
TEST_F(KalFeiertageIcs, FailedWriteKeepsTheExistingFile) {
  const TempDir dir;
  const std::string path = dir.Write("feiertage.ics", "alter Inhalt");
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const Outcome outcome = RunKal({"feiertage", "1900-2000", "--ics", path});
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_TRUE(outcome.out.empty());
  EXPECT_NE(outcome.err.find("Die Datei „" + path +
                             "“ konnte nicht geschrieben werden: die Datei wird zu groß."),
            std::string::npos)
      << outcome.err;
  EXPECT_EQ(ReadFile(path), "alter Inhalt");
  EXPECT_EQ(FilesIn(dir.Path()), 1);
}

TEST_F(KalFeiertageIcs, UnwritableTargets) {
  const TempDir dir;
  const std::string existing = dir.Write("vorhanden.ics", "alter Inhalt");
  std::filesystem::create_directory(dir.Path() + "/ordner");
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {dir.Path() + "/fehlt/feiertage.ics", "das Verzeichnis gibt es nicht"},
      {dir.Path() + "/ordner", "das Ziel ist ein Verzeichnis"},
      {existing + "/feiertage.ics", "das Verzeichnis gibt es nicht"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunKal({"feiertage", "2024", "--ics", c.path});
    EXPECT_EQ(outcome.exitCode, 2) << c.path;
    EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(ReadFile(existing), "alter Inhalt");
  EXPECT_EQ(FilesIn(dir.Path()), 2);

  if (geteuid() == 0) return;  // root writes into read-only directories anyway
  chmod(dir.Path().c_str(), 0555);
  const Outcome outcome = RunKal({"feiertage", "2024", "--ics", existing});
  chmod(dir.Path().c_str(), 0755);
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_NE(outcome.err.find("keine Berechtigung"), std::string::npos) << outcome.err;
  EXPECT_EQ(ReadFile(existing), "alter Inhalt");
}

}  // namespace
}  // namespace kal::cli
