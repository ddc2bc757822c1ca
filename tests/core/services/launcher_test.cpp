#include "core/services/launcher.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/services/settings.hpp"

#include "tests/support/temp_dir.hpp"

namespace kal {
namespace {

namespace fs = std::filesystem;

using kal::test_support::TempDir;

// Each address is written so that a shell reading it would run a command or split it.
const char* const kShellAddresses[] = {
    "https://example.org/a b;c",
    "https://example.org/$(touch ${CANARY})",
    "https://example.org/`touch ${CANARY}`",
    "http://example.org/'x' \"y\" & z | w > v < u",
    "https://example.org/?q=1;rm -rf ~;echo $HOME",
    "https://example.org/\\\"; touch ${CANARY}; \"",
};

TEST(Launcher, RefusesEverythingButWebAddressesAndExistingFiles) {
  TempDir dir;
  const std::string refused[] = {
      "",
      "javascript:alert(1)",
      "JavaScript:alert(document.cookie)",
      " javascript:alert(1)",
      "data:text/html,<script>alert(1)</script>",
      "file:///nonexistent/dokument.pdf",
      "file://" + dir.Path() + "/fehlt.pdf",
      "file://" + dir.Path(),                // a directory
      "file://remote.example/etc/passwd",    // not local
      "file:" + dir.Write("kurz.txt", "x"),  // no "//"
      "file://" + dir.Path() + "/kurz.txt%00",
      "ftp://example.org/datei",
      "mailto:info@example.org",
      "vbscript:msgbox",
      "about:blank",
      "smb://server/share",
      "ms-settings:display",
      "x-unknown+scheme:foo",
      "http:",
      "http:/example.org",
      "https://",
      "http:///etc/passwd",
      "/nonexistent/dokument.pdf",
      dir.Path() + "/fehlt.pdf",
      "relative/fehlt.pdf",
      dir.Path(),  // a directory
      std::string("https://example.org/\0x", 21),
  };
  auto recorder = std::make_shared<RecordingLauncher>();
  ScopedLauncher scope(recorder);
  for (const std::string& target : refused) {
    EXPECT_EQ(LaunchTarget(target), "") << target;
    EXPECT_FALSE(OpenDocument(target, "", "", ShowMode::Maximized)) << target;
    EXPECT_FALSE(OpenDocumentPlain(target, "", "", ShowMode::Maximized)) << target;
  }
  EXPECT_TRUE(recorder->Requests().empty());
}

TEST(Launcher, HandsOverWebAddressesUnchangedAndFilesAsAbsolutePaths) {
  TempDir dir;
  const std::string file = dir.Write("Zinsen 2024.txt", "Bericht");
  const std::string dash = dir.Write("-n.txt", "sieht aus wie eine Option");
  fs::create_symlink(file, dir.Path() + "/verweis.txt");
  struct Case {
    std::string target;
    std::string directory;
    std::string expected;
  };
  const Case cases[] = {
      {"https://de.wikipedia.org/wiki/MEZ", "", "https://de.wikipedia.org/wiki/MEZ"},
      {"HTTP://EXAMPLE.ORG/", "", "HTTP://EXAMPLE.ORG/"},
      {"https://de.wikipedia.org/wiki/Bu%DF-_und_Bettag", "/nirgends",
       "https://de.wikipedia.org/wiki/Bu%DF-_und_Bettag"},
      {file, "", file},
      {"Zinsen 2024.txt", dir.Path(), file},
      {"-n.txt", dir.Path(), dash},  // never handed over as "-n.txt"
      {"./-n.txt", dir.Path(), dash},
      {"verweis.txt", dir.Path(), file},
      {"file://" + dir.Path() + "/Zinsen%202024.txt", "", file},
      {"file://localhost" + dir.Path() + "/Zinsen%202024.txt", "", file},
  };
  auto recorder = std::make_shared<RecordingLauncher>();
  ScopedLauncher scope(recorder);
  for (const Case& c : cases) {
    EXPECT_EQ(LaunchTarget(c.target, c.directory), c.expected) << c.target;
    EXPECT_TRUE(OpenDocument(c.target, "", c.directory, ShowMode::Maximized)) << c.target;
    ASSERT_FALSE(recorder->Requests().empty());
    EXPECT_EQ(recorder->Requests().back().target, c.expected);
    EXPECT_EQ(recorder->Requests().back().mode, ShowMode::Maximized);
  }
  EXPECT_EQ(recorder->Requests().size(), std::size(cases));
}

TEST(Launcher, ShellCharactersReachTheOpenerAsOneUnchangedArgument) {
  auto recorder = std::make_shared<RecordingLauncher>();
  ScopedLauncher scope(recorder);
  for (const char* address : kShellAddresses) {
    EXPECT_TRUE(OpenDocument(address, "", "", ShowMode::Hidden)) << address;
    EXPECT_EQ(recorder->Requests().back().target, address);
    EXPECT_EQ(recorder->Requests().back().mode, ShowMode::Hidden);
    EXPECT_EQ(DesktopLauncher("xdg-open").Arguments(address),
              (std::vector<std::string>{"xdg-open", address}));
  }
  EXPECT_EQ(recorder->Requests().size(), std::size(kShellAddresses));
}

TEST(Launcher, EveryDefaultAddressOfTheSettingsCanBeOpened) {
  for (int i = 0; i < kSettingCount; ++i) {
    const std::string value = SettingValue(static_cast<Setting>(i));
    if (value.starts_with("http")) {
      EXPECT_EQ(LaunchTarget(value), value) << SettingKey(static_cast<Setting>(i));
    }
  }
}

// The real desktop launcher with a stand-in opener that writes its arguments to a file.
class StubOpener {
 public:
  StubOpener() {
    output_ = dir_.Path() + "/argv";
    script_ = dir_.Write("opener",
                         "#!/bin/sh\n"
                         "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                         "done; } > '" +
                             output_ + ".part' && mv '" + output_ + ".part' '" + output_ + "'\n");
    fs::permissions(script_, fs::perms::owner_all);
  }
  const std::string& Script() const { return script_; }
  std::string Canary() const { return dir_.Path() + "/canary"; }

