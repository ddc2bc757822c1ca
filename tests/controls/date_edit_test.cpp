#include "controls/date_edit.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/services/clock.hpp"
#include "platform/message_sink.hpp"
#include "tests/support/chrono_reference.hpp"
#include "tests/support/mouse.hpp"

namespace kal {
namespace {

using Piece = TDate::Piece;

constexpr char kOutOfRange[] = "Außerhalb des Kalenderbereiches";
constexpr char kInvalidDate[] = "Ungültiges Datum";
constexpr char kInvalidWeek[] = "Ungültige Woche";

// The correction messages, as the user reads them.
struct Message {
  const char* title;
  const char* text;
};
const Message kRangeG{kOutOfRange,
                      "Der Kalenderbereich dieser software ist auf den Zeitraum vom 01.01.01 bis "
                      "31.12.3000 des Gregorianischen Kalenders begrenzt. Die Jahreszahl wird "
                      "jetzt auf 3000 (Greg.) gesetzt."};
const Message kRangeJ{kOutOfRange,
                      "Der Kalenderbereich dieser software ist auf den Zeitraum vom 03.01.01 bis "
                      "31.12.2999 des Julianischen Kalenders begrenzt. Die Jahreszahl wird jetzt "
                      "auf 2999 (Jul.) gesetzt."};
const Message kM1{kOutOfRange,
                  "Der Kalenderbereich des Julianischen Kalenders beginnt am 03.01.01. Das Datum "
                  "wird jetzt auf den 03.01.01 (Jul.) gesetzt."};
const Message kM2{kInvalidDate,
                  "Das von Ihnen ausgewählte Datum existiert im Kalender nicht. Es wird jetzt auf "
                  "das nächst frühere gültige Datum zurückgesetzt."};
const Message kM3{kOutOfRange,
                  "Der Kalenderbereich des Julianischen Kalenders beginnt am 03.01.01. Die "
                  "Tageszahl wird jetzt auf 3 gesetzt."};
const Message kM4{kInvalidDate,
                  "Das von Ihnen ausgewählte Jahr hat nur 365 Tage, die fortlaufende Tages-Nr. "
                  "wird jetzt auf 365 zurückgesetzt."};
const Message kM5{kInvalidDate,
                  "Das von Ihnen ausgewählte Jahr hat nur 366 Tage, die fortlaufende Tages-Nr. "
                  "wird jetzt auf 366 zurückgesetzt."};
const Message kM6{kInvalidDate,
                  "Die Tageszählung beginnt immer mit dem Tag 1, die fortlaufende Tages-Nr. wird "
                  "jetzt auf 1 gesetzt."};
const Message kM7{kOutOfRange,
                  "Im Jahre 1 des Julianischen Kalenders ist eine Suche nach der Kalenderwoche "
                  "nicht möglich. Die Woche wird jetzt auf auf die 1. Woche des Jahres 2 "
                  "gesetzt."};
const Message kM8{kInvalidWeek,
                  "Das von Ihnen ausgewählte Jahr besitzt die ausgewählte Woche nicht, die "
                  "fortlaufende Wochen-Nr. wird jetzt auf die nächst frühere gültige Woche "
                  "zurückgesetzt."};
const Message kM9{kOutOfRange,
                  "Das von Ihnen ausgewählte Julianische Datum liegt vor dem 01.01.01 (Greg.). "
                  "Es wird jetzt auf den 01.01.01 (Greg.) gesetzt."};
const Message kM10{kOutOfRange,
                   "Das von Ihnen ausgewählte Julianische Datum liegt vor dem 03.01.01 (Jul.). Es "
                   "wird jetzt auf den 03.01.01 (Jul.) gesetzt."};
const Message kM11{kOutOfRange,
                   "Das von Ihnen ausgewählte Julianische Datum liegt nach dem 31.12.3000 "
                   "(Greg.). Es wird jetzt auf den 31.12.3000 (Greg.) gesetzt."};
const Message kM12{kOutOfRange,
                   "Das von Ihnen ausgewählte Julianische Datum liegt nach dem 31.12.2999 (Jul.). "
                   "Es wird jetzt auf den 31.12.2999 (Jul.) gesetzt."};

using test_support::ChronoJD;

// Today is fixed and every message is recorded.
class DateEdit : public ::testing::Test {
 protected:
  DateEdit() : clock_({2023, 6, 15, 10, 30, 0, 0}), scoped_(sink_) {}

