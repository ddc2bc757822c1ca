// The month sheet without a mouse: the table a screen reader reads, the keys that move and
// pick its day, and the sheet hidden from both while the tool panel covers it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <vector>

#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/kalender.hpp"
#include "controls/month_sheet.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/texts/tool_programs.hpp"
#include "tests/controls/calendar_fixture.hpp"
#include "tests/controls/same_day.hpp"

namespace kal {
namespace {

QAccessibleInterface* Face(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

QAccessibleTableInterface* Table(TMoCal* sheet) {
  QAccessibleInterface* face = Face(sheet);
  return face ? face->tableInterface() : nullptr;
}

// The names of the cells a screen reader is told are selected.
QStringList SelectedNames(TMoCal* sheet) {
  QStringList names;
  for (QAccessibleInterface* cell : Table(sheet)->selectedCells()) {
    names << cell->text(QAccessible::Name);
  }
  return names;
}

// Every interface below `root`, as a screen reader walks the tree.
void Walk(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& all) {
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (!child) continue;
    all.push_back(child);
    Walk(child, all);
  }
}

bool Below(const QObject* object, const QObject* ancestor) {
  for (; object; object = object->parent()) {
    if (object == ancestor) return true;
  }
  return false;
}

// The cells of the table in the tree, and the interfaces of the sheet's own widgets that a
// screen reader would meet beside it.
struct SheetInTree {
  int cells = 0;
  int selected = 0;
  int labelsOfTheGrid = 0;
  int partsOfTheSheet = 0;
};

SheetInTree Seen(QWidget* window, TMoCal* sheet) {
  std::vector<QAccessibleInterface*> all;
  Walk(Face(window), all);
  SheetInTree seen;
  for (QAccessibleInterface* face : all) {
    if (face->role() == QAccessible::Cell) {
      ++seen.cells;
      if (face->state().selected) ++seen.selected;
    }
    const QObject* object = face->object();
    if (object && object != sheet && Below(object, sheet)) {
      ++seen.partsOfTheSheet;
      if (qobject_cast<const QLabel*>(object) && object->parent() != sheet->TitlePanel()) {
        ++seen.labelsOfTheGrid;
      }
    }
  }
  return seen;
}

class SheetAccess : public CalendarTest {
 protected:
  SheetAccess() {
    sheet_ = new TMoCal(&window_);
    window_.resize(300, 260);
    window_.show();
    QApplication::setActiveWindow(&window_);
    active_ = QTest::qWaitForWindowActive(&window_);
  }
  // The sheet on `jd` with the focus, as Tab leaves it.
  void Focused(int jd, bool gregorian = true) {
    sheet_->ShowMonth(jd, gregorian, "D-NI");
    sheet_->clearFocus();
    sheet_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(active_);
    ASSERT_TRUE(sheet_->hasFocus());
  }
  static void Press(int key) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
  }

