#include "platform/desktop.hpp"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QObject>
#include <QScreen>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/numbers/separators.hpp"
#include "core/services/launcher.hpp"
#include "core/services/system_info.hpp"
#include "platform/message_sink.hpp"
#include "platform/qt_launcher.hpp"

namespace kal {
namespace {

// Takes the URLs the desktop services would open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  UrlCatcher() {
    for (const char* scheme : {"http", "https", "file", "javascript", "mailto"}) {
      QDesktopServices::setUrlHandler(scheme, this, "Catch");
    }
  }
  ~UrlCatcher() override {
    for (const char* scheme : {"http", "https", "file", "javascript", "mailto"}) {
      QDesktopServices::unsetUrlHandler(scheme);
    }
  }
  std::vector<QUrl> urls;

 public slots:
  void Catch(const QUrl& url) { urls.push_back(url); }
};

TEST(QtLauncher, OpensWebAddressesAndExistingFilesOnly) {
  UrlCatcher catcher;
  ScopedLauncher scoped(std::make_shared<QtLauncher>());
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "kal_qt_launcher_test.txt";
  std::ofstream(file) << "x";

  EXPECT_TRUE(OpenDocument("https://de.wikipedia.org/wiki/Kalender", "", "", ShowMode::Maximized));
  EXPECT_TRUE(OpenDocument(file.string(), "", "", ShowMode::Normal));
  const char* const refused[] = {"javascript:alert(1)",
                                 "mailto:a@example.org",
                                 "file:///no/such/file",
                                 "/no/such/file",
                                 "-h",
                                 ""};
  for (const char* target : refused) {
    EXPECT_FALSE(OpenDocument(target, "", "", ShowMode::Normal)) << target;
  }
  std::filesystem::remove(file);

  ASSERT_EQ(catcher.urls.size(), 2u);
  EXPECT_EQ(catcher.urls[0].toString().toStdString(), "https://de.wikipedia.org/wiki/Kalender");
  EXPECT_TRUE(catcher.urls[1].isLocalFile());
  EXPECT_EQ(catcher.urls[1].toLocalFile().toStdString(),
            std::filesystem::canonical(std::filesystem::temp_directory_path()).string() +
                "/kal_qt_launcher_test.txt");
}

TEST(MessageSink, RecordsMessagesAndAnswersQuestions) {
  auto sink = std::make_shared<RecordingMessageSink>();
  {
    ScopedMessageSink scoped(sink);
    sink->SetAnswer(true);
    ShowMessage("Ungültiges Datum", "Text");
    EXPECT_TRUE(AskYesNo("Frage", "Ja?"));
  }
  ASSERT_EQ(sink->Messages().size(), 2u);
  EXPECT_EQ(sink->Messages()[0].title, "Ungültiges Datum");
  EXPECT_FALSE(sink->Messages()[0].question);
  EXPECT_TRUE(sink->Messages()[1].question);
  // Outside the scope the boxes are back: the recording sink hears nothing more.
  EXPECT_NE(&CurrentMessageSink(), sink.get());
}

TEST(Clipboard, KeepsTheCopiedText) {
  CopyToClipboard("31.12.3000 – Fr");
  EXPECT_EQ(ClipboardText(), "31.12.3000 – Fr");
}

TEST(Screen, FeedsTheCoreScreenSize) {
  SetScreenSizeSource(PrimaryScreenSize);
  const ScreenSize size = CurrentScreenSize();
  SetScreenSizeSource({});
  EXPECT_GT(size.width, 0);
  EXPECT_GT(size.height, 0);
  EXPECT_EQ(size.width, PrimaryScreenSize().width);
}

// Under a scale factor Qt measures the screen in scaled pixels; the info reports the screen's.
TEST(Screen, ReportsDevicePixels) {
  struct Case {
    int width, height;
    double ratio;
    int deviceWidth, deviceHeight;
  };
  const Case cases[] = {
      {800, 500, 2.0, 1600, 1000}, {1920, 1080, 1.0, 1920, 1080}, {1093, 615, 1.25, 1366, 769}};
  for (const Case& c : cases) {
    const ScreenSize size = DevicePixels(c.width, c.height, c.ratio);
    EXPECT_EQ(size.width, c.deviceWidth) << c.ratio;
    EXPECT_EQ(size.height, c.deviceHeight) << c.ratio;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(PrimaryScreenSize().width, qRound(screen->size().width() * screen->devicePixelRatio()));
}

// A German locale keeps its separators; every other takes the German ones, like kal.
TEST(LocaleSeparators, GermanLocalesKeepTheirsOthersTakeTheGermanOnes) {
  struct Case {
    const char* locale;
    char decimal;
    char thousands;
  };
  const Case cases[] = {
      {"de_DE", ',', '.'},  {"de_AT", ',', '.'}, {"de_LU", ',', '.'},
      {"de_CH", '.', '\''},  // Swiss German groups with an apostrophe
      {"en_US", ',', '.'},  {"en_GB", ',', '.'}, {"C", ',', '.'},
      {"fr_FR", ',', '.'},  {"ja_JP", ',', '.'},
  };
  for (const Case& c : cases) {
    ScopedSeparators restore(',', '.');
    ApplyLocaleSeparators(QLocale(c.locale));
    EXPECT_EQ(DecimalSeparator(), c.decimal) << c.locale;
    EXPECT_EQ(ThousandsSeparator(), c.thousands) << c.locale;
  }
}

// The program's own start under a default locale, as LANG would set it.
TEST(DesktopServices, StartTakesTheGermanSeparatorsUnderAnyLocale) {
  const QLocale before;
  const struct {
    const char* locale;
    char decimal;
    char thousands;
  } cases[] = {{"C", ',', '.'}, {"en_US", ',', '.'}, {"de_DE", ',', '.'}};
  for (const auto& c : cases) {
    ScopedSeparators restore('.', ',');
    ScopedLauncher launcher(nullptr);
    ScopedMessageSink sink(nullptr);
    QLocale::setDefault(QLocale(c.locale));
    InstallDesktopServices();
    EXPECT_EQ(DecimalSeparator(), c.decimal) << c.locale;
    EXPECT_EQ(ThousandsSeparator(), c.thousands) << c.locale;
  }
  QLocale::setDefault(before);
  SetScreenSizeSource({});
}

TEST(DesktopServices, StartInstallsTheQtSideOfEveryService) {
  ScopedSeparators restore(',', '.');
  ScopedLauncher launcher(nullptr);
  ScopedMessageSink sink(nullptr);
  InstallDesktopServices();
  EXPECT_NE(dynamic_cast<QtLauncher*>(&CurrentLauncher()), nullptr);
  EXPECT_NE(dynamic_cast<BoxMessageSink*>(&CurrentMessageSink()), nullptr);
  EXPECT_GT(CurrentScreenSize().width, 0);
  EXPECT_EQ(DecimalSeparator(), DecimalSeparatorOf(QLocale::system()));
  SetScreenSizeSource({});
}

}  // namespace
}  // namespace kal

#include "desktop_test.moc"
