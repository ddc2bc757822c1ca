// Every control a keyboard or a screen reader can reach names itself.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>

#include "app/interest_window.hpp"
#include "app/main_window.hpp"
#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/kalender.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/services/clock.hpp"
#include "core/texts/tool_programs.hpp"
#include "tests/support/recorded_desktop.hpp"

namespace kal {
namespace {

bool Interactive(const QWidget* widget) {
  return (widget->focusPolicy() & Qt::TabFocus) != 0 ||
         qobject_cast<const QAbstractButton*>(widget);
}

QString AccessibleText(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(text) : QString();
}

// What a screen reader is told a control is. A list on Linux is named by its chosen entry, so
// what it is for comes only from the label that the label relation points to.
QString SpokenName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  if (!face) return QString();
  if (!qobject_cast<QComboBox*>(widget)) return face->text(QAccessible::Name);
  QStringList labels;
  for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
    if (label) labels << label->text(QAccessible::Name);
  }
  return labels.join(' ');
}

// "objectName (class)" of every reachable control of the window without an accessible name.
std::string Nameless(QWidget* window) {
  QStringList nameless;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window) || !widget->isEnabled() || !Interactive(widget)) continue;
    // A control parked outside the window's area is no one's to read.
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (!window->rect().intersects(place)) continue;
    if (SpokenName(widget).trimmed().isEmpty()) {
      nameless << widget->objectName() + " (" + widget->metaObject()->className() + ")";
    }
  }
  return nameless.join(", ").toStdString();
}

class AccessibleNames : public ::testing::Test {
 protected:
  AccessibleNames() : clock_({2024, 12, 24, 9, 0, 0, 0}) { window_.show(); }
  ScopedClock clock_;
  test_support::RecordedDesktop desktop_;
  TCalKmo window_;
};

TEST_F(AccessibleNames, EveryControlOfTheMainWindowHasOne) {
  EXPECT_EQ(Nameless(&window_), "");
}

TEST_F(AccessibleNames, EveryControlOfThePopUpHasOneInEveryProgram) {
  TKalender* kalender = window_.Kalender();
  kalender->OpenPopup();
  QDialog* popup = kalender->Popup();
  ASSERT_TRUE(popup->isVisible());
  EXPECT_EQ(Nameless(popup), "") << "calendar state";
  TBeam* beam = kalender->DateCal()->Beam();
  for (int cycle = 0; cycle < kProgramCount; ++cycle) {
    beam->SelectProgram(cycle);
    EXPECT_EQ(Nameless(popup), "")
        << "program " << cycle << " " << beam->ProgramTitle().toStdString();
  }
}

TEST_F(AccessibleNames, EveryControlOfTheInterestWindowHasOne) {
  TWyZins interest;
  interest.show();
  EXPECT_EQ(Nameless(&interest), "");
  // The lists say what they are for, not only their entry.
  struct Case {
    const char* list;
    const char* spoken;
  };
  for (const Case& c :
       {Case{"CB_Value", "Währung"}, Case{"CB_PayLand", "Fällig in"}, Case{"CB_End", "Endtag"}}) {
    EXPECT_EQ(SpokenName(interest.findChild<QWidget*>(c.list)).toStdString(), c.spoken);
  }
  interest.findChild<QWidget*>("Btn_Percent")->setFocus();
  QTest::keyClick(interest.findChild<QWidget*>("Btn_Percent"), Qt::Key_Space);
  ASSERT_EQ(interest.ViewState(), "%");
  EXPECT_EQ(Nameless(&interest), "") << "percent view";
}

// Each window is a frame named by its title, as a screen reader announces a window.
TEST_F(AccessibleNames, EveryWindowIsAFrameWithItsTitle) {
  TWyZins interest;
  interest.show();
  window_.Kalender()->OpenPopup();
  for (QWidget* window : {static_cast<QWidget*>(&window_), static_cast<QWidget*>(&interest),
                          static_cast<QWidget*>(window_.Kalender()->Popup())}) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Window) << window->objectName().toStdString();
    EXPECT_EQ(face->text(QAccessible::Name), window->windowTitle());
    EXPECT_FALSE(window->windowTitle().isEmpty());
  }
}

// The small panels beside each piece take the focus on a click, and the ground of the
// calendar switch is an edit: a screen reader lists them, so they say what they are.
TEST_F(AccessibleNames, TheSmallPartsOfTheDateControlSayWhatTheyAre) {
  TDateEdt* control = window_.Kalender()->DateCal()->DateEdt();
  QWidget* field = control->DateField();
  struct Case {
    QWidget* within;
    const char* part;
    const char* spoken;
  };
  const Case cases[] = {
      {field, "Switch1Asc", "Tag später"},
      {field, "Switch2Desc", "Monat vorher"},
      {field, "Switch3Asc", "Jahr später"},
      {control->StepButton(), "SwitchEdt", "Kalender und Modus umschalten"},
  };
  for (const Case& c : cases) {
    auto* part = c.within->findChild<QWidget*>(c.part);
    ASSERT_NE(part, nullptr) << c.part;
    EXPECT_EQ(AccessibleText(part, QAccessible::Name).toStdString(), c.spoken);
  }
}

}  // namespace
}  // namespace kal
