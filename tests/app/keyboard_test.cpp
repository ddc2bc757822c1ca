// The windows driven by the keyboard alone, with the key events a person produces.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/interest_window.hpp"
#include "app/main_window.hpp"
#include "cli/command.hpp"
#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/kalender.hpp"
#include "controls/month_sheet.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/calendar/interest_days.hpp"
#include "core/services/clock.hpp"
#include "core/texts/interest_run.hpp"
#include "platform/message_sink.hpp"
#include "tests/support/recorded_desktop.hpp"

namespace kal {
namespace {

// A key as the keyboard delivers it: to the widget with the focus.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

std::string FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName().toStdString() : "(none)";
}

// Key by key to whichever control has the focus then: a full piece moves on by itself.
void Type(const char* text) {
  for (const char* c = text; *c; ++c) QTest::keyClicks(QApplication::focusWidget(), QString(*c));
}

class Keyboard : public ::testing::Test {
 protected:
  Keyboard() : clock_({2024, 12, 24, 9, 0, 0, 0}) { Activate(&window_); }
  static void Activate(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }
  TKalender* Kalender() const { return window_.Kalender(); }
  QLineEdit* Piece(TDate::Piece piece) const {
    return Kalender()->DateCal()->DateEdt()->DateField()->Edit(piece);
  }
  void FocusPiece(TDate::Piece piece) const {
    Piece(piece)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Piece(piece)->hasFocus());
  }
  // The pop-up as the window manager hands it the focus.
  QDialog* ActivePopup() const {
    QDialog* popup = Kalender()->Popup();
    QApplication::setActiveWindow(popup);
    EXPECT_TRUE(QTest::qWaitForWindowActive(popup));
    return popup;
  }

  ScopedClock clock_;
  test_support::RecordedDesktop desktop_;
  TCalKmo window_;
};

TEST_F(Keyboard, EnterInTheDockedDateFieldTakesTheTypedDayAndOpensThePopUp) {
  ASSERT_EQ(Kalender()->Date(), "30.04.1916");
  FocusPiece(TDate::First);
  QTest::keyClicks(Piece(TDate::First), "15");
  ASSERT_TRUE(Piece(TDate::Middle)->hasFocus());
  Press(Qt::Key_Return);
  EXPECT_EQ(Kalender()->Date(), "15.04.1916");
  EXPECT_TRUE(Kalender()->CalOpen());
}

TEST_F(Keyboard, EnterInTheOpenPopUpTakesTheTypedDayWithoutLeavingTheField) {
  Kalender()->OpenPopup();
  ActivePopup();
  FocusPiece(TDate::First);
  QTest::keyClicks(Piece(TDate::First), "09");
  Press(Qt::Key_Enter);
  EXPECT_EQ(Kalender()->Date(), "09.04.1916");
  EXPECT_TRUE(Kalender()->CalOpen());
  EXPECT_TRUE(Piece(TDate::Middle)->hasFocus()) << FocusName();
}

TEST_F(Keyboard, UpAndDownStepTheFocusedPiece) {
  struct Case {
    TDate::Piece piece;
    int key;
    const char* pieceText;
    const char* date;
  };
  const Case cases[] = {
      {TDate::First, Qt::Key_Down, "29", "29.04.1916"},
      {TDate::First, Qt::Key_Up, "31", "30.04.1916"},  // the core corrects the 31st of April
      {TDate::Middle, Qt::Key_Up, "05", "30.05.1916"},
      {TDate::Middle, Qt::Key_Down, "03", "30.03.1916"},
      {TDate::Year, Qt::Key_Down, "1915", "30.04.1915"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Kalender()->SetDateText("30.04.1916"));
    FocusPiece(c.piece);
    Press(c.key);
    EXPECT_EQ(Piece(c.piece)->text().toStdString(), c.pieceText) << c.date;
    EXPECT_TRUE(Piece(c.piece)->hasFocus()) << c.date;
    Press(Qt::Key_Return);
    EXPECT_EQ(Kalender()->Date().toStdString(), c.date);
    if (Kalender()->CalOpen()) Kalender()->ClosePopup();
    Activate(&window_);
  }
}

TEST_F(Keyboard, ShiftTabLeavesTheFirstPiece) {
  FocusPiece(TDate::First);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  const QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  for (const auto piece : {TDate::First, TDate::Middle, TDate::Year}) {
    EXPECT_NE(focus, Piece(piece)) << FocusName();
  }
}