  // The arguments of the last run (the count first); waits a bounded time for the opener,
  // which runs detached.
  std::vector<std::string> TakeArguments() {
    for (int i = 0; i < 1000 && !fs::exists(output_); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<std::string> lines;
    std::ifstream in(output_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    fs::remove(output_);
    return lines;
  }

 private:
  TempDir dir_;
  std::string output_;
  std::string script_;
};

TEST(DesktopLauncher, StartsTheOpenerWithTheAddressAsItsOnlyArgument) {
  StubOpener stub;
  DesktopLauncher launcher(stub.Script());
  ::setenv("CANARY", stub.Canary().c_str(), 1);
  for (const char* address : kShellAddresses) {
    ASSERT_TRUE(launcher.Open(address, ShowMode::Maximized)) << address;
    EXPECT_EQ(stub.TakeArguments(), (std::vector<std::string>{"1", address}));
  }
  ::unsetenv("CANARY");
  EXPECT_FALSE(fs::exists(stub.Canary())) << "a shell read an address";

  TempDir dir;
  const std::string file = dir.Write("-x y.txt", "");
  ASSERT_TRUE(launcher.Open("-x y.txt", ShowMode::Normal, dir.Path()));
  EXPECT_EQ(stub.TakeArguments(), (std::vector<std::string>{"1", file}));
}

TEST(DesktopLauncher, RefusesBeforeStartingAndSurvivesAMissingOpener) {
  StubOpener stub;
  DesktopLauncher launcher(stub.Script());
  EXPECT_FALSE(launcher.Open("javascript:alert(1)", ShowMode::Maximized));
  EXPECT_FALSE(launcher.Open("data:,x", ShowMode::Maximized));
  DesktopLauncher missing("/nonexistent/kal-opener");
  EXPECT_FALSE(missing.Open("https://example.org/", ShowMode::Maximized));
  DesktopLauncher not_on_path("kal-no-such-opener-anywhere");
  EXPECT_FALSE(not_on_path.Open("https://example.org/", ShowMode::Maximized));
  // The refused ones never started the stub: the next run is the only one it records.
  ASSERT_TRUE(launcher.Open("https://example.org/", ShowMode::Maximized));
  EXPECT_EQ(stub.TakeArguments(), (std::vector<std::string>{"1", "https://example.org/"}));
}

// Throws on its first hand-over, records the ones after.
class FailingOnceLauncher : public Launcher {
 public:
  std::vector<std::string> handed;

 protected:
  bool Hand(const std::string& target, ShowMode mode) override {
    if (!failed_) {
      failed_ = true;
      throw std::runtime_error("kein Standardprogramm");
    }
    handed.push_back(target + (mode == ShowMode::Maximized ? " maximiert" : ""));
    return true;
  }

 private:
  bool failed_ = false;
};

TEST(OpenDocument, TriesOnceMoreAloneWhenTheLauncherThrows) {
  auto launcher = std::make_shared<FailingOnceLauncher>();
  ScopedLauncher scope(launcher);
  EXPECT_TRUE(OpenDocument("https://example.org/", "--param", "", ShowMode::Hidden));
  EXPECT_EQ(launcher->handed, (std::vector<std::string>{"https://example.org/ maximiert"}));
}

TEST(ScopedLauncher, RestoresTheLauncherBefore) {
  Launcher* before = &CurrentLauncher();
  {
    auto recorder = std::make_shared<RecordingLauncher>();
    ScopedLauncher scope(recorder);
    EXPECT_EQ(&CurrentLauncher(), recorder.get());
  }
  EXPECT_EQ(&CurrentLauncher(), before);
  EXPECT_NE(dynamic_cast<DesktopLauncher*>(&CurrentLauncher()), nullptr);
}

}  // namespace
}  // namespace kal