  QWidget window_;
  TMoCal* sheet_ = nullptr;
  bool active_ = false;
};

TEST_F(SheetAccess, ATableOfWeekdaysByWeeks) {
  sheet_->ShowMonth(GregorianJD(2024, 12, 24), true, "D-NI");
  QAccessibleInterface* face = Face(sheet_);
  ASSERT_NE(Table(sheet_), nullptr);
  EXPECT_EQ(face->role(), QAccessible::Table);
  EXPECT_EQ(face->text(QAccessible::Name), "Monatsblatt Dezember 2024");
  EXPECT_EQ(Table(sheet_)->rowCount(), 7);
  EXPECT_EQ(Table(sheet_)->columnCount(), 6);
  const SheetInTree seen = Seen(&window_, sheet_);
  EXPECT_EQ(seen.cells, 42);
  EXPECT_EQ(seen.selected, 1);
  EXPECT_EQ(seen.labelsOfTheGrid, 0);  // the 42 day labels and the headers' labels
  EXPECT_EQ(SelectedNames(sheet_), QStringList{"Dienstag, 24. Dezember 2024, Heiligabend"});

  // Row = weekday, column = week, as the sheet is drawn.
  const struct {
    int row;
    int column;
    const char* name;
    const char* note;
    const char* weekday;
    const char* week;
  } cells[] = {
      {0, 0, "Montag, 25. November 2024", "", "Montag", "Kalenderwoche 48"},
      {0, 1, "Montag, 2. Dezember 2024", "", "Montag", "Kalenderwoche 49"},
      {2, 4, "Mittwoch, 25. Dezember 2024, 1. Weihnachtstag", "gesetzlicher Feiertag", "Mittwoch",
       "Kalenderwoche 52"},
      {6, 5, "Sonntag, 5. Januar 2025", "", "Sonntag", "Kalenderwoche 1"},
  };
  for (const auto& c : cells) {
    QAccessibleInterface* cell = Table(sheet_)->cellAt(c.row, c.column);
    ASSERT_NE(cell, nullptr);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), c.name);
    EXPECT_EQ(cell->text(QAccessible::Description), c.note) << c.name;
    EXPECT_EQ(place->rowIndex(), c.row);
    EXPECT_EQ(place->columnIndex(), c.column);
    EXPECT_EQ(place->rowHeaderCells().value(0)->text(QAccessible::Name), c.weekday);
    EXPECT_EQ(place->columnHeaderCells().value(0)->text(QAccessible::Name), c.week);
    EXPECT_EQ(face->indexOfChild(cell), c.row * 6 + c.column);
    // Where the screen reader's pointer finds it: on the label that draws it.
    const QLabel* label = sheet_->DayLabel(c.column * 7 + c.row + 1);
    EXPECT_EQ(cell->rect(), QRect(label->mapToGlobal(QPoint(0, 0)), label->size())) << c.name;
    EXPECT_EQ(face->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
  }
}

// Julian days, the calendar switch and the start of the calendar are named in the sheet's
// calendar.
TEST_F(SheetAccess, NamesInEveryCalendar) {
  const struct {
    int jd;
    bool gregorian;
    int row;
    int column;
    const char* name;
    const char* table;
  } cases[] = {
      {2299161, true, 4, 2, "Freitag, 15. Oktober 1582", "Monatsblatt Oktober 1582"},
      {2299160, true, 3, 2, "Donnerstag, 14. Oktober 1582",
       "Monatsblatt Oktober 1582, Vor-Gregorianischer Kalender"},
      {2299160, false, 3, 0, "Donnerstag, 4. Oktober 1582",
       "Monatsblatt Oktober 1582, Julianischer Kalender"},
      {JulianJD(2024, 12, 24), false, 0, 4, "Montag, 24. Dezember 2024, Heiligabend",
       "Monatsblatt Dezember 2024, Julianischer Kalender"},
      {kFirstJD, false, 0, 0, "außerhalb des Kalenderbereiches",
       "Monatsblatt Januar 1, Julianischer Kalender"},
  };
  for (const auto& c : cases) {
    sheet_->ShowMonth(c.jd, c.gregorian, "D-NI");
    EXPECT_EQ(Face(sheet_)->text(QAccessible::Name).toStdString(), c.table);
    EXPECT_EQ(Table(sheet_)->cellAt(c.row, c.column)->text(QAccessible::Name).toStdString(), c.name)
        << c.jd;
  }
}

