#include "app/interest_window.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "app/interest_binding.hpp"
#include "controls/date_cal.hpp"
#include "controls/date_field.hpp"
#include "controls/kalender.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/separators.hpp"
#include "core/services/clock.hpp"
#include "core/services/launcher.hpp"
#include "core/services/settings.hpp"
#include "platform/desktop.hpp"
#include "platform/message_sink.hpp"
#include "tests/support/mouse.hpp"
#include "tests/support/typed_numbers.hpp"

namespace kal {
namespace {

class InterestWindow : public ::testing::Test {
 protected:
  InterestWindow() {
    window_ = std::make_unique<TWyZins>();
    window_->show();
  }

  template <typename T = QLineEdit>
  T* Get(const char* name) {
    T* child = window_->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QString Shown(const char* name) { return Get(name)->text().trimmed(); }
  bool Visible(const char* name) { return Get<QWidget>(name)->isVisibleTo(window_.get()); }
  void Click(const char* name) { QTest::mouseClick(Get<QWidget>(name), Qt::LeftButton); }

  // A click into the field, the text typed over the selection, and Return.
  void Type(const char* name, const QString& text) {
    QLineEdit* edit = Get(name);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // A click on the date field docks the calendar over it; the day is picked there.
  void Pick(const char* field, const QString& date) {
    Click(field);
    EXPECT_TRUE(window_->Calendar()->SetDateText(date)) << date.toStdString();
  }
  void Choose(const char* list, const QString& item) {
    QComboBox* box = Get<QComboBox>(list);
    const int at = box->findText(item);
    ASSERT_GE(at, 0) << item.toStdString();
    box->setCurrentIndex(at);
  }

  ScopedClock clock_{{2024, 12, 24, 9, 0, 0, 0}};
  std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages_{sink_};
  std::shared_ptr<RecordingLauncher> launcher_ = std::make_shared<RecordingLauncher>();
  ScopedLauncher launching_{launcher_};
  std::unique_ptr<TWyZins> window_;
};

TEST_F(InterestWindow, ShowsItsPresetsAndTheRunOfThemOnShowing) {
  EXPECT_EQ(window_->ViewState(), "Z");
  EXPECT_EQ(window_->windowTitle(), "Zinsen berechnen (Wertpapiere)");
  const std::pair<const char*, const char*> presets[] = {
      {"CB_Begin", "excl."},
      {"CB_End", "incl."},
      {"CB_Rent", "actual/actual im Kalenderjahr"},
      {"CB_Round", "kaufm."},
      {"CB_RoundP", "kaufm."},
      {"CB_RoundModus", "gesamt"},
      {"CB_RoundDeciInt", "5"},
      {"CB_RoundDeciExt", "2"},
      {"CB_RoundDeciIntP", "5"},
      {"CB_RoundDeciExtP", "2"},
      {"CB_RoundDeciPerP", "3"},
      {"CB_Value", "EUR"},
      {"CB_ValutaModus", "Werktag ohne Samstag"},
      {"CB_PayLand", "Niedersachsen"},
  };
  for (const auto& [list, preset] : presets) {
    EXPECT_EQ(Get<QComboBox>(list)->currentText().toStdString(), preset) << list;
  }
  EXPECT_EQ(Get<QComboBox>("CB_Rent")->count(), 11);
  EXPECT_EQ(Get<QComboBox>("CB_RoundDeciPerP")->count(), 9);
  for (const char* field : {"Edt_Beginn", "Edt_Ende", "Edt_PayDate"}) {
    EXPECT_EQ(Shown(field), "24.12.2024") << field;
  }
  // Today to today, the first day not counted: no interest, the total is the capital.
  EXPECT_EQ(Shown("Edt_Capital"), "1000,00");
  EXPECT_EQ(Shown("Edt_rent"), "10,000");
  EXPECT_EQ(Shown("Edt_RentSum"), "0,00");
  EXPECT_EQ(Shown("Edt_Sum"), "1000,00");
  EXPECT_EQ(Shown("Edt_Valuta"), "24.12.2024");
  EXPECT_EQ(Shown("Edt_Perc1"), "100,000");
  EXPECT_FALSE(Visible("Panel3"));
  EXPECT_FALSE(Visible("Panel2"));
  EXPECT_FALSE(Visible("Edt_Capital_EUR"));  // the euro itself has no euro column
  EXPECT_TRUE(Visible("Btn_Text"));
  EXPECT_FALSE(Visible("Btn_Clip"));
  EXPECT_EQ(Get<QLabel>("Lbl_Version")->text(), "version: 4.192.2.3");
  EXPECT_EQ(Get<QLabel>("Lbl_Version_Proz")->text(), "version: 4.192.2.3");
  EXPECT_EQ(Get<QLabel>("Label27")->text(), "% =");
  EXPECT_EQ(Get<QWidget>("Btn_Text")->toolTip(), "Ausgabe der Berechnung als Text");
  EXPECT_TRUE(Get("Edt_Valuta")->isReadOnly());
  EXPECT_FALSE(Get("Edt_Capital")->isReadOnly());
  EXPECT_EQ(Get<QWidget>("CB_Begin")->toolTip(), "Anfangstag wird NICHT verzinst");
}

TEST_F(InterestWindow, TypingKeepsDigitsAndBothMarks) {
  QLineEdit* capital = Get("Edt_Capital");
  QTest::mouseClick(capital, Qt::LeftButton);
  QTest::keyClicks(capital, "1.000,50 EUR");
  EXPECT_EQ(capital->text(), "1.000,50");
  QTest::keyClicks(capital, "123456789");  // beyond twelve characters nothing more is taken
  EXPECT_EQ(capital->text(), "1.000,501234");
}

// On an English machine the window still reads and writes German amounts, as kal does.
TEST_F(InterestWindow, UnderAnEnglishLocaleACommaIsTheDecimalSeparator) {
  const ScopedSeparators restore('.', ',');
  const QLocale before;
  QLocale::setDefault(QLocale("en_US"));
  ApplyLocaleSeparators(QLocale());
  QLocale::setDefault(before);
  Choose("CB_Rent", "30/360 im Kalenderjahr");
  Pick("Edt_Beginn", "31.12.2023");
  Pick("Edt_Ende", "31.12.2024");
  Type("Edt_Capital", "1000");
  Type("Edt_rent", "5,5");
  Click("Button1");
  EXPECT_EQ(Shown("Edt_rent"), "5,500");
  EXPECT_EQ(Shown("Edt_RentSum"), "55,00");
  EXPECT_EQ(Shown("Edt_Sum"), "1055,00");
}

// A typed number reads in both views as kal and the Python module read it: as its plain
// writing, or refused with the reason at the field before anything is computed.
TEST_F(InterestWindow, TypedNumbersReadAsKalReadsThem) {
  struct Field {
    const char* view;  // "Z" interest, "%" percent
    const char* edit;
    const char* other;  // the second input of the run, given a plain value
    const char* result;
    bool amount;
  };
  const Field fields[] = {
      {"Z", "Edt_Capital", "Edt_rent", "Edt_Sum", true},
      {"Z", "Edt_rent", "Edt_Capital", "Edt_Sum", false},
      {"%", "Edt_Cap1", "Edt_Perc2", "Edt_Cap2", true},
      {"%", "Edt_Perc2", "Edt_Cap1", "Edt_Cap2", false},
  };
  const auto run = [this](const Field& f, const QString& typed) {
    if (window_->ViewState() != f.view)
      Click(f.view == std::string("%") ? "Btn_Percent" : "BitBtn1");
    Type(f.other, "5");
    Type(f.edit, typed);
    if (f.view == std::string("Z")) Click("Button1");
    return std::pair{Shown(f.result), Shown(f.edit)};
  };
  for (const Field& f : fields) {
    for (const auto& c : test_support::kTypedNumbers) {
      const auto value = f.amount ? c.asAmount : c.asDecimal;
      QToolTip::hideText();
      const auto [result, shown] = run(f, c.typed);
      const std::string what = std::string(f.edit) + " " + c.typed;
      if (!value) {
        EXPECT_EQ(result, "") << what;
        EXPECT_FALSE(Get(f.edit)->accessibleDescription().isEmpty()) << what;
        continue;
      }
      EXPECT_TRUE(Get(f.edit)->accessibleDescription().isEmpty()) << what;
      const auto plain = run(f, QString::fromStdString(GeneralNumberText(*value)));
      EXPECT_EQ(result, plain.first) << what;
      EXPECT_EQ(shown, plain.second) << what;
    }
  }
  // "3.5" is 3,5 % in the rate, not 35 %.
  run(fields[1], "3.5");
  EXPECT_EQ(Shown("Edt_rent"), "3,500");
  run(fields[1], "1.000");
  EXPECT_TRUE(Get("Edt_rent")
                  ->accessibleDescription()
                  .endsWith("Gemeint ist 1000 oder 1,000? Bitte „1000“ oder „1,000“ schreiben."));
  EXPECT_TRUE(QToolTip::isVisible());
}

TEST_F(InterestWindow, RunsFromTypedCapitalToTheReportWithTheEuroColumn) {
  Choose("CB_Value", "DEM");
  Choose("CB_Rent", "30/360 im Kalenderjahr");
  Pick("Edt_Beginn", "31.12.2023");
  Pick("Edt_Ende", "31.12.2024");
  Type("Edt_Capital", "1000");
  Type("Edt_rent", "5,5");
  Click("Button1");
  EXPECT_TRUE(sink_->Messages().empty());
  EXPECT_EQ(Shown("Edt_PayDate"), "31.12.2024");  // follows the end date being edited
  EXPECT_EQ(Shown("Edt_Valuta"), "31.12.2024");
  EXPECT_EQ(Shown("Edt_YearT"), "1");
  EXPECT_EQ(Shown("Edt_RentSum"), "55,00");
  EXPECT_EQ(Shown("Edt_Sum"), "1055,00");
  EXPECT_TRUE(Visible("Edt_Capital_EUR"));
  EXPECT_EQ(Shown("Edt_Capital_EUR"), "511,29");
  EXPECT_EQ(Get<QLabel>("Label17")->text(), "DEM");
  EXPECT_EQ(Get<QLabel>("Label25")->text(), "= 30.");  // the 31st counts as the 30th here

  Click("Btn_Text");
  EXPECT_TRUE(Visible("Memo1"));
  EXPECT_FALSE(Visible("Memo2"));
  EXPECT_FALSE(Visible("Btn_Text"));
  EXPECT_FALSE(Visible("Btn_Percent"));
  const QString report = Get<QPlainTextEdit>("Memo1")->toPlainText();
  EXPECT_TRUE(report.contains("1055,00 DEM")) << report.toStdString();
  EXPECT_TRUE(report.contains("in EUR")) << report.toStdString();

  Click("Btn_Clip");
  EXPECT_EQ(QString::fromStdString(ClipboardText()), report + "\n");

  Click("Button1");  // any later run puts the report away
  EXPECT_FALSE(Visible("Panel3"));
  EXPECT_TRUE(Visible("Btn_Percent"));
}

// Every control shows the value it stands for: the expectations name the controls by their
// published names and the values by the run's numbers, not by its field records, so a
// swapped or missing entry of the binding shows here. The dates make every value differ.
TEST_F(InterestWindow, EveryResultControlShowsItsValue) {
  for (const bool actAct : {true, false}) {
    Choose("CB_Value", "DEM");
    Choose("CB_Rent", actAct ? "actual/actual im Kalenderjahr" : "30/360 im Kalenderjahr");
    Pick("Edt_Beginn", "31.05.2021");
    Pick("Edt_Ende", "31.03.2024");
    Type("Edt_Capital", "1000");
    Type("Edt_rent", "5,5");

    InterestInput in;
    in.capital = "1000";
    in.rate = "5,5";
    in.currency = "DEM";
    in.start = "31.05.2021";
    in.end = "31.03.2024";
    in.dueDate = "31.03.2024";
    in.methodEntry = actAct ? 0 : 9;
    in.edited = EditedDate::kNone;
    const InterestRun run = RunInterest(in);
    ASSERT_EQ(run.leapRowShown, actAct);
    const InterestAmounts& a = run.amounts;
    const std::pair<const char*, std::string> shown[] = {
        {"Edt_Capital", run.capital.text},
        {"Edt_rent", run.rate.text},
        {"Edt_YearT", std::to_string(run.years)},
        {"Edt_NormalYearT", std::to_string(actAct ? run.daysNormal : run.days)},
        {"Edt_LeapYearT", actAct ? std::to_string(run.daysLeap) : ""},
        {"Edt_Year", a.perYear.text},
        {"Edt_YearSum", a.yearsPart.text},
        {"Edt_NormalYear", a.perDay.text},
        {"Edt_NormalYearSum", a.daysPart.text},
        {"Edt_LeapYear", actAct ? a.perLeapDay.text : ""},
        {"Edt_LeapYearSum", actAct ? a.leapDaysPart.text : "0"},
        {"Edt_RentSum", a.sum.text},
        {"Edt_Sum", a.total.text},
        {"Edt_Capital_EUR", run.capitalEur.text},
        {"Edt_RentSum_EUR", run.rentSumEur.text},
        {"Edt_Sum_EUR", run.sumEur.text},
        {"Edt_Valuta", "02.04.2024"},  // Easter Sunday and Monday
    };
    for (const auto& [name, text] : shown) {
      EXPECT_EQ(Shown(name).toStdString(), text) << actAct << " " << name;
    }
    EXPECT_EQ(std::size(shown), InterestFieldControls().size());

    // Each hint begins with what it explains.
    std::vector<std::pair<const char*, QString>> hints = {
        {"Edt_Capital", "zu verzinsendes Kapital (auf 2"},
        {"Edt_rent", "Zinssatz pro Jahr (auf 3"},
        {"CB_Begin", "Anfangstag wird NICHT verzinst"},
        {"CB_End", "Endtag wird verzinst"},
        {"Edt_Year", "Zins pro Jahr\n(auf 5"},
        {"Edt_YearSum", "Zinsjahre x Zins pro Jahr"},
        {"Edt_RentSum", "Summe der Zinsbeträge (auf 2"},
        {"Edt_Capital_EUR", "zu verzinsendes Kapital umgerechnet in EUR"},
        {"Edt_RentSum_EUR", "Summe der Zinsbeträge umgerechnet in EUR"},
    };
    if (actAct) {
      hints.insert(hints.end(), {{"Edt_NormalYearT", "Zinstage im Normaljahr 2021"},
                                 {"Edt_LeapYearT", "Zinstage im Schaltjahr 2024"},
                                 {"Edt_NormalYear", "Zins pro Tag im Normaljahr 2021"},
                                 {"Edt_LeapYear", "Zins pro Tag  im Schaltjahr 2024"},
                                 {"Edt_NormalYearSum", "Zinstage im Normaljahr 2021 x"},
                                 {"Edt_LeapYearSum", "Zinstage im Schaltjahr 2024 x"}});
    } else {
      hints.insert(hints.end(), {{"Label25", "31.05.2021 = 30.05.2021"},
                                 {"Label26", "31.03.2024 = 30.03.2024"}});
    }
    for (const auto& [name, start] : hints) {
      const QString hint = Get<QWidget>(name)->toolTip();
      EXPECT_TRUE(hint.startsWith(start)) << actAct << " " << name << ": " << hint.toStdString();
    }
    // The date hints describe each field's own day.
    EXPECT_TRUE(Get("Edt_Valuta")->toolTip().contains("02.04.2024"));
    EXPECT_TRUE(Get("Edt_Ende")->toolTip().contains("31.03.2024"));
  }
}

TEST_F(InterestWindow, AnUnreadableCapitalClearsTheResultsAndSaysWhatToCorrect) {
  Type("Edt_Capital", ",");  // the filter lets a lone separator through
  EXPECT_EQ(Get("Edt_Capital")->text(), ",");
  for (const char* field : {"Edt_RentSum", "Edt_Sum", "Edt_YearT", "Edt_Year"}) {
    EXPECT_TRUE(Shown(field).isEmpty()) << field;
  }
  EXPECT_TRUE(Get("Edt_Capital")->toolTip().contains("Bitte eine Zahl eingeben"));
  EXPECT_FALSE(Visible("Btn_Text"));
  EXPECT_TRUE(sink_->Messages().empty());

  Type("Edt_Capital", "200");
  EXPECT_EQ(Shown("Edt_Sum"), "200,00");
  EXPECT_TRUE(Visible("Btn_Text"));
}

TEST_F(InterestWindow, AnEarlyDueDateIsAskedForAndANoTakesTheEndDate) {
  Pick("Edt_Ende", "31.12.2025");
  sink_->Clear();
  sink_->SetAnswer(false);
  Pick("Edt_PayDate", "02.06.2025");
  ASSERT_EQ(sink_->Messages().size(), 1u);
  EXPECT_TRUE(sink_->Messages()[0].question);
  EXPECT_EQ(sink_->Messages()[0].title, "Achtung");
  EXPECT_EQ(sink_->Messages()[0].text,
            "Soll der Betrag wirklich schon vor dem Zinsende valutieren?");
  EXPECT_EQ(Shown("Edt_PayDate"), "31.12.2025");

  sink_->Clear();
  sink_->SetAnswer(true);
  Pick("Edt_PayDate", "02.06.2025");
  EXPECT_EQ(sink_->Messages().size(), 1u);
  EXPECT_EQ(Shown("Edt_PayDate"), "02.06.2025");
}

TEST_F(InterestWindow, TheCalendarDocksOverTheClickedDateAndWritesGregorianDates) {
  TKalender* calendar = window_->Calendar();
  EXPECT_FALSE(Visible("Edt_Beginn"));  // the calendar's date field stands in its place
  Click("Edt_Ende");
  EXPECT_EQ(window_->Edited(), EditedDate::kEnd);
  EXPECT_FALSE(Visible("Edt_Ende"));
  EXPECT_TRUE(Visible("Edt_Beginn"));
  EXPECT_TRUE(Visible("Edt_PayDate"));
  // The calendar's own date field now stands where the end date was clicked.
  QWidget* docked = Get<QWidget>("Panel1")->findChild<QWidget*>("Date", Qt::FindDirectChildrenOnly);
  ASSERT_NE(docked, nullptr);
  EXPECT_TRUE(docked->isVisibleTo(window_.get()));
  EXPECT_EQ(docked->pos(), Get("Edt_Ende")->pos());

  calendar->SetCalendar("J");
  ASSERT_TRUE(calendar->SetDateText("19.12.2025"));  // Julian for 01.01.2026
  EXPECT_EQ(Shown("Edt_Ende"), "01.01.2026");
  EXPECT_EQ(Shown("Edt_PayDate"), "01.01.2026");  // the due date follows the end date
  EXPECT_EQ(Shown("Edt_Valuta"), "02.01.2026");   // New Year's Day is no working day
  EXPECT_EQ(Shown("Edt_YearT"), "1");             // 24.12.2024 to 01.01.2026

  calendar->SetCalendar("G");
  calendar->SetLand("D-BY");
  ASSERT_TRUE(calendar->SetDateText("06.01.2026"));
  EXPECT_EQ(Get<QComboBox>("CB_PayLand")->currentText(), "Bayern");
  EXPECT_EQ(Shown("Edt_Valuta"), "07.01.2026");  // Epiphany is a holiday in Bavaria
}

// Keys typed into the docked date field, each to whichever piece has the focus by then, as a
// keyboard delivers them.
TEST_F(InterestWindow, ADateTypedIntoTheDockedFieldBecomesTheEditedDate) {
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  // The pop-up's parts are made before the typing, which must leave their texts alone.
  const QLineEdit* period = window_->Calendar()->DateCal()->Beam()->PeriodEdit();
  ASSERT_NE(period, nullptr);
  Click("Edt_Ende");
  auto* docked = Get<QWidget>("Panel1")->findChild<TDate*>("Date", Qt::FindDirectChildrenOnly);
  ASSERT_NE(docked, nullptr);
  QTest::mouseClick(docked->Edit(TDate::First), Qt::LeftButton);
  for (const char digit : std::string("31122025")) {
    QTest::keyClick(QApplication::focusWidget(), digit);
  }
  EXPECT_EQ(Shown("Edt_Ende"), "31.12.2025");
  EXPECT_EQ(Shown("Edt_PayDate"), "31.12.2025");
  EXPECT_EQ(period->text(), "Monat");
}

TEST_F(InterestWindow, LongDayLabelsEndBeforeTheirCountFields) {
  Pick("Edt_Beginn", "01.03.2024");
  Pick("Edt_Ende", "31.12.2024");
  const std::pair<const char*, const char*> rows[] = {{"Label14", "Edt_NormalYearT"},
                                                      {"Label15", "Edt_LeapYearT"}};
  for (const auto& [label, count] : rows) {
    const QWidget* shown = Get<QLabel>(label);
    EXPECT_LT(shown->geometry().right(), Get(count)->x()) << label;
  }
  EXPECT_EQ(Get<QLabel>("Label15")->text(), "Zinstage im Schaltjahr 2024");
}

TEST_F(InterestWindow, ThePeriodTextShowsOnAClickAndIsCopied) {
  Pick("Edt_Beginn", "01.01.2024");
  Pick("Edt_Ende", "02.01.2025");
  EXPECT_EQ(Shown("Edt_CalDiffText").left(20), "1 Zeitjahr, 1 Tag  o");
  Click("Edt_CalDiffText");
  EXPECT_TRUE(Visible("Memo2"));
  EXPECT_FALSE(Visible("Memo1"));
  EXPECT_TRUE(Visible("Btn_Clip"));
  Click("Btn_Clip");
  EXPECT_EQ(ClipboardText().rfind("\nVom 01.01.2024 (", 0), 0u) << ClipboardText();
}

TEST_F(InterestWindow, ClosingWithAReportOrThePercentViewReturnsToTheInterestView) {
  Click("Btn_Text");
  EXPECT_FALSE(window_->close());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_FALSE(Visible("Memo1"));
  EXPECT_TRUE(Visible("Panel1"));

  Click("Btn_Percent");
  EXPECT_EQ(window_->windowTitle(), "Prozentrechnung");
  EXPECT_FALSE(window_->close());
  EXPECT_EQ(window_->ViewState(), "Z");
  EXPECT_EQ(window_->windowTitle(), "Zinsen berechnen (Wertpapiere)");
  EXPECT_EQ(window_->size(), QSize(790, 497));

  EXPECT_TRUE(window_->close());
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(InterestWindow, PercentViewSplitsAndTakesTheRestAsTheNewAmount) {
  Click("Btn_Percent");
  EXPECT_EQ(window_->ViewState(), "%");
  EXPECT_EQ(window_->size(), QSize(485, 199));
  EXPECT_TRUE(Visible("Panel2"));
  EXPECT_FALSE(Visible("Panel1"));
  Type("Edt_Cap1", "1000");
  Type("Edt_Perc2", "12,5");
  Click("BitBtn3");
  const std::pair<const char*, const char*> shown[] = {
      {"Edt_Perc1", "100,000"}, {"Edt_Cap1", "1000,00"}, {"Edt_Perc2", "12,500"},
      {"Edt_Cap2", "125,00"},   {"Edt_Perc3", "87,500"}, {"Edt_Cap3", "875,00"},
  };
  for (const auto& [field, text] : shown) EXPECT_EQ(Shown(field), text) << field;

  test_support::RealDoubleClick(Get("Edt_Cap3"));
  EXPECT_EQ(ClipboardText(), Get("Edt_Cap3")->text().toStdString());  // its click copied it
  EXPECT_EQ(Shown("Edt_Cap1"), "875,00000");
  EXPECT_EQ(Shown("Edt_Cap2"), "109,37500");
}

TEST_F(InterestWindow, PercentReportStandsUntilTheNextRunReturnsToThePercentView) {
  Click("Btn_Percent");
  Type("Edt_Cap1", "1000");
  Type("Edt_Perc2", "12,5");
  Click("BitBtn4");
  EXPECT_EQ(window_->ViewState(), "%T");
  EXPECT_TRUE(Visible("Memo1"));
  EXPECT_FALSE(Visible("Edt_CalDiffText"));
  EXPECT_FALSE(Visible("Btn_Percent"));
  const QString report = Get<QPlainTextEdit>("Memo1")->toPlainText();
  EXPECT_TRUE(report.contains("Zwischenergebnis:")) << report.toStdString();
  EXPECT_TRUE(report.contains("Endergebnis:")) << report.toStdString();

  Click("Button1");
  EXPECT_EQ(window_->ViewState(), "%");
  EXPECT_TRUE(Visible("Panel2"));
  EXPECT_FALSE(Visible("Memo1"));
  EXPECT_FALSE(Visible("Panel1"));
}

// A filled field entered by a click or by Tab takes the typed value whole; digits typed into
// the padded old value would change it without a word.
TEST_F(InterestWindow, EnteringAFilledPercentFieldSelectsItsWholeValue) {
  QApplication::setActiveWindow(window_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  Click("Btn_Percent");
  Type("Edt_Cap1", "1000");
  Type("Edt_Perc2", "10");
  ASSERT_EQ(Shown("Edt_Perc2"), "10,000");
  struct Case {
    const char* from;  // clicked first; Tab or Backtab then leads into the field
    Qt::Key key;       // 0: the field itself is clicked
    const char* field;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"Edt_Perc2", Qt::Key(0), "Edt_Perc2", "12,5", "12,500"},
      {"Edt_Cap1", Qt::Key(0), "Edt_Cap1", "2000", "2000,00000"},
      {"Edt_Cap1", Qt::Key_Tab, "Edt_Perc2", "7,5", "7,500"},
      {"Edt_Perc2", Qt::Key_Backtab, "Edt_Cap1", "300", "300,00000"},
  };
  for (const Case& c : cases) {
    QTest::mouseClick(Get(c.from), Qt::LeftButton, {}, QPoint(4, 8));
    if (c.key != Qt::Key(0)) QTest::keyClick(Get(c.from), c.key);
    ASSERT_EQ(QApplication::focusWidget(), Get(c.field)) << c.field;
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Shown(c.field), c.shown) << c.field << " after " << c.typed;
  }
  EXPECT_EQ(Shown("Edt_Cap2"), "22,50000");  // 300 at 7,5 %
}

TEST_F(InterestWindow, APercentReportWithoutAnAmountGivesTheRoundingAndSaysWhy) {
  Click("Btn_Percent");
  ASSERT_TRUE(Shown("Edt_Cap1").isEmpty());
  Click("BitBtn4");
  EXPECT_EQ(window_->ViewState(), "%T");
  EXPECT_TRUE(Visible("Memo1"));
  const QStringList lines = Get<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
  EXPECT_EQ(lines,
            (QStringList{"", "Rundung: kaufm.", "Anzahl der Dezimalstellen des Prozentsatzes = 3",
                         "Anzahl der Dezimalstellen der Zwischenergebnisse = 5",
                         "Anzahl der Dezimalstellen der Endergebnisse = 2", QString(52, '-'),
                         "Kein Ergebnis: Der Betrag (100 %) fehlt."}));
}

TEST_F(InterestWindow, OpensTheHelpAndTheMakersPages) {
  Click("Btn_info");
  Click("Lbl_copy");
  ASSERT_EQ(launcher_->Requests().size(), 2u);
  EXPECT_EQ(launcher_->Requests()[0].target, SettingValue(Setting::CalculatorHelpPage));
  EXPECT_EQ(launcher_->Requests()[1].target, SettingValue(Setting::MakerWebPage));
}

}  // namespace
}  // namespace kal