TEST_F(Keyboard, EscapeClosesThePopUp) {
  // Opened by Return on the button.
  auto* open = window_.findChild<QPushButton*>("Btn_OpenCal");
  open->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return);
  ASSERT_TRUE(Kalender()->CalOpen());
  ActivePopup();
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Kalender()->CalOpen());
  EXPECT_FALSE(Kalender()->Popup()->isVisible());

  // Opened by Enter in the date field.
  Activate(&window_);
  FocusPiece(TDate::Middle);
  Press(Qt::Key_Enter);
  ASSERT_TRUE(Kalender()->CalOpen());
  ActivePopup();
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Kalender()->CalOpen());
  EXPECT_EQ(Piece(TDate::Middle)->window(), &window_);
}

// Escape, and the window manager activating the main window again: the opener has the focus,
// not the button every other activation focuses.
TEST_F(Keyboard, EscapeGivesTheFocusBackToTheControlThatOpenedThePopUp) {
  struct Case {
    const char* opener;
    QWidget* widget;
    int key;
  };
  const Case cases[] = {
      {"Btn_OpenCal", window_.findChild<QPushButton*>("Btn_OpenCal"), Qt::Key_Return},
      {"Monat", Piece(TDate::Middle), Qt::Key_Enter},
      {"Jahr", Piece(TDate::Year), Qt::Key_Return},
  };
  for (const Case& c : cases) {
    QWidget* opener = c.widget;
    ASSERT_NE(opener, nullptr) << c.opener;
    opener->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(opener->hasFocus()) << c.opener;
    Press(c.key);
    ASSERT_TRUE(Kalender()->CalOpen()) << c.opener;
    ActivePopup();
    Press(Qt::Key_Escape);
    ASSERT_FALSE(Kalender()->CalOpen()) << c.opener;
    Activate(&window_);
    EXPECT_EQ(QApplication::focusWidget(), opener) << c.opener << " gave way to " << FocusName();
  }
  // Any later activation is an ordinary one.
  QApplication::setActiveWindow(nullptr);
  Activate(&window_);
  EXPECT_EQ(FocusName(), "Bnt_Quest");
}

// A typed year moves the focus on to the region; Enter there confirms the date like Enter in
// the date field, and only Space presses the region's article link.
TEST_F(Keyboard, EnterInTheRegionConfirmsTheTypedDateAndOpensNoPage) {
  Kalender()->OpenPopup();
  ActivePopup();
  const auto& opened = desktop_.launcher->Requests();
  struct Case {
    const char* digits;
    int key;
    const char* date;
  };
  const Case cases[] = {
      {"14041916", Qt::Key_Return, "14.04.1916"},
      {"02051917", Qt::Key_Enter, "02.05.1917"},
  };
  for (const Case& c : cases) {
    FocusPiece(TDate::First);
    Type(c.digits);
    ASSERT_EQ(FocusName(), "LblLand") << c.date;
    Press(c.key);
    EXPECT_TRUE(opened.empty()) << c.date << " opened " << opened.front().target;
    EXPECT_EQ(Kalender()->Date().toStdString(), c.date);
    EXPECT_TRUE(Kalender()->CalOpen()) << c.date;
    EXPECT_EQ(FocusName(), "LblLand") << c.date;
  }
  Press(Qt::Key_Space);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Keyboard, TabReachesEveryControlOfThePopUp) {
  Kalender()->OpenPopup();
  QDialog* popup = ActivePopup();
  FocusPiece(TDate::First);
  std::set<std::string> reached;
  for (int i = 0; i < 60; ++i) {
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->window(), popup) << FocusName();
    reached.insert(FocusName());
  }
  for (const char* name : {"Edt1", "Edt2", "Edt3", "LblLand", "Back", "SE_Count", "Edt_Period",
                           "Forw", "Copy", "Progr"}) {
    EXPECT_TRUE(reached.count(name)) << name;
  }
  // Search and Kal share a place; one of them is shown.
  EXPECT_TRUE(reached.count("Search") || reached.count("Kal"));
}

// What a screen reader says on reaching a control; the sheet by its object name.
std::string Spoken(const QWidget* widget, const QWidget* sheet) {
  if (widget == nullptr) return "(none)";
  if (widget == sheet) return "[sheet]";
  // A list's spoken name on Linux is its current entry; the set name says what it is.
  QString name = widget->accessibleName();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
  if (name.isEmpty() && face) name = face->text(QAccessible::Name);
  return (name.isEmpty() ? widget->objectName() : name).toStdString();
}