  // A control in the active window, where focus and clicks behave as on a desktop; nullptr
  // when the window could not be activated.
  TDateEdt* InActiveWindow() {
    auto* edit = new TDateEdt(&window_);
    window_.show();
    QApplication::setActiveWindow(&window_);
    return QTest::qWaitForWindowActive(&window_) ? edit : nullptr;
  }

  ScopedClock clock_;
  std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink scoped_;
  QWidget window_;
};

TEST_F(DateEdit, NewControlShowsTodayInEveryField) {
  TDateEdt edit;
  EXPECT_EQ(edit.size(), QSize(97, 21));
  EXPECT_EQ(edit.property("Modus").toString(), "D");
  EXPECT_EQ(edit.property("Calendar").toString(), "G");
  EXPECT_EQ(edit.property("Land").toString(), "D-NI");
  EXPECT_EQ(edit.property("EditHeight").toInt(), 21);
  EXPECT_EQ(edit.K_Date(), "15.06.2023");
  EXPECT_EQ(edit.K_JD().toInt(), ChronoJD(2023, 6, 15));
  EXPECT_EQ(edit.K_Day(), "166.2023");
  EXPECT_EQ(edit.K_Week(), "24.2023");
  EXPECT_EQ(edit.K_iWeekDay(), 4);
  EXPECT_EQ(edit.K_dtWochentag(), "Donnerstag");
  EXPECT_EQ(edit.K_iLeapYear(), 365);
  EXPECT_FALSE(edit.DateField()->isHidden());
  for (TDate* hidden : {edit.DayField(), edit.WeekField(), edit.JDField(), edit.TimeField()}) {
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  }
  for (const char* name : {"Date", "Day", "Week", "JD", "Time"}) {
    EXPECT_NE(edit.findChild<TDate*>(name), nullptr) << name;
  }
  EXPECT_EQ(edit.StepButton()->geometry(), QRect(88, 0, 9, 21));
  EXPECT_TRUE(sink_->Messages().empty());

  TDateEdt tall;
  tall.SetEditHeight(24);
  EXPECT_EQ(tall.size(), QSize(123, 24));
  EXPECT_EQ(tall.StepButton()->geometry(), QRect(114, 0, 9, 24));
}

TEST_F(DateEdit, TypingAnImpossibleDateAndLeavingStepsBackWithOneMessage) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case c : {Case{"31042023", "30.04.2023"}, Case{"31022023", "28.02.2023"},
                       Case{"29022024", "29.02.2024"}}) {
    sink_->Clear();
    QWidget window;
    auto* edit = new TDateEdt(&window);
    auto* next = new QLineEdit(&window);
    next->move(0, 120);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit* day = edit->DateField()->Edit(Piece::First);
    day->setFocus();
    // The focus moves on from piece to piece; each key goes where the focus is.
    for (const char* key = c.typed; *key; ++key) {
      QTest::keyClick(QApplication::focusWidget(), *key);
    }
    EXPECT_EQ(QApplication::focusWidget(), next) << c.typed;
    EXPECT_EQ(edit->K_Date(), c.shown) << c.typed;
    if (std::string(c.typed) == "29022024") {
      EXPECT_TRUE(sink_->Messages().empty());
      continue;
    }
    ASSERT_EQ(sink_->Messages().size(), 1u) << c.typed;
    EXPECT_EQ(sink_->Messages()[0].title, kM2.title);
    EXPECT_EQ(sink_->Messages()[0].text, kM2.text);
  }
}

struct Correction {
  const char* calendar;
  const char* modus;
  const char* pieces[3];  // nullptr: piece not set
  const Message* message;
  const char* property;  // the result read afterwards
  const char* value;
  const char* date;  // K_Date afterwards
};

