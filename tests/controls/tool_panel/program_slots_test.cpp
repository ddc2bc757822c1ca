#include "controls/tool_panel/program_slots.hpp"

#include <QCheckBox>
#include <QLineEdit>

#include "controls/date_edit.hpp"
#include "core/services/clock.hpp"
#include "tests/controls/tool_panel/tool_panel_fixture.hpp"
#include "tests/controls/tool_panel/typing.hpp"

namespace kal {
namespace {

class Slots : public ToolPanelTest {
 protected:
  TClockProgram* ClockSlot() const { return qobject_cast<TClockProgram*>(beam_->Program(0)); }
  TDateFormatProgram* FormatSlot(int cycle) const {
    return qobject_cast<TDateFormatProgram*>(beam_->Program(cycle));
  }
  std::vector<QString> Tags() const {
    std::vector<QString> tags;
    for (const Notice& n : notices_) tags.push_back(n.tag);
    return tags;
  }
};

TEST_F(Slots, ClockInItsSlot) {
  ASSERT_NE(ClockSlot(), nullptr);
  beam_->SetDateKey("15.12.2026D-NI");
  ClockSlot()->Clock()->SetLegalTimeOfDay("12:00:00");
  beam_->SetShowProgr("Time");
  EXPECT_TRUE(ClockSlot()->Clock()->isVisible());
  EXPECT_TRUE(beam_->CBSek()->isVisible());
  EXPECT_FALSE(ClockSlot()->Clock()->SecondsBox()->isVisible());
  EXPECT_EQ(Tags(), (std::vector<QString>{"PClock", "chClock", "CC"}));
  EXPECT_EQ(notices_.back().sender, "Copy");
  EXPECT_TRUE(notices_.back().result.startsWith(
      "Uhrzeit am Di, 15.12.2026 = 02.12.2026 jul.\r\nin Hannover (Niedersachsen)\r\n"));
  EXPECT_TRUE(
      notices_.back().result.contains("\r\n12:00 Mittel. Zeit = West. Sommerzeit "
                                      "(gesetzl. Zeit)\r\n"));

  // The panel's seconds box drives the clock's fields.
  notices_.clear();
  QTest::mouseClick(beam_->CBSek(), Qt::LeftButton);
  EXPECT_EQ(ClockSlot()->Clock()->TimeField(3)->K_Time(), "12:00:00");
  EXPECT_TRUE(notices_.back().result.contains("\r\n12:00:00 Mittel. Zeit"));

  // An edited field (its hours) tells the owner: the legal time, then "Change" from the
  // panel, then the new block.
  notices_.clear();
  ClockSlot()->Clock()->TimeField(4)->SetTimeText("23:00:00");
  EXPECT_EQ(Tags(), (std::vector<QString>{"chClock", "Change", "CC"}));
  EXPECT_EQ(notices_[1].sender, beam_->objectName());
  EXPECT_EQ(ClockSlot()->LegalTimeOfDay(), "00:00:00");
  EXPECT_EQ(beam_->ActionTag(), "PClock");
}

// An owner that refreshes the panel on "Change" recomputes the clock while a field is being
// typed in; the typed digits stay.
TEST_F(Slots, TypingWhileTheOwnerRefreshes) {
  beam_->SetDateKey("15.12.2026D-NI");
  ClockSlot()->Clock()->SetLegalTimeOfDay("12:00:00");
  beam_->SetShowProgr("Time");
  duty_ = [this](QObject*) {
    if (beam_->ActionTag() == "Change") beam_->RefreshProgram();
  };
  TypeHoursAndMinutes(ClockSlot()->Clock()->TimeField(4), "23", "30");
  EXPECT_EQ(ClockSlot()->Clock()->TimeField(4)->K_Time(), "23:30");
  EXPECT_EQ(ClockSlot()->Clock()->TimeField(3)->K_Time(), "00:30");
  EXPECT_EQ(ClockSlot()->LegalTimeOfDay(), "00:30:00");
}

// The owner's step moves the date; the clock recomputes for the legal time it keeps.
TEST_F(Slots, StepRecomputesTheClock) {
  beam_->SetDateKey("15.12.2026D-NI");
  ClockSlot()->Clock()->SetLegalTimeOfDay("12:00:00");
  beam_->SetShowProgr("Time");
  duty_ = [this](QObject* sender) {
    if (sender && sender->objectName() == "Forw") beam_->SetDateKey("15.07.2026D-NI");
  };
  notices_.clear();
  Click("Forw");
  EXPECT_EQ(notices_.front().tag, "forwMonth");
  EXPECT_TRUE(
      notices_.back().result.contains("12:00 Mittel. Sommerzeit = Ost. Zeit (gesetzl. Zeit)"));
}

TEST_F(Slots, FormatProgramsInTheirSlots) {
  beam_->SetDateKey("05.03.2026D-NI");
  const struct {
    const char* name;
    const char* tag;
    const char* start;
  } programs[] = {
      {"NumDateForm", "P7", "DDMMYYYY\r\nTag Monat Jahr\r\n--------------\r\n05-03-2026"},
      {"ANumDateForm", "P8", "Tag Monat Jahr\r\n--------------\r\n5. März 2026"},
      {"ITDateForm", "P9", "XSDateTime\r\n2026-03-05T"},
      {"SearchDateForm", "P9", "XSDateTime\r\n2026-03-05T"}};
  for (const auto& p : programs) {
    notices_.clear();
    beam_->SetShowProgr(p.name);
    ASSERT_FALSE(notices_.empty()) << p.name;
    EXPECT_EQ(notices_.back().tag, p.tag) << p.name;
    EXPECT_TRUE(notices_.back().result.startsWith(p.start)) << p.name;
    EXPECT_EQ(beam_->Button("Back")->isVisible(), true) << p.name;
  }
  beam_->SelectProgram(10);
  EXPECT_EQ(beam_->FormatTag(), "P11");
  EXPECT_EQ(notices_.back().result.count("--------------\r\n"), 29);
  // The three IT slots share one set of inputs, shown on the panel on display.
  ITInputs* inputs = FormatSlot(8)->Inputs();
  EXPECT_EQ(FormatSlot(9)->Inputs(), inputs);
  EXPECT_EQ(FormatSlot(10)->Inputs(), inputs);
  EXPECT_TRUE(inputs->isVisible());
  EXPECT_TRUE(FormatSlot(10)->isAncestorOf(inputs));
  EXPECT_EQ(inputs->LegalOffsetLabel()->text(), "+01:00");

  // An edit of the inputs hands the new blocks to the owner.
  notices_.clear();
  inputs->SignEdit()->setText("-");
  ASSERT_FALSE(notices_.empty());
  EXPECT_EQ(notices_.back().tag, "P9");
  EXPECT_TRUE(notices_.back().result.contains("UTC-01:00"));
  // Leaving for the calendar hides them with the panel.
  Click("Kal");
  EXPECT_FALSE(inputs->isVisible());
}

}  // namespace
}  // namespace kal