// The stops of one round of Tab (or Shift+Tab) from the focused control back to it.
std::vector<std::string> TabRound(int key, const std::function<std::string(QWidget*)>& spoken) {
  const QWidget* start = QApplication::focusWidget();
  std::vector<std::string> stops{spoken(QApplication::focusWidget())};
  for (int i = 0; i < 100; ++i) {
    Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    if (QApplication::focusWidget() == start) return stops;
    stops.push_back(spoken(QApplication::focusWidget()));
  }
  ADD_FAILURE() << "Tab never came back";
  return stops;
}

TEST_F(Keyboard, TabFollowsThePopUpInReadingOrder) {
  const std::vector<std::string> date = {"Tag", "Monat", "Jahr", "Region"};
  const std::vector<std::string> steps = {"Einen Schritt zurück", "Schrittweite", "Einheit",
                                          "Einen Schritt vor"};
  std::vector<std::string> clockRows;
  for (int row = 0; row < 5; ++row) clockRows.insert(clockRows.end(), {"Stunde", "Minute"});
  const auto joined = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  struct Case {
    int program;  // cycle position; -1 the calendar state
    std::vector<std::string> stops;
  };
  const Case cases[] = {
      {-1, joined({date,
                   steps,
                   {"Im Internet suchen", "In die Zwischenablage kopieren", "Nächstes Programm",
                    "1916", "[sheet]"}})},
      {1, joined({date, {"Zum Kalender", "In die Zwischenablage kopieren", "Nächstes Programm"}})},
      {0, joined({date,
                  steps,
                  {"Zum Kalender", "In die Zwischenablage kopieren", "Nächstes Programm"},
                  clockRows,
                  {"Sekunden ausblenden"}})},
  };
  Kalender()->OpenPopup();
  ActivePopup();
  TDateCal* cal = Kalender()->DateCal();
  for (const Case& c : cases) {
    if (c.program < 0) {
      cal->Beam()->ShowCalendarState();
      cal->OpenSheet();
    } else {
      cal->Beam()->SelectProgram(c.program);
    }
    std::vector<std::string> expected = c.stops;
    // The sheet takes its place at the end once it takes the focus at all.
    const QWidget* sheet = cal->MoCal();
    if (expected.back() == "[sheet]" && !(sheet->focusPolicy() & Qt::TabFocus)) {
      expected.pop_back();
    }
    const auto spoken = [sheet](QWidget* widget) { return Spoken(widget, sheet); };
    FocusPiece(TDate::First);
    EXPECT_EQ(TabRound(Qt::Key_Tab, spoken), expected) << "program " << c.program;
    std::vector<std::string> backwards(expected.rbegin(), expected.rend() - 1);
    backwards.insert(backwards.begin(), expected.front());
    EXPECT_EQ(TabRound(Qt::Key_Backtab, spoken), backwards) << "program " << c.program;
  }
}

// The edit parked below the window's area is no stop and nothing a screen reader lists.
TEST_F(Keyboard, TheParkedEditIsNeitherReachedNorExposed) {
  auto* parked = window_.findChild<QLineEdit*>("Edit1");
  ASSERT_NE(parked, nullptr);
  const auto spoken = [](QWidget* widget) { return widget->objectName().toStdString(); };
  for (const int key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    window_.findChild<QWidget*>("Btn_Info")->setFocus(Qt::TabFocusReason);
    const std::vector<std::string> stops = TabRound(key, spoken);
    EXPECT_EQ(std::count(stops.begin(), stops.end(), "Edit1"), 0) << key;
    EXPECT_GE(stops.size(), 9u) << key;  // the buttons and the date pieces
  }
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(parked);
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->state().invisible);
}

TEST_F(Keyboard, ReturnAndSpacePressTheStepButtonsOfThePopUp) {
  Kalender()->OpenPopup();
  ActivePopup();
  TBeam* beam = Kalender()->DateCal()->Beam();
  for (const int key : {Qt::Key_Return, Qt::Key_Space}) {
    ASSERT_TRUE(Kalender()->SetDateText("30.04.1916"));
    beam->Button("Forw")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(beam->Button("Forw")->hasFocus());
    Press(key);
    EXPECT_EQ(Kalender()->Date(), "30.05.1916") << key;
  }
}

