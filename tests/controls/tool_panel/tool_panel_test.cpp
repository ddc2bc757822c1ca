#include "controls/tool_panel/tool_panel.hpp"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

#include "controls/sep_edit.hpp"
#include "controls/step_panel.hpp"
#include "core/services/settings.hpp"
#include "tests/controls/tool_panel/tool_panel_fixture.hpp"

namespace kal {
namespace {

using Frame = ToolPanelTest;

TEST_F(Frame, StartsInTheCalendarState) {
  EXPECT_EQ(beam_->height(), TBeam::kCalendarHeight);
  EXPECT_EQ(beam_->width(), TBeam::kWidth);
  EXPECT_EQ(beam_->ShownNumber(), 0);
  EXPECT_EQ(beam_->NextProgram(), 0);
  EXPECT_EQ(beam_->ProgramTitle(), "Kalender");
  EXPECT_EQ(beam_->ShowProgr(), "Calendar");
  EXPECT_EQ(beam_->Period(), "Monat");
  EXPECT_EQ(beam_->StepCount(), 1);
  EXPECT_TRUE(beam_->Button("Search")->isVisible());
  EXPECT_FALSE(beam_->Button("Kal")->isVisible());
  EXPECT_TRUE(beam_->Button("Back")->isVisible());
  EXPECT_EQ(beam_->Button("Back")->Letter()->text(), "<");
  EXPECT_EQ(beam_->Button("Back")->Letter()->objectName(), "BackLbl");
}

TEST_F(Frame, CountSetsThePluralOfTheUnit) {
  struct Step {
    int count;  // -1: cycle the unit instead
    const char* shown;
  } const steps[] = {
      {1, "Monat"},  {2, "Monate"},  {-1, "Jahre"}, {-1, "Tage"}, {-1, "Wochen"}, {1, "Woche"},
      {0, "Wochen"}, {-1, "Monate"}, {1, "Monat"},  {-1, "Jahr"}, {-1, "Tag"},    {999999, "Tage"},
  };
  for (const Step& step : steps) {
    if (step.count < 0) {
      QTest::mouseClick(Child<StepPanel>("DblBtn"), Qt::LeftButton);
    } else {
      beam_->Count()->SetFloatValue(step.count);
    }
    EXPECT_EQ(beam_->Period(), step.shown) << step.count;
    EXPECT_EQ(beam_->Plural(), beam_->Period() != "Monat" && beam_->Period() != "Woche" &&
                                   beam_->Period() != "Tag" && beam_->Period() != "Jahr");
  }
}

TEST_F(Frame, StepsTellTheOwnerUnitAndCount) {
  beam_->Count()->SetFloatValue(3);
  QTest::mouseClick(Child<StepPanel>("DblBtn"), Qt::LeftButton);  // Jahre
  Click("Back");
  QTest::mouseClick(Child<StepPanel>("DblBtn"), Qt::LeftButton);  // Tage
  QTest::mouseClick(Child<StepPanel>("DblBtn"), Qt::LeftButton);  // Wochen
  Click("Forw");
  ASSERT_EQ(notices_.size(), 2u);
  EXPECT_EQ(notices_[0].tag, "backYear");
  EXPECT_EQ(notices_[0].sender, "Back");
  EXPECT_EQ(notices_[1].tag, "forwWeek");
  EXPECT_EQ(notices_[1].sender, "Forw");
  EXPECT_EQ(beam_->StepCount(), 3);
}

TEST_F(Frame, ButtonsLookPressedWhileHeld) {
  BeamButton* back = beam_->Button("Back");
  const QPoint letterAt = back->Letter()->pos();
  QTest::mousePress(back, Qt::LeftButton);
  EXPECT_TRUE(back->IsPressed());
  EXPECT_EQ(back->Letter()->pos(), letterAt + QPoint(1, 1));
  QTest::mouseRelease(back, Qt::LeftButton);
  EXPECT_FALSE(back->IsPressed());
  EXPECT_EQ(back->Letter()->pos(), letterAt);
}

TEST_F(Frame, ProgrCyclesThroughEveryProgramAndBack) {
  const int shownInOrder[] = {2, 1, 3, 6, 5, 4, 7, 8, 9, 10, 11, 0};
  const char* const names[] = {
      "Time",        "calcDate",     "Hours",      "DateDiff",       "Computer", "WKN",
      "NumDateForm", "ANumDateForm", "ITDateForm", "SearchDateForm", "New",      "Calendar"};
  for (int press = 0; press < 12; ++press) {
    Click("Progr");
    EXPECT_EQ(beam_->ShownNumber(), shownInOrder[press]) << press + 1;
    EXPECT_EQ(beam_->ShowProgr(), names[press]) << press + 1;
    const bool program = shownInOrder[press] != 0;
    EXPECT_EQ(beam_->height(), program ? TBeam::kProgramHeight : TBeam::kCalendarHeight);
    EXPECT_EQ(beam_->Button("Kal")->isVisible(), program);
    EXPECT_EQ(beam_->Button("Search")->isVisible(), !program);
    EXPECT_FALSE(beam_->BeamZ()->isVisible());
    if (program) {
      EXPECT_TRUE(beam_->ShownProgram()->isVisible());
      EXPECT_EQ(beam_->ShownProgram()->Info().shown, shownInOrder[press]);
    }
  }
  EXPECT_EQ(beam_->ProgramTitle(), "Kalender");
  // Every switch reports its program tag with Progr as sender, then its result.
  std::vector<QString> switches;
  for (const Notice& n : notices_) {
    if (n.sender == "Progr") switches.push_back(n.tag);
  }
  const std::vector<QString> tags = {"PClock",   "PTerm",     "PTimeDiff", "PDblDateDiff",
                                     "PWinInfo", "PTimeDiff", "P7",        "P8",
                                     "P9",       "P10",       "P11",       "P"};
  EXPECT_EQ(switches, tags);
  // The clock's recompute gives the owner its legal time of day before the result.
  EXPECT_EQ(notices_[1].sender, "");
  EXPECT_EQ(notices_[1].tag, "chClock");
  EXPECT_EQ(notices_[2].sender, "Copy");
  EXPECT_EQ(notices_[2].tag, "CC");
}

TEST_F(Frame, ShowProgrWritesSelectByName) {
  beam_->SetShowProgr("WKN");
  EXPECT_EQ(beam_->ShownNumber(), 4);
  EXPECT_EQ(beam_->ProgramTitle(), "WKN nach ISIN / Kurs abfragen");
  beam_->SetShowProgr("Uhrzeit");  // no program's name: nothing changes
  EXPECT_EQ(beam_->ShownNumber(), 4);
  beam_->SetShowProgr("New");
  EXPECT_EQ(beam_->ShownNumber(), 0);
  EXPECT_EQ(beam_->height(), TBeam::kCalendarHeight);
  beam_->SetShowProgr("ITDateForm");
  EXPECT_EQ(beam_->FormatTag(), "P9");
  beam_->SetShowProgr("Calendar");
  EXPECT_EQ(beam_->FormatTag(), "");
  EXPECT_EQ(beam_->ShowProgr(), "Calendar");
}

TEST_F(Frame, KalReturnsToTheCalendar) {
  beam_->SetShowProgr("calcDate");
  notices_.clear();
  Click("Kal");
  EXPECT_EQ(beam_->ShownNumber(), 0);
  EXPECT_EQ(beam_->height(), TBeam::kCalendarHeight);
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0].sender, "");
  EXPECT_EQ(notices_[0].tag, "P");
  EXPECT_EQ(notices_[0].title, "Kalender");
}