TEST_F(DateEdit, EveryCorrectionHasItsMessageAndResult) {
  const Correction cases[] = {
      {"G", "D", {"31", "12", "3001"}, &kRangeG, "K_Date", "31.12.3000", "31.12.3000"},
      {"G", "D", {"31", "12", "3000"}, nullptr, "K_Date", "31.12.3000", "31.12.3000"},
      {"J", "D", {"15", "06", "3000"}, &kRangeJ, "K_Date", "15.06.2999", "15.06.2999"},
      {"J", "D", {"01", "01", "0001"}, &kM1, "K_Date", "03.01.0001", "03.01.0001"},
      {"J", "D", {"29", "02", "1900"}, nullptr, "K_Date", "29.02.1900", "29.02.1900"},
      {"G", "D", {"29", "02", "1900"}, &kM2, "K_Date", "28.02.1900", "28.02.1900"},
      {"J", "A", {nullptr, "002", "0001"}, &kM3, "K_Day", "003.0001", "03.01.0001"},
      {"G", "A", {nullptr, "366", "2023"}, &kM4, "K_Day", "365.2023", "31.12.2023"},
      {"G", "A", {nullptr, "367", "2024"}, &kM5, "K_Day", "366.2024", "31.12.2024"},
      {"G", "A", {nullptr, "000", "2024"}, &kM6, "K_Day", "001.2024", "01.01.2024"},
      {"J", "W", {nullptr, "10", "0001"}, &kM7, "K_Week", "01.0002", "02.01.0002"},
      {"G", "W", {nullptr, "53", "2021"}, &kM8, "K_Week", "52.2021", "27.12.2021"},
      {"G", "W", {nullptr, "53", "2020"}, nullptr, "K_Week", "53.2020", "28.12.2020"},
      {"G", "J", {nullptr, nullptr, "1721425"}, &kM9, "K_JD", "1721426", "01.01.0001"},
      {"J", "J", {nullptr, nullptr, "1721425"}, &kM10, "K_JD", "1721426", "03.01.0001"},
      {"G", "J", {nullptr, nullptr, "2817153"}, &kM11, "K_JD", "2817152", "31.12.3000"},
      {"J", "J", {nullptr, nullptr, "2816808"}, &kM12, "K_JD", "2816807", "31.12.2999"},
  };
  for (const Correction& c : cases) {
    sink_->Clear();
    TDateEdt edit;
    edit.SetCalendar(c.calendar);
    edit.SetModus(c.modus);
    ASSERT_TRUE(sink_->Messages().empty());
    const std::string modus = c.modus;
    TDate* field = modus == "D"   ? edit.DateField()
                   : modus == "A" ? edit.DayField()
                   : modus == "W" ? edit.WeekField()
                                  : edit.JDField();
    for (int i = 0; i < 3; ++i) {
      if (c.pieces[i]) field->Edit(static_cast<Piece>(i))->setText(c.pieces[i]);
    }
    if (modus == "D") edit.EvaluateDate();
    if (modus == "A") edit.EvaluateDayOfYear();
    if (modus == "W") edit.EvaluateWeek();
    if (modus == "J") edit.EvaluateJD();
    const std::string label = std::string(c.calendar) + " " + c.modus + " " +
                              (c.pieces[1] ? c.pieces[1] : "") + " " + c.pieces[2];
    if (c.message) {
      ASSERT_EQ(sink_->Messages().size(), 1u) << label;
      EXPECT_EQ(sink_->Messages()[0].title, c.message->title) << label;
      EXPECT_EQ(sink_->Messages()[0].text, c.message->text) << label;
    } else {
      EXPECT_TRUE(sink_->Messages().empty()) << label;
    }
    EXPECT_EQ(edit.property(c.property).toString(), c.value) << label;
    EXPECT_EQ(edit.K_Date(), c.date) << label;
  }
}

