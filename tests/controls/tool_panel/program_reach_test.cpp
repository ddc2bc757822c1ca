// A program is made when something first reaches it; whatever reaches it on a fresh panel
// finds it whole, with every child under the name it has always had.

#include <QLabel>
#include <QPlainTextEdit>
#include <vector>

#include "core/services/clock.hpp"
#include "tests/controls/tool_panel/tool_panel_fixture.hpp"

namespace kal {
namespace {

// Children named by a prefix and a number from `first` to `last`; a plain name has no range.
struct Names {
  const char* prefix;
  int first = 0;
  int last = 0;
};

struct ProgramChildren {
  int cycle;
  std::vector<Names> own;
};

const std::vector<ProgramChildren>& PublishedChildren() {
  static const std::vector<ProgramChildren> children = {
      {0, {{"Lbl_Clock", 1, 28}, {"DateEdt", 0, 6}, {"Lbl_ClockShow"}}},
      {1, {{"Lbl_Term", 1, 28}}},
      {2, {{"DateEdt", 1, 3}, {"TimeDiff", 1, 3}}},
      {3,
       {{"MemoBeam"},
        {"Edt_Begin"},
        {"EdtBtn_Begin"},
        {"Edt_End"},
        {"EdtBtn_End"},
        {"TimeEdt"},
        {"TimeEdtE"},
        {"CBHour"},
        {"Calc"},
        {"CalcLbl"}}},
      {4, {{"Lbl_WinInfo", 1, 12}}},
      {5, {{"Lbl_ISIN", 1, 2}, {"Edt_ISIN", 1, 3}}},
      {6, {{"Edt_P7_", 1, 27}, {"Lbl_P7_", 1, 4}}},
      {7, {{"Edt_P8_", 1, 20}, {"Lbl_P8_", 1, 4}}},
      {8, {{"Edt_P9_", 1, 12}, {"Lbl_P9E_", 1, 12}}},
      {9, {{"Edt_P10_", 1, 12}, {"Lbl_P10E_", 1, 12}}},
      {10, {{"Edt_P11_", 1, 12}, {"Lbl_P11E_", 1, 12}}},
  };
  return children;
}

// The inputs the three IT panels share; they stand on the IT panel on display.
const char* const kITInputs[] = {
    "ITInputs",  "DateEdtITDate", "DateEdtITTime", "DateEdtITDiff",
    "EdtITDiff", "PnlITDiff",     "LBL_UTCDiff",   "Lbl_SystemZoneDiffUTC"};

std::vector<QString> Expand(const std::vector<Names>& names) {
  std::vector<QString> out;
  for (const Names& n : names) {
    if (n.last == 0) {
      out.push_back(n.prefix);
      continue;
    }
    for (int i = n.first; i <= n.last; ++i) out.push_back(QString(n.prefix) + QString::number(i));
  }
  return out;
}

bool IsITPanel(int cycle) {
  return cycle >= 8;
}

class ProgramReach : public ToolPanelTest {
 protected:
  int Made() const { return static_cast<int>(beam_->findChildren<TBeamProgram*>().size()); }
};

// Start costs nothing a user has not asked for.
TEST_F(ProgramReach, AFreshPanelHasMadeNoProgram) {
  EXPECT_EQ(Made(), 0);
  EXPECT_EQ(beam_->ShownProgram(), nullptr);
  // Toggling the seconds box, stepping and leaving for the calendar reach no program either.
  beam_->CBSek()->setChecked(false);
  Click("Forw");
  Click("Kal");
  beam_->RefreshProgram();
  beam_->ClearDeadlineRows();
  EXPECT_EQ(Made(), 0);
}

// Every way to a program makes it once, in its slot, with its children.
TEST_F(ProgramReach, ProgramOfEveryCycleOnAFreshPanel) {
  for (const ProgramChildren& program : PublishedChildren()) {
    TBeam beam(&window_);
    TBeamProgram* made = beam.Program(program.cycle);
    ASSERT_NE(made, nullptr) << program.cycle;
    EXPECT_EQ(made->Cycle(), program.cycle);
    EXPECT_EQ(made->objectName(), ProgramAtCycle(program.cycle).objectName);
    EXPECT_EQ(made->parentWidget(), &beam);
    EXPECT_TRUE(made->isHidden());
    EXPECT_EQ(beam.Program(program.cycle), made) << "made twice";
    for (const QString& name : Expand(program.own)) {
      EXPECT_NE(made->findChild<QObject*>(name), nullptr)
          << program.cycle << " " << name.toStdString();
    }
    for (const char* name : kITInputs) {
      EXPECT_EQ(beam.findChild<QObject*>(name) != nullptr, IsITPanel(program.cycle))
          << program.cycle << " " << name;
    }
  }
}

TEST_F(ProgramReach, ShowProgrByEveryNameOnAFreshPanel) {
  beam_->SetDateKey("05.03.2026D-NI");
  for (int cycle = 0; cycle < kProgramCount; ++cycle) {
    const char* name = ProgramAtCycle(cycle).showProgName;
    if (*name == '\0') continue;  // IT-3 is reached by the cycle only
    TBeam beam(&window_);
    beam.SetDateKey("05.03.2026D-NI");
    beam.show();
    beam.SetShowProgr(name);
    ASSERT_NE(beam.ShownProgram(), nullptr) << name;
    EXPECT_EQ(beam.ShownProgram()->Cycle(), cycle) << name;
    EXPECT_TRUE(beam.ShownProgram()->isVisible()) << name;
    EXPECT_EQ(beam.ShowProgr(), name);
  }
  for (const char* calendar : {"Calendar", "New"}) {
    TBeam beam(&window_);
    beam.SetShowProgr(calendar);
    EXPECT_EQ(beam.ShownProgram(), nullptr) << calendar;
    EXPECT_EQ(beam.ProgramTitle(), "Kalender");
  }
}

// The date difference's memo is the owner's to fill, also before the program was shown.
TEST_F(ProgramReach, MemoBeamOnAFreshPanel) {
  QPlainTextEdit* memo = beam_->MemoBeam();
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->objectName(), "MemoBeam");
  EXPECT_EQ(beam_->Program(3)->findChild<QPlainTextEdit*>("MemoBeam"), memo);
}

// A program made late shows what it would have shown had the panel made it at the start: the
// clock starts from the panel's time of day, the IT inputs likewise, and both follow the
// seconds box as it stands.
TEST_F(ProgramReach, AProgramMadeLateStartsFromThePanelsStart) {
  std::unique_ptr<TBeam> beam;
  {
    const ScopedClock start({2026, 3, 5, 9, 10, 11, 0});
    beam = std::make_unique<TBeam>(&window_);
  }
  const ScopedClock later({2026, 3, 5, 17, 45, 0, 0});
  beam->SetDateKey("05.03.2026D-NI");
  beam->show();
  beam->CBSek()->setChecked(false);  // seconds shown
  beam->SelectProgram(0);
  EXPECT_TRUE(
      beam->ResultText().contains("\r\n09:10:11 Mittel. Zeit = West. Sommerzeit (gesetzl. Zeit)"))
      << beam->ResultText().toStdString();
  beam->SelectProgram(8);
  auto* time = beam->findChild<QWidget*>("DateEdtITTime");
  ASSERT_NE(time, nullptr);
  EXPECT_TRUE(beam->ResultText().startsWith("XSDateTime\r\n2026-03-05T09:10:11+01:00\r\n"))
      << beam->ResultText().toStdString();
}

}  // namespace
}  // namespace kal