TEST_F(Frame, NoProgramUnderTheJulianCalendar) {
  beam_->SetGregorian(false);
  EXPECT_EQ(beam_->Period(), "Tag");  // a month unit becomes Tag
  Click("Progr");
  EXPECT_EQ(beam_->ShownNumber(), 0);
  beam_->SearchMenu()->findChild<QAction*>("SearchMenu_F4")->trigger();
  EXPECT_EQ(beam_->ShownNumber(), 0);
  beam_->SetShowProgr("WKN");
  EXPECT_EQ(beam_->ShownNumber(), 0);
  EXPECT_EQ(beam_->height(), TBeam::kCalendarHeight);
  // The unit cycle skips months and years.
  auto* dblBtn = Child<StepPanel>("DblBtn");
  QTest::mouseClick(dblBtn, Qt::LeftButton);
  EXPECT_EQ(beam_->Period(), "Woche");
  QTest::mouseClick(dblBtn, Qt::LeftButton);
  EXPECT_EQ(beam_->Period(), "Tag");
  notices_.clear();
  Click("Forw");
  EXPECT_EQ(notices_.back().tag, "forwDay");
  // A month unit the owner left standing is not stepped: the owner gets an empty tag.
  beam_->PeriodEdit()->setText("Monat");
  notices_.clear();
  Click("Back");
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0].tag, "");
  EXPECT_EQ(notices_[0].sender, "Back");
  beam_->PeriodEdit()->setText("Jahr");
  Click("Back");
  EXPECT_EQ(notices_.back().tag, "backYear");
}

TEST_F(Frame, DeadlineMenuItemForGermanRegionsOnly) {
  QAction* item = beam_->SearchMenu()->findChild<QAction*>("SearchMenu_F2");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Fristenberechnung");
  EXPECT_TRUE(item->isVisible());
  beam_->SetDateKey("31.01.2024A-W");
  beam_->SetRegion("A-W");
  Click("Progr");  // the clock; pressing Progr re-evaluates the menu
  EXPECT_FALSE(item->isVisible());
  Click("Progr");  // the cycle still reaches the deadline program
  EXPECT_EQ(beam_->ShowProgr(), "calcDate");
  EXPECT_EQ(beam_->ShownNumber(), 1);
  beam_->SetRegion("D-BY");
  Click("Progr");
  EXPECT_TRUE(item->isVisible());
}

