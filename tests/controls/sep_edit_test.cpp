#include "controls/sep_edit.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <string>

#include "core/numbers/separators.hpp"

namespace kal {
namespace {

// A shown, active window with the field and a second control to leave it for.
class Window {
 public:
  Window() {
    edit = new TSepEdt(&window);
    other = new QLineEdit(&window);
    other->move(0, 40);
    window.resize(200, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
  }
  // Types into the emptied field.
  void Type(const char* keys) {
    edit->selectAll();
    QTest::keyClicks(edit, keys);
  }
  void Leave() { other->setFocus(); }

  QWidget window;
  TSepEdt* edit;
  QLineEdit* other;
};

TEST(TSepEdt, StartsWithItsDefaults) {
  TSepEdt edit;
  EXPECT_EQ(edit.size(), QSize(120, 21));
  EXPECT_TRUE(edit.font().bold());
  EXPECT_EQ(edit.font().pointSize(), 10);
  EXPECT_EQ(edit.property("Digits").toInt(), 2);
  EXPECT_EQ(edit.property("FieldLength").toInt(), 12);
  EXPECT_FALSE(edit.property("IntegerOnly").toBool());
  EXPECT_EQ(edit.property("RoundModus").toString(), "");
  EXPECT_TRUE(edit.property("RoundAtOnce").toBool());
  EXPECT_EQ(edit.property("MaxValue").toDouble(), 2147483646.0);
  EXPECT_TRUE(edit.property("With1000Sep").toBool());
  EXPECT_EQ(edit.property("FloatValue").toDouble(), 0.0);
}

// The same typing with either decimal separator; "#" stands for it, "'" for the thousands
// separator of the pair.
struct TypingCase {
  const char* modus;
  bool atOnce;
  const char* typed;
  const char* whileTyping;
  const char* afterLeaving;  // right-aligned to 12
  double value;
};

std::string Local(const char* text, char decimal, char thousands) {
  std::string local = text;
  for (char& c : local) {
    if (c == '#')
      c = decimal;
    else if (c == '\'')
      c = thousands;
  }
  return local;
}

TEST(TSepEdt, TypingRoundsGroupsAndKeepsTheMaximumWithEitherSeparator) {
  const TypingCase cases[] = {
      {"german", true, "12#345", "12#35", "       12#35", 12.35},
      {"", true, "12#345", "12#34", "       12#34", 12.34},
      {"math", true, "12#345", "12#34", "       12#34", 12.34},
      {"math", true, "12#355", "12#36", "       12#36", 12.36},
      {"german", false, "12#345", "12#345", "       12#35", 12.35},
      {"", false, "12#345", "12#345", "       12#34", 12.34},
      {"", true, "3000000000", "2'147'483'646", "2'147'483'646#00", 2147483646.0},
      {"", true, "1234567", "1'234'567", "1'234'567#00", 1234567.0},
      {"", true, "1234#5", "1'234#5", "    1'234#50", 1234.5},
      {"", true, "#5", "#5", "        0#50", 0.5},
      {"", true, "7#", "7#", "        7#00", 7.0},
      {"", true, "1#2#3", "1#23", "        1#23", 1.23},  // a second separator is refused
      {"", true, "1a2-3+4 5", "12'345", "   12'345#00", 12345.0},
  };
  const std::pair<char, char> pairs[] = {{',', '.'}, {'.', ','}};
  for (const auto& [decimal, thousands] : pairs) {
    ScopedSeparators separators(decimal, thousands);
    for (const TypingCase& c : cases) {
      Window w;
      w.edit->SetRoundModus(c.modus);
      w.edit->SetRoundAtOnce(c.atOnce);
      const std::string typed = Local(c.typed, decimal, thousands);
      w.Type(typed.c_str());
      const std::string label = std::string(c.modus) + " " + typed;
      EXPECT_EQ(w.edit->text().toStdString(), Local(c.whileTyping, decimal, thousands)) << label;
      w.Leave();
      EXPECT_EQ(w.edit->text().toStdString(), Local(c.afterLeaving, decimal, thousands)) << label;
      EXPECT_DOUBLE_EQ(w.edit->property("FloatValue").toDouble(), c.value) << label;
      EXPECT_EQ(w.edit->TextValue().toStdString(),
                Local(c.afterLeaving, decimal, thousands)
                    .substr(std::string(c.afterLeaving).find_first_not_of(' ')))
          << label;
    }
  }
}

TEST(TSepEdt, IntegerOnlyRefusesTheSeparator) {
  for (const char decimal : {',', '.'}) {
    ScopedSeparators separators(decimal, decimal == ',' ? '.' : ',');
    Window w;
    w.edit->SetIntegerOnly(true);
    EXPECT_EQ(w.edit->Digits(), 0);
    w.edit->SetDigits(3);
    EXPECT_EQ(w.edit->Digits(), 0);
    const std::string typed = std::string("12") + decimal + "7";
    w.Type(typed.c_str());
    EXPECT_EQ(w.edit->text().toStdString(), "127");
    w.edit->SetIntegerOnly(false);
    EXPECT_EQ(w.edit->Digits(), 2);
    w.edit->SetDigits(0);  // no decimals: no separator either
    w.Type(typed.c_str());
    EXPECT_EQ(w.edit->text().toStdString(), "127");
  }
}

// The field refuses every separator it cannot take, but says so at the field.
TEST(TSepEdt, ARefusedSeparatorIsNamed) {
  const struct {
    bool integerOnly;
    const char* typed;
    const char* shown;
    const char* note;  // "" when nothing is refused
  } cases[] = {
      {false, "12,5", "12,5", ""},
      {false, "12,5,", "12,5",
       "Dezimaltrennzeichen ist „,“ (nur eines); „.“ gliedert nur Tausender und entfällt."},
      {false, "1.000", "1.000", "Dezimaltrennzeichen ist „,“ (nur eines)"},  // groups itself
      {true, "12,", "12", "Nur ganze Zahlen: „,“ entfällt."},
  };
  ScopedSeparators separators(',', '.');
  for (const auto& c : cases) {
    Window w;
    w.edit->SetIntegerOnly(c.integerOnly);
    QToolTip::hideText();
    w.Type(c.typed);
    EXPECT_EQ(w.edit->text().toStdString(), c.shown) << c.typed;
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    if (*c.note == '\0') {
      EXPECT_TRUE(tip.isEmpty()) << c.typed << " " << tip.toStdString();
    } else {
      EXPECT_TRUE(tip.startsWith(QString::fromUtf8(c.note))) << c.typed << " " << tip.toStdString();
    }
  }
}

TEST(TSepEdt, HoldsItsSettingsToTheirRanges) {
  TSepEdt edit;
  struct Case {
    int written;
    int digits;
    int fieldLength;
  };
  for (const Case c : {Case{40, 8, 30}, Case{-3, 0, 0}, Case{5, 5, 5}}) {
    edit.SetDigits(c.written);
    edit.SetFieldLength(c.written);
    EXPECT_EQ(edit.Digits(), c.digits) << c.written;
    EXPECT_EQ(edit.FieldLength(), c.fieldLength) << c.written;
  }
  edit.SetRoundModus("IEEE");
  EXPECT_EQ(edit.RoundModus(), "");
  edit.SetRoundModus("german");
  EXPECT_EQ(edit.RoundModus(), "german");
  for (const long double bad : {0.0L, -5.0L, 3e9L}) {
    edit.SetMaxValue(100);
    edit.SetMaxValue(bad);
    EXPECT_EQ(edit.MaxValue(), 2147483646.0L);
  }
}

TEST(TSepEdt, WritingTheValueFormatsAndIntValueCutsTowardsZero) {
  ScopedSeparators separators(',', '.');
  TSepEdt edit;
  struct Case {
    long double value;
    const char* text;
    int intValue;
  };
  const Case cases[] = {
      {7.9L, "        7,90", 7},
      {1234567.891L, "1.234.567,89", 1234567},
      {0.005L, "        0,00", 0},
  };
  for (const Case& c : cases) {
    edit.SetFloatValue(c.value);
    EXPECT_EQ(edit.text().toStdString(), c.text);
    EXPECT_EQ(edit.IntValue(), c.intValue);
  }
  edit.SetRoundModus("german");
  edit.SetFloatValue(0.005L);
  EXPECT_EQ(edit.text().toStdString(), "        0,01");
  edit.SetWith1000Sep(false);
  edit.SetFieldLength(4);
  edit.SetFloatValue(1234.5L);
  EXPECT_EQ(edit.text().toStdString(), "1234,50");
}

TEST(TSepEdt, LowerMaximumAndEnterMoveOn) {
  Window w;
  w.edit->SetMaxValue(999);
  w.Type("1000");
  EXPECT_EQ(w.edit->text(), "999");
  QTest::keyClick(w.edit, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.other);
  EXPECT_EQ(w.edit->text(), "      999,00");
}

TEST(TSepEdt, EnteringSelectsAllAndTheSecondClickPlacesTheCaret) {
  Window w;
  w.edit->SetFloatValue(12.5L);
  w.Leave();
  w.edit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.edit->selectedText(), "12,50");  // trimmed and all selected
  QTest::mouseClick(w.edit, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(w.edit->selectedText(), "12,50");
  QTest::mouseClick(w.edit, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(w.edit->selectedText(), "");
}

TEST(TSepEdt, EmptyTextIsZero) {
  Window w;
  QSignalSpy changes(w.edit, &TSepEdt::OnChange);
  w.edit->setText("5");
  w.edit->selectAll();
  QTest::keyClick(w.edit, Qt::Key_Backspace);
  EXPECT_EQ(w.edit->text(), "0");
  EXPECT_EQ(w.edit->FloatValue(), 0.0L);
  EXPECT_GE(changes.count(), 2);
}

}  // namespace
}  // namespace kal
