// The day description of TDateEdt and its holiday and region list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "controls/date_edit.hpp"
#include "core/services/clock.hpp"
#include "core/services/launcher.hpp"
#include "core/services/settings.hpp"
#include "core/texts/day_description.hpp"
#include "core/texts/year_holidays.hpp"
#include "platform/message_sink.hpp"
#include "tests/support/chrono_reference.hpp"
#include "tests/support/mouse.hpp"

namespace kal {
namespace {

using Piece = TDate::Piece;

using test_support::JulianCalendarJD;

QStringList Lines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list.append(QString::fromStdString(line));
  return list;
}

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
  return items;
}

QString Marked(const QString& name) {
  return name + QString(25, ' ') + "$";
}

class HolidayList : public ::testing::Test {
 protected:
  HolidayList() : clock_({2024, 12, 24, 9, 0, 0, 0}), scoped_(sink_), launching_(launcher_) {}

  // A control in an active window, with its date set and its holiday list opened.
  TDateEdt* OpenList(const QString& date, const QString& land = "D-NI") {
    edit_ = new TDateEdt(&window_);
    window_.resize(300, 200);
    window_.show();
    QApplication::setActiveWindow(&window_);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    edit_->SetLand(land);
    EXPECT_TRUE(edit_->SetDateText(date));
    QTest::mouseClick(edit_->StepButton()->Switch1Asc(), Qt::LeftButton);
    EXPECT_TRUE(edit_->K_HolidayVis());
    return edit_;
  }

  // A click with the mouse on the item that shows the text.
  void Click(const QString& text, bool twice = false) {
    QListWidget* list = edit_->HolidayList();
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.first());
    const QPoint centre = list->visualItemRect(found.first()).center();
    if (twice) {
      test_support::RealDoubleClick(list->viewport(), centre);
    } else {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    }
  }

  ScopedClock clock_;
  std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink scoped_;
  std::shared_ptr<RecordingLauncher> launcher_ = std::make_shared<RecordingLauncher>();
  ScopedLauncher launching_;
  QWidget window_;
  TDateEdt* edit_ = nullptr;
};

TEST_F(HolidayList, TypedDayIsDescribedWithTheCoreTextsAndShownAsHint) {
  struct Case {
    const char* typed;
    const char* calendar;
    const char* land;
    int year, month, day;
  };
  const Case cases[] = {
      {"01012000", "G", "D-NI", 2000, 1, 1},    // a Saturday
      {"08032024", "G", "D-BE", 2024, 3, 8},    // a legal holiday in Berlin only
      {"24122024", "G", "D-BY", 2024, 12, 24},  // today: no period block
      {"10101500", "G", "A-W", 1500, 10, 10},   // before the Gregorian calendar
      {"05101582", "J", "D", 1582, 10, 5},      // Julian
  };
  for (const Case& c : cases) {
    QWidget window;
    auto* edit = new TDateEdt(&window);
    auto* next = new QLineEdit(&window);
    next->move(0, 120);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->SetLand(c.land);
    edit->SetCalendar(c.calendar);
    QString textAtChange;
    QObject::connect(edit, &TDateEdt::OnChange, [&] { textAtChange = edit->K_DateText(); });
    // Entering the day piece selects it, so the typing replaces it.
    next->setFocus();
    edit->DateField()->Edit(Piece::First)->setFocus();
    for (const char* key = c.typed; *key; ++key) {
      QTest::keyClick(QApplication::focusWidget(), *key);
    }
    ASSERT_EQ(QApplication::focusWidget(), next) << c.typed;

    const bool gregorian = std::string(c.calendar) == "G";
    const int jd = gregorian ? test_support::ChronoJD(c.year, c.month, c.day)
                             : JulianCalendarJD(c.year, c.month, c.day);
    DayDescription expected;
    ASSERT_EQ(DescribeDayOfJD(jd, c.land, gregorian, expected), 1);
    EXPECT_EQ(edit->K_JD().toInt(), jd) << c.typed;
    EXPECT_EQ(edit->K_DateText().toStdString(), expected.K_DateText) << c.typed;
    EXPECT_EQ(textAtChange, edit->K_DateText()) << "published before OnChange: " << c.typed;
    EXPECT_EQ(edit->K_slDateText(), Lines(expected.K_slDateText)) << c.typed;
    EXPECT_EQ(edit->K_iMoonPhase(), expected.facts.K_iMoonPhase) << c.typed;
    EXPECT_EQ(edit->K_Holiday().toStdString(), expected.facts.K_Holiday) << c.typed;
    EXPECT_EQ(edit->K_HolidayInLand(), "");
    EXPECT_EQ(edit->property("K_DateText").toString(), edit->K_DateText());

    // The hint shows the same lines, with the line breaks a tooltip knows.
    QString hint = edit->K_DateText();
    hint.replace("\n\r", "\n");
    EXPECT_FALSE(hint.contains('\r'));
    EXPECT_GT(hint.count('\n'), 3) << c.typed;
    for (TDate* field : {edit->DateField(), edit->DayField(), edit->WeekField(), edit->JDField()}) {
      EXPECT_EQ(field->Edit(Piece::Year)->toolTip(), hint) << c.typed;
    }
  }
}