// The keys move the chosen day as the sheet is drawn and leave the owner's day alone.
TEST_F(SheetAccess, KeysMoveTheChosenDay) {
  const auto g = [](int y, int m, int d) { return GregorianJD(y, m, d); };
  const struct {
    int from;
    bool gregorian;
    int key;
    int to;
    const char* month;  // the month shown afterwards
  } cases[] = {
      {g(2024, 12, 24), true, Qt::Key_Right, g(2024, 12, 31), "Dezember"},
      {g(2024, 12, 24), true, Qt::Key_Left, g(2024, 12, 17), "Dezember"},
      {g(2024, 12, 24), true, Qt::Key_Up, g(2024, 12, 23), "Dezember"},
      {g(2024, 12, 24), true, Qt::Key_Down, g(2024, 12, 25), "Dezember"},
      {g(2024, 12, 24), true, Qt::Key_PageDown, g(2025, 1, 24), "Januar"},
      {g(2024, 12, 24), true, Qt::Key_PageUp, g(2024, 11, 24), "November"},
      {g(2024, 12, 24), true, Qt::Key_Home, g(2024, 12, 1), "Dezember"},
      {g(2024, 12, 24), true, Qt::Key_End, g(2024, 12, 31), "Dezember"},
      {g(2024, 12, 31), true, Qt::Key_Down, g(2025, 1, 1), "Januar"},
      {g(2024, 12, 30), true, Qt::Key_Right, g(2025, 1, 6), "Januar"},
      {g(2024, 12, 2), true, Qt::Key_Left, g(2024, 11, 25), "November"},
      {g(2024, 3, 31), true, Qt::Key_PageUp, g(2024, 2, 29), "Februar"},
      {JulianJD(1582, 10, 4), false, Qt::Key_Down, 2299161, "Oktober"},
      {g(1582, 10, 14), true, Qt::Key_Down, 2299161, "Oktober"},
      {kFirstJD, true, Qt::Key_Up, kFirstJD, "Januar"},
      {kLastJD, true, Qt::Key_Right, kLastJD, "Dezember"},
  };
  for (const auto& c : cases) {
    Focused(c.from, c.gregorian);
    QSignalSpy picked(sheet_, &TMoCal::OnClick);
    Press(c.key);
    const std::string what = std::to_string(c.from) + " key " + std::to_string(c.key);
    EXPECT_EQ(sheet_->SelectedJD(), c.to) << what;
    EXPECT_EQ(sheet_->MonthLabel()->text(), c.month) << what;
    ASSERT_GE(sheet_->SelectedCell(), 0) << what;
    EXPECT_EQ(sheet_->DayLabel(sheet_->SelectedCell() + 1)->property("Tag").toInt(), c.to);
    EXPECT_EQ(sheet_->DayLabel(sheet_->SelectedCell() + 1)->palette().color(QPalette::Window),
              QColor(0x00, 0xFF, 0x00))
        << what;
    EXPECT_EQ(SelectedNames(sheet_).size(), 1) << what;
    EXPECT_EQ(picked.count(), 0) << what;
    EXPECT_EQ(sheet_->MovedByKeys(), c.to != c.from) << what;
  }
  // 15.10.1582 leaves the pre-Gregorian look behind.
  Focused(GregorianJD(1582, 10, 14));
  EXPECT_EQ(sheet_->CalendarLabel()->text(), "(V-G.)");
  Press(Qt::Key_Down);
  EXPECT_EQ(sheet_->CalendarLabel()->text().trimmed(), "");
  EXPECT_EQ(SelectedNames(sheet_), QStringList{"Freitag, 15. Oktober 1582"});
}

// The menu key (a context menu event from the keyboard) and Shift+F10 open the focused cell's
// day menu; the year in the title opens the year menu the same way.
TEST_F(SheetAccess, MenuKeysOpenTheDayMenuAndTheYearMenu) {
  Focused(GregorianJD(2024, 12, 25));
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
  QApplication::sendEvent(sheet_, &menuKey);
  EXPECT_TRUE(sheet_->DayMenu()->isVisible());
  sheet_->DayMenu()->hide();
  Press(Qt::Key_Down);
  QTest::keyClick(sheet_, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(sheet_->DayMenu()->isVisible());
  sheet_->DayMenu()->hide();
  sheet_->YearLabel()->setFocus(Qt::BacktabFocusReason);
  ASSERT_TRUE(sheet_->YearLabel()->hasFocus());
  QTest::keyClick(sheet_->YearLabel(), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(sheet_->YearMenu()->isVisible());
  sheet_->YearMenu()->hide();
}

// Without a mouse the focused day's hint (its holidays) shows at the cell.
TEST_F(SheetAccess, TheFocusedDaysHintShowsAtTheCell) {
  Focused(GregorianJD(2024, 12, 24));
  Press(Qt::Key_Down);
  const QLabel* cell = sheet_->DayLabel(sheet_->SelectedCell() + 1);
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), cell->toolTip());
  EXPECT_TRUE(QToolTip::text().contains("Weihnacht")) << QToolTip::text().toStdString();
}