TEST_F(DateEdit, RoutedMessagesGoToTheOwner) {
  TDateEdt edit;
  edit.SetRouteMessages(true);
  QSignalSpy messages(&edit, &TDateEdt::OnMess);
  edit.DateField()->TakeDateText("31.04.2023");
  edit.EvaluateDate();
  EXPECT_EQ(messages.count(), 1);
  EXPECT_EQ(edit.MessTitle(), kM2.title);
  EXPECT_EQ(edit.MessText(), kM2.text);
  EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(DateEdit, ProgrammaticEntryIsQuietAndRefusesWhatCannotBeMended) {
  TDateEdt edit;
  QSignalSpy changes(&edit, &TDateEdt::OnChange);
  struct Case {
    const char* text;
    bool accepted;
    const char* shown;
  };
  const Case cases[] = {
      {"15.05.2023", true, "15.05.2023"},  {"29.02.2023", false, "28.02.2023"},
      {"2023-02-28", false, "28.02.2023"}, {"00.05.2023", false, "28.02.2023"},
      {"10.00.2023", false, "28.02.2023"}, {"10.13.2023", false, "28.02.2023"},
      {"10.05.0000", false, "28.02.2023"}, {"31.12.3001", false, "31.12.3000"},
      {"32.01.2024", false, "31.01.2024"}, {"", false, "31.01.2024"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(edit.SetDateText(c.text), c.accepted) << c.text;
    EXPECT_EQ(edit.K_Date(), c.shown) << c.text;
  }
  EXPECT_TRUE(sink_->Messages().empty());
  EXPECT_GE(changes.count(), 4);

  EXPECT_TRUE(edit.SetJDText(QString::number(ChronoJD(2000, 1, 1))));
  EXPECT_EQ(edit.K_Date(), "01.01.2000");
  EXPECT_FALSE(edit.SetJDText("1721425"));
  EXPECT_EQ(edit.K_Date(), "01.01.0001");
  EXPECT_FALSE(edit.SetJDText("12345"));
  EXPECT_EQ(edit.K_Date(), "01.01.0001");

  EXPECT_TRUE(edit.SetTimeText("25:70"));
  EXPECT_EQ(edit.K_Time(), "23:59:00");
  EXPECT_FALSE(edit.SetTimeText("x5:70"));
  EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(DateEdit, LandTakesOnlyKnownCodes) {
  TDateEdt edit;
  for (const char* code : {"A-OÖ", "D-BE", "D", "A"}) {
    edit.SetLand(code);
    EXPECT_EQ(edit.Land(), code);
  }
  for (const char* code : {"CH", "", "d-be", "D-XX", "HR"}) {
    edit.SetLand("A-W");
    edit.SetLand(code);
    EXPECT_EQ(edit.Land(), "D-NI") << code;
  }
}

TEST_F(DateEdit, ColoursTellWeekendsHolidaysAndThePreGregorianTime) {
  struct Case {
    const char* date;
    QColor text;
    QColor background;
  };
  const QColor windowText = QPalette().color(QPalette::Text);
  const QColor window = QPalette().color(QPalette::Base);
  const Case cases[] = {
      {"27.12.2023", windowText, window},                 // Wednesday
      {"30.12.2023", QColor(128, 0, 0), window},          // Saturday
      {"31.12.2023", QColor(255, 0, 0), window},          // Sunday
      {"25.12.2023", QColor(255, 0, 255), window},        // Christmas, a Monday
      {"01.05.2022", QColor(255, 0, 255), window},        // a legal holiday on a Sunday
      {"14.10.1582", windowText, QColor(192, 192, 192)},  // the Thursday before the switch
      {"15.10.1582", windowText, window},
  };
  for (const Case& c : cases) {
    TDateEdt edit;
    edit.SetDateText(c.date);
    for (TDate* field : {edit.DateField(), edit.DayField(), edit.JDField()}) {
      const QPalette palette = field->Edit(Piece::Year)->palette();
      EXPECT_EQ(palette.color(QPalette::Text), c.text) << c.date;
    }
    EXPECT_EQ(edit.WeekField()->Edit(Piece::Year)->palette().color(QPalette::Text), windowText);
    for (TDate* field : {edit.DateField(), edit.DayField(), edit.WeekField()}) {
      EXPECT_EQ(field->Edit(Piece::Year)->palette().color(QPalette::Base), c.background) << c.date;
    }
  }
}

TEST_F(DateEdit, CalendarToggleKeepsTheDayNumber) {
  TDateEdt edit;
  const QString jd = edit.K_JD();
  StepPanel* upper = edit.StepButton()->Switch1Desc();
  EXPECT_EQ(upper->toolTip(), "Umschaltung auf Julianischen Kalender");
  QTest::mouseClick(upper, Qt::LeftButton);
  EXPECT_EQ(edit.Calendar(), "J");
  EXPECT_EQ(edit.K_JD(), jd);
  EXPECT_EQ(edit.K_Date(), "02.06.2023");  // 13 days behind in 2023
  EXPECT_EQ(upper->toolTip(), "Umschaltung auf Gregorianischen Kalender");
  for (TDate* field : {edit.DateField(), edit.DayField(), edit.WeekField()}) {
    EXPECT_EQ(field->Edit(Piece::Middle)->palette().color(QPalette::Base), QColor(255, 255, 0));
  }
  QTest::mouseClick(upper, Qt::LeftButton);
  EXPECT_EQ(edit.Calendar(), "G");
  EXPECT_EQ(edit.K_Date(), "15.06.2023");
  EXPECT_EQ(edit.DateField()->Edit(Piece::Middle)->palette().color(QPalette::Base),
            QPalette().color(QPalette::Base));
  edit.SetCalendar("x");
  EXPECT_EQ(edit.Calendar(), "G");
}

TEST_F(DateEdit, ModeCycleOpensTheListThenGoesThroughEveryMode) {
  TDateEdt edit;
  StepPanel* lower = edit.StepButton()->Switch1Asc();
  EXPECT_EQ(lower->toolTip(), "Umschaltung auf Bundesländer und Feiertage");
  QTest::mouseClick(lower, Qt::LeftButton);
  EXPECT_EQ(edit.Modus(), "D");
  EXPECT_TRUE(edit.K_HolidayVis());
  EXPECT_EQ(edit.height(), 100);
  // As wide as its longest entry, never narrower than the field.
  const QRect list = edit.HolidayList()->geometry();
  EXPECT_EQ(list.topLeft(), QPoint(0, 21));
  EXPECT_EQ(list.height(), 82);
  EXPECT_GE(list.width(), 97);
  EXPECT_GE(edit.width(), list.right() + 1);
  EXPECT_EQ(lower->toolTip(), "Umschaltung auf Tage des Jahres");
  struct Step {
    const char* modus;
    TDate* field;
    const char* hint;
  };
  const Step steps[] = {
      {"A", edit.DayField(), "Umschaltung auf Wochen des Jahres"},
      {"W", edit.WeekField(), "Umschaltung auf Julianisches Datum"},
      {"J", edit.JDField(), "Umschaltung auf Datum"},
      {"D", edit.DateField(), "Umschaltung auf Bundesländer und Feiertage"},
  };
  for (const Step& s : steps) {
    QTest::mouseClick(lower, Qt::LeftButton);
    EXPECT_EQ(edit.Modus(), s.modus);
    EXPECT_FALSE(edit.K_HolidayVis());
    EXPECT_EQ(edit.size(), QSize(97, 21)) << s.modus;
    EXPECT_FALSE(s.field->isHidden()) << s.modus;
    EXPECT_EQ(lower->toolTip(), s.hint);
  }
  EXPECT_EQ(edit.K_Date(), "15.06.2023");

  edit.SetModus("T");
  EXPECT_TRUE(edit.StepButton()->isHidden());
  EXPECT_EQ(edit.width(), 77);
  EXPECT_FALSE(edit.TimeField()->isHidden());
  QTest::mouseClick(lower, Qt::LeftButton);
  EXPECT_EQ(edit.Modus(), "T");
  edit.SetModus("TM");
  EXPECT_EQ(edit.width(), 52);
  edit.SetEditHeight(24);
  EXPECT_EQ(edit.width(), 65);
  edit.SetModus("T");
  EXPECT_EQ(edit.width(), 98);
}

TEST_F(DateEdit, TimeFieldHintsAndChanges) {
  TDateEdt edit;
  edit.SetModus("T");
  edit.SetShow12h(true);
  QSignalSpy changes(&edit, &TDateEdt::OnChange);
  ASSERT_TRUE(edit.SetTimeText("13:05:09"));
  EXPECT_GE(changes.count(), 1);
  EXPECT_EQ(edit.K_Time(), "13:05:09");
  EXPECT_EQ(edit.TimeField()->Edit(Piece::First)->toolTip(), "Stunden\n01:05:09 PM");
  EXPECT_EQ(edit.TimeField()->Edit(Piece::Year)->toolTip(), "Sekunden\n01:05:09 PM");
  edit.SetModus("TM");
  EXPECT_EQ(edit.K_Time(), "13:05");
  edit.SetTimeText("00:30");
  EXPECT_EQ(edit.TimeField()->Edit(Piece::Middle)->toolTip(), "Minuten\n12:30 AM");
}

TEST_F(DateEdit, TypingNotifiesTheHostAndADoubleClickConfirms) {
  TDateEdt* edit = InActiveWindow();
  ASSERT_TRUE(edit);
  QSignalSpy clicks(edit, &TDateEdt::OnClick);
  QSignalSpy doubleClicks(edit, &TDateEdt::OnDblClick);
  QLineEdit* month = edit->DateField()->Edit(Piece::Middle);

  // Typing while the control is not marked visible changes only the colour.
  month->setFocus();
  QTest::keyClick(month, '0');
  EXPECT_FALSE(edit->Typing());
  EXPECT_EQ(month->palette().color(QPalette::Text), QColor(128, 128, 128));
  EXPECT_EQ(clicks.count(), 0);

  edit->SetVisibleFlag(true);
  QTest::keyClick(month, '1');
  EXPECT_TRUE(edit->Typing());
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks[0][0].value<QObject*>(), month);

  // A click evaluates and tells the host by a double click notification; a double click
  // confirms the day for the host.
  QTest::mouseClick(month, Qt::LeftButton);
  EXPECT_EQ(edit->K_Date(), "15.01.2023");
  EXPECT_EQ(doubleClicks.count(), 1);
  test_support::RealDoubleClick(month);
  EXPECT_EQ(edit->SelectedJD(), ChronoJD(2023, 1, 15));
  EXPECT_EQ(clicks.last()[0].value<QObject*>(), edit);

  // Setting Visible to false hides the fields and the button.
  edit->SetVisibleFlag(false);
  EXPECT_TRUE(edit->DateField()->isHidden());
  EXPECT_TRUE(edit->StepButton()->isHidden());
  edit->ShowDateField();
  EXPECT_FALSE(edit->DateField()->isHidden());
  EXPECT_TRUE(edit->VisibleFlag());
}

TEST_F(DateEdit, ANewEditHeightIsNoTyping) {
  TDateEdt edit;
  edit.SetVisibleFlag(true);
  QSignalSpy clicks(&edit, &TDateEdt::OnClick);
  for (const int height : {24, 21, 30}) {
    edit.SetEditHeight(height);
    EXPECT_EQ(clicks.count(), 0) << height;
    EXPECT_FALSE(edit.Typing()) << height;
    EXPECT_EQ(edit.height(), height);
    // The fields show today again, in the day's colour, with their hints.
    EXPECT_EQ(edit.K_Date(), "15.06.2023");
    EXPECT_EQ(edit.DateField()->Edit(Piece::First)->palette().color(QPalette::Text),
              QColor(Qt::black));
    EXPECT_FALSE(edit.DateField()->Edit(Piece::First)->toolTip().isEmpty());
  }
}

TEST_F(DateEdit, PublishedDayIsTheLastAcceptedOne) {
  TDateEdt* edit = InActiveWindow();
  ASSERT_TRUE(edit);
  struct Case {
    const char* modus;
    TDate* field;
    Piece piece;
    const char* typed;
    const char* accepted;  // K_Date once the field is left
  };
  const Case cases[] = {
      {"D", edit->DateField(), Piece::First, "03", "03.12.2024"},
      {"D", edit->DateField(), Piece::Year, "1999", "24.12.1999"},
      {"A", edit->DayField(), Piece::Middle, "100", "09.04.2024"},
      {"W", edit->WeekField(), Piece::Middle, "10", "04.03.2024"},
      {"J", edit->JDField(), Piece::Year, "2451545", "01.01.2000"},
  };
  for (const Case& c : cases) {
    edit->SetModus(c.modus);
    ASSERT_TRUE(edit->SetDateText("24.12.2024"));
    QLineEdit* typedInto = c.field->Edit(c.piece);
    typedInto->setFocus();
    typedInto->selectAll();
    QTest::keyClicks(typedInto, c.typed);
    ASSERT_EQ(typedInto->text(), c.typed) << c.modus;
    EXPECT_EQ(edit->K_Date(), "24.12.2024") << c.modus;
    EXPECT_EQ(edit->K_Day(), "359.2024") << c.modus;
    EXPECT_EQ(edit->K_Week(), "52.2024") << c.modus;
    EXPECT_EQ(edit->K_JD().toInt(), ChronoJD(2024, 12, 24)) << c.modus;

    // Leaving the field accepts the typed day.
    window_.setFocus();
    EXPECT_EQ(edit->K_Date(), c.accepted) << c.modus;
    const QString accepted = c.accepted;
    EXPECT_EQ(edit->K_JD().toInt(),
              ChronoJD(accepted.mid(6, 4).toInt(), accepted.mid(3, 2).toUInt(),
                       accepted.mid(0, 2).toUInt()))
        << c.modus;
  }
  EXPECT_TRUE(sink_->Messages().empty());
}

// The owner opens its month sheet on "confirmed" and hides it on "picked", so a double
// click must end confirmed, with no click after it.
TEST_F(DateEdit, ARealDoubleClickConfirmsOnce) {
  TDateEdt* edit = InActiveWindow();
  ASSERT_TRUE(edit);
  edit->SetVisibleFlag(true);
  ASSERT_TRUE(edit->SetDateText("24.12.2024"));
  std::vector<std::string> heard;
  QObject::connect(edit, &TDateEdt::OnClick, [&heard, edit](QObject* sender) {
    heard.push_back(sender == edit ? "confirmed" : "typed");
  });
  QObject::connect(edit, &TDateEdt::OnDblClick, [&heard] { heard.push_back("picked"); });
  int evaluations = 0;
  QObject::connect(edit, &TDateEdt::OnChange, [&evaluations] { ++evaluations; });

  struct Case {
    const char* modus;
    TDate* field;
    Piece piece;
    unsigned day;  // a week is evaluated to its Monday
  };
  const Case cases[] = {{"D", edit->DateField(), Piece::First, 24},
                        {"D", edit->DateField(), Piece::Year, 24},
                        {"A", edit->DayField(), Piece::Middle, 24},
                        {"W", edit->WeekField(), Piece::Year, 23},
                        {"J", edit->JDField(), Piece::Year, 23}};
  for (const Case& c : cases) {
    edit->SetModus(c.modus);
    // Leaving the field before evaluates that one; not counted here.
    c.field->Edit(c.piece)->setFocus();
    heard.clear();
    evaluations = 0;
    edit->SetSelectedJD(0);
    test_support::RealDoubleClick(c.field->Edit(c.piece));
    // The first release cannot know that a second press follows: it is a click.
    EXPECT_EQ(heard, (std::vector<std::string>{"picked", "confirmed"})) << c.modus;
    EXPECT_EQ(evaluations, 2) << c.modus;
    EXPECT_EQ(edit->SelectedJD(), ChronoJD(2024, 12, c.day)) << c.modus;

    // The next single click is a click again.
    heard.clear();
    QTest::mouseClick(c.field->Edit(c.piece), Qt::LeftButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"picked"})) << c.modus;
  }
  // A lone double-click event (no release after it) swallows no later click.
  heard.clear();
  QLineEdit* day = edit->JDField()->Edit(Piece::Year);
  QTest::mouseDClick(day, Qt::LeftButton);
  QTest::mouseClick(day, Qt::LeftButton);
  EXPECT_EQ(heard, (std::vector<std::string>{"confirmed", "picked"}));
  EXPECT_EQ(edit->K_Date(), "23.12.2024");
}

