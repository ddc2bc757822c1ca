#include "controls/kalender.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStyle>
#include <functional>
#include <string>

#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/month_sheet.hpp"
#include "controls/sep_edit.hpp"
#include "controls/step_panel.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/notation/zone_offsets.hpp"
#include "core/services/settings.hpp"
#include "tests/controls/calendar_fixture.hpp"
#include "tests/controls/same_day.hpp"
#include "tests/support/mouse.hpp"

namespace kal {
namespace {

using Piece = TDate::Piece;

class Kalender : public CalendarTest {
 protected:
  Kalender() {
    host_ = new QWidget(&window_);
    host_->setGeometry(0, 0, 200, 60);
    kalender_ = new TKalender(host_);
    kalender_->move(8, 12);
    window_.resize(200, 60);
    window_.show();
    // The form is active before the pop-up opens over it, as on a desktop.
    QApplication::setActiveWindow(&window_);
    windowActive_ = QTest::qWaitForWindowActive(&window_);
    kalender_->DockDateField(host_);
  }
  TDateEdt* Edit() const { return kalender_->DateCal()->DateEdt(); }
  QLineEdit* DayEdit() const { return Edit()->DateField()->Edit(Piece::First); }
  TBeam* Beam() const { return kalender_->DateCal()->Beam(); }

  // The pop-up opened on a day, active as after a double click on the date.
  void OpenOn(const QString& date) {
    ASSERT_TRUE(kalender_->SetDateText(date));
    kalender_->ConfirmDate();
    ASSERT_TRUE(kalender_->CalOpen());
    QApplication::setActiveWindow(kalender_->Popup());
    ASSERT_TRUE(QTest::qWaitForWindowActive(kalender_->Popup()));
  }
  // The step unit cycles Monat, Jahr, Tag, Woche.
  void StepUnit(const QString& unit) {
    for (int i = 0; i < 4 && Beam()->PeriodEdit()->text() != unit; ++i) {
      Click(Beam()->findChild<StepPanel*>("DblBtn"));
    }
    ASSERT_EQ(Beam()->PeriodEdit()->text(), unit);
  }
  void ClickListItem(const QString& text) {
    QListWidget* list = Edit()->HolidayList();
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchStartsWith);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
  }