// A window that opens gives its first focus to a control after the sheet; one that comes
// back (after a message box, say) gives the sheet the focus it had.
TEST_F(SheetAccess, FocusOfAnOpeningAndAReturningWindow) {
  QWidget window;
  auto* sheet = new TMoCal(&window);
  auto* after = new QLineEdit(&window);
  after->move(0, 220);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(after->hasFocus());
  Press(Qt::Key_Tab);
  ASSERT_TRUE(sheet->hasFocus());
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_FALSE(sheet->hasFocus());
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(sheet->hasFocus());
}

// The chosen cell is ringed in the focus colour while the sheet has the focus.
TEST_F(SheetAccess, AFocusRingAroundTheChosenCell) {
  sheet_->ShowMonth(GregorianJD(2024, 12, 24), true, "D-NI");
  const QLabel* cell = sheet_->DayLabel(sheet_->SelectedCell() + 1);
  const QPoint ring = cell->mapTo(sheet_, QPoint(-2, cell->height() / 2));
  const QColor focus = sheet_->palette().color(QPalette::Highlight);
  sheet_->clearFocus();  // the only control of the window has it from the start
  EXPECT_NE(sheet_->grab().toImage().pixelColor(ring), focus);
  sheet_->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(sheet_->hasFocus());
  EXPECT_EQ(sheet_->grab().toImage().pixelColor(ring), focus);
}

// What a screen reader finds when it asks for the focus: the chosen cell, focused and
// selected, following the keys; without the focus the cell stays selected only.
TEST_F(SheetAccess, TheFocusedCellIsTheChosenOne) {
  Focused(GregorianJD(2024, 12, 24));
  const auto focusedName = [this] {
    QAccessibleInterface* cell = Face(sheet_)->focusChild();
    if (!cell || cell->role() != QAccessible::Cell) return std::string("(no cell)");
    const QAccessible::State state = cell->state();
    return cell->text(QAccessible::Name).toStdString() + (state.focused ? " focused" : "") +
           (state.selected ? " selected" : "");
  };
  EXPECT_EQ(focusedName(), "Dienstag, 24. Dezember 2024, Heiligabend focused selected");
  QAccessibleInterface* before = Table(sheet_)->cellAt(1, 4);
  Press(Qt::Key_Down);
  EXPECT_EQ(focusedName(), "Mittwoch, 25. Dezember 2024, 1. Weihnachtstag focused selected");
  EXPECT_FALSE(before->state().selected);
  EXPECT_FALSE(before->state().focused);
  Press(Qt::Key_PageDown);
  EXPECT_EQ(focusedName(), "Samstag, 25. Januar 2025 focused selected");

  sheet_->clearFocus();
  EXPECT_EQ(focusedName(), "(no cell)");
  QAccessibleInterface* chosen = Table(sheet_)->selectedCells().value(0);
  ASSERT_NE(chosen, nullptr);
  EXPECT_TRUE(chosen->state().selected);
  EXPECT_FALSE(chosen->state().focused);
}

class SheetInThePopUp : public CalendarTest {
 protected:
  SheetInThePopUp() {
    kalender_ = new TKalender(&form_);
    kalender_->move(8, 8);
    form_.resize(200, 60);
    form_.show();
    QApplication::setActiveWindow(&form_);
    formActive_ = QTest::qWaitForWindowActive(&form_);
    kalender_->DockDateField(&form_);
  }
  ~SheetInThePopUp() override { kalender_->ClosePopup(); }

