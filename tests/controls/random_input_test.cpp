// The opened calendar under random input: typed keys, clicks and double clicks with both
// buttons on every visible child, the tool panel's programs and steps, the month sheet's cells
// and labels. Nothing may crash or hang, every box is answered by the recording sink, after
// every event the date field, the sheet and the tool panel show the same day, and the date
// field ends on a valid day whose published facts are the core's for that day.
//
// KAL_RANDOM_EVENTS and KAL_RANDOM_SEED lengthen the run or vary it (scripts/fuzz).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <cstdlib>
#include <random>
#include <string>

#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/kalender.hpp"
#include "controls/month_sheet.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/texts/day_description.hpp"
#include "core/texts/tool_programs.hpp"
#include "platform/file_dialog.hpp"
#include "tests/controls/calendar_fixture.hpp"
#include "tests/controls/same_day.hpp"
#include "tests/support/mouse.hpp"

namespace kal {
namespace {

// An unset or empty variable gives the fallback. Text that does not start with a number gives 0,
// since strtoul then converts nothing.
unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// Sends one random input per Event(). All choices draw from one generator, so the seed fixes the
// run, and adding or reordering a Pick call changes what a known seed does. The calendar is not
// owned and must outlive the driver.
class RandomDriver {
 public:
  RandomDriver(TKalender* kalender, unsigned long seed) : kalender_(kalender), random_(seed) {}

  // What the last event was, for a failure's message.
  const std::string& Last() const { return last_; }

  // The thresholds on kind are cumulative percentages: 30 clicks, 12 double clicks, 28 keys, 10
  // tool panel buttons, 5 program changes, 12 month sheet actions and 3 closings. last_ is cleared
  // first, so it stays empty when an event records nothing, such as the closing of a menu.
  void Event() {
    last_.clear();
    if (QWidget* popup = QApplication::activePopupWidget()) {
      // An opened menu takes the input, as on a desktop: choose in it or leave it.
      if (Pick(2) == 0) {
        popup->close();
      } else {
        Key(popup);
      }
      return;
    }
    // An earlier event may have closed the calendar, so it is reopened before a target is sought
    // in it.
    if (!kalender_->CalOpen()) kalender_->OpenPopup();
    const int kind = Pick(100);
    if (kind < 30) {
      Click(AnyVisible());
    } else if (kind < 42) {
      QWidget* target = AnyVisible();
      Note("double click on ", target);
      test_support::RealDoubleClick(target, {}, Button());
    } else if (kind < 70) {
      QWidget* focus = QApplication::focusWidget();
      Key(focus && focus->isVisible() ? focus : AnyVisible());
    } else if (kind < 80) {
      TBeam* beam = kalender_->DateCal()->Beam();
      // Back and Forw stand twice to be drawn more often, 2 in 7 each. Pick(7) must match the
      // length of the list.
      static const char* kButtons[] = {"Back", "Forw", "Kal", "Copy", "Progr", "Back", "Forw"};
      Click(beam->Button(kButtons[Pick(7)]));
    } else if (kind < 85) {
      const char* name = ProgramAtCycle(Pick(kProgramCount)).showProgName;
      last_ = std::string("program ") + name;
      kalender_->SetShowProgr(QString(name));
    } else if (kind < 97) {
      TMoCal* sheet = kalender_->DateCal()->MoCal();
      // A hidden sheet has no cells to click, so the date is confirmed instead.
      if (sheet->isHidden()) {
        last_ = "ConfirmDate";
        kalender_->ConfirmDate();
      } else if (Pick(4) == 0) {
        Click(Pick(2) ? sheet->MonthLabel() : sheet->WeekLabel(1 + Pick(6)));
      } else {
        Click(sheet->DayLabel(1 + Pick(42)));
      }
    } else {
      last_ = "pop-up closed";
      kalender_->Popup()->close();
    }
  }

 private:
  // Returns 0 to n - 1. n must be at least 1, because the distribution needs a range that is not
  // empty; callers rule out empty lists and sizes first.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  Qt::MouseButton Button() { return Pick(3) == 0 ? Qt::RightButton : Qt::LeftButton; }

  // The search covers nested children too. If none is visible, the pop-up itself is the target.
  QWidget* AnyVisible() {
    QList<QWidget*> shown;
    for (QWidget* child : kalender_->Popup()->findChildren<QWidget*>()) {
      if (child->isVisible() && child->width() > 0 && child->height() > 0) shown.push_back(child);
    }
    return shown.isEmpty() ? kalender_->Popup() : shown.at(Pick(shown.size()));
  }

  // A null, hidden or empty widget gets no event and leaves last_ as it was. The point always lies
  // inside: a width of 18 gives x from 0 to 17.
  void Click(QWidget* widget) {
    if (!widget || !widget->isVisible() || widget->width() <= 0 || widget->height() <= 0) return;
    const QPoint at(Pick(widget->width()), Pick(widget->height()));
    const Qt::MouseButton button = Button();
    Note(button == Qt::RightButton ? "right click on " : "click on ", widget);
    QTest::mouseClick(widget, button, {}, at);
  }

