// The version label, headless: caption, hint and the pages its mouse buttons open.

#include "controls/version_label.hpp"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>

#include "core/services/clock.hpp"
#include "core/services/launcher.hpp"
#include "core/services/settings.hpp"
#include "core/services/system_info.hpp"

namespace kal {
namespace {

class VersionLabel : public ::testing::Test {
 protected:
  VersionLabel()
      : clock_({2031, 3, 1, 12, 0, 0, 0}),
        notice_(Setting::RightsNotice, "© 2024-2026 Kalender-Projekt"),
        host_(Setting::MakerHost, "hersteller.example"),
        home_(Setting::MakerHomePage, "https://hersteller.example/start"),
        launching_(launcher_) {}

  ScopedClock clock_;
  ScopedSetting notice_;
  ScopedSetting host_;
  ScopedSetting home_;
  std::shared_ptr<RecordingLauncher> launcher_ = std::make_shared<RecordingLauncher>();
  ScopedLauncher launching_;
};

TEST_F(VersionLabel, ShowsTheProgramVersionAndTheNoticeUpToThisYear) {
  TWyVersion label;
  EXPECT_EQ(label.text().toStdString(), "version: " + FileVersion(OwnProgramFile()));
  // The test program is the running program file: it carries the program's version.
  EXPECT_EQ(label.text().toStdString(), "version: " + ProgramVersion());
  EXPECT_EQ(label.toolTip(), "© 2024-2031 Kalender-Projekt");
  EXPECT_EQ(label.Url(), "hersteller.example");
}

TEST_F(VersionLabel, AboutComesFromTheSettingsAndCannotBeWritten) {
  ScopedSetting about(Setting::AboutText, "0.0.4. © 2024-2026 Kalender-Projekt");
  TWyVersion label;
  EXPECT_EQ(label.property("About").toString(), "0.0.4. © 2024-2026 Kalender-Projekt");
  label.setProperty("About", "anders");
  EXPECT_EQ(label.About(), "0.0.4. © 2024-2026 Kalender-Projekt");
  label.setProperty("Color", QColor(Qt::yellow));
  EXPECT_EQ(label.Color(), QColor(Qt::yellow));
}

TEST_F(VersionLabel, EachMouseButtonOpensItsPageInAHiddenWindow) {
  TWyVersion label;
  label.resize(120, 16);
  struct Case {
    Qt::MouseButton button;
    const char* page;
  };
  const Case cases[] = {{Qt::LeftButton, "http://hersteller.example"},
                        {Qt::RightButton, "https://hersteller.example/start"},
                        {Qt::MiddleButton, "https://hersteller.example/start"}};
  for (const Case& c : cases) {
    QTest::mousePress(&label, c.button);
    QTest::mouseRelease(&label, c.button);
  }
  const auto& requests = launcher_->Requests();
  ASSERT_EQ(requests.size(), std::size(cases));
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].target, cases[i].page);
    EXPECT_EQ(requests[i].mode, ShowMode::Hidden);
  }

  // Another host set on the label is the left button's page.
  label.setProperty("Url", "andere.example");
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(requests.back().target, "http://andere.example");
}

}  // namespace
}  // namespace kal
