// A calendar makes the parts of its pop-up when they are first needed. Whatever a caller
// reaches first on a fresh calendar, a property, a signal or a part, it finds as on a calendar
// that made everything at once.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/kalender.hpp"
#include "controls/month_sheet.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/services/clock.hpp"
#include "core/texts/tool_programs.hpp"
#include "tests/controls/calendar_fixture.hpp"

namespace kal {
namespace {

// The object names below a calendar's host after its pop-up had opened and shown every
// program, when the whole pop-up was made with the calendar (the insides of the programs are
// the tool panel's and left out).
constexpr const char* kPartNames = R"(
    ANumDateForm Act_SaveIcs Back BackLbl Beam BeamZ BridgeDays CBSek CalPanel1 CalPanelLeft
    CalPanelLeftTop
    CalPanelTop CalPanelTop0 Clock Copy CopyLbl Date DateCal DateDiff DateEdt DateEdtE Day DayMenu
    DayMenu0 DayMenu1 DayMenu2 DayMenu3 DayMenu4 DayMenu5 DayMenu6 DayMenu7 DblBtn Edt Edt1 Edt2
    Edt3 Edt_Period Forw ForwLbl HolidayList Hours ISIN ITDateForm1 ITDateForm2 ITDateForm3 JD Kal
    KalLbl Kalender Lbl LblLand Lbl_Day1 Lbl_Day10 Lbl_Day11 Lbl_Day12 Lbl_Day13 Lbl_Day14
    Lbl_Day15 Lbl_Day16 Lbl_Day17 Lbl_Day18 Lbl_Day19 Lbl_Day2 Lbl_Day20 Lbl_Day21 Lbl_Day22
    Lbl_Day23 Lbl_Day24 Lbl_Day25 Lbl_Day26 Lbl_Day27 Lbl_Day28 Lbl_Day29 Lbl_Day3 Lbl_Day30
    Lbl_Day31 Lbl_Day32 Lbl_Day33 Lbl_Day34 Lbl_Day35 Lbl_Day36 Lbl_Day37 Lbl_Day38 Lbl_Day39
    Lbl_Day4 Lbl_Day40 Lbl_Day41 Lbl_Day42 Lbl_Day5 Lbl_Day6 Lbl_Day7 Lbl_Day8 Lbl_Day9
    Lbl_ShowCal Lbl_ShowMonth Lbl_ShowYear Lbl_Week1 Lbl_Week2 Lbl_Week3 Lbl_Week4 Lbl_Week5
    Lbl_Week6 Lbl_WeekDay1 Lbl_WeekDay2 Lbl_WeekDay3 Lbl_WeekDay4 Lbl_WeekDay5 Lbl_WeekDay6
    Lbl_WeekDay7 Mem Mess MessBtn MessCaption MessText MoCal NumDateForm PM_Bc PM_Dc PM_Del PnlSpr
    Popup PrintMonth PrintYear Progr ProgrLbl SE_Count SaveYearPdf Search SearchLbl SearchMenu
    SearchMenu0 SearchMenu1 SearchMenu2 SearchMenu2a SearchMenu3 SearchMenu3a SearchMenu3a1
    SearchMenu3b SearchMenu9 SearchMenuA0 SearchMenuA1 SearchMenuA2 SearchMenuF SearchMenuF1
    SearchMenuF3 SearchMenuF4 SearchMenuF5 SearchMenuF6 SearchMenuFE SearchMenuFEa SearchMenuFEe
    SearchMenuG2 SearchMenuG3 SearchMenuG4 SearchMenuG4end SearchMenuM SearchMenuM0 SearchMenuM1
    SearchMenuN1 SearchMenuN2 SearchMenuN3 SearchMenuN4 SearchMenuN5 SearchMenuR SearchMenuR0
    SearchMenuR1 SearchMenuR2 SearchMenuR3 SearchMenuR4 SearchMenuR5 SearchMenuR6 SearchMenuR7
    SearchMenuR8 SearchMenuR9 SearchMenuV SearchMenuV0 SearchMenuV1 SearchMenuV2 SearchMenuW
    SearchMenuW1 SearchMenuW2 SearchMenuW3 SearchMenuZ1 SearchMenuZ2 SearchMenuZ3 SearchMenuZ3a
    SearchMenuZ4 SearchMenuZ5 SearchMenuZ7 SearchMenuZ8 SearchMenuZ9 SearchMenu_1 SearchMenu_1a
    SearchMenu_F1 SearchMenu_F10 SearchMenu_F11 SearchMenu_F2 SearchMenu_F3 SearchMenu_F4
    SearchMenu_F5 SearchMenu_F6 SearchMenu_F7 SearchMenu_F8 SearchMenu_F9 Switch1Asc Switch1Desc
    Switch2Asc Switch2Desc Switch3Asc Switch3Desc SwitchEdt Term TilLbl Time Timer_Dc Week WinInfo
    YearMenu YearMenu0 YearMenu1 YearMenu2 YearMenu3 YearMenu4 YearMenu5
)";

QSet<QString> NamesBelow(const QObject* root) {
  QSet<QString> names;
  for (const QObject* object : root->findChildren<QObject*>()) {
    bool insideProgram = false;
    for (const QObject* up = object->parent(); up && up != root; up = up->parent()) {
      insideProgram = insideProgram || qobject_cast<const TBeamProgram*>(up);
    }
    if (!insideProgram && !object->objectName().startsWith("qt_"))
      names.insert(object->objectName());
  }
  return names;
}

// Every published property, by name, in one text.
std::string Properties(const TKalender& kalender) {
  std::string text;
  const QMetaObject* meta = kalender.metaObject();
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    const QVariant value = property.read(&kalender);
    // A list with one empty line is not an empty list.
    const QString shown =
        value.typeId() == QMetaType::QStringList
            ? QString::number(value.toStringList().size()) + ":" + value.toStringList().join("|")
            : value.toString();
    text += std::string(property.name()) + "=" + shown.toStdString() + "\n";
  }
  return text;
}