class InterestKeyboard : public Keyboard {
 protected:
  InterestKeyboard() { Activate(&interest_); }
  template <typename T = QLineEdit>
  T* Get(const char* name) {
    T* child = interest_.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  TWyZins interest_;
};

TEST_F(InterestKeyboard, TabReachesTheTypedInputsInReadingOrder) {
  Get<QComboBox>("CB_Value")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusName(), "Edt_Capital");
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), "Edt_rent");
}

TEST_F(InterestKeyboard, EscapeInThePopUpGivesTheFocusBackToTheDateField) {
  QLineEdit* month = interest_.Calendar()->DateCal()->DateEdt()->DateField()->Edit(TDate::Middle);
  ASSERT_EQ(month->window(), &interest_);
  month->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return);
  TKalender* kalender = interest_.Calendar();
  ASSERT_TRUE(kalender->CalOpen());
  QApplication::setActiveWindow(kalender->Popup());
  ASSERT_TRUE(QTest::qWaitForWindowActive(kalender->Popup()));
  Press(Qt::Key_Escape);
  ASSERT_FALSE(kalender->CalOpen());
  Activate(&interest_);
  EXPECT_EQ(QApplication::focusWidget(), month) << FocusName();
}

// The calendar's date field stands in for the date field it covers; a stop there is named
// after that field.
std::string InterestStop(TWyZins& window, QWidget* widget) {
  if (window.Calendar()->DateCal()->DateEdt()->DateField()->isAncestorOf(widget)) {
    const char* fields[] = {"", "Zinsbeginn", "Zinsende", "Fällig am"};
    return std::string(fields[static_cast<int>(window.Edited())]) + ": " + Spoken(widget, nullptr);
  }
  return Spoken(widget, nullptr);
}

TEST_F(InterestKeyboard, TabReachesEveryInputInReadingOrder) {
  Get<QWidget>("Edt_Capital")->setFocus(Qt::TabFocusReason);
  const auto spoken = [this](QWidget* widget) { return InterestStop(interest_, widget); };
  const std::vector<std::string> stops = {"Kapital",
                                          "Währung",
                                          "Zinssatz in Prozent",
                                          "Zinsberechnungsmethode",
                                          "Dezimalstellen der Zwischenergebnisse",
                                          "Dezimalstellen der Ergebnisse",
                                          "Rundungsmethode",
                                          "Zinsbeginn: Tag",
                                          "Zinsbeginn: Monat",
                                          "Zinsbeginn: Jahr",
                                          "Anfangstag",
                                          "Zinsende: Tag",
                                          "Zinsende: Monat",
                                          "Zinsende: Jahr",
                                          "Endtag",
                                          "Fällig am: Tag",
                                          "Fällig am: Monat",
                                          "Fällig am: Jahr",
                                          "Fällig in",
                                          "Art des Valutatages",
                                          "Valuta",
                                          "berechnen",
                                          "Text",
                                          "% Rechnung",
                                          "Hilfe"};
  EXPECT_EQ(TabRound(Qt::Key_Tab, spoken), stops);
  // Backwards, starting where the calendar now stands.
  Get<QWidget>("Edt_Capital")->setFocus(Qt::TabFocusReason);
  const std::vector<std::string> back = TabRound(Qt::Key_Backtab, spoken);
  EXPECT_EQ(std::vector<std::string>(back.begin() + 1, back.begin() + 8),
            (std::vector<std::string>{"Hilfe", "% Rechnung", "Text", "berechnen", "Valuta",
                                      "Art des Valutatages", "Fällig in"}));
  ASSERT_GE(back.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(back.end() - 13, back.end()),
            (std::vector<std::string>{
                "Zinsende: Jahr", "Zinsende: Monat", "Zinsende: Tag", "Anfangstag",
                "Zinsbeginn: Jahr", "Zinsbeginn: Monat", "Zinsbeginn: Tag", "Rundungsmethode",
                "Dezimalstellen der Ergebnisse", "Dezimalstellen der Zwischenergebnisse",
                "Zinsberechnungsmethode", "Zinssatz in Prozent", "Währung"}));
}