  void Note(const char* what, const QObject* target) {
    last_ =
        what + target->objectName().toStdString() + " (" + target->metaObject()->className() + ")";
  }

  void Key(QWidget* widget) {
    if (!widget) return;
    Note("key to ", widget);
    static const Qt::Key kKeys[] = {
        Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Backspace,
        Qt::Key_Delete, Qt::Key_Up,      Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,
        Qt::Key_Home,   Qt::Key_End,     Qt::Key_Escape, Qt::Key_PageUp, Qt::Key_PageDown};
    // Six in ten keys are digits, one is another character and three are editing or navigation
    // keys.
    const int kind = Pick(10);
    if (kind < 6) {
      QTest::keyClick(widget, static_cast<char>('0' + Pick(10)));
    } else if (kind < 7) {
      static const struct {
        Qt::Key key;
        const char* text;
      } kChars[] = {{Qt::Key_A, "a"},     {Qt::Key_Z, "Z"},          {Qt::Key_Period, "."},
                    {Qt::Key_Comma, ","}, {Qt::Key_Colon, ":"},      {Qt::Key_Minus, "-"},
                    {Qt::Key_Space, " "}, {Qt::Key_Adiaeresis, "ä"}, {Qt::Key_ssharp, "ß"}};
      const auto& typed = kChars[Pick(std::size(kChars))];
      // The text is passed along with the key because ä and ß are two bytes each in UTF-8 and do
      // not fit the single char that keyClick takes.
      QTest::sendKeyEvent(QTest::Click, widget, typed.key, QString::fromUtf8(typed.text),
                          Qt::NoModifier);
    } else {
      QTest::keyClick(widget, kKeys[Pick(std::size(kKeys))]);
    }
  }

  TKalender* kalender_;
  std::mt19937 random_;
  std::string last_;
};

class RandomInput : public CalendarTest {};

TEST_F(RandomInput, TheOpenedCalendarSurvivesAndEndsOnAValidDay) {
  const unsigned long events = EnvNumber("KAL_RANDOM_EVENTS", 20000);
  const unsigned long seed = EnvNumber("KAL_RANDOM_SEED", 18);
  // Answers a save-file question at once; a real dialog would wait for a person and stall the run.
  ScopedSaveFileQuestion cancelled(
      [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
  QWidget form;
  form.resize(200, 60);
  auto* kalender = new TKalender(&form);
  kalender->move(8, 8);
  form.show();
  kalender->DockDateField(&form);
  RandomDriver driver(kalender, seed);
  for (unsigned long i = 0; i < events; ++i) {
    driver.Event();
    // Events sent by QTest are handled directly, but posted events and timers need the event loop,
    // so it gets a turn after the first event and then after each 64th.
    if (i % 64 == 0) QApplication::processEvents();
    ASSERT_TRUE(test_support::SameDayEverywhere(kalender))
        << "after event " << i << " (" << driver.Last() << ") from seed " << seed;
  }
  // The last event may have left a menu open. It is closed before the calendar, and the queue is
  // emptied before the final day is read.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  kalender->ClosePopup();
  QApplication::processEvents();

  const int jd = kalender->iJD();
  // The range is asserted, not just expected, because the description below is computed from this
  // day.
  ASSERT_GE(jd, TDateCal::kLowestJD) << "seed " << seed;
  ASSERT_LE(jd, GregorianJD(3000, 12, 31)) << "seed " << seed;
  DayDescription expected;
  // Describes the final day afresh from its number, the state and the calendar, so the widget's
  // published values are compared with a result that does not depend on the path of events that
  // led there.
  ASSERT_EQ(
      DescribeDayOfJD(jd, kalender->Land().toStdString(), kalender->Calendar() == "G", expected),
      1);
  const PublishedDayFacts& facts = expected.facts;
  EXPECT_EQ(kalender->Date().toStdString(), facts.K_Date) << "seed " << seed;
  EXPECT_EQ(kalender->Day().toStdString(), facts.K_Day);
  EXPECT_EQ(kalender->Week().toStdString(), facts.K_Week);
  EXPECT_EQ(kalender->iWeekDay(), facts.K_iWeekDay);
  EXPECT_EQ(kalender->dtWochentag().toStdString(), facts.K_dtWochentag);
  EXPECT_EQ(kalender->Holiday().toStdString(), facts.K_Holiday);
  EXPECT_EQ(kalender->DateText().toStdString(), expected.K_DateText);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  std::printf("%lu events from seed %lu: %zu messages answered, %zu addresses opened\n", events,
              seed, sink_->Messages().size(), launcher_->Requests().size());
}

}  // namespace
}  // namespace kal
