#include "app/main_window.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/interest_window.hpp"
#include "app/program_start.hpp"
#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/kalender.hpp"
#include "core/services/clock.hpp"
#include "core/services/launcher.hpp"
#include "core/services/settings.hpp"
#include "platform/hint_timing.hpp"
#include "platform/message_sink.hpp"

namespace kal {
namespace {

QList<TWyZins*> InterestWindowsOfTheApplication() {
  QList<TWyZins*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<TWyZins*>(widget)) windows.append(window);
  }
  return windows;
}

class MainWindow : public ::testing::Test {
 protected:
  MainWindow() : clock_({2024, 12, 24, 9, 0, 0, 0}), messages_(sink_), launching_(launcher_) {
    window_.show();
    QApplication::setActiveWindow(&window_);
    active_ = QTest::qWaitForWindowActive(&window_);
  }
  template <typename T = QWidget>
  T* Child(const char* name) const {
    T* child = window_.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QWidget* DateField() const { return window_.Kalender()->DateCal()->DateEdt()->DateField(); }
  QPoint DateFieldPlace() const { return DateField()->mapTo(&window_, QPoint(0, 0)); }

  ScopedClock clock_;
  std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages_;
  std::shared_ptr<RecordingLauncher> launcher_ = std::make_shared<RecordingLauncher>();
  ScopedLauncher launching_;
  TCalKmo window_;
  bool active_ = false;
};

TEST_F(MainWindow, StartsWithTheFirstPictureAndTheCalendarOn1916) {
  EXPECT_EQ(window_.windowTitle(), "Sommerzeit");
  EXPECT_EQ(window_.size(), QSize(629, 413));
  EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
  EXPECT_EQ(window_.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(window_.PictureState(), 1);
  EXPECT_TRUE(Child("Image1")->isVisible());
  EXPECT_FALSE(Child("Image4")->isVisible());
  EXPECT_EQ(window_.Kalender()->pos(), QPoint(272, 186));
  EXPECT_EQ(DateField()->window(), &window_);
  EXPECT_TRUE(DateField()->isVisible());
  EXPECT_EQ(DateFieldPlace(), QPoint(272, 186));
  EXPECT_EQ(window_.Kalender()->Date(), "30.04.1916");
  EXPECT_EQ(window_.Kalender()->Land(), "D-NI");
  EXPECT_EQ(window_.Kalender()->ShowProgr(), "Calendar");
  EXPECT_EQ(CurrentHintTimings().hidePause, 60000);
  EXPECT_TRUE(window_.InterestWindows().isEmpty());
  EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(MainWindow, QuestionButtonSwitchesThePictureAndMovesTheDockedCalendar) {
  struct Step {
    int state;
    bool first;
    QPoint place;
  };
  for (const Step& step : {Step{2, false, {266, 90}}, Step{1, true, {272, 186}}}) {
    QTest::mouseClick(Child("Bnt_Quest"), Qt::LeftButton);
    EXPECT_EQ(window_.PictureState(), step.state);
    EXPECT_EQ(Child("Image1")->isVisible(), step.first);
    EXPECT_EQ(Child("Image4")->isVisible(), !step.first);
    EXPECT_EQ(window_.Kalender()->pos(), step.place);
    EXPECT_EQ(DateField()->window(), &window_);
    EXPECT_EQ(DateFieldPlace(), step.place);
    EXPECT_EQ(window_.Kalender()->Date(), "30.04.1916");
  }
}

TEST_F(MainWindow, EveryInterestClickOpensAnotherIndependentWindow) {
  auto* zins = Child<QPushButton>("Btn_Zins");
  QTest::mouseClick(zins, Qt::LeftButton);
  QTest::mouseClick(zins, Qt::LeftButton);
  const QList<TWyZins*> windows = window_.InterestWindows();
  ASSERT_EQ(windows.size(), 2);
  EXPECT_NE(windows[0], windows[1]);
  for (TWyZins* interest : windows) {
    EXPECT_TRUE(interest->isVisible());
    EXPECT_TRUE(interest->isWindow());
  }
  EXPECT_NE(windows[0]->Calendar(), windows[1]->Calendar());
  // One window's state does not touch the other's.
  windows[0]->Calendar()->SetDateText("01.03.2024");
  EXPECT_EQ(windows[0]->Calendar()->Date(), "01.03.2024");
  EXPECT_NE(windows[1]->Calendar()->Date(), "01.03.2024");
  // Closing one leaves the other open.
  windows[0]->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(window_.InterestWindows().size(), 1);
  EXPECT_EQ(window_.InterestWindows().first(), windows[1]);
  EXPECT_TRUE(windows[1]->isVisible());
}

TEST_F(MainWindow, OpenButtonIsHiddenWhileThePopupIsOpen) {
  ASSERT_TRUE(active_);
  auto* open = Child<QPushButton>("Btn_OpenCal");
  EXPECT_TRUE(open->isVisible());
  QTest::mouseClick(open, Qt::LeftButton);
  ASSERT_TRUE(window_.Kalender()->CalOpen());
  EXPECT_TRUE(window_.Kalender()->Popup()->isVisible());
  EXPECT_FALSE(open->isVisible());
  window_.Kalender()->Popup()->close();
  EXPECT_FALSE(window_.Kalender()->CalOpen());
  EXPECT_TRUE(open->isVisible());
  EXPECT_EQ(DateField()->window(), &window_);
  EXPECT_EQ(DateFieldPlace(), QPoint(272, 186));
}

TEST_F(MainWindow, LinksOpenTheirAddressesMaximised) {
  ScopedSetting description(Setting::ProgramDescriptionPage, "https://example.org/beschreibung");
  ScopedSetting initiative(Setting::InitiativePage, "https://example.org/initiative");
  ScopedSetting song(Setting::SongFile, "https://example.org/lied.mp3");
  struct Case {
    const char* control;
    Qt::MouseButton button;
    const char* target;
  };
  const Case cases[] = {
      {"Btn_Info", Qt::LeftButton, "https://example.org/beschreibung"},
      {"Btn_Initiative", Qt::LeftButton, "https://example.org/initiative"},
      {"Btn_Initiative", Qt::RightButton, "https://example.org/lied.mp3"},
      {"Image2", Qt::LeftButton, "https://example.org/initiative"},
      {"Image2", Qt::RightButton, "https://example.org/lied.mp3"},
      {"Btn_Song", Qt::LeftButton, "https://example.org/lied.mp3"},
      {"Image3", Qt::LeftButton, "https://example.org/lied.mp3"},
  };
  for (const Case& c : cases) {
    const size_t before = launcher_->Requests().size();
    QTest::mouseClick(Child(c.control), c.button);
    ASSERT_EQ(launcher_->Requests().size(), before + 1) << c.control << " " << c.button;
    EXPECT_EQ(launcher_->Requests().back().target, c.target) << c.control;
    EXPECT_EQ(launcher_->Requests().back().mode, ShowMode::Maximized) << c.control;
  }
}

TEST_F(MainWindow, CaptionsAndHintsComeFromTheSettings) {
  EXPECT_EQ(Child<QPushButton>("Btn_Song")->text(), "Die Uhr");
  EXPECT_EQ(Child("Btn_Song")->toolTip(), "\"Die Uhr\" Carl Loewe");
  EXPECT_EQ(Child("Image3")->toolTip(), Child("Btn_Song")->toolTip());
  EXPECT_EQ(Child<QPushButton>("Btn_Initiative")->text(), "Initiative Normalzeit");
  EXPECT_EQ(Child("Image2")->toolTip(),
            "Initiative Normalzeit https://de.wikipedia.org/wiki/Sommerzeit\n"
            "rechte Maustaste = Die Uhr");
  EXPECT_EQ(Child("Btn_Zins")->toolTip(),
            "Zinsen (Wertpapiere) berechnen, \nmehrere Instanzen möglich!");
  EXPECT_EQ(Child("Bnt_Quest")->toolTip(), "Warum?");
  EXPECT_TRUE(Child("Image1")->toolTip().startsWith("version: "));
  EXPECT_TRUE(Child("Image1")->toolTip().endsWith(
      "\nDoppelclick auf das Datum,\nKalenderblatt öffnet sich!"));
}

TEST(ProgramStart, MakesTheMainWindowAndOneHiddenInterestWindow) {
  ScopedSetting name(Setting::InitiativeName, "Prüf-Initiative");
  ASSERT_TRUE(InterestWindowsOfTheApplication().isEmpty());
  const auto windows = StartProgram({});
  EXPECT_EQ(QCoreApplication::applicationName(), "Prüf-Initiative");
  ASSERT_NE(windows->main, nullptr);
  EXPECT_EQ(windows->main->Kalender()->Date(), "30.04.1916");
  const QList<TWyZins*> interest = InterestWindowsOfTheApplication();
  ASSERT_EQ(interest.size(), 1);
  EXPECT_EQ(interest.first(), windows->interest.get());
  EXPECT_FALSE(interest.first()->isVisible());
}

TEST(ProgramStart, DateArgumentSelectsTheDay) {
  ScopedClock clock({2024, 12, 24, 9, 0, 0, 0});
  const struct {
    const char* argument;
    const char* shown;
  } cases[] = {{"24.12.2024", "24.12.2024"},
               {"2024-12-24", "24.12.2024"},
               {"0800-01-06", "06.01.0800"},
               {"2024-02-30", "30.04.1916"},  // refused: the window keeps its own day
               {"2024-1-24", "30.04.1916"}};
  for (const auto& c : cases) {
    const auto windows = StartProgram({c.argument});
    EXPECT_EQ(windows->main->Kalender()->Date(), c.shown) << c.argument;
  }
}

TEST(ProgramStart, ClosingTheMainWindowEndsTheProgramWhileInterestWindowsAreOpen) {
  const auto windows = StartProgram({});
  windows->main->show();
  windows->interest->show();
  QTimer closing;
  closing.setSingleShot(true);
  bool interestShown = false;
  QObject::connect(&closing, &QTimer::timeout, windows->main.get(), [&] {
    interestShown = windows->interest->isVisible();
    windows->main->close();
  });
  closing.start(0);
  QTimer failsafe;  // a loop that does not end fails instead of hanging
  failsafe.setSingleShot(true);
  QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  failsafe.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(interestShown);
}

}  // namespace
}  // namespace kal
