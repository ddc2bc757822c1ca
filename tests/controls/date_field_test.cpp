/*
 * Drives the segmented date and time field through its public calls, simulated keys and mouse
 * presses, and compares the resulting texts, geometry, focus, timer state and signals. Most tests
 * are tables: a loop builds a fresh field for each row, puts it into the row's modus, acts on one
 * piece and checks the outcome, so no row inherits state from another. Tests that depend on
 * keyboard focus run inside a shown window, while the others use a bare field. Stepping is driven
 * by calling the tick by hand between a press and a release, so results don't depend on real
 * waiting.
 */
#include "controls/date_field.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "controls/step_panel.hpp"
#include "core/services/clock.hpp"

namespace kal {
namespace {

using Piece = TDate::Piece;

// A shown, active window with the field and one control after it, so focus moves are real.
class Window {
 public:
  // The field is created before the line edit because Qt builds its focus chain in creation order;
  // that is what makes "next" the control reached after the last piece.
  explicit Window(const char* modus, int height = 21) {
    field = new TDate(&window);
    field->SetEditHeight(height);
    field->SetModus(modus);
    next = new QLineEdit(&window);
    next->setObjectName("next");
    next->move(0, 40);
    window.resize(200, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    // Without an active window QApplication::focusWidget() returns null and the focus checks mean
    // nothing. EXPECT is used because ASSERT returns from the function, which gtest doesn't allow
    // in a constructor, so a failure here is reported but the test carries on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QLineEdit* Edit(Piece piece) const { return field->Edit(piece); }

  QWidget window;
  // Owned by window through Qt parenting, as is next: both are deleted when window is destroyed,
  // so neither pointer may be deleted here or used after this object is gone.
  TDate* field;
  QLineEdit* next;
};

// Expected pixel geometry of one modus at one edit height. The arrays are indexed by piece, 0 to
// 2, in the order of the Piece values.
struct LayoutCase {
  const char* modus;
  int height;
  int fieldWidth;
  QRect edits[3];  // empty: not shown
  // Left edge shared by both panels of a piece; the 0 given for a piece that isn't shown is a
  // filler and is not compared.
  int panelLefts[3];
};

TEST(TDate, LaysOutEveryModeWideAndNarrow) {
  // A default-constructed QRect has zero width and height, so isNull() is true for it and the loop
  // below can use it as the mark for a hidden piece.
  const QRect none;
  // Heights 24 and 25 give the wide layout, 20 and 21 the narrow one. In "T" at 24 the first edit
  // is 33 wide and the second starts at 32, so they overlap by one pixel, and the 8-pixel panel at
  // 24 ends just where the second edit begins. Narrow edits overlap by two or three pixels
  // instead. In "J" at 21 the edit is 58 wide in a field of 56, so it reaches past the field's
  // right edge.
  const LayoutCase cases[] = {
      {"T", 24, 98, {{0, 0, 33, 24}, {32, 0, 33, 24}, {64, 0, 33, 24}}, {24, 56, 88}},
      {"T", 21, 77, {{0, 0, 28, 21}, {25, 0, 28, 21}, {50, 0, 27, 21}}, {18, 43, 68}},
      {"D", 24, 114, {{0, 0, 33, 24}, {32, 0, 33, 24}, {64, 0, 49, 24}}, {24, 56, 104}},
      {"D", 21, 89, {{0, 0, 28, 21}, {25, 0, 28, 21}, {50, 0, 40, 21}}, {18, 43, 80}},
      {"W", 25, 82, {none, {0, 0, 33, 25}, {32, 0, 49, 25}}, {0, 24, 72}},
      {"W", 21, 64, {none, {0, 0, 28, 21}, {25, 0, 40, 21}}, {0, 18, 55}},
      {"A", 24, 90, {none, {0, 0, 41, 24}, {40, 0, 49, 24}}, {0, 32, 80}},
      {"A", 20, 69, {none, {0, 0, 33, 20}, {31, 0, 50, 20}}, {0, 24, 61}},
      {"J", 24, 73, {none, none, {0, 0, 73, 24}}, {0, 0, 64}},
      {"J", 21, 56, {none, none, {0, 0, 58, 21}}, {0, 0, 48}},
      {"TM", 24, 65, {{0, 0, 33, 24}, {32, 0, 33, 24}, none}, {24, 56, 0}},
      {"TM", 21, 52, {{0, 0, 28, 21}, {25, 0, 28, 21}, none}, {18, 43, 0}},
  };
  for (const LayoutCase& c : cases) {
    TDate field;
    // Set by name to go through Qt's property system. An undeclared name would only create a
    // dynamic property and leave the layout alone, which the size check below would then catch.
    field.setProperty("EditHeight", c.height);
    field.setProperty("Modus", c.modus);
    const std::string label = std::string(c.modus) + " " + std::to_string(c.height);
    EXPECT_EQ(field.size(), QSize(c.fieldWidth, c.height)) << label;
    // Integer division: a height of 21 gives two panels of 10 rows each, which leaves the bottom
    // row uncovered.
    const int half = c.height / 2;
    for (int i = 0; i < 3; ++i) {
      const auto piece = static_cast<Piece>(i);
      // Object names count from 1 while pieces count from 0, so piece 0 is "Edt1" with
      // "Switch1Asc" and "Switch1Desc".
      QLineEdit* edit = field.findChild<QLineEdit*>(QString("Edt%1").arg(i + 1));
      ASSERT_EQ(edit, field.Edit(piece));
      StepPanel* asc = field.findChild<StepPanel*>(QString("Switch%1Asc").arg(i + 1));
      StepPanel* desc = field.findChild<StepPanel*>(QString("Switch%1Desc").arg(i + 1));
      ASSERT_TRUE(asc && desc);
      // isHidden() is asked rather than isVisible() because the field itself is not shown here:
      // isVisible() would be false for every child, whereas isHidden() tells which ones were
      // hidden explicitly.
      if (c.edits[i].isNull()) {
        EXPECT_TRUE(edit->isHidden()) << label << " piece " << i;
        EXPECT_TRUE(asc->isHidden() && desc->isHidden()) << label << " piece " << i;
        continue;
      }
      EXPECT_FALSE(edit->isHidden()) << label << " piece " << i;
      EXPECT_EQ(edit->geometry(), c.edits[i]) << label << " piece " << i;
      // The descending panel takes the upper half and the ascending one the lower half, so
      // swapping the two rectangles would reverse what a click near the top does.
      EXPECT_EQ(desc->geometry(), QRect(c.panelLefts[i], 0, 8, half)) << label << " piece " << i;
      EXPECT_EQ(asc->geometry(), QRect(c.panelLefts[i], half, 8, half)) << label << " piece " << i;
    }
  }
}

TEST(TDate, StartsEachModeWithItsTextsHintsAndValue) {
  struct Case {
    const char* modus;
    const char* texts[3];  // nullptr: piece not used
    // The one property expected to carry the value. "TM" names Time with an empty value, so in
    // that modus all five properties must read empty even though its edits show 00 and 00.
    const char* property;
    const char* value;
    const char* hints[3];
  };
  const Case cases[] = {
      {"D", {"01", "01", "2003"}, "Date", "01.01.2003", {"Tag", "Monat", "Jahr"}},
      {"W", {nullptr, "01", "2003"}, "Week", "01.2003", {nullptr, "Woche", "Jahr"}},
      {"A", {nullptr, "001", "2003"}, "Day", "001.2003", {nullptr, "Tag des Jahres", "Jahr"}},
      {"J",
       {nullptr, nullptr, "2452975"},
       "JD",
       "2452975",
       {nullptr, nullptr, "Julianisches Datum"}},
      {"T", {"00", "00", "00"}, "Time", "00:00:00", {"Stunde", "Minute", "Sekunde"}},
      {"TM", {"00", "00", nullptr}, "Time", "", {"Stunde", "Minute", nullptr}},
      {"x", {"01", "01", "2003"}, "Date", "01.01.2003", {"Tag", "Monat", "Jahr"}},
  };
  for (const Case& c : cases) {
    TDate field;
    field.SetModus(c.modus);
    // An unknown modus falls back to "D", so the row "x" must report "D" and match the "D" row in
    // everything else.
    const char* const modus = std::string(c.modus) == "x" ? "D" : c.modus;
    EXPECT_EQ(field.Modus(), modus);
    for (int i = 0; i < 3; ++i) {
      const auto piece = static_cast<Piece>(i);
      if (c.texts[i]) {
        EXPECT_EQ(field.Edit(piece)->text(), c.texts[i]) << c.modus << i;
      }
      if (c.hints[i]) {
        EXPECT_EQ(field.Panel(piece, true)->toolTip(), QString(c.hints[i]) + " später");
        EXPECT_EQ(field.Panel(piece, false)->toolTip(), QString(c.hints[i]) + " vorher");
      }
    }
    // Reads all five properties in each modus, so a value that shows up under a property of
    // another modus fails too.
    for (const char* property : {"Date", "Day", "Week", "JD", "Time"}) {
      const QString expected = std::string(property) == c.property ? c.value : "";
      EXPECT_EQ(field.property(property).toString(), expected) << c.modus << " " << property;
    }
    // Hints are switched on by default just for the two time modes; the first letter covers both
    // "T" and "TM".
    EXPECT_EQ(field.ShowHint(), modus[0] == 'T') << c.modus;
  }
}

// What a field shows of itself, hidden pieces included: they come back when the modus changes.
std::string ShapeOf(const TDate& field) {
  QString shape = QString("%1 %2x%3 %4 %5\n")
                      .arg(field.Modus())
                      .arg(field.width())
                      .arg(field.height())
                      .arg(field.accessibleName())
                      .arg(field.ShowHint());
  for (int i = 0; i < 3; ++i) {
    const auto piece = static_cast<Piece>(i);
    const QLineEdit* edit = field.Edit(piece);
    shape += QString("%1 max %2 hidden %3 at %4,%5 %6x%7 [%8] [%9]\n")
                 .arg(edit->text())
                 .arg(edit->maxLength())
                 .arg(edit->isHidden())
                 .arg(edit->x())
                 .arg(edit->y())
                 .arg(edit->width())
                 .arg(edit->height())
                 .arg(edit->accessibleName(), edit->accessibleDescription());
    for (const bool up : {true, false}) {
      const StepPanel* panel = field.Panel(piece, up);
      shape += QString("  panel hidden %1 at %2,%3 %4x%5 [%6]\n")
                   .arg(panel->isHidden())
                   .arg(panel->x())
                   .arg(panel->y())
                   .arg(panel->width())
                   .arg(panel->height())
                   .arg(panel->toolTip());
    }
  }
  // Returned as std::string so that gtest prints a mismatch as readable lines.
  return shape.toStdString();
}

// The date control makes its fields straight in their modus and height; such a field is the
// one a plain field becomes when switched over.
TEST(TDate, MadeInAModusIsTheFieldSwitchedToIt) {
  // "x" is included so that the constructor has to apply the same fallback to "D" as SetModus
  // does.
  for (const char* modus : {"D", "W", "A", "J", "T", "TM", "x"}) {
    for (const int height : {24, 21, 25}) {
      TDate switched;
      switched.SetModus(modus);
      switched.SetEditHeight(height);
      const TDate made(nullptr, modus, height);
      EXPECT_EQ(ShapeOf(made), ShapeOf(switched)) << modus << " " << height;
    }
  }
}

// The cut and the focus move happen once a piece has its full number of digits. In "D", "35"
// becomes 31 and focus goes to Edt2, while a lone "7" stays as typed and keeps the focus. Rejected
// characters don't count: "20,2-" leaves the three digits 202, so the year still waits for a
// fourth.
TEST(TDate, TypingCutsToTheLimitsAndMovesTheFocus) {
  struct Case {
    const char* modus;
    Piece piece;
    const char* typed;
    const char* shown;
    const char* focusAfter;  // objectName of the focused control
  };
  const Case cases[] = {
      {"D", Piece::First, "35", "31", "Edt2"},
      {"D", Piece::First, "00", "01", "Edt2"},
      {"D", Piece::First, "7", "7", "Edt1"},
      {"D", Piece::Middle, "13", "12", "Edt3"},
      {"D", Piece::Year, "9999", "3001", "next"},
      {"D", Piece::Year, "0000", "0001", "next"},
      {"D", Piece::Year, "200", "200", "Edt3"},
      {"A", Piece::Middle, "99", "99", "Edt2"},
      {"A", Piece::Middle, "999", "366", "Edt3"},
      {"A", Piece::Middle, "000", "001", "Edt3"},
      {"W", Piece::Middle, "60", "53", "Edt3"},
      {"J", Piece::Year, "0000123", "0000123", "next"},
      {"T", Piece::First, "24", "23", "Edt2"},
      {"T", Piece::First, "00", "00", "Edt2"},
      {"T", Piece::Year, "75", "59", "next"},
      {"D", Piece::First, "a3", "3", "Edt1"},  // letters never reach an edit
      {"D", Piece::Year, "20,2-", "202", "Edt3"},
  };
  for (const Case& c : cases) {
    Window w(c.modus);
    QLineEdit* edit = w.Edit(c.piece);
    edit->setFocus();
    // Drops the starting text, so that the result comes from the typed keys alone.
    edit->clear();
    QTest::keyClicks(edit, c.typed);
    const std::string label = std::string(c.modus) + " " + c.typed;
    EXPECT_EQ(edit->text(), c.shown) << label;
    // Must be fatal, since the next line dereferences the focused widget.
    ASSERT_NE(QApplication::focusWidget(), nullptr) << label;
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focusAfter) << label;
  }
}

TEST(TDate, EnterMovesToTheNextControlAndBackspaceSelectsThePiece) {
  Window w("D");
  w.Edit(Piece::First)->setFocus();
  // Return and the keypad's Enter are separate key codes in Qt, so each gets its own step.
  QTest::keyClick(w.Edit(Piece::First), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.Edit(Piece::Middle));
  QTest::keyClick(w.Edit(Piece::Middle), Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), w.Edit(Piece::Year));