TEST_F(HolidayList, OpensWithTheRegionAndTheHolidaysOfTheYear) {
  OpenList("15.06.2024");
  YearHolidays expected;
  const std::string text = ListYearHolidays("2024", "D-NI", true, expected);
  QStringList items = {">>>>>", "Niedersachsen"};
  items += Lines(expected.boxLines);
  EXPECT_EQ(Items(edit_->HolidayList()), items);
  EXPECT_EQ(items[2], "Neujahr");
  EXPECT_TRUE(items.contains("Tag der Arbeit"));
  EXPECT_EQ(edit_->K_slHolidayText(), Lines(expected.K_slHolidayText));
  EXPECT_EQ(edit_->K_HolidayText().toStdString(), text);
  EXPECT_EQ(edit_->HolidayGrid().size(), expected.boxLines.size());
  EXPECT_FALSE(edit_->HolidayList()->toolTip().contains('\r'));
  EXPECT_EQ(edit_->height(), 100);

  // A holiday click moves the date there and keeps the list open.
  Click("Neujahr");
  EXPECT_EQ(edit_->K_Date(), "01.01.2024");
  EXPECT_TRUE(edit_->K_HolidayVis());
  EXPECT_EQ(edit_->height(), 100);
  EXPECT_EQ(edit_->HolidayList()->toolTip(), "Neujahr");
  EXPECT_EQ(edit_->StepButton()->Switch1Asc()->toolTip(), "Umschaltung auf Tage des Jahres");
  Click("Tag der Arbeit");
  EXPECT_EQ(edit_->K_Date(), "01.05.2024");
  EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(HolidayList, JulianListIsYellowAndListsJulianDates) {
  OpenList("15.06.2024");
  QTest::mouseClick(edit_->StepButton()->Switch1Desc(), Qt::LeftButton);
  ASSERT_EQ(edit_->Calendar(), "J");
  QTest::mouseClick(edit_->StepButton()->Switch1Asc(), Qt::LeftButton);
  ASSERT_TRUE(edit_->K_HolidayVis());
  EXPECT_EQ(edit_->HolidayList()->palette().color(QPalette::Base), QColor(Qt::yellow));
  ASSERT_FALSE(edit_->HolidayGrid().empty());
  EXPECT_EQ(edit_->HolidayGrid().front().calendar, "jul.");
  Click("Neujahr");
  EXPECT_EQ(edit_->K_Date(), "01.01.2024");
  EXPECT_EQ(edit_->K_JD().toInt(), JulianCalendarJD(2024, 1, 1));
}

TEST_F(HolidayList, StatePageNamesThePartsOfBerlinWhileTheCityWasDivided) {
  const QStringList states = {"Baden-Württemberg",
                              "Bayern",
                              "Berlin",
                              "Brandenburg",
                              "Bremen",
                              "Hamburg",
                              "Hessen",
                              "Mecklenburg-Vorpommern",
                              "Niedersachsen",
                              "Nordrhein-Westfalen",
                              "Rheinland-Pfalz",
                              "Saarland",
                              "Sachsen",
                              "Sachsen-Anhalt",
                              "Schleswig-Holstein",
                              "Thüringen"};
  struct Case {
    const char* date;
    bool divided;
  };
  for (const Case c : {Case{"01.01.1970", true}, Case{"01.01.1995", false},
                       Case{"31.12.1990", true}, Case{"31.12.1944", false}}) {
    OpenList(c.date);
    Click(">>>>>");
    QStringList expected = {Marked("weitere Länder"), Marked("Deutschland"),
                            Marked("Baden-Württemberg")};
    for (const QString& state : states.mid(1)) {
      if (state == "Berlin" && c.divided) {
        expected += {"Berlin (Ost)", "Berlin (West)"};
      } else {
        expected += state;
      }
    }
    EXPECT_EQ(Items(edit_->HolidayList()), expected) << c.date;
    delete edit_;
  }
}

TEST_F(HolidayList, ChoosingARegionShowsItsHolidays) {
  OpenList("01.01.1970");
  Click(">>>>>");
  Click("Berlin (Ost)");
  EXPECT_EQ(edit_->Land(), "D-OB");
  EXPECT_EQ(edit_->K_Date(), "01.01.1970");
  EXPECT_TRUE(edit_->K_HolidayVis());
  QStringList items = Items(edit_->HolidayList());
  ASSERT_GE(items.size(), 3);
  EXPECT_EQ(items[0], ">>>>>");
  EXPECT_EQ(items[1], "Berlin (Ost)");

  Click(">>>>>");
  Click("Bayern");
  EXPECT_EQ(edit_->Land(), "D-BY");
  items = Items(edit_->HolidayList());
  EXPECT_EQ(items[1], "Bayern");
  EXPECT_TRUE(items.contains("Heilige Drei Könige"));
  // The first state carries the marker; it is cut off before the name is looked up.
  Click(">>>>>");
  Click(Marked("Baden-Württemberg"));
  EXPECT_EQ(edit_->Land(), "D-BW");
}

// The keys of a combo box: Alt+Down opens the list from the date field, the arrows move,
// Enter takes the line as a click does, Escape closes it and gives the field the focus.
TEST_F(HolidayList, ARegionIsChosenByKeysAlone) {
  edit_ = new TDateEdt(&window_);
  window_.resize(300, 200);
  window_.show();
  QApplication::setActiveWindow(&window_);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  ASSERT_TRUE(edit_->SetDateText("01.01.2024"));
  edit_->FocusFirst();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
  QListWidget* list = edit_->HolidayList();
  ASSERT_TRUE(edit_->K_HolidayVis());
  ASSERT_TRUE(list->hasFocus());
  ASSERT_EQ(list->currentItem()->text(), ">>>>>");
  QTest::keyClick(list, Qt::Key_Return);  // the marker turns to the regions
  for (int i = 0; i < list->count() && list->currentItem()->text() != "Bayern"; ++i) {
    QTest::keyClick(list, Qt::Key_Down);
  }
  ASSERT_EQ(list->currentItem()->text(), "Bayern");
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(edit_->Land(), "D-BY");
  EXPECT_TRUE(Items(list).contains("Heilige Drei Könige"));
  EXPECT_TRUE(list->hasFocus());
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(edit_->K_HolidayVis());
  EXPECT_EQ(QApplication::focusWidget(), edit_->DateField()->Edit(TDate::First));
  // F4 opens it again; Alt+M steps through the modes, Alt+K switches the calendar.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
  EXPECT_TRUE(edit_->K_HolidayVis());
  QTest::keyClick(list, Qt::Key_F4);
  EXPECT_FALSE(edit_->K_HolidayVis());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(edit_->Modus(), "A");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(edit_->Calendar(), "J");
  EXPECT_TRUE(edit_->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(HolidayList, CountryAndAllRegionPages) {
  OpenList("15.06.2024");
  Click(">>>>>");
  Click(Marked("weitere Länder"));
  EXPECT_EQ(Items(edit_->HolidayList()), (QStringList{"Alle Länder", "Deutschland", "Österreich"}));

  Click("Österreich");
  EXPECT_EQ(Items(edit_->HolidayList()),
            (QStringList{Marked("weitere Länder"), Marked("Österreich"), Marked("Burgenland"),
                         Marked("Kärnten"), Marked("Niederösterreich"), Marked("Oberösterreich"),
                         Marked("Salzburg"), Marked("Steiermark"), Marked("Tirol"),
                         Marked("Vorarlberg"), Marked("Wien")}));
  Click(Marked("Tirol"));
  EXPECT_EQ(edit_->Land(), "A-T");
  EXPECT_EQ(edit_->HolidayList()->item(1)->text(), "Tirol");

  Click(">>>>>");
  Click(Marked("weitere Länder"));
  Click("Alle Länder");
  const QStringList all = Items(edit_->HolidayList());
  ASSERT_FALSE(all.isEmpty());
  EXPECT_EQ(all[0], Marked("<<<<<<"));
  // Every row of the region table once: 1 + 16 + 2 German and 1 + 9 Austrian names.
  EXPECT_EQ(all.size(), 1 + 29);
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  for (const char* name : {"Deutschland", "Österreich", "Berlin (West)", "Wien", "Bayern"}) {
    EXPECT_TRUE(all.contains(Marked(name))) << name;
  }
  Click(Marked("<<<<<<"));
  EXPECT_EQ(Items(edit_->HolidayList()), (QStringList{"Alle Länder", "Deutschland", "Österreich"}));
  Click("Deutschland");
  Click(Marked("Sachsen"));
  EXPECT_EQ(edit_->Land(), "D-SN");
  EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(HolidayList, WithoutCalEnabledAHolidayClickKeepsTheDate) {
  OpenList("15.06.2024");
  edit_->SetCalEnabled(false);
  Click("Neujahr");
  EXPECT_EQ(edit_->K_Date(), "15.06.2024");
  EXPECT_TRUE(edit_->K_HolidayVis());
}

TEST_F(HolidayList, DoubleClickAsksTheLauncherForTheArticle) {
  const std::string base = SettingValue(Setting::EncyclopediaArticleBase);
  OpenList("15.06.2024");
  Click("Neujahr", true);
  Click("Tag der Arbeit", true);  // the click before it moved the date to 01.05.
  Click("Niedersachsen", true);
  Click(">>>>>", true);  // the marker opens nothing
  const auto& requests = launcher_->Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].target, base + "Neujahr");
  EXPECT_EQ(requests[1].target, base + "Erster_Mai");
  EXPECT_EQ(requests[2].target, base + "Niedersachsen");
  for (const auto& request : requests) EXPECT_EQ(request.mode, ShowMode::Maximized);
}

TEST_F(HolidayList, LeavingTheListClosesIt) {
  OpenList("15.06.2024");
  auto* other = new QLineEdit(&window_);
  other->move(0, 150);
  other->show();
  ASSERT_EQ(QApplication::focusWidget(), edit_->HolidayList());
  other->setFocus();
  EXPECT_FALSE(edit_->K_HolidayVis());
  EXPECT_EQ(edit_->height(), 21);
  EXPECT_EQ(edit_->StepButton()->Switch1Asc()->toolTip(), "Bundesländer und Feiertage");
}

}  // namespace
}  // namespace kal