TEST_F(Frame, ChoiceMenuOpensEachProgramByPosition) {
  QMenu* choice = beam_->SearchMenu()->findChild<QMenu*>("SearchMenu_1");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->title(), "weitere");
  const QList<QAction*> items = choice->actions();
  ASSERT_EQ(items.size(), 11);
  for (int cycle = 0; cycle < 11; ++cycle) {
    EXPECT_EQ(items[cycle]->text(), QString::fromUtf8(ProgramAtCycle(cycle).menuCaption));
    items[cycle]->trigger();
    EXPECT_EQ(beam_->NextProgram(), cycle + 1);
    EXPECT_EQ(beam_->ShownNumber(), ProgramAtCycle(cycle).shown);
  }
}

TEST_F(Frame, CopyInTheCalendarStateAsksTheOwnerForItsDayInformation) {
  const QString dayInformation = "Mittwoch, 31.01.2024\r\n5. Kalenderwoche\r\n";
  duty_ = [&](QObject* sender) {
    if (beam_->ActionTag() == "CK" && sender && sender->objectName() == "Copy" &&
        TBeam::CopyRequested()) {
      QApplication::clipboard()->setText(dayInformation);
      TBeam::SetCopyRequested(false);
    }
  };
  QApplication::clipboard()->setText("vorher");
  Click("Copy");
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0].tag, "CK");
  EXPECT_EQ(notices_[0].sender, "Copy");
  EXPECT_TRUE(notices_[0].copyRequested);
  EXPECT_EQ(notices_[0].result, "Kalender\r\n");
  EXPECT_EQ(QApplication::clipboard()->text(), dayInformation);
  EXPECT_FALSE(TBeam::CopyRequested());
  EXPECT_EQ(beam_->ActionTag(), "P");  // restored after the result
}

TEST_F(Frame, GuardedNotificationsSurviveAFailingOwner) {
  failing_ = true;
  Click("Progr");
  EXPECT_EQ(beam_->ShownNumber(), 2);  // the switch went through
  Click("Forw");
  Click("Kal");
  EXPECT_EQ(beam_->ShownNumber(), 0);
  // Only the result notifications at the ends of the switch, of the clock's recompute after
  // the step and of Copy came through; they are reported, not swallowed.
  Click("Copy");
  ASSERT_EQ(sink_->Messages().size(), 3u);
  EXPECT_EQ(sink_->Messages()[0].title, "Fehler");
  EXPECT_EQ(sink_->Messages()[2].text, "owner failed");
  // Called by the owner, the result notification lets the failure through to it, and the
  // action tag is restored.
  beam_->SetActionTag("P");
  EXPECT_THROW(beam_->BuildResultText(), std::runtime_error);
  EXPECT_EQ(beam_->ActionTag(), "P");
}

TEST_F(Frame, SearchOpensTheMetasearchAndTheMenuItsDestinations) {
  const ScopedSetting metasearch(Setting::MetasearchPage, "https://meta.example/");
  Click("Search");
  const ScopedSetting directory(Setting::BusinessDirectory, "https://gelb.example");
  // The menu reads its addresses when the panel is made.
  TBeam other;
  other.SearchMenu()->findChild<QAction*>("SearchMenuA1")->trigger();
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://meta.example/",
                                                "https://gelb.example/yp/quick.yp"}));
  QMenu* timetables = other.SearchMenu()->findChild<QMenu*>("SearchMenuG4");
  ASSERT_NE(timetables, nullptr);
  EXPECT_EQ(timetables->actions().size(), 4);
  EXPECT_EQ(timetables->actions()[0]->text(), "   EFA Niedersachsen/Bremen");
}

TEST_F(Frame, RightClickOpensTheMenu) {
  QTest::mouseClick(beam_->Button("Progr"), Qt::RightButton);
  EXPECT_TRUE(beam_->SearchMenu()->isVisible());
  beam_->SearchMenu()->close();
  EXPECT_EQ(beam_->ShownNumber(), 0);
}

TEST_F(Frame, InstalledProgramTakesItsSlot) {
  class Probe : public TBeamProgram {
   public:
    explicit Probe(TBeam* beam) : TBeamProgram(beam, 0) {}
    StepRow StepRowOnOpen() const override { return StepRow::Show; }
    void Opened() override { ++opened; }
    void Recompute() override { ++recomputed; }
    QString ResultBlock() const override { return "Uhr\r\n"; }
    int opened = 0;
    int recomputed = 0;
  };
  auto* probe = new Probe(beam_);
  beam_->InstallProgram(probe);
  EXPECT_EQ(beam_->Program(0), probe);
  EXPECT_EQ(probe->objectName(), "Clock");
  beam_->SetShowProgr("calcDate");  // hides the step row
  EXPECT_FALSE(beam_->Button("Back")->isVisible());
  beam_->SetShowProgr("Time");
  EXPECT_EQ(probe->opened, 1);
  EXPECT_EQ(probe->recomputed, 1);
  EXPECT_TRUE(beam_->Button("Back")->isVisible());
  EXPECT_EQ(beam_->ResultText(), "Uhr\r\n");
  beam_->RefreshProgram();
  EXPECT_EQ(probe->recomputed, 2);
}

}  // namespace
}  // namespace kal