// What the opened pop-up shows, in one text.
std::string PopupShows(TKalender& kalender) {
  TDateCal* cal = kalender.DateCal();
  TMoCal* sheet = cal->MoCal();
  TBeam* beam = cal->Beam();
  const QString lines[] = {
      kalender.Popup()->windowTitle(),
      kalender.CalOpen() ? "open" : "closed",
      sheet->isHidden() ? "sheet hidden" : "sheet shown",
      sheet->MonthLabel()->text() + " " + sheet->YearLabel()->text() + " " +
          sheet->findChild<QLabel*>("Lbl_ShowCal")->text(),
      QString::number(sheet->SelectedJD()) + " cell " + QString::number(sheet->SelectedCell()),
      "tour " + sheet->TourCode() + ", made " + sheet->ClockAtCreation(),
      (cal->LblLand()->isHidden() ? "region hidden: " : "region: ") + cal->LblLand()->text(),
      "program " + beam->ShowProgr() + " titled " + beam->ProgramTitle() + ", tag " +
          beam->ActionTag(),
      "step " + QString::number(beam->StepCount()) + " " + beam->PeriodEdit()->text() +
          (beam->Button("Progr")->isHidden() ? ", no programs" : ", programs"),
      cal->DateEdtE()->isHidden() ? "no end date" : "end date " + cal->DateEdtE()->K_Date(),
      "hint " + cal->Lbl()->text() + " / " + cal->Lbl()->toolTip(),
      "message panel " + QString(cal->Mess()->isHidden() ? "hidden" : "shown"),
      "field " + cal->DateEdt()->DateField()->Edit(TDate::Piece::First)->text() +
          (cal->DateEdt()->DateField()->isHidden() ? " hidden" : " shown") +
          (cal->DateEdt()->StepButton()->isHidden() ? ", no step button" : ", step button"),
  };
  std::string text;
  for (const QString& line : lines) text += line.toStdString() + "\n";
  return text;
}

using Writes = std::vector<std::pair<const char*, QVariant>>;

class FreshKalender : public CalendarTest {
 protected:
  // A calendar docked in a host of its own, with the day every case starts from.
  struct Hosted {
    QWidget host;
    TKalender* kalender = new TKalender(&host);
    Hosted() {
      host.resize(200, 60);
      host.show();
      kalender->DockDateField(&host);
      kalender->SetDateText("24.12.2024");
    }
  };
};

TEST_F(FreshKalender, ReadingEveryPropertyMakesNothingAndReadsAsAMadeOne) {
  Hosted fresh;
  Hosted made;
  made.kalender->DateCal()->BuildParts();
  EXPECT_EQ(Properties(*fresh.kalender), Properties(*made.kalender));
  EXPECT_FALSE(fresh.kalender->DateCal()->PartsBuilt());
}

