#include "app/main_window.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/interest_window.hpp"
#include "app/program_start.hpp"
#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/kalender.hpp"
#include "controls/month_sheet.hpp"
#include "core/calendar/day_numbers.hpp"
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
  // The program keeps its own name whatever the initiative is called.
  EXPECT_EQ(QCoreApplication::applicationName(), "Kalender");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Kalender");
  EXPECT_EQ(QGuiApplication::desktopFileName(), "kalender");
  ASSERT_NE(windows->main, nullptr);
  EXPECT_EQ(windows->main->Kalender()->Date(), "30.04.1916");
  const QList<TWyZins*> interest = InterestWindowsOfTheApplication();
  ASSERT_EQ(interest.size(), 1);
  EXPECT_EQ(interest.first(), windows->interest.get());
  EXPECT_FALSE(interest.first()->isVisible());
}

// Every control of a window as the user would meet it: class, name, place, font, whether it
// shows, and what it says.
std::string FormOf(const QWidget* window) {
  QString form;
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    QString said;
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) said = edit->text();
    if (auto* label = qobject_cast<const QLabel*>(widget)) said = label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) said = button->text();
    if (auto* list = qobject_cast<const QComboBox*>(widget)) said = list->currentText();
    const QRect place = widget->geometry();
    form += QString("%1 %2 %3,%4 %5x%6 %7 %8 [%9]\n")
                .arg(widget->metaObject()->className(), widget->objectName())
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height())
                .arg(widget->font().toString())
                .arg(widget->isVisibleTo(window))
                .arg(said);
  }
  return form.toStdString();
}

// The start's interest window may never be shown: it makes its controls when someone shows
// it or asks for its calendar, and is then the window an interest click makes.
TEST(ProgramStart, TheHiddenInterestWindowMakesItsFormWhenReached) {
  ScopedClock clock({2024, 12, 24, 9, 0, 0, 0});
  // The first combo boxes of a process make their pop-up parts at once, later ones on demand:
  // the windows compared are not the first.
  { const TWyZins first; }
  TWyZins made;
  const std::string unshown = FormOf(&made);
  ASSERT_GT(std::count(unshown.begin(), unshown.end(), '\n'), 100);
  TWyZins shownMade;
  shownMade.show();
  const std::string shown = FormOf(&shownMade);
  shownMade.hide();

  {
    const auto windows = StartProgram({});
    TWyZins* interest = windows->interest.get();
    EXPECT_FALSE(interest->FormMade());
    EXPECT_EQ(interest->findChild<QWidget*>("Panel1"), nullptr);
    EXPECT_EQ(interest->ViewState(), "Z");
    EXPECT_EQ(interest->size(), made.size());
    EXPECT_EQ(interest->windowTitle(), made.windowTitle());
    interest->RentClick();  // an unshown window does not calculate, made or not
    interest->PercentClick(true);
    EXPECT_EQ(interest->ViewState(), "Z");
    EXPECT_TRUE(interest->close());
    EXPECT_FALSE(interest->FormMade());
    ASSERT_NE(interest->Calendar(), nullptr);
    EXPECT_TRUE(interest->FormMade());
    EXPECT_EQ(FormOf(interest), unshown);
  }
  {
    const auto windows = StartProgram({});
    windows->interest->show();
    EXPECT_TRUE(windows->interest->isVisible());
    EXPECT_EQ(FormOf(windows->interest.get()), shown);
  }
}

