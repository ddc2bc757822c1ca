/*
 * Drives a German month sheet widget with synthetic mouse events and reads back what it shows. The
 * fixture freezes the clock at 15.12.2026, 08:05:30, sets the article address prefix and installs
 * a launcher that records requests, so texts and links that depend on today are fixed. A test
 * calls ShowMonth with a day number, a calendar flag (true Gregorian, false Julian) and a state
 * code, then clicks cells, labels or menu items. Results come from labels, palettes, the OnClick
 * spy and the launcher's list, which grows through a test, so expected links stand in click order.
 */
#include "controls/month_sheet.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"
#include "core/services/launcher.hpp"
#include "core/services/settings.hpp"

namespace kal {
namespace {

// Text colours mark the kind of day: grey for neighbouring months, maroon for Saturdays, red for
// Sundays, fuchsia for holidays. As backgrounds, lime marks the selected day, and white, silver
// and yellow the Gregorian, proleptic Gregorian and Julian sheets.
const QColor kGray(0x80, 0x80, 0x80), kFuchsia(0xFF, 0x00, 0xFF), kLime(0x00, 0xFF, 0x00),
    kRed(0xFF, 0x00, 0x00), kMaroon(0x80, 0x00, 0x00), kYellow(0xFF, 0xFF, 0x00),
    kSilver(0xC0, 0xC0, 0xC0), kWhite(0xFF, 0xFF, 0xFF);
const std::string kWiki = "https://lexikon.example/wiki/";

// The members are built before the constructor body creates the sheet, so the sheet already sees
// the frozen clock when it notes its time of creation. Destruction runs in reverse: the window and
// its child sheet go before the launcher, the setting and the clock.
class MonthSheet : public ::testing::Test {
 protected:
  MonthSheet() : launching_(launcher_) {
    sheet_ = new TMoCal(&window_);
    window_.resize(300, 260);
    window_.show();
  }

  // n runs from 1 to 42, seven cells a week starting on Monday: (week - 1) * 7 + weekday, so
  // Tuesday of the third week is 2 * 7 + 2 = 16.
  QLabel* Cell(int n) const { return sheet_->DayLabel(n); }
  static QColor Text(QWidget* w) { return w->palette().color(QPalette::WindowText); }
  static QColor Back(QWidget* w) { return w->palette().color(QPalette::Window); }

  static void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget, button, {}, widget->rect().center());
  }
  // What a person's double click sends: press, release, double click, release.
  static void DoubleClick(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, centre);
    // mouseClick sends just a press and a release, so the double click event is built by hand. On
    // a day cell the whole sequence yields two OnClick signals.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, centre, widget->mapToGlobal(centre),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &dbl);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
  }
  // A right click: the press, the context menu event the platform sends, the release.
  static void RightClick(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::RightButton, {}, centre);
    // QTest's mouse functions send only mouse events, so the context menu event has to be sent
    // separately.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &menu);
    QTest::mouseRelease(widget, Qt::RightButton, {}, centre);
  }
  static QAction* Item(QMenu* menu, const QString& name) { return menu->findChild<QAction*>(name); }
  // A click on the visible item of the open menu.
  static void Choose(QMenu* menu, const QString& name) {
    // A failed ASSERT leaves only this helper; the calling test goes on. The click is aimed at the
    // item's rectangle, which is why the menu must be open first.
    QAction* item = Item(menu, name);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  }
  // Lists the targets in the order of the requests. The mode check is an EXPECT, so a wrong window
  // mode is reported and the list still comes back complete.
  std::vector<std::string> Opened() const {
    std::vector<std::string> targets;
    for (const auto& request : launcher_->Requests()) {
      EXPECT_EQ(request.mode, ShowMode::Maximized);
      targets.push_back(request.target);
    }
    return targets;
  }

  ScopedClock clock_{{2026, 12, 15, 8, 5, 30, 0}};
  ScopedSetting wiki_{Setting::EncyclopediaArticleBase, kWiki};
  std::shared_ptr<RecordingLauncher> launcher_ = std::make_shared<RecordingLauncher>();
  ScopedLauncher launching_;
  QWidget window_;
  TMoCal* sheet_ = nullptr;
};

