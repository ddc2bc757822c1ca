// Random input from a fixed seed drives the calculator window as a person would: typing,
// pasting, lists, buttons, date picks through the calendar, double clicks and closing, in
// both views. No run may show a total other than capital plus interest.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <memory>
#include <random>

#include "app/interest_window.hpp"
#include "controls/kalender.hpp"
#include "core/services/clock.hpp"
#include "core/services/launcher.hpp"
#include "platform/message_sink.hpp"
#include "tests/support/mouse.hpp"

namespace kal {
namespace {

// A shown amount as an integer of 10^-8 units; false when the text is not a plain amount.
bool ScaledAmount(const QString& shown, __int128& scaled) {
  const QString text = shown.trimmed();
  if (text.isEmpty()) return false;
  scaled = 0;
  int decimals = -1;
  for (const QChar c : text) {
    if (c == ',' && decimals < 0) {
      decimals = 0;
    } else if (c.isDigit() && decimals < 8) {
      scaled = scaled * 10 + c.digitValue();
      if (decimals >= 0) ++decimals;
    } else {
      return false;
    }
  }
  for (int d = decimals < 0 ? 0 : decimals; d < 8; ++d) scaled *= 10;
  return true;
}

// Typed characters as a keyboard layout delivers them, umlauts and the euro sign included
// (QTest's key clicks know ASCII only).
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

class RandomInput {
 public:
  explicit RandomInput(TWyZins& window) : window_(window), random_(19) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  template <typename T>
  T* AnyVisible(const std::vector<const char*>& names) {
    std::vector<T*> shown;
    for (const char* name : names) {
      T* widget = window_.findChild<T*>(name);
      if (widget && widget->isVisibleTo(&window_)) shown.push_back(widget);
    }
    return shown.empty() ? nullptr : shown[static_cast<size_t>(Below(int(shown.size())))];
  }

  // Mostly short numbers; now and then a letter, a sign or an amount beyond every limit.
  QString SomeText() {
    static const char* const common[] = {"1", "0", "5", "9", ",", ".", "2", "50", ",25", "7"};
    static const char* const rare[] = {" ", "a",  "Z",   "€",   "ä",         "-",
                                       "%", "\t", ",,5", "1e9", "999999999", "12345678901234"};
    QString text;
    for (int n = 1 + Below(3); n > 0; --n) {
      text += QString::fromUtf8(Below(8) == 0 ? rare[Below(12)] : common[Below(10)]);
    }
    return text;
  }

  QString SomeDate() {
    return QString("%1.%2.%3")
        .arg(1 + Below(31), 2, 10, QChar('0'))
        .arg(1 + Below(12), 2, 10, QChar('0'))
        .arg(Below(4) == 0 ? 1 + Below(3000) : 1990 + Below(60), 4, 10, QChar('0'));
  }