// The start makes of each calendar only its date field; the pop-ups make the rest when they
// first open.
TEST(ProgramStart, LeavesThePopUpsPartsUntilTheyAreNeeded) {
  const auto windows = StartProgram({});
  EXPECT_FALSE(windows->main->Kalender()->DateCal()->PartsBuilt());
  EXPECT_FALSE(windows->interest->Calendar()->DateCal()->PartsBuilt());
  windows->main->findChild<QPushButton*>("Btn_OpenCal")->click();
  ASSERT_TRUE(windows->main->Kalender()->CalOpen());
  TDateCal* cal = windows->main->Kalender()->DateCal();
  ASSERT_TRUE(cal->PartsBuilt());
  EXPECT_FALSE(cal->MoCal()->isHidden());
  EXPECT_EQ(cal->MoCal()->SelectedJD(), GregorianJD(1916, 4, 30));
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

// The option may stand before or after the date; it is no date itself.
TEST(ProgramStart, ContrastOptionSwitchesThePaletteAndKeepsTheDate) {
  ScopedClock clock({2024, 12, 24, 9, 0, 0, 0});
  const std::vector<QStringList> lines = {
      {"--kontrast"}, {"--kontrast", "24.12.2024"}, {"2024-12-24", "--kontrast"}};
  for (const QStringList& line : lines) {
    const auto windows = StartProgram(line);
    EXPECT_TRUE(windows->main->Kalender()->HighContrast()) << line.join(' ').toStdString();
    EXPECT_EQ(windows->main->Kalender()->Date(), line.size() > 1 ? "24.12.2024" : "30.04.1916")
        << line.join(' ').toStdString();
    windows->main->Kalender()->SetHighContrast(false);
  }
  EXPECT_FALSE(StartProgram({"24.12.2024"})->main->Kalender()->HighContrast());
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

// An interest window that refuses its own close (a report or the percent view leads back
// first) must not keep the program alive once the main window is closed.
TEST(ProgramStart, ClosingTheMainWindowEndsTheProgramInEveryStateOfAnInterestWindow) {
  ScopedClock clock({2024, 12, 24, 9, 0, 0, 0});
  auto recording = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages(recording);
  auto click = [](TWyZins* window, const char* name) {
    auto* widget = window->findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name;
    ASSERT_TRUE(widget->isVisible()) << name;
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
  };
  auto pick = [&](TWyZins* window, const char* field, const char* date) {
    click(window, field);
    ASSERT_TRUE(window->Calendar()->SetDateText(date));
  };
  auto shown = [](TWyZins* window, const char* name) {
    auto* widget = window->findChild<QWidget*>(name);
    return widget && widget->isVisible();
  };
  const struct State {
    const char* name;
    std::function<void(TWyZins*)> enter;
    std::function<bool(TWyZins*)> reached;
    bool asks;  // ends in the modal question, open while the main window closes
  } states[] = {
      {"interest view", [](TWyZins*) {}, [](TWyZins* w) { return w->ViewState() == "Z"; }, false},
      {"percent view", [&](TWyZins* w) { click(w, "Btn_Percent"); },
       [](TWyZins* w) { return w->ViewState() == "%"; }, false},
      {"report shown", [&](TWyZins* w) { click(w, "Btn_Text"); },
       [&](TWyZins* w) { return shown(w, "Memo1"); }, false},
      {"period text shown", [&](TWyZins* w) { click(w, "Edt_CalDiffText"); },
       [&](TWyZins* w) { return shown(w, "Memo2"); }, false},
      {"percent report shown",
       [&](TWyZins* w) {
         click(w, "Btn_Percent");
         click(w, "BitBtn4");
       },
       [](TWyZins* w) { return w->ViewState() == "%T"; }, false},
      {"question open",
       [&](TWyZins* w) {
         pick(w, "Edt_Ende", "31.12.2025");
         SetMessageSink(std::make_shared<BoxMessageSink>());
         pick(w, "Edt_PayDate", "02.06.2025");
       },
       [](TWyZins*) { return QApplication::activeModalWidget() != nullptr; }, true},
  };
  for (const State& state : states) {
    SetMessageSink(recording);
    const auto windows = StartProgram({});
    windows->main->show();
    bool closedInState = false;
    auto closeMain = [&] {
      const QList<TWyZins*> interest = windows->main->InterestWindows();
      closedInState = !interest.isEmpty() && state.reached(interest.first());
      windows->main->close();
    };
    QTimer::singleShot(0, windows->main.get(), [&] {
      QTest::mouseClick(windows->main->findChild<QPushButton*>("Btn_Zins"), Qt::LeftButton);
      TWyZins* interest = windows->main->InterestWindows().value(0);
      if (!interest) return;
      if (state.asks) QTimer::singleShot(0, windows->main.get(), closeMain);
      state.enter(interest);
      if (!state.asks) closeMain();
    });
    QTimer failsafe;  // a loop that does not end fails instead of hanging
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    failsafe.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << state.name;
    EXPECT_TRUE(closedInState) << state.name;
  }
}

}  // namespace
}  // namespace kal