TEST_F(MonthSheet, ChildrenAndTheirPlaces) {
  EXPECT_EQ(sheet_->size(), QSize(249, 217));
  EXPECT_EQ(sheet_->ClockAtCreation(), "08:05:30");
  const struct {
    const char* name;
    QRect place;
  } panels[] = {{"CalPanel1", {40, 56, 201, 153}},
                {"CalPanelTop0", {8, 8, 233, 25}},
                {"CalPanelTop", {40, 32, 201, 25}},
                {"CalPanelLeftTop", {8, 32, 33, 25}},
                {"CalPanelLeft", {8, 56, 33, 153}}};
  for (const auto& panel : panels) {
    auto* frame = sheet_->findChild<QFrame*>(panel.name);
    ASSERT_NE(frame, nullptr) << panel.name;
    EXPECT_EQ(frame->geometry(), panel.place) << panel.name;
  }
  // Transposed: cell 9 is the second weekday of the second week.
  EXPECT_EQ(sheet_->findChild<QLabel*>("Lbl_Day9")->pos(), QPoint(50, 30));
  // The positions fit a step of 30 per week across and 20 per weekday down: from cell 9 to cell 42
  // it is four weeks, 50 + 120 = 170, and five weekdays, 30 + 100 = 130.
  EXPECT_EQ(sheet_->findChild<QLabel*>("Lbl_Day42")->pos(), QPoint(170, 130));
  EXPECT_EQ(sheet_->findChild<QLabel*>("Lbl_Day1")->width(), 18);
  EXPECT_EQ(sheet_->findChild<QLabel*>("Lbl_Week6")->pos(), QPoint(170, 5));
  QLabel* saturday = sheet_->findChild<QLabel*>("Lbl_WeekDay6");
  EXPECT_EQ(saturday->text(), "Sa");
  EXPECT_EQ(saturday->toolTip(), "Samstag");
  EXPECT_EQ(Text(saturday), kMaroon);
  EXPECT_EQ(Text(sheet_->WeekDayLabel(7)), kRed);
  EXPECT_EQ(sheet_->MonthLabel()->text(), "Monat");
  EXPECT_EQ(sheet_->YearLabel()->text(), "   Jahr");
  EXPECT_EQ(sheet_->CalendarLabel()->text(), "(Greg.)");
  EXPECT_EQ(Item(sheet_->YearMenu(), "YearMenu4")->text(), "YearMenu4");
  EXPECT_FALSE(Item(sheet_->YearMenu(), "YearMenu5")->isVisible());
}

TEST_F(MonthSheet, December2024InLowerSaxony) {
  sheet_->ShowMonth(GregorianJD(2024, 12, 24), true, "D-NI");
  EXPECT_EQ(sheet_->MonthLabel()->text(), "Dezember");
  EXPECT_EQ(sheet_->YearLabel()->text(), "2024");
  EXPECT_EQ(sheet_->YearLabel()->x(),
            sheet_->MonthLabel()->x() + sheet_->MonthLabel()->width() + 10);
  EXPECT_EQ(sheet_->CalendarLabel()->toolTip(), "Gregorianischer Kalender");
  // Saturdays count as working days: 31 days less 5 Sundays and the holidays on the 25th and 26th
  // leave 24. The fifth week is counted the same way: 7 - 1 - 2 = 4.
  EXPECT_TRUE(sheet_->MonthLabel()->toolTip().startsWith("Dezember 2024:\n31 Tage\n24 Werktage"));
  EXPECT_TRUE(sheet_->YearLabel()->toolTip().contains("a.u.c. 2777\nlinke Maustaste = Jahr 2024"));
  EXPECT_EQ(Back(sheet_->DayPanel()), kWhite);

  // The week from 30.12.2024 is already week 1 of 2025. One-digit numbers are padded with a space.
  const char* weeks[] = {"48", "49", "50", "51", "52", " 1"};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(sheet_->WeekLabel(n)->text(), weeks[n - 1]) << n;
  EXPECT_TRUE(sheet_->WeekLabel(5)->toolTip().startsWith("52. Kalenderwoche 2024:\n4 Werktage"));

  // Grey for a neighbouring month wins over the holiday and Sunday colours, but the bold type
  // stays: cell 38 is New Year's Day and cell 42 a Sunday, both grey and bold. The selected cell
  // 30 stands out by its background and keeps the sheet's own text colour.
  const struct {
    int n;
    const char* caption;
    QColor text;
    bool bold;
    QColor back;
  } cells[] = {
      {1, "25", kGray, false, kWhite},    {7, " 1", kRed, true, kWhite},
      {13, " 7", kMaroon, false, kWhite}, {30, "24", Text(sheet_), false, kLime},
      {31, "25", kFuchsia, true, kWhite}, {32, "26", kFuchsia, true, kWhite},
      {38, " 1", kGray, true, kWhite},    {42, " 5", kGray, true, kWhite},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(Cell(c.n)->text(), c.caption) << c.n;
    EXPECT_EQ(Text(Cell(c.n)), c.text) << c.n;
    EXPECT_EQ(Cell(c.n)->font().bold(), c.bold) << c.n;
    EXPECT_EQ(Back(Cell(c.n)), c.back) << c.n;
    EXPECT_EQ(Cell(c.n)->property("Tag").toInt(), 2460640 + c.n - 1) << c.n;
  }
  EXPECT_TRUE(Cell(31)->toolTip().startsWith("Niedersachsen\nMittwoch, 25.12.2024\n"));
}