  QLineEdit* year = w.Edit(Piece::Year);
  // With the cursor behind the last digit, an ordinary backspace would delete the 3. The field
  // must select the whole piece instead and leave the text as it was.
  year->setCursorPosition(4);
  QTest::keyClick(year, Qt::Key_Backspace);
  EXPECT_EQ(year->text(), "2003");
  EXPECT_EQ(year->selectedText(), "2003");

  // The single piece of "J" is checked for its cursor: backspace from position 5 sends it to 0 and
  // deletes nothing.
  Window j("J");
  QLineEdit* jd = j.Edit(Piece::Year);
  jd->setFocus();
  jd->setCursorPosition(5);
  QTest::keyClick(jd, Qt::Key_Backspace);
  EXPECT_EQ(jd->text(), "2452975");
  EXPECT_EQ(jd->cursorPosition(), 0);
}

// On losing focus a piece is padded with zeros to its full length and held to its limits: "25" as
// a year becomes 0025 and "9999" becomes 3001. An empty piece takes its lowest value, which is 01
// for a day or week, 0001 for a year, but 00 for hours and seconds and 0000000 in "J".
TEST(TDate, LeavingAPieceNormalisesIt) {
  struct Case {
    const char* modus;
    Piece piece;
    const char* text;
    const char* normalised;
  };
  const Case cases[] = {
      {"D", Piece::Year, "", "0001"},    {"D", Piece::First, "7", "07"},
      {"D", Piece::First, "", "01"},     {"D", Piece::Middle, "0", "01"},
      {"D", Piece::Year, "25", "0025"},  {"D", Piece::Year, "9999", "3001"},
      {"A", Piece::Middle, "12", "012"}, {"A", Piece::Middle, "5", "005"},
      {"W", Piece::Middle, "", "01"},    {"J", Piece::Year, "123", "0000123"},
      {"J", Piece::Year, "", "0000000"}, {"T", Piece::First, "", "00"},
      {"T", Piece::Year, "5", "05"},     {"T", Piece::Year, "", "00"},
  };
  for (const Case& c : cases) {
    Window w(c.modus);
    QLineEdit* edit = w.Edit(c.piece);
    edit->setFocus();
    // Sets the text without key events, so short and empty texts can be left in place until the
    // focus moves away.
    edit->setText(c.text);
    w.next->setFocus();
    EXPECT_EQ(edit->text(), c.normalised) << c.modus << " '" << c.text << "'";
  }
}

// Holds a step panel for some ticks of its timer, driven by hand, and releases it.
void Hold(TDate& field, Piece piece, bool up, int ticks) {
  StepPanel* panel = field.Panel(piece, up);
  QTest::mousePress(panel, Qt::LeftButton);
  for (int i = 0; i < ticks; ++i) field.StepTick();
  QTest::mouseRelease(panel, Qt::LeftButton);
}

TEST(TDate, HoldingAStepPanelWrapsAndCarries) {
  struct Case {
    const char* modus;
    const char* start;  // date or time text taken first
    Piece piece;
    bool up;
    int ticks;
    const char* shown;  // Date or Time afterwards
  };
  // Date pieces wrap on their own, so stepping 31 May up three times runs 01, 02, 03 and the month
  // stays. Time pieces carry: 12:59:58 plus three seconds passes 12:59:59 and 13:00:00 to reach
  // 13:00:01, and one second down from 00:00:00 borrows through to 23:59:59. Hours wrap between 23
  // and 00 and leave minutes and seconds alone.
  const Case cases[] = {
      {"D", "31.05.2023", Piece::First, true, 1, "01.05.2023"},
      {"D", "31.05.2023", Piece::First, true, 3, "03.05.2023"},
      {"D", "01.05.2023", Piece::First, false, 1, "31.05.2023"},
      {"D", "01.12.2023", Piece::Middle, true, 1, "01.01.2023"},  // no carry into the year
      {"D", "01.01.0001", Piece::Year, false, 1, "01.01.3001"},
      {"D", "01.01.0001", Piece::Year, false, 2, "01.01.3000"},
      {"D", "01.01.3001", Piece::Year, true, 1, "01.01.0001"},
      {"D", "15.06.2000", Piece::Year, true, 0, "15.06.2000"},  // a short press changes nothing
      {"T", "23:59:00", Piece::Middle, true, 1, "00:00:00"},
      {"T", "10:59:30", Piece::Middle, true, 2, "11:01:30"},
      {"T", "00:00:00", Piece::Year, false, 1, "23:59:59"},
      {"T", "12:59:58", Piece::Year, true, 3, "13:00:01"},
      {"T", "00:00:10", Piece::First, false, 1, "23:00:10"},
      {"T", "23:10:10", Piece::First, true, 1, "00:10:10"},
  };
  for (const Case& c : cases) {
    TDate field;
    field.SetModus(c.modus);
    ASSERT_TRUE(c.modus[0] == 'T' ? field.TakeTimeText(c.start) : field.TakeDateText(c.start));
    Hold(field, c.piece, c.up, c.ticks);
    const QString shown = c.modus[0] == 'T' ? field.Time() : field.Date();
    EXPECT_EQ(shown, c.shown) << c.start << " piece " << c.piece << " ticks " << c.ticks;
    EXPECT_FALSE(field.Timer()->isActive());
  }

  TDate jd;
  jd.SetModus("J");
  // Starting at the lowest number, one step down must wrap to the highest seven-digit one.
  ASSERT_TRUE(jd.TakeJDText("0000000"));
  Hold(jd, Piece::Year, false, 1);
  EXPECT_EQ(jd.JD(), "9999999");
}

TEST(TDate, RepeatClockSpeedsUpAfterTwelveTicks) {
  Window w("A");
  TDate& field = *w.field;
  StepPanel* panel = field.Panel(Piece::Middle, true);
  QTest::mousePress(panel, Qt::LeftButton);
  QTimer* timer = field.findChild<QTimer*>("Timer_Dc");
  // Ties the named child to the accessor, so the interval checks below watch the same timer that
  // the field runs.
  ASSERT_EQ(timer, field.Timer());
  EXPECT_TRUE(timer->isActive());
  EXPECT_FALSE(panel->IsRaised());
  // Pressing takes the focus away from the edit; the release below must hand it to the edit of the
  // stepped piece.
  EXPECT_EQ(QApplication::focusWidget(), panel);
  for (int tick = 1; tick <= 13; ++tick) {
    // Checked before the tick, so the interval still reads 150 ahead of the twelfth tick and 50
    // ahead of the thirteenth.
    EXPECT_EQ(timer->interval(), tick <= 12 ? 150 : 50) << tick;
    field.StepTick();
  }
  // The field starts at day 001, and thirteen ticks up make 014.
  EXPECT_EQ(field.Day(), "014.2003");
  QTest::mouseRelease(panel, Qt::LeftButton);
  EXPECT_TRUE(panel->IsRaised());
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(QApplication::focusWidget(), field.Edit(Piece::Middle));
  field.StepTick();  // a late tick after the release does nothing
  EXPECT_EQ(field.Day(), "014.2003");
}

TEST(TDate, TakesTextsOnlyInItsModeAndHoldsTimesToTheClock) {
  TDate date;
  EXPECT_TRUE(date.TakeDateText("31.04.2023"));
  EXPECT_EQ(date.Date(), "31.04.2023");  // whether the day exists is the owner's question
  // A date text needs two, two and four digits parted by dots. Refused texts must leave the
  // earlier date standing, which is checked after the loop.
  for (const char* bad : {"2023-04-31", "31.4.2023", "31.04.23", "", "3a.04.2023"}) {
    EXPECT_FALSE(date.TakeDateText(bad)) << bad;
  }
  EXPECT_EQ(date.Date(), "31.04.2023");
  EXPECT_FALSE(date.TakeJDText("2452975"));
  EXPECT_FALSE(date.TakeTimeText("12:00"));

  TDate jd;
  jd.SetModus("J");
  EXPECT_TRUE(jd.TakeJDText("2460000"));
  // Six digits are too few: a number must come with its leading zeros, and the refusal keeps
  // 2460000.
  EXPECT_FALSE(jd.TakeJDText("246000"));
  EXPECT_EQ(jd.JD(), "2460000");

  struct Case {
    const char* text;
    bool taken;
    const char* time;
  };
  // Hours and minutes decide whether a text is taken; numbers that are too large are then held to
  // the limit, so 25:70 gives 23:59. Seconds are lenient: absent or unreadable ones become 00, and
  // 99 becomes 59. A refused text leaves the starting 00:00:00.
  const Case cases[] = {
      {"25:70", true, "23:59:00"},    {"12:34:56", true, "12:34:56"},
      {"12:34:99", true, "12:34:59"}, {"12:34:5x", true, "12:34:00"},
      {"1x:00", false, "00:00:00"},   {"", false, "00:00:00"},
  };
  for (const Case& c : cases) {
    TDate time;
    time.SetModus("T");
    EXPECT_EQ(time.TakeTimeText(c.text), c.taken) << c.text;
    EXPECT_EQ(time.Time(), c.time) << c.text;
  }
}

TEST(TDate, SetsTheClockTimeAndColours) {
  // Kept as a named local so that the fixed time is still in force when SetCurrentTime runs; an
  // unnamed temporary would be gone at the end of its own statement.
  ScopedClock clock({2024, 2, 29, 7, 5, 9, 500});
  TDate field;
  field.SetModus("T");
  field.SetCurrentTime();
  EXPECT_EQ(field.Time(), "07:05:09");

  field.SetFontColour(FontColour::Fuchsia);
  field.SetBackground(FieldBackground::Yellow);
  for (int i = 0; i < 3; ++i) {
    const QPalette palette = field.Edit(static_cast<Piece>(i))->palette();
    EXPECT_EQ(palette.color(QPalette::Text), QColor(255, 0, 255));
    EXPECT_EQ(palette.color(QPalette::Base), QColor(255, 255, 0));
  }
  // A second pair of colours must replace the first, not mix with it.
  field.SetFontColour(FontColour::Maroon);
  field.SetBackground(FieldBackground::Silver);
  EXPECT_EQ(field.Edit(Piece::First)->palette().color(QPalette::Text), QColor(128, 0, 0));
  EXPECT_EQ(field.Edit(Piece::First)->palette().color(QPalette::Base), QColor(192, 192, 192));
}

TEST(TDate, EveryPieceChangeRaisesOnChange) {
  TDate field;
  // Has to exist before the date is taken, because a spy records only signals emitted after it was
  // connected.
  QSignalSpy changes(&field, &TDate::OnChange);
  // Day, month and year all differ from the starting 01.01.2003, so each of the three pieces
  // changes and raises the signal once.
  field.TakeDateText("24.12.2024");
  EXPECT_EQ(changes.count(), 3);
}

}  // namespace
}  // namespace kal