TEST_F(DateEdit, CalEnabledLocksTheDateFields) {
  TDateEdt edit;
  edit.SetCalEnabled(false);
  for (TDate* field : {edit.DateField(), edit.DayField(), edit.WeekField(), edit.JDField()}) {
    EXPECT_TRUE(field->Edit(Piece::Year)->isReadOnly());
    EXPECT_FALSE(field->Panel(Piece::Year, true)->isEnabled());
    EXPECT_FALSE(field->Panel(Piece::Year, false)->isEnabled());
  }
  EXPECT_FALSE(edit.TimeField()->Edit(Piece::Year)->isReadOnly());
  edit.SetCalEnabled(true);
  EXPECT_FALSE(edit.DateField()->Edit(Piece::First)->isReadOnly());
  EXPECT_TRUE(edit.DateField()->Panel(Piece::First, true)->isEnabled());
}

TEST_F(DateEdit, DockingMovesThePartsOntoTheHost) {
  QWidget form;
  auto* edit = new TDateEdt(&form);
  edit->move(30, 40);
  edit->SetDateText("01.01.2000");  // an evaluation remembers the place
  QWidget panel(&form);
  edit->DockInto(&panel);
  EXPECT_EQ(edit->size(), QSize(0, 0));
  struct Part {
    QWidget* widget;
    int left;
  };
  const Part narrow[] = {{edit->DateField(), 30},
                         {edit->DayField(), 49},
                         {edit->WeekField(), 55},
                         {edit->JDField(), 62},
                         {edit->StepButton(), 118}};
  for (const Part& part : narrow) {
    EXPECT_EQ(part.widget->parentWidget(), &panel);
    EXPECT_EQ(part.widget->pos(), QPoint(part.left, 40)) << part.widget->objectName().toStdString();
  }
  EXPECT_EQ(edit->HolidayList()->pos(), QPoint(30, 61));
  EXPECT_EQ(edit->TimeField()->parentWidget(), edit);

  QWidget host(&form);
  edit->DockAt(&host, 5, 10);
  EXPECT_EQ(edit->Host(), &host);
  EXPECT_EQ(edit->TimeField()->parentWidget(), &host);
  EXPECT_EQ(edit->TimeField()->pos(), QPoint(10, 5));
  EXPECT_EQ(edit->JDField()->pos(), QPoint(42, 5));
  EXPECT_TRUE(edit->HolidayList()->isHidden());
  // The docked fields still evaluate for the control.
  EXPECT_TRUE(edit->SetDateText("24.12.2024"));
  EXPECT_EQ(edit->K_JD().toInt(), ChronoJD(2024, 12, 24));
  delete edit;  // takes its docked parts along
  EXPECT_TRUE(host.findChildren<TDate*>().isEmpty());
}

TEST_F(DateEdit, TheListStaysOpenWhenItTakesTheFocusFromTheDateField) {
  TDateEdt* edit = InActiveWindow();
  ASSERT_TRUE(edit);
  edit->DateField()->Edit(Piece::First)->setFocus();
  QTest::mouseClick(edit->StepButton()->Switch1Asc(), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), edit->HolidayList());
  EXPECT_TRUE(edit->K_HolidayVis());
  EXPECT_EQ(edit->height(), 100);
  // Back in the date field the list closes.
  edit->DateField()->Edit(Piece::Middle)->setFocus();
  EXPECT_FALSE(edit->K_HolidayVis());
  EXPECT_EQ(edit->height(), 21);
  EXPECT_EQ(edit->StepButton()->Switch1Asc()->toolTip(), "Bundesländer und Feiertage");
}

TEST_F(DateEdit, DoubleClickOnTheTimeFieldSetsTheClockTime) {
  TDateEdt edit;
  edit.SetModus("T");
  edit.SetTimeText("01:02:03");
  QTest::mouseDClick(edit.TimeField()->Edit(Piece::Middle), Qt::LeftButton);
  EXPECT_EQ(edit.K_Time(), "10:30:00");
}

}  // namespace
}  // namespace kal