TEST_F(MonthSheet, CalendarLooks) {
  // 2299160 is the last day before the Gregorian calendar began on 15.10.1582. The same number is
  // shown twice, and the flag alone decides the date, the caption and the colour.
  sheet_->ShowMonth(2299160, true, "D-NI");  // 14.10.1582, proleptically Gregorian
  EXPECT_EQ(sheet_->CalendarLabel()->text(), "(V-G.)");
  EXPECT_EQ(Back(sheet_->DayPanel()), kSilver);
  EXPECT_EQ(Back(Cell(1)), kSilver);
  EXPECT_EQ(sheet_->MonthLabel()->toolTip(), "Vor-Gregorianischer Kalender");

  sheet_->ShowMonth(2299160, false, "D-NI");  // 04.10.1582 Julian
  EXPECT_EQ(sheet_->CalendarLabel()->text(), "(Jul.)");
  EXPECT_EQ(sheet_->CalendarLabel()->toolTip(), "Julianischer Kalender");
  EXPECT_EQ(Back(sheet_->DayPanel()), kYellow);
  EXPECT_EQ(Back(Cell(1)), kYellow);
  EXPECT_EQ(Back(Cell(4)), kLime);  // Thursday 04.10.1582

  // January of the year 1: the first week lies before 03.01.0001.
  sheet_->ShowMonth(kFirstJD, false, "D-NI");
  EXPECT_EQ(sheet_->YearLabel()->text(), "0001");
  // The year starts on a Saturday, so cells 1 to 5 are December days and cells 6 and 7 are 1 and 2
  // January. Those two are not grey, yet they get no tool tip either; the texts begin with cell 8,
  // 3 January.
  EXPECT_EQ(sheet_->WeekLabel(1)->text(), "");
  const char* captions[] = {"27", "28", "29", "30", "31", " 1", " 2"};
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(Cell(n)->text(), captions[n - 1]) << n;
    EXPECT_EQ(Text(Cell(n)) == kGray, n <= 5) << n;
    EXPECT_EQ(Cell(n)->toolTip(), "") << n;
  }
  EXPECT_TRUE(Cell(8)->toolTip().startsWith("Jul. Kalender:\n"));
}