// Typing into an edit the focus has just entered, at window start or by Tab, replaces its text.
TEST_F(InterestKeyboard, TypingReplacesTheTextOfAnEditTheFocusEnters) {
  struct Case {
    const char* how;
    const char* from;  // where the focus is before the key; none: as the window opens
    int key;
    const char* edit;
    const char* typed;
  };
  const Case cases[] = {
      {"window start", nullptr, 0, "Edt_Capital", "10000,00"},
      {"Tab", "CB_Value", Qt::Key_Tab, "Edt_rent", "4,5"},
      {"Shift+Tab", "CB_Value", Qt::Key_Backtab, "Edt_Capital", "2500"},
      {"Shift+Tab", "CB_Rent", Qt::Key_Backtab, "Edt_rent", "3"},
  };
  for (const Case& c : cases) {
    if (c.from) {
      Get<QWidget>(c.from)->setFocus(Qt::TabFocusReason);
      Press(c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    ASSERT_EQ(FocusName(), c.edit) << c.how;
    Type(c.typed);
    EXPECT_EQ(Get(c.edit)->text().toStdString(), c.typed) << c.how;
  }
}

// The due date follows a changed end date. Passing through the end date by keys, or a run while
// it is edited, must keep the due date the user typed (and the value date with it).
TEST_F(InterestKeyboard, PassingTheEndDateKeepsTheTypedDueDate) {
  QLineEdit* due = Get("Edt_PayDate");
  QLineEdit* valuta = Get("Edt_Valuta");
  Get<QWidget>("CB_Begin")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  ASSERT_EQ(interest_.Edited(), EditedDate::kEnd);
  Type("31122024");
  ASSERT_EQ(FocusName(), "CB_End");
  EXPECT_EQ(due->text().toStdString(), "31.12.2024");
  Press(Qt::Key_Tab);
  ASSERT_EQ(interest_.Edited(), EditedDate::kDue);
  Type("06012025");
  ASSERT_EQ(due->text().toStdString(), "06.01.2025");
  const std::string valutaOfDue = valuta->text().toStdString();

  const auto keys = [this](const char* from, int key, int times) {
    return [=, this] {
      Get<QWidget>(from)->setFocus(Qt::TabFocusReason);
      for (int i = 0; i < times; ++i) {
        Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      }
    };
  };
  struct Case {
    const char* how;
    std::function<void()> pass;
  };
  const Case cases[] = {
      {"Tab through the end date", keys("CB_Begin", Qt::Key_Tab, 4)},
      {"Shift+Tab through the end date", keys("CB_End", Qt::Key_Backtab, 4)},
      {"Enter after passing it",
       [&] {
         keys("CB_Begin", Qt::Key_Tab, 4)();
         ASSERT_EQ(FocusName(), "CB_End");
         Press(Qt::Key_Return);
       }},
      {"the end day list changed",
       [&] {
         keys("CB_Begin", Qt::Key_Tab, 4)();
         ASSERT_EQ(FocusName(), "CB_End");
         Press(Get<QComboBox>("CB_End")->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
       }},
  };
  for (const Case& c : cases) {
    c.pass();
    ASSERT_EQ(interest_.Edited(), EditedDate::kEnd) << c.how;
    EXPECT_EQ(Get("Edt_Ende")->text().toStdString(), "31.12.2024") << c.how;
    EXPECT_EQ(due->text().toStdString(), "06.01.2025") << c.how;
    EXPECT_EQ(valuta->text().toStdString(), valutaOfDue) << c.how;
  }
  // A new end date still takes the due date along.
  keys("CB_Begin", Qt::Key_Tab, 1)();
  Type("15012025");
  EXPECT_EQ(due->text().toStdString(), "15.01.2025");
}

// Capital, rate, method, the three dates and Enter, typed as a person types them; the report
// the window copies is the one `kal zinsen --bericht` prints for the same input.
TEST_F(InterestKeyboard, AKeysOnlyCalculationGivesWhatKalZinsenGives) {
  // Key by key to whichever control has the focus then: a full piece moves on by itself.
  const auto type = [](const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClicks(QApplication::focusWidget(), QString(*c));
  };
  const auto tabTo = [](const char* name, int presses) {
    for (int i = 0; i < presses; ++i) Press(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), name);
  };
  ASSERT_EQ(FocusName(), "Edt_Capital");  // where the window starts
  Press(Qt::Key_A, Qt::ControlModifier);
  type("2500");
  tabTo("Edt_rent", 2);
  type("4,5");
  tabTo("CB_Rent", 1);
  const int methodEntry = 3;
  for (int i = 0; i < methodEntry; ++i) Press(Qt::Key_Down);
  ASSERT_EQ(Get<QComboBox>("CB_Rent")->currentIndex(), methodEntry);
  tabTo("Edt1", 4);
  type("01032020");
  ASSERT_EQ(FocusName(), "CB_Begin");
  tabTo("Edt1", 1);
  ASSERT_EQ(interest_.Edited(), EditedDate::kEnd);
  type("15092024");
  tabTo("Edt1", 1);
  ASSERT_EQ(interest_.Edited(), EditedDate::kDue);
  type("30092024");
  ASSERT_EQ(FocusName(), "CB_PayLand");
  Press(Qt::Key_Return);

  const cli::Outcome kal = cli::RunKal({"zinsen", "--kapital", "2500", "--zins", "4,5", "--von",
                                        "01.03.2020", "--bis", "15.09.2024", "--methode",
                                        std::to_string(InterestMethodOfListEntry(methodEntry)),
                                        "--faellig", "30.09.2024", "--bericht"});
  ASSERT_EQ(kal.exitCode, cli::kExitOk) << kal.err;
  for (int i = 0; i < 30 && FocusName() != "Btn_Text"; ++i) Press(Qt::Key_Tab);
  Press(Qt::Key_Space);
  for (int i = 0; i < 30 && FocusName() != "Btn_Clip"; ++i) Press(Qt::Key_Tab);
  ASSERT_EQ(FocusName(), "Btn_Clip");
  Press(Qt::Key_Return);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kal.out);
  EXPECT_TRUE(desktop_.sink->Messages().empty());
}

// The question of an early due date, as the program asks it: Escape closes it with "Nein".
TEST_F(InterestKeyboard, EscapeClosesTheQuestion) {
  ScopedMessageSink boxes(std::make_shared<BoxMessageSink>());
  QString asked;
  QTimer::singleShot(0, [&asked] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    asked = box->windowTitle();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  // Due before the end of the period.
  Get<QWidget>("CB_End")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  ASSERT_EQ(interest_.Edited(), EditedDate::kDue);
  for (const char* piece : {"01", "01", "2000"})
    QTest::keyClicks(QApplication::focusWidget(), piece);
  EXPECT_EQ(asked.toStdString(), kEarlyDueCaption);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // "Nein": the amount stays due at the end of the period.
  EXPECT_EQ(Get<QLineEdit>("Edt_PayDate")->text(), Get<QLineEdit>("Edt_Ende")->text());
}

TEST_F(InterestKeyboard, EnterInAnInputRunsTheCalculation) {
  // As many runs as a click on "berechnen" makes.
  int perRun = 0;
  {
    QSignalSpy clicked(&interest_, &TWyZins::Calculated);
    Get<QPushButton>("Button1")->click();
    perRun = static_cast<int>(clicked.count());
  }
  ASSERT_GT(perRun, 0);
  for (const char* input : {"CB_Rent", "CB_End", "CB_PayLand"}) {
    Get<QWidget>(input)->setFocus(Qt::TabFocusReason);  // leaving a typed field runs on its own
    QSignalSpy runs(&interest_, &TWyZins::Calculated);
    Press(Qt::Key_Return);
    EXPECT_EQ(runs.count(), perRun) << input;
  }
}

// In the report view Tab goes from the report to the copy button and on, and the report stays.
TEST_F(InterestKeyboard, TabInTheReportViewReachesTheCopyButton) {
  Press(Qt::Key_Return);
  QPushButton* text = Get<QPushButton>("Btn_Text");
  ASSERT_TRUE(text->isVisible());
  text->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Space);
  QWidget* report = Get<QWidget>("Panel3");
  ASSERT_TRUE(report->isVisible());
  std::vector<std::string> stops;
  for (int i = 0; i < 5 && report->isVisible(); ++i) {
    stops.push_back(Spoken(QApplication::focusWidget(), nullptr));
    Press(Qt::Key_Tab);
  }
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(stops, (std::vector<std::string>{"Bericht", "Text in die Zwischenablage kopieren",
                                             "Hilfe", "berechnen", "Bericht"}));
}

TEST_F(InterestKeyboard, EscapeClosesTheReport) {
  QPushButton* text = Get<QPushButton>("Btn_Text");
  Press(Qt::Key_Return);  // a run shows the report button
  ASSERT_TRUE(text->isVisible());
  text->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Space);
  ASSERT_TRUE(Get<QWidget>("Panel3")->isVisible());
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Get<QWidget>("Panel3")->isVisible());
  EXPECT_EQ(interest_.ViewState(), "Z");
}

}  // namespace
}  // namespace kal