  // The pop-up opened on a day with its sheet, active as after a double click on the date.
  void OpenOn(const QString& date) {
    ASSERT_TRUE(formActive_);
    ASSERT_TRUE(kalender_->SetDateText(date));
    kalender_->ConfirmDate();
    ASSERT_TRUE(kalender_->CalOpen());
    QApplication::setActiveWindow(kalender_->Popup());
    ASSERT_TRUE(QTest::qWaitForWindowActive(kalender_->Popup()));
    ASSERT_TRUE(Sheet()->isVisible());
  }
  TMoCal* Sheet() const { return kalender_->DateCal()->MoCal(); }
  static void Press(int key) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
  }
  // Tab from the day piece of the date field until the sheet has the focus.
  bool TabReachesTheSheet() {
    kalender_->DateCal()
        ->DateEdt()
        ->DateField()
        ->Edit(TDate::Piece::First)
        ->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 60; ++i) {
      Press(Qt::Key_Tab);
      if (QApplication::focusWidget() == Sheet()) return true;
    }
    return false;
  }

  QWidget form_;
  TKalender* kalender_ = nullptr;
  bool formActive_ = false;
};

// Enter picks the chosen day as a click does: the same signal, and the date field takes it.
TEST_F(SheetInThePopUp, EnterPicksTheDayAsAClickDoes) {
  for (const int enter : {Qt::Key_Return, Qt::Key_Enter}) {
    OpenOn("24.12.2024");
    ASSERT_TRUE(TabReachesTheSheet());
    QSignalSpy picked(Sheet(), &TMoCal::OnClick);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);  // 07.01.2025: over the end of the month and the year
    EXPECT_EQ(kalender_->Date(), "24.12.2024") << "the field waits for Enter";
    EXPECT_EQ(Sheet()->YearLabel()->text(), "2025");
    EXPECT_TRUE(test_support::SameDayEverywhere(kalender_));
    Press(enter);
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(Sheet()->PickedJD(), GregorianJD(2025, 1, 7));
    EXPECT_EQ(kalender_->Date(), "07.01.2025") << enter;
    EXPECT_FALSE(Sheet()->MovedByKeys());
    EXPECT_TRUE(Sheet()->hasFocus());
    EXPECT_TRUE(test_support::SameDayEverywhere(kalender_));
    kalender_->ClosePopup();
  }
  // A click on a cell does the same.
  OpenOn("24.12.2024");
  QSignalSpy picked(Sheet(), &TMoCal::OnClick);
  QLabel* weekLater = Sheet()->DayLabel(Sheet()->SelectedCell() + 1 + 7);
  QTest::mouseClick(weekLater, Qt::LeftButton, {}, weekLater->rect().center());
  EXPECT_EQ(picked.count(), 1);
  EXPECT_EQ(kalender_->Date(), "31.12.2024");
}

// The pop-up opens with the focus on a control before the sheet, as it did before the sheet
// could take it.
TEST_F(SheetInThePopUp, OpensWithTheFocusBeforeTheSheet) {
  OpenOn("24.12.2024");
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_NE(QApplication::focusWidget(), Sheet());
}

// While the tool panel shows a program over the sheet, the sheet is neither read nor reached;
// back in the calendar state it is both.
TEST_F(SheetInThePopUp, ACoveredSheetIsNeitherReadNorReached) {
  OpenOn("24.12.2024");
  QDialog* popup = kalender_->Popup();
  TBeam* beam = kalender_->DateCal()->Beam();
  const std::vector<std::pair<const char*, std::function<void()>>> states = {
      {"calendar", [] {}},
      {"program", [&] { beam->SelectProgram(1); }},
      {"calendar again", [&] { beam->ShowCalendarState(); }},
  };
  for (const auto& [state, show] : states) {
    show();
    const bool covered = std::string(state) == "program";
    EXPECT_EQ(Sheet()->Covered(), covered) << state;
    const SheetInTree seen = Seen(popup, Sheet());
    EXPECT_EQ(seen.cells, covered ? 0 : 42) << state;
    EXPECT_EQ(seen.selected, covered ? 0 : 1) << state;
    EXPECT_EQ(seen.labelsOfTheGrid, 0) << state;
    // Beside the table only the title panel with its month, year and calendar labels.
    EXPECT_EQ(seen.partsOfTheSheet, covered ? 0 : 4) << state;
    EXPECT_EQ(Face(Sheet())->state().invisible, covered) << state;
    EXPECT_EQ(TabReachesTheSheet(), !covered) << state;
  }
}

}  // namespace
}  // namespace kal