// What a form writes before the pop-up first opens reaches the parts as they are made: the
// written calendar and the opened pop-up are the same as on a calendar made whole at once.
TEST_F(FreshKalender, WrittenPropertiesReachThePartsMadeLater) {
  const struct {
    const char* what;
    Writes writes;
  } cases[] = {
      {"nothing written", {}},
      {"Modus W", {{"Modus", "W"}}},
      {"Julian", {{"Calendar", "J"}}},
      // The unit word turned to days under the Julian calendar stays so.
      {"Julian and back", {{"Calendar", "J"}, {"Calendar", "G"}}},
      {"Bavaria", {{"Land", "D-BY"}}},
      {"invisible", {{"Visible", false}}},
      {"step button", {{"ShowBtn", true}}},
      {"no sheet", {{"ShowCal", false}}},
      {"hints", {{"ShowHint", true}}},
      {"24 hours", {{"Show12h", false}}},
      {"tour", {{"ShowTour", "grafic"}}},
      {"calendar state", {{"ShowProgr", "Calendar"}}},
      {"date difference", {{"ShowProgr", "DateDiff"}}},
      {"clock", {{"ShowProgr", "Time"}}},
      {"the main window's settings",
       {{"Modus", "D"},
        {"Calendar", "G"},
        {"Land", "D-NI"},
        {"Visible", true},
        {"ShowBtn", true},
        {"ShowCal", true},
        {"ShowHint", true},
        {"Show12h", true},
        {"ShowTour", "no"},
        {"ShowProgr", "Calendar"}}},
  };
  LocalDateTime now{2026, 12, 15, 10, 30, 0, 0};
  SetClockSource([&now] { return now; });
  for (const auto& c : cases) {
    std::string shown[2];
    std::string read[2];
    for (const bool madeFirst : {false, true}) {
      now.hour = 10;
      Hosted hosted;
      TKalender* kalender = hosted.kalender;
      if (madeFirst) kalender->DateCal()->BuildParts();
      for (const auto& [name, value] : c.writes) kalender->setProperty(name, value);
      read[madeFirst] = Properties(*kalender);
      now.hour = 11;  // the pop-up opens a while after the calendar was made
      kalender->ConfirmDate();
      if (!kalender->CalOpen()) kalender->OpenPopup();  // ShowCal false opens no sheet
      shown[madeFirst] = PopupShows(*kalender);
      kalender->ClosePopup();
    }
    EXPECT_EQ(read[0], read[1]) << c.what;
    EXPECT_EQ(shown[0], shown[1]) << c.what;
  }
}

TEST_F(FreshKalender, FiresEverySignalItPublishes) {
  Hosted fresh;
  const QMetaObject* meta = fresh.kalender->metaObject();
  std::vector<std::string> names;
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    const QMetaMethod method = meta->method(i);
    if (method.methodType() != QMetaMethod::Signal) continue;
    names.push_back(method.name().toStdString());
    spies.push_back(std::make_unique<QSignalSpy>(fresh.kalender, method));
    ASSERT_TRUE(spies.back()->isValid()) << names.back();
  }
  ASSERT_EQ(names, (std::vector<std::string>{"OnChange", "OnChangeVis"}));
  ASSERT_TRUE(fresh.kalender->SetDateText("25.12.2024"));
  fresh.kalender->ConfirmDate();
  fresh.kalender->ClosePopup();
  for (std::size_t i = 0; i < spies.size(); ++i) EXPECT_GT(spies[i]->count(), 0) << names[i];
}

TEST_F(FreshKalender, TheFirstOpeningMakesEveryPartThatWasMadeAtOnce) {
  Hosted fresh;
  TKalender* kalender = fresh.kalender;
  ASSERT_FALSE(kalender->DateCal()->PartsBuilt());
  kalender->ConfirmDate();
  ASSERT_TRUE(kalender->CalOpen());
  for (int cycle = 0; cycle < kProgramCount; ++cycle)
    kalender->DateCal()->Beam()->SelectProgram(cycle);
  kalender->SetShowProgr("Calendar");
  const QSet<QString> names = NamesBelow(&fresh.host);
  for (const QString& name :
       QString(kPartNames).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    EXPECT_TRUE(names.contains(name)) << name.toStdString();
  }
}

// A panel shown on its own (not in the pop-up) shows the same parts, whether it made them
// before it was shown or after.
TEST_F(FreshKalender, PartsMadeOnAShownPanelShowAsOnesMadeBefore) {
  TDateCal before;
  before.BuildParts();
  before.show();
  TDateCal after;
  after.show();
  after.BuildParts();
  for (const char* name :
       {"Lbl", "Beam", "LblLand", "Mem", "Edt", "MoCal", "Mess", "DateEdtE", "TilLbl"}) {
    const auto* made = after.findChild<QWidget*>(name);
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->isVisible(), before.findChild<QWidget*>(name)->isVisible()) << name;
  }
}

// A part a caller asks for before the first opening is made then, with the others.
TEST_F(FreshKalender, AskingForAPartMakesItAtOnce) {
  using Part = std::function<QObject*(TDateCal*)>;
  const std::pair<const char*, Part> parts[] = {
      {"Beam", [](TDateCal* cal) { return cal->Beam(); }},
      {"MoCal", [](TDateCal* cal) { return cal->MoCal(); }},
      {"DateEdtE", [](TDateCal* cal) { return cal->DateEdtE(); }},
      {"Mess", [](TDateCal* cal) { return cal->Mess(); }},
      {"LblLand", [](TDateCal* cal) { return cal->LblLand(); }},
  };
  for (const auto& [name, part] : parts) {
    Hosted fresh;
    TDateCal* cal = fresh.kalender->DateCal();
    QObject* asked = part(cal);
    ASSERT_NE(asked, nullptr) << name;
    EXPECT_EQ(asked->objectName(), name);
    EXPECT_EQ(cal->findChild<QObject*>(name), asked) << name;
    EXPECT_NE(cal->findChild<QObject*>("MoCal"), nullptr) << name;
    EXPECT_NE(cal->findChild<QObject*>("Beam"), nullptr) << name;
  }
}

}  // namespace
}  // namespace kal