  QWidget window_;
  QWidget* host_ = nullptr;
  TKalender* kalender_ = nullptr;
  bool windowActive_ = false;
};

TEST_F(Kalender, DocksTheDateFieldAtItsPlaceAndShrinks) {
  EXPECT_EQ(kalender_->size(), QSize(0, 0));
  EXPECT_EQ(Edit()->DateField()->parentWidget(), host_);
  EXPECT_EQ(Edit()->DateField()->pos(), QPoint(8, 12));
  EXPECT_FALSE(kalender_->CalOpen());
  EXPECT_TRUE(kalender_->Popup()->isHidden());
}

TEST_F(Kalender, PropertiesAfterCreation) {
  TKalender fresh;
  EXPECT_EQ(fresh.size(), QSize(97, 21));
  EXPECT_EQ(fresh.Modus(), "D");
  EXPECT_EQ(fresh.Calendar(), "G");
  EXPECT_EQ(fresh.Land(), "D-NI");
  EXPECT_TRUE(fresh.VisibleFlag());
  EXPECT_FALSE(fresh.ShowBtn());
  EXPECT_TRUE(fresh.ShowCal());
  EXPECT_FALSE(fresh.ShowHint());
  EXPECT_TRUE(fresh.Show12h());
  EXPECT_EQ(fresh.ShowTour(), "no");
  EXPECT_EQ(fresh.ShowProgr(), "Calendar");
  EXPECT_EQ(fresh.Version(), "4.284.54.16");
  EXPECT_EQ(fresh.CopyRight(), QString::fromStdString(SettingValue(Setting::RightsNotice)));
  EXPECT_EQ(fresh.About(), "4.284.54.16 " + fresh.CopyRight());
  fresh.setProperty("About", "anders");
  EXPECT_EQ(fresh.About(), "4.284.54.16 " + fresh.CopyRight());
  EXPECT_EQ(fresh.Date(), "15.12.2026");
  EXPECT_EQ(fresh.iJD(), fresh.JD().toInt());
  EXPECT_EQ(fresh.iJD(), GregorianJD(2026, 12, 15));
  EXPECT_EQ(fresh.Popup()->size(), QSize(268, 320));
  EXPECT_TRUE(fresh.Popup()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(fresh.Popup()->windowTitle(), "Kalender");
  EXPECT_EQ(fresh.DateCal()->pos(), QPoint(5, 5));
  EXPECT_EQ(fresh.DateCal()->EditHeight(), 21);
}

TEST_F(Kalender, SetsTheApplicationsHintTimings) {
  QStyle* style = QApplication::style();
  EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
  EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 500);
  QHelpEvent hint(QEvent::ToolTip, QPoint(2, 2), DayEdit()->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(DayEdit(), &hint);
  EXPECT_EQ(DayEdit()->toolTipDuration(), 20000);
}

TEST_F(Kalender, ModusTAndTMClearShowBtn) {
  for (const char* modus : {"T", "TM"}) {
    kalender_->SetShowBtn(true);
    kalender_->setProperty("Modus", modus);
    EXPECT_FALSE(kalender_->property("ShowBtn").toBool()) << modus;
  }
  kalender_->SetShowBtn(true);
  kalender_->SetModus("W");
  EXPECT_TRUE(kalender_->ShowBtn());
}

TEST_F(Kalender, ShowTourIgnoresUnknownValues) {
  struct Case {
    const char* written;
    const char* read;
  };
  for (const Case c : {Case{"text", "text"}, Case{"Grafik", "text"}, Case{"grafic", "grafic"},
                       Case{"", "grafic"}, Case{"no", "no"}}) {
    kalender_->setProperty("ShowTour", c.written);
    EXPECT_EQ(kalender_->property("ShowTour").toString(), c.read) << c.written;
  }
}

TEST_F(Kalender, ShowProgrSelectsAndNamesTheProgram) {
  kalender_->SetShowProgr("DateDiff");
  EXPECT_EQ(kalender_->ShowProgr(), "DateDiff");
  kalender_->SetShowProgr("Calendar");
  EXPECT_EQ(kalender_->DateCal()->Beam()->ShownProgram(), nullptr);
}

TEST_F(Kalender, PublishedFactsFollowTheDate) {
  QSignalSpy changed(kalender_, &TKalender::OnChange);
  ASSERT_TRUE(kalender_->SetDateText("24.12.2024"));
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(kalender_->Date(), "24.12.2024");
  EXPECT_EQ(kalender_->iJD(), GregorianJD(2024, 12, 24));
  EXPECT_EQ(kalender_->iJD(), kalender_->JD().toInt());
  EXPECT_EQ(kalender_->iWeekDay(), Edit()->K_iWeekDay());
  EXPECT_EQ(kalender_->DateCal()->DateKey(), "24.12.2024D-NI");
  EXPECT_FALSE(kalender_->SetDateText("31.02.2024"));
  EXPECT_EQ(kalender_->Date(), "24.12.2024");
  // Winter time in Lower Saxony; the notations keep it as the current offset.
  EXPECT_EQ(CurrentUtcOffset(), "+01:00");
  ASSERT_TRUE(kalender_->SetDateText("24.06.2024"));
  EXPECT_EQ(CurrentUtcOffset(), "+02:00");
}

TEST_F(Kalender, SetUtcOffsetTakesOnlyValidOffsets) {
  struct Case {
    const char* offset;
    bool taken;
  };
  for (const Case c : {Case{"+05:30", true}, Case{"-03:00", true}, Case{"5:30", false},
                       Case{"+0530", false}, Case{"", false}}) {
    ASSERT_TRUE(kalender_->SetUtcOffset("+01:00"));
    EXPECT_EQ(kalender_->SetUtcOffset(c.offset), c.taken) << c.offset;
    EXPECT_EQ(CurrentUtcOffset(), c.taken ? c.offset : "+01:00") << c.offset;
  }
}

TEST_F(Kalender, OpenAndCloseFireOnChangeVisAndCalOpenFollows) {
  QSignalSpy vis(kalender_, &TKalender::OnChangeVis);
  std::vector<bool> seen;
  QObject::connect(kalender_, &TKalender::OnChangeVis, kalender_,
                   [&] { seen.push_back(kalender_->CalOpen()); });
  kalender_->OpenPopup();
  EXPECT_FALSE(kalender_->Popup()->isHidden());
  EXPECT_EQ(Edit()->DateField()->parentWidget(), kalender_->DateCal());
  EXPECT_TRUE(Edit()->RouteMessages());
  kalender_->Popup()->close();
  EXPECT_EQ(vis.count(), 2);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(kalender_->CalOpen());
  EXPECT_FALSE(Edit()->RouteMessages());
  EXPECT_EQ(Edit()->DateField()->parentWidget(), host_);
  EXPECT_EQ(Edit()->DateField()->pos(), QPoint(8, 12));
}

TEST_F(Kalender, ADoubleClickOnTheDockedDateOpensThePopup) {
  test_support::RealDoubleClick(DayEdit());
  EXPECT_TRUE(kalender_->CalOpen());
  EXPECT_FALSE(kalender_->DateCal()->MoCal()->isHidden());
  EXPECT_TRUE(sink_->Messages().empty());
  kalender_->ClosePopup();
  EXPECT_FALSE(kalender_->CalOpen());
}

TEST_F(Kalender, ATypedImpossibleDateGoesIntoTheMessagePanelWhileOpen) {
  ASSERT_TRUE(windowActive_);
  kalender_->ConfirmDate();
  ASSERT_TRUE(kalender_->CalOpen());
  QApplication::setActiveWindow(kalender_->Popup());
  ASSERT_TRUE(QTest::qWaitForWindowActive(kalender_->Popup()));
  QLineEdit* day = DayEdit();
  day->setFocus();
  for (const char key : std::string("31022023")) QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_TRUE(sink_->Messages().empty());
  EXPECT_FALSE(kalender_->DateCal()->Mess()->isHidden());
  EXPECT_EQ(kalender_->DateCal()->MessCaption()->text(), "Ungültiges Datum");
  EXPECT_EQ(kalender_->Date(), "28.02.2023");
}

TEST_F(Kalender, TheTitleFollowsTheToolPanelsProgram) {
  kalender_->OpenPopup();
  kalender_->SetShowProgr("DateDiff");
  EXPECT_EQ(kalender_->Popup()->windowTitle(), "Zeitdifferenz");
}

TEST_F(Kalender, DockedFieldsSurviveEveryDestructionOrder) {
  struct Case {
    const char* name;
    bool fieldsFirst;  // the host deletes the docked fields before the component
  };
  for (const Case c : {Case{"fields first", true}, Case{"component first", false}}) {
    auto* host = new QWidget;
    auto* kalender = new TKalender(host);
    host->show();
    kalender->DockDateField(host);
    // A focused docked edit gets its last focus events while it dies.
    kalender->DateCal()->DateEdt()->DateField()->Edit(Piece::First)->setFocus();
    if (c.fieldsFirst) {
      for (QWidget* part : host->findChildren<TDate*>(QString(), Qt::FindDirectChildrenOnly)) {
        delete part;
      }
      QTest::keyClick(host, Qt::Key_Tab);
      EXPECT_EQ(kalender->Date(), "15.12.2026") << c.name;
      delete kalender;
    }
    delete host;
  }
}

TEST_F(Kalender, AReopenedHolidayListKeepsTheSheetOnTheFieldsDayAndStepsFromIt) {
  OpenOn("30.04.1916");
  Click(Edit()->StepButton()->Switch1Asc());
  ASSERT_TRUE(Edit()->K_HolidayVis());
  ClickListItem("Neujahr");
  EXPECT_EQ(kalender_->Date(), "01.01.1916");
  EXPECT_TRUE(test_support::SameDayEverywhere(kalender_));
  // The list closes when another control takes the focus, and opens again.
  Click(Beam()->Count());
  ASSERT_FALSE(Edit()->K_HolidayVis());
  Click(Edit()->StepButton()->Switch1Asc());
  ASSERT_TRUE(Edit()->K_HolidayVis());
  EXPECT_TRUE(test_support::SameDayEverywhere(kalender_));
  StepUnit("Monat");
  Click(Beam()->Button("Forw"));
  EXPECT_EQ(kalender_->Date().toStdString(), "01.02.1916");
  EXPECT_TRUE(test_support::SameDayEverywhere(kalender_));
}

TEST_F(Kalender, AStepStartsFromTheTypedDay) {
  OpenOn("24.12.2024");
  StepUnit("Tag");
  // A click into the day piece selects it; the year stays as it is.
  QTest::mouseClick(DayEdit(), Qt::LeftButton);
  for (const char key : std::string("2403")) QTest::keyClick(QApplication::focusWidget(), key);
  Click(Beam()->Button("Forw"));
  EXPECT_EQ(kalender_->Date().toStdString(), "25.03.2024");
  EXPECT_TRUE(test_support::SameDayEverywhere(kalender_));
  EXPECT_TRUE(sink_->Messages().empty());
}

// Every way of setting the day, one after the other in the opened calendar.
TEST_F(Kalender, FieldSheetAndToolPanelShowTheSameDayAfterEveryWayOfSettingIt) {
  OpenOn("15.08.2025");
  auto type = [this](const char* keys) {
    QTest::mouseClick(DayEdit(), Qt::LeftButton);
    for (const char* key = keys; *key; ++key) QTest::keyClick(QApplication::focusWidget(), *key);
  };
  const struct Way {
    const char* name;
    std::function<void()> act;
    const char* date;  // the day afterwards, in the calendar then shown
  } ways[] = {
      {"typed in full", [&] { type("03102024"); }, "03.10.2024"},
      {"sheet opened again", [&] { kalender_->ConfirmDate(); }, "03.10.2024"},
      {"picked on the sheet (cell 10)", [&] { Click(kalender_->DateCal()->MoCal()->DayLabel(10)); },
       "09.10.2024"},
      {"typed in part", [&] { type("2512"); }, "09.10.2024"},
      {"stepped a month",
       [&] {
         StepUnit("Monat");
         Click(Beam()->Button("Forw"));
       },
       "25.01.2025"},
      {"holiday list opened", [&] { Click(Edit()->StepButton()->Switch1Asc()); }, "25.01.2025"},
      {"holiday picked", [&] { ClickListItem("Neujahr"); }, "01.01.2025"},
      {"state page", [&] { ClickListItem(">>>>>"); }, "01.01.2025"},
      {"region chosen", [&] { ClickListItem("Bayern"); }, "01.01.2025"},
      {"holiday of the region", [&] { ClickListItem("Heilige Drei"); }, "06.01.2025"},
      {"mode cycle to the day of the year", [&] { Click(Edit()->StepButton()->Switch1Asc()); },
       "06.01.2025"},
      {"stepped back a week",
       [&] {
         StepUnit("Woche");
         Click(Beam()->Button("Back"));
       },
       "30.12.2024"},
      {"to the Julian calendar", [&] { Click(Edit()->StepButton()->Switch1Desc()); }, "17.12.2024"},
      {"stepped a day in it",
       [&] {
         StepUnit("Tag");
         Click(Beam()->Button("Forw"));
       },
       "18.12.2024"},
      {"back to the Gregorian calendar", [&] { Click(Edit()->StepButton()->Switch1Desc()); },
       "31.12.2024"},
      {"today's month by the right button on the sheet's corner",
       [&] {
         TMoCal* sheet = kalender_->DateCal()->MoCal();
         Click(sheet->CornerPanel(), Qt::RightButton);
         EXPECT_EQ(sheet->SelectedJD(), GregorianJD(2026, 12, 15));
       },
       "31.12.2024"},
      {"stepped a day from the field's day, not the sheet's",
       [&] {
         StepUnit("Tag");
         Click(Beam()->Button("Forw"));
       },
       "01.01.2025"},
      {"today from the sheet's corner",
       [&] { Click(kalender_->DateCal()->MoCal()->CornerPanel()); }, "15.12.2026"},
  };
  for (const Way& way : ways) {
    way.act();
    EXPECT_EQ(kalender_->Date().toStdString(), way.date) << way.name;
    EXPECT_TRUE(test_support::SameDayEverywhere(kalender_)) << way.name;
  }
  EXPECT_EQ(kalender_->Land(), "D-BY");
}

}  // namespace
}  // namespace kal
