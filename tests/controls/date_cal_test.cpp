#include "controls/date_cal.hpp"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "controls/date_edit.hpp"
#include "controls/month_sheet.hpp"
#include "controls/sep_edit.hpp"
#include "controls/step_panel.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/clock.hpp"
#include "controls/tool_panel/date_difference.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/regions.hpp"
#include "core/services/settings.hpp"
#include "core/services/sheet_addresses.hpp"
#include "core/texts/period_text.hpp"
#include "platform/desktop.hpp"
#include "tests/controls/calendar_fixture.hpp"

namespace kal {
namespace {

const char kRangeJulian[] =
    "Der Kalenderbereich dieser software ist auf den Zeitraum vom 03.01.01 bis 31.12.2999 des "
    "Julianischen Kalenders begrenzt. Die Jahreszahl wird jetzt auf 2999 (Jul.) gesetzt.";

class DateCal : public CalendarTest {
 protected:
  DateCal() {
    cal_ = new TDateCal(&window_);
    window_.resize(260, 300);
    window_.show();
  }
  TBeam* Beam() const { return cal_->Beam(); }
  // The unit word cycles Monat, Jahr, Tag, Woche from the start.
  void CycleUnit(int times) {
    for (int i = 0; i < times; ++i) Click(Beam()->findChild<StepPanel*>("DblBtn"));
  }
  QString Unit() const { return Beam()->PeriodEdit()->text(); }

