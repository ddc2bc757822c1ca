// Every control a keyboard or a screen reader can reach names itself.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include "app/interest_window.hpp"
#include "app/main_window.hpp"
#include "controls/date_cal.hpp"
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

// "objectName (class)" of every reachable control of the window without an accessible name.
std::string Nameless(QWidget* window) {
  QStringList nameless;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window) || !widget->isEnabled() || !Interactive(widget)) continue;
    // A control parked outside the window's area is no one's to read.
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (!window->rect().intersects(place)) continue;
    if (AccessibleText(widget, QAccessible::Name).trimmed().isEmpty()) {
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
}

}  // namespace
}  // namespace kal