  void Step() {
    static const std::vector<const char*> writable = {"Edt_Capital", "Edt_rent", "Edt_Cap1",
                                                      "Edt_Perc2"};
    static const std::vector<const char*> fields = {
        "Edt_Capital", "Edt_rent", "Edt_Cap1",   "Edt_Perc2", "Edt_Perc1",   "Edt_Perc3",
        "Edt_Cap2",    "Edt_Cap3", "Edt_Beginn", "Edt_Ende",  "Edt_PayDate", "Edt_CalDiffText"};
    static const std::vector<const char*> lists = {
        "CB_Value",         "CB_Rent",          "CB_Begin",        "CB_End",     "CB_RoundDeciInt",
        "CB_RoundDeciExt",  "CB_Round",         "CB_ValutaModus",  "CB_PayLand", "CB_RoundP",
        "CB_RoundDeciPerP", "CB_RoundDeciIntP", "CB_RoundDeciExtP"};
    static const std::vector<const char*> buttons = {"Button1",     "Btn_Text", "Btn_Clip",
                                                     "Btn_Percent", "BitBtn1",  "BitBtn2",
                                                     "BitBtn3",     "BitBtn4",  "Btn_info"};
    switch (Below(10)) {
      case 0:
      case 1:
        if (auto* edit = AnyVisible<QLineEdit>(writable)) Type(edit, SomeText());
        break;
      case 2:
        if (auto* edit = AnyVisible<QLineEdit>(writable)) {
          QApplication::clipboard()->setText(SomeText());
          QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        break;
      case 3:
        if (auto* edit = AnyVisible<QLineEdit>(writable)) {
          static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete,
                                         Qt::Key_Home};
          QTest::keyClick(edit, keys[Below(4)]);
          if (Below(3) == 0) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            Type(edit, SomeText());
          }
        }
        break;
      case 4:
        if (auto* list = AnyVisible<QComboBox>(lists)) {
          static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
          QTest::keyClick(list, keys[Below(4)]);
        }
        break;
      case 5:
        if (auto* button = AnyVisible<QPushButton>(buttons)) {
          QTest::mouseClick(button, Qt::LeftButton);
        }
        break;
      case 6:
        if (auto* field = AnyVisible<QLineEdit>(fields)) {
          if (Below(2) == 0) {
            QTest::mouseClick(field, Qt::LeftButton);
          } else {
            test_support::RealDoubleClick(field);
          }
        }
        break;
      case 7: {
        TKalender* calendar = window_.Calendar();
        if (Below(8) == 0) calendar->SetCalendar(Below(2) == 0 ? "J" : "G");
        if (Below(8) == 0) calendar->SetLand(Below(2) == 0 ? "D-BY" : "D-NI");
        calendar->SetDateText(SomeDate());
        break;
      }
      case 8:
        sink_answer_ = Below(2) == 0;
        if (auto* field = AnyVisible<QLineEdit>({"Edt_Beginn", "Edt_Ende", "Edt_PayDate"})) {
          QTest::mouseClick(field, Qt::LeftButton);
        }
        break;
      default:
        if (Below(20) == 0) {
          window_.close();
          if (!window_.isVisible()) window_.show();
        } else {
          QTest::keyClick(window_.focusWidget() ? window_.focusWidget() : &window_, Qt::Key_Tab);
        }
        break;
    }
  }

  bool sink_answer_ = false;

 private:
  TWyZins& window_;
  std::mt19937 random_;
};

TEST(InterestWindowRandomInput, EveryRunShowsTheCapitalPlusTheInterestAsTotal) {
  ScopedClock clock({2024, 12, 24, 9, 0, 0, 0});
  auto sink = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages(sink);
  ScopedLauncher launching(std::make_shared<RecordingLauncher>());
  TWyZins window;
  int runs = 0, checked = 0, overflows = 0;
  QObject::connect(&window, &TWyZins::Calculated, [&] {
    ++runs;
    const auto text = [&](const char* name) { return window.findChild<QLineEdit*>(name)->text(); };
    if (window.findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains("Datenüberlauf!")) {
      ++overflows;
      return;
    }
    __int128 capital = 0, interest = 0, total = 0;
    const bool shown = ScaledAmount(text("Edt_Sum"), total);
    if (!shown) {
      EXPECT_TRUE(text("Edt_RentSum").isEmpty()) << "a total is missing beside an interest sum";
      return;
    }
    ASSERT_TRUE(ScaledAmount(text("Edt_Capital"), capital)) << text("Edt_Capital").toStdString();
    ASSERT_TRUE(ScaledAmount(text("Edt_RentSum"), interest)) << text("Edt_RentSum").toStdString();
    EXPECT_TRUE(capital + interest == total)
        << text("Edt_Capital").toStdString() << " + " << text("Edt_RentSum").toStdString()
        << " != " << text("Edt_Sum").toStdString();
    ++checked;
  });
  window.show();

  RandomInput input(window);
  int inPercentView = 0;
  for (int event = 0; event < 20000 && !testing::Test::HasFatalFailure(); ++event) {
    sink->SetAnswer(input.sink_answer_);
    input.Step();
    if (window.ViewState() != "Z") ++inPercentView;
  }
  // The seed reaches both views and both kinds of run; a change that stopped the runs or
  // the checks would pass unnoticed otherwise.
  EXPECT_GT(runs, 2000);
  // Random "," and "." make many amounts no number ("5,2.5"), which stop the run unchecked.
  EXPECT_GT(checked, 300);
  EXPECT_GT(inPercentView, 2000);
  EXPECT_GT(20000 - inPercentView, 2000);
  RecordProperty("runs", runs);
  RecordProperty("overflows", overflows);
  RecordProperty("checked", checked);
  RecordProperty("percent_view_events", inPercentView);
}

}  // namespace
}  // namespace kal