  QWidget window_;
  TDateCal* cal_ = nullptr;
};

TEST_F(DateCal, ChildrenInTheirPlaces) {
  EXPECT_EQ(cal_->size(), QSize(249, 289));
  struct Place {
    QWidget* child;
    const char* name;
    QPoint at;
  };
  for (const Place& p :
       {Place{cal_->DateEdt(), "DateEdt", {0, 0}}, Place{cal_->DateEdtE(), "DateEdtE", {149, 0}},
        Place{cal_->Beam(), "Beam", {0, 26}}, Place{cal_->MoCal(), "MoCal", {0, 50}},
        Place{cal_->TilLbl(), "TilLbl", {115, 3}}, Place{cal_->Mess(), "Mess", {0, 0}},
        Place{cal_->Lbl(), "Lbl", {12, 271}}, Place{cal_->Edt(), "Edt", {168, 0}}}) {
    EXPECT_EQ(p.child->objectName(), p.name);
    EXPECT_EQ(p.child->pos(), p.at) << p.name;
  }
  EXPECT_TRUE(cal_->MoCal()->isHidden());
  EXPECT_TRUE(cal_->Mess()->isHidden());
  EXPECT_TRUE(cal_->DateEdtE()->isHidden());
  EXPECT_TRUE(cal_->Edt()->isHidden());
  EXPECT_EQ(Beam()->ProgramTitle(), "Kalender");
}

TEST_F(DateCal, LblLandMakesRoomForTheTallerField) {
  struct Case {
    int editHeight;
    int left;
    int width;
  };
  for (const Case c : {Case{21, 100, 150}, Case{24, 130, 120}, Case{18, 100, 150}}) {
    cal_->SetEditHeight(c.editHeight);
    EXPECT_EQ(cal_->LblLand()->x(), c.left) << c.editHeight;
    EXPECT_EQ(cal_->LblLand()->width(), c.width) << c.editHeight;
  }
}

TEST_F(DateCal, JulianTurnsMonthAndYearIntoDayAndHidesProgr) {
  struct Case {
    int cycles;
    const char* before;
  };
  for (const Case c : {Case{0, "Monat"}, Case{1, "Jahr"}}) {
    cal_->SetCalendar("G");
    while (!Unit().startsWith("M")) CycleUnit(1);
    CycleUnit(c.cycles);
    ASSERT_EQ(Unit(), c.before);
    EXPECT_FALSE(Beam()->Button("Progr")->isHidden());
    cal_->SetCalendar("J");
    EXPECT_EQ(Unit(), "Tag") << c.before;
    EXPECT_TRUE(Beam()->Button("Progr")->isHidden()) << c.before;
  }
}

TEST_F(DateCal, JulianReturnsAShownProgramToTheCalendarState) {
  Beam()->SetShowProgr("calcDate");
  ASSERT_NE(Beam()->ShownProgram(), nullptr);
  cal_->SetCalendar("J");
  EXPECT_EQ(Beam()->ShownProgram(), nullptr);
  EXPECT_FALSE(Beam()->Gregorian());
}

TEST_F(DateCal, ForwardYearFromTheLastDayButOneEndsInTheRangeMessage) {
  ASSERT_TRUE(cal_->SetDateText("30.12.2999"));
  CycleUnit(1);
  ASSERT_EQ(Unit(), "Jahr");
  Click(Beam()->Button("Forw"));
  ASSERT_EQ(sink_->Messages().size(), 1u);
  EXPECT_EQ(sink_->Messages()[0].title, "Außerhalb des Kalenderbereiches");
  EXPECT_EQ(sink_->Messages()[0].text, kRangeJulian);
  EXPECT_EQ(cal_->K_Date(), "30.12.2999");
}

TEST_F(DateCal, StepsMoveFieldAndSheetByCountAndUnit) {
  ASSERT_TRUE(cal_->SetDateText("31.01.2024"));
  struct Case {
    const char* button;
    int cycles;  // from the unit before
    int count;
    const char* date;
  };
  // Monat first: the end of February; then Jahr, Tag, Woche.
  const Case cases[] = {{"Forw", 0, 1, "29.02.2024"},
                        {"Back", 1, 2, "28.02.2022"},
                        {"Forw", 1, 3, "03.03.2022"},
                        {"Back", 1, 1, "24.02.2022"}};
  for (const Case& c : cases) {
    CycleUnit(c.cycles);
    Beam()->Count()->SetFloatValue(c.count);
    Click(Beam()->Button(c.button));
    EXPECT_EQ(cal_->K_Date(), c.date);
    EXPECT_FALSE(cal_->MoCal()->isHidden());
    EXPECT_EQ(cal_->MoCal()->SelectedJD(), cal_->K_JD().toInt()) << c.date;
  }
  EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(DateCal, ConfirmOpensTheSheetAndAClickOnTheFieldHidesIt) {
  QSignalSpy opened(cal_, &TDateCal::OnDblClick);
  ASSERT_TRUE(cal_->SetDateText("15.08.2025"));
  cal_->ConfirmDate();
  EXPECT_EQ(opened.count(), 1);
  EXPECT_FALSE(cal_->MoCal()->isHidden());
  EXPECT_EQ(cal_->MoCal()->SelectedJD(), GregorianJD(2025, 8, 15));
  EXPECT_EQ(cal_->LblLand()->text(), QString::fromStdString(RegionNameOfCode("D-NI")));
  Click(cal_->DateEdt()->DateField()->Edit(TDate::Piece::First));
  EXPECT_TRUE(cal_->MoCal()->isHidden());
}

TEST_F(DateCal, ShowCalFalseKeepsTheSheetClosed) {
  cal_->SetShowCal(false);
  cal_->ConfirmDate();
  EXPECT_TRUE(cal_->MoCal()->isHidden());
}

TEST_F(DateCal, ADayPickedOnTheSheetReachesTheDateField) {
  ASSERT_TRUE(cal_->SetDateText("24.12.2024"));
  cal_->ConfirmDate();
  // Cell 10 of December 2024 is Wednesday the 4th.
  Click(cal_->MoCal()->DayLabel(10));
  EXPECT_EQ(cal_->K_Date(), "04.12.2024");
  EXPECT_EQ(cal_->DateEdt()->DateField()->Edit(TDate::Piece::First)->text(), "04");
}

TEST_F(DateCal, CopyInTheCalendarStateGivesTheDayInformation) {
  ASSERT_TRUE(cal_->SetDateText("24.12.2024"));
  cal_->ConfirmDate();
  Click(Beam()->Button("Copy"));
  const QStringList lines = cal_->K_slProgText();
  const QString rule(20, '-');
  ASSERT_EQ(lines.count(rule), 4) << lines.join("|").toStdString();
  // Day hint, rule, week hint, rule, information hint, rule, month title, rule.
  const QString dayHint = cal_->MoCal()->DayLabel(17)->toolTip();  // Tuesday the 24th
  EXPECT_TRUE(dayHint.startsWith(lines.first())) << lines.first().toStdString();
  EXPECT_TRUE(lines.contains("aktuelles Datum: 15.12.2026, 10:30:00"))
      << lines.join("|").toStdString();
  const int last = lines.lastIndexOf(rule);
  const int title = lines.lastIndexOf(rule, last - 1) + 1;
  EXPECT_EQ(lines.at(title), "Dezember 2024:");
  EXPECT_FALSE(lines.mid(title, last - title).join("").contains('-'));
  EXPECT_EQ(QString::fromStdString(ClipboardText()),
            cal_->Mem()->toPlainText().replace("\n", "\r\n"));
}

TEST_F(DateCal, DateDifferenceBetweenTheTwoFieldsWithTheToggles) {
  ASSERT_TRUE(cal_->SetDateText("31.01.2024"));
  Beam()->SetShowProgr("DateDiff");
  auto* program = qobject_cast<TDateDiffProgram*>(Beam()->ShownProgram());
  ASSERT_NE(program, nullptr);
  EXPECT_FALSE(cal_->DateEdtE()->isHidden());
  EXPECT_TRUE(cal_->LblLand()->isHidden());
  cal_->DateEdtE()->SetDateText("29.02.2024");
  struct Case {
    QWidget* toggle;  // nullptr: as opened
    bool first;
    bool last;
  };
  for (const Case& c : {Case{nullptr, true, false}, Case{program->BtnBegin(), false, false},
                        Case{program->BtnEnd(), false, true}}) {
    if (c.toggle) Click(c.toggle);
    const QString expected = QString::fromStdString(
        DateDifferenceText("31.01.2024", "29.02.2024", c.first, c.last, "D-NI"));
    EXPECT_EQ(program->Memo()->toPlainText(), QString(expected).remove('\r'));
    EXPECT_EQ(cal_->K_slProgText(), expected.split("\r\n"));
  }
  // A change of the first date recomputes the period.
  cal_->SetDateText("01.02.2024");
  EXPECT_EQ(
      cal_->K_slProgText(),
      QString::fromStdString(DateDifferenceText("01.02.2024", "29.02.2024", false, true, "D-NI"))
          .split("\r\n"));
  // The working days are those of the calendar's region: February 2024 has 21 weekdays
  // and no holiday, 01.02. is not counted.
  EXPECT_TRUE(cal_->K_slProgText().contains("20 Arbeitstage (Mo–Fr) in D-NI"));
  cal_->SetLand("D-BY");
  cal_->SetDateText("01.05.2024");
  cal_->DateEdtE()->SetDateText("31.05.2024");
  EXPECT_TRUE(program->Memo()->toPlainText().endsWith("\n19 Arbeitstage (Mo–Fr) in D-BY\n"))
      << program->Memo()->toPlainText().toStdString();
}

TEST_F(DateCal, ADateChangeRefreshesTheShownProgramAndTheDateKey) {
  Beam()->SetShowProgr("calcDate");
  ASSERT_TRUE(cal_->SetDateText("31.01.2024"));
  EXPECT_EQ(Beam()->findChild<QLabel*>("Lbl_Term14")->text(), "29.02.2024, Do");
  EXPECT_EQ(Beam()->DateKey(), "31.01.2024D-NI");
  cal_->SetLand("D-BY");
  EXPECT_EQ(Beam()->DateKey(), "31.01.2024D-BY");
  EXPECT_EQ(Beam()->Region(), "D-BY");
}

// The clock's legal time of day becomes the date field's; the date-format blocks are copied.
TEST_F(DateCal, TakesTheClocksTimeAndCopiesTheFormatBlocks) {
  ASSERT_TRUE(cal_->SetDateText("05.03.2026"));
  auto* clock = qobject_cast<ClockProgram*>(Beam()->Program(0));
  ASSERT_NE(clock, nullptr);
  clock->SetLegalTimeOfDay("07:08:09");
  Beam()->SetShowProgr("Time");
  EXPECT_EQ(cal_->K_Time(), "07:08:09");
  // An edited clock field moves the time of day with the legal time.
  clock->TimeField(4)->SetTimeText("10:08");
  EXPECT_EQ(cal_->K_Time(), "11:08:00");

  for (const char* program : {"NumDateForm", "ANumDateForm", "ITDateForm"}) {
    Beam()->SetShowProgr(program);
    CopyToClipboard("");
    Click(Beam()->Button("Copy"));
    EXPECT_EQ(ClipboardText(), Beam()->ResultText().toStdString()) << program;
    EXPECT_FALSE(ClipboardText().empty()) << program;
    EXPECT_EQ(cal_->Mem()->toPlainText(), QString(Beam()->ResultText()).remove('\r')) << program;
  }
  EXPECT_EQ(ClipboardText().rfind("XSDateTime\r\n2026-03-05T", 0), 0u);
  EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(DateCal, MessagesGoIntoTheMessagePanelWhenRouted) {
  cal_->DateEdt()->SetRouteMessages(true);
  cal_->DateEdt()->RangeMessage();
  EXPECT_TRUE(sink_->Messages().empty());
  EXPECT_FALSE(cal_->Mess()->isHidden());
  EXPECT_EQ(cal_->MessCaption()->text(), "Außerhalb des Kalenderbereiches");
  EXPECT_EQ(cal_->MessText()->toPlainText(), kRangeJulian);
  Click(cal_->MessBtn());
  EXPECT_TRUE(cal_->Mess()->isHidden());
}

TEST_F(DateCal, RegionLinksOpenTheArticleAndTheMapAtTheCapital) {
  cal_->ConfirmDate();
  Click(cal_->LblLand(), Qt::LeftButton);
  Click(cal_->LblLand(), Qt::RightButton);
  ASSERT_EQ(Opened().size(), 2u);
  EXPECT_EQ(Opened()[0], ArticleAddress(RegionNameOfCode("D-NI")));
  // Hannover: 52° 22' 46" N, 9° 44' 30" E.
  EXPECT_EQ(Opened()[1], SettingValue(Setting::MapServiceBase) +
                             "/maps?ll=52.379444,9.741667&spn=0.1,1&q=52.379444,9.741667");
  EXPECT_EQ(launcher_->Requests()[1].mode, ShowMode::Maximized);
}

TEST_F(DateCal, SetDateTextRefusesWhatTheCalendarDoesNotHave) {
  struct Case {
    const char* calendar;
    const char* date;
    bool taken;
  };
  for (const Case c : {Case{"G", "29.02.1900", false}, Case{"J", "29.02.1900", true},
                       Case{"G", "31.04.2024", false}, Case{"G", "30.04.2024", true},
                       Case{"G", "kein Datum", false}}) {
    cal_->SetCalendar(c.calendar);
    ASSERT_TRUE(cal_->SetDateText("01.01.2000"));
    EXPECT_EQ(cal_->SetDateText(c.date), c.taken) << c.calendar << c.date;
    EXPECT_EQ(cal_->K_Date(), c.taken ? c.date : "01.01.2000") << c.calendar << c.date;
  }
}

}  // namespace
}  // namespace kal