TEST_F(MonthSheet, ClicksPickADay) {
  sheet_->ShowMonth(GregorianJD(2024, 12, 24), true, "D-NI");
  QSignalSpy clicked(sheet_, &TMoCal::OnClick);
  Click(Cell(10));
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(sheet_->PickedJD(), GregorianJD(2024, 12, 4));
  EXPECT_EQ(Back(Cell(10)), kLime);
  EXPECT_EQ(Back(Cell(30)), kWhite);
  // A single click only prepares the day's link; opening it takes a double click.
  EXPECT_EQ(sheet_->PickedLink(), QString::fromStdString(kWiki + "4._Dezember"));
  EXPECT_TRUE(Opened().empty());

  // A press that leaves the cell before the release picks nothing.
  QTest::mousePress(Cell(11), Qt::LeftButton, {}, Cell(11)->rect().center());
  QTest::mouseRelease(Cell(11), Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_EQ(clicked.count(), 1);

  Click(sheet_->CornerPanel());
  EXPECT_EQ(clicked.count(), 2);
  EXPECT_EQ(sheet_->PickedJD(), GregorianJD(2026, 12, 15));
  EXPECT_EQ(sheet_->MonthLabel()->text(), "Dezember");
  EXPECT_EQ(sheet_->YearLabel()->text(), "2024");  // the left button keeps the sheet
}

TEST_F(MonthSheet, CornerPanel) {
  sheet_->ShowMonth(GregorianJD(2024, 2, 10), true, "D-NI");
  QTest::mouseMove(sheet_->CornerPanel(), {5, 5});
  QMouseEvent move(QEvent::MouseMove, QPointF(6, 6),
                   sheet_->CornerPanel()->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(sheet_->CornerPanel(), &move);
  EXPECT_EQ(sheet_->CornerPanel()->toolTip(),
            "aktuelles Datum: 15.12.2026, 08:05:30\nlinke Maustaste = in das Datumsfeld\n"
            "rechte Maustaste = auf das Kalenderblatt");

  QSignalSpy clicked(sheet_, &TMoCal::OnClick);
  QTest::mousePress(sheet_->CornerPanel(), Qt::RightButton, {}, {5, 5});
  EXPECT_EQ(sheet_->CornerPanel()->lineWidth(), 2);  // pressed in
  QTest::mouseRelease(sheet_->CornerPanel(), Qt::RightButton, {}, {5, 5});
  EXPECT_EQ(sheet_->CornerPanel()->lineWidth(), 1);
  // The right button moves the sheet and its selection to today without an OnClick; the left one
  // emits OnClick and leaves the sheet alone.
  EXPECT_EQ(sheet_->SelectedJD(), GregorianJD(2026, 12, 15));
  EXPECT_EQ(sheet_->YearLabel()->text(), "2026");
  EXPECT_EQ(Back(Cell(16)), kLime);  // Tuesday of the third week
  EXPECT_EQ(clicked.count(), 0);
}

TEST_F(MonthSheet, DoubleClickOpensTheDayLink) {
  sheet_->ShowMonth(GregorianJD(2026, 12, 15), true, "D-NI");
  QSignalSpy clicked(sheet_, &TMoCal::OnClick);
  DoubleClick(Cell(16));  // today
  DoubleClick(Cell(17));  // tomorrow, with the travel links off
  // With a tour code set and the sheet shown again, the day after today leads to the travel
  // calendar, while today keeps its encyclopedia article.
  sheet_->SetTourCode("grafic");
  sheet_->ShowMonth(GregorianJD(2026, 12, 15), true, "D-NI");
  DoubleClick(Cell(16));
  DoubleClick(Cell(17));
  const std::string travel = SettingValue(Setting::TravelCalendarBase);
  EXPECT_EQ(Opened(), (std::vector<std::string>{kWiki + "15._Dezember", kWiki + "16._Dezember",
                                                kWiki + "15._Dezember",
                                                travel + "grafic/reisekal.html#261216"}));
  EXPECT_EQ(clicked.count(), 8);  // the click and the double click of each
  EXPECT_EQ(sheet_->PickedJD(), GregorianJD(2026, 12, 16));

  // The Julian sheet opens nothing.
  sheet_->ShowMonth(GregorianJD(2024, 3, 7), false, "D-NI");
  DoubleClick(Cell(10));
  EXPECT_EQ(Opened().size(), 4u);
}

TEST_F(MonthSheet, LabelsOpenTheirArticles) {
  sheet_->ShowMonth(GregorianJD(2024, 3, 7), true, "D-NI");
  Click(sheet_->MonthLabel());
  Click(sheet_->YearLabel());
  Click(sheet_->WeekDayLabel(3));
  Click(sheet_->WeekLabel(2));
  Click(sheet_->CalendarLabel());
  sheet_->ShowMonth(GregorianJD(44, 3, 15), true, "D-NI");
  Click(sheet_->YearLabel());
  Click(sheet_->CalendarLabel());
  // The umlaut is escaped as its Latin-1 byte, %E4, not as the two bytes of UTF-8. The week label
  // leads to one general article without the week number.
  EXPECT_EQ(Opened(),
            (std::vector<std::string>{kWiki + "M%E4rz", kWiki + "2024", kWiki + "Mittwoch",
                                      kWiki + "woche", kWiki + "Gregorianischer_Kalender",
                                      kWiki + "44", kWiki + "Proleptisch"}));
}

TEST_F(MonthSheet, DayMenu) {
  ScopedSetting engine(Setting::EngineQueryBase, "https://engine.example/input/?i=");
  sheet_->ShowMonth(GregorianJD(2024, 12, 24), true, "D-NI");
  QMenu* menu = sheet_->DayMenu();
  RightClick(Cell(30));
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(Item(menu, "DayMenu7")->text(), "DER SPIEGEL 52/2024");
  EXPECT_TRUE(Item(menu, "DayMenu7")->isVisible());
  Choose(menu, "DayMenu2");
  EXPECT_FALSE(menu->isVisible());
  // Choosing an item has closed the menu, and Choose insists on a visible one, so it is opened
  // again.
  RightClick(Cell(30));
  Choose(menu, "DayMenu7");

  // Julian 01.03.1700 is asked for as the Gregorian 12.03.1700.
  sheet_->ShowMonth(JulianJD(1700, 3, 1), false, "D-NI");
  // The Tag of cell 1 is the sheet's first day number, so jd - first + 1 turns a day on the sheet
  // into its cell number.
  const int first = sheet_->DayLabel(1)->property("Tag").toInt();
  RightClick(Cell(JulianJD(1700, 3, 1) - first + 1));
  EXPECT_FALSE(Item(menu, "DayMenu7")->isVisible());
  Choose(menu, "DayMenu0");
  // The first query takes 08:05 from the frozen clock, its colon escaped as %3A. The last one
  // shows the gap of 11 days between the calendars in March 1700.
  EXPECT_EQ(Opened(),
            (std::vector<std::string>{
                "https://engine.example/input/?i=24.12.2024+08%3A05+sun+in+hannover+germany",
                SettingValue(Setting::NewsArchiveBase) + "2024-52.html",
                "https://engine.example/input/?i=12.03.1700+weather+in+hannover+germany"}));

  // A day after today has no news item.
  sheet_->ShowMonth(GregorianJD(2026, 12, 15), true, "D-NI");
  RightClick(Cell(17));
  EXPECT_FALSE(Item(menu, "DayMenu7")->isVisible());
  EXPECT_EQ(Item(menu, "DayMenu7")->text(), "");
  menu->close();
}

TEST_F(MonthSheet, YearMenu) {
  const std::string files = SettingValue(Setting::SchoolHolidayFileBase);
  QMenu* menu = sheet_->YearMenu();
  sheet_->ShowMonth(GregorianJD(2024, 12, 24), true, "D-NI");
  RightClick(sheet_->YearLabel());
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(Item(menu, "YearMenu2")->text(), "a.u.c. 2777");
  EXPECT_EQ(Item(menu, "YearMenu2")->toolTip(), "Ab urbe condita");
  EXPECT_FALSE(Item(menu, "YearMenu4")->isVisible());
  EXPECT_TRUE(Item(menu, "YearMenu5")->isVisible());
  // The school year follows from the date shown: December 2024 lies in the one that starts in
  // 2024, May 2017 in the one that started in 2016.
  EXPECT_EQ(Item(menu, "YearMenu5")->text(), "im Schuljahr 2024/2025");
  Choose(menu, "YearMenu5");

  sheet_->ShowMonth(GregorianJD(2017, 5, 1), true, "D-BY");
  RightClick(sheet_->YearLabel());
  Choose(menu, "YearMenu4");
  RightClick(sheet_->YearLabel());
  Choose(menu, "YearMenu1");

  // The Julian sheet hides the school items and keeps their captions.
  sheet_->ShowMonth(GregorianJD(2017, 5, 1), false, "D-BY");
  // An action's visibility is its own flag, so it can be checked while the menu is closed.
  EXPECT_FALSE(Item(menu, "YearMenu3")->isVisible());
  EXPECT_FALSE(Item(menu, "YearMenu4")->isVisible());
  EXPECT_EQ(Item(menu, "YearMenu4")->text(), "im Schuljahr 2016/2017");
  EXPECT_EQ(Opened(), (std::vector<std::string>{files + "Sommerferienregelung_2018-2024.pdf",
                                                files + "FER2016_17_-_NEU.pdf", kWiki + "2017"}));
}

}  // namespace
}  // namespace kal
