#include "controls/tool_panel/clock.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "controls/date_edit.hpp"
#include "core/services/clock.hpp"
#include "tests/controls/tool_panel/tool_panel_fixture.hpp"
#include "tests/controls/tool_panel/typing.hpp"

namespace kal {
namespace {

bool IsRed(const QLabel* label) {
  return label->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

class ClockTest : public ToolPanelTest {
 protected:
  ClockProgram* Clock() const { return qobject_cast<ClockProgram*>(beam_->Program(0)); }
  // Opens the clock on a day at a legal time of day; `seconds` shows the seconds.
  void Show(const char* dateKey, const char* legalTime, bool seconds = true) {
    if (seconds) beam_->CBSek()->setChecked(false);
    beam_->SetDateKey(dateKey);
    Clock()->SetLegalTimeOfDay(legalTime);
    beam_->SelectProgram(0);
  }
  QString Time(int field) const { return Clock()->TimeField(field)->K_Time(); }
  std::vector<QString> Tags() const {
    std::vector<QString> tags;
    for (const Notice& n : notices_) tags.push_back(n.tag);
    return tags;
  }
  int Count(const char* tag) const {
    const std::vector<QString> tags = Tags();
    return static_cast<int>(std::count(tags.begin(), tags.end(), tag));
  }
};

TEST_F(ClockTest, WinterDayInHannover) {
  Show("15.12.2026D-NI", "12:00:00");
  const char* expected[] = {"15:00:00", "14:00:00", "13:00:00", "12:00:00", "11:00:00", "11:38:58"};
  for (int field = 0; field < 6; ++field) EXPECT_EQ(Time(field), expected[field]) << field;
  EXPECT_TRUE(IsRed(Clock()->Label(14)));
  EXPECT_FALSE(IsRed(Clock()->Label(12)));
  EXPECT_EQ(Clock()->Label(18)->toolTip(), "MOZ = MEZ -00:21");
  EXPECT_EQ(Clock()->Label(18)->text(), "Mittlere Ortzeit in Hannover");
  EXPECT_EQ(Clock()->Label(3)->text(), "Hannover");
  EXPECT_FALSE(Clock()->TimeField(5)->isEnabled());
  EXPECT_FALSE(Clock()->TimeField(6)->isEnabled());
  EXPECT_TRUE(Clock()->TimeField(4)->isEnabled());
  // Captions on their fields' lines, the second right after the first.
  QLabel* first = Clock()->Label(14);
  EXPECT_EQ(first->y(), Clock()->TimeField(3)->y() + 3);
  EXPECT_EQ(Clock()->Label(26)->x(), first->x() + first->width());
  EXPECT_EQ(Clock()->Label(5)->y(), Clock()->Label(3)->y());
  EXPECT_TRUE(Clock()->ResultText().startsWith("Uhrzeit am Di, 15.12.2026 = 02.12.2026 jul.\r\n"));
}

TEST_F(ClockTest, SummerAnd1945) {
  Show("15.07.2026D-NI", "12:00:00");
  EXPECT_EQ(Time(4), "10:00:00");
  EXPECT_TRUE(IsRed(Clock()->Label(12)));
  EXPECT_TRUE(
      Clock()->ResultText().contains("12:00:00 Mittel. Sommerzeit = Ost. Zeit (gesetzl. Zeit)"));
  Show("01.07.1945D-BE", "12:00:00");
  EXPECT_EQ(Time(4), "09:00:00");
  EXPECT_TRUE(IsRed(Clock()->Label(10)));
  EXPECT_FALSE(IsRed(Clock()->Label(12)));
}

TEST_F(ClockTest, BeforeStandardTimeTheMeanLocalRowIsLegal) {
  Show("01.06.1890D-NI", "12:00:00");
  EXPECT_TRUE(IsRed(Clock()->Label(18)));
  EXPECT_FALSE(IsRed(Clock()->Label(14)));
  EXPECT_EQ(Time(5), "12:00:00");
  EXPECT_EQ(Time(4), "11:21:02");
  EXPECT_TRUE(Clock()->ResultText().contains("12:00:00 Mittlere Ortzeit in Hannover (gebr. Zeit)"));
}

// Typing a new UTC time moves every other row; the legal time of day follows the MEZ row
// past midnight without changing the date.
TEST_F(ClockTest, TypingIntoTheUtcField) {
  Show("15.12.2026D-NI", "12:00:00");
  notices_.clear();
  TypeHoursAndMinutes(Clock()->TimeField(4), "23", "30");
  EXPECT_EQ(Time(4), "23:30:00");
  EXPECT_EQ(Time(3), "00:30:00");
  EXPECT_EQ(Time(0), "03:30:00");
  EXPECT_EQ(Clock()->LegalTimeOfDay(), "00:30:00");
  EXPECT_EQ(Clock()->DateKey(), "15.12.2026D-NI");
  EXPECT_EQ(Clock()->View().utcDate, "14.12.2026");
  EXPECT_GT(Count("Change"), 0);
  EXPECT_EQ(Count("Change"), Count("chClock"));
}

// On the day the clocks go back the hours before the change are summer time; typing a UTC
// time of the second pass of the doubled hour turns the mark to MEZ and names the hour.
TEST_F(ClockTest, SwitchDayMarksTheZoneOfTheMoment) {
  Show("27.10.2024D-NI", "01:30:00");
  EXPECT_TRUE(IsRed(Clock()->Label(12)));
  EXPECT_FALSE(IsRed(Clock()->Label(14)));
  EXPECT_EQ(Time(4), "23:30:00");
  TypeHoursAndMinutes(Clock()->TimeField(4), "01", "30");
  EXPECT_EQ(Time(3), "02:30:00");
  EXPECT_TRUE(IsRed(Clock()->Label(14)));
  EXPECT_FALSE(IsRed(Clock()->Label(12)));
  EXPECT_TRUE(Clock()->Label(14)->toolTip().contains("02:30 hier zum zweiten Mal (MEZ)"))
      << Clock()->Label(14)->toolTip().toStdString();
  Show("31.03.2024D-NI", "01:30:00");
  EXPECT_TRUE(IsRed(Clock()->Label(14)));
  EXPECT_EQ(Time(4), "00:30:00");
}

// The panel's seconds box is the only one; it switches the clock's fields and the block.
TEST_F(ClockTest, SecondsBoxSwitchesTheFields) {
  beam_->SetDateKey("15.12.2026D-NI");
  Clock()->SetLegalTimeOfDay("12:00:59");
  beam_->SelectProgram(0);
  EXPECT_EQ(beam_->findChildren<QCheckBox*>("CBSek").size(), 1);
  ASSERT_TRUE(beam_->CBSek()->isVisible());
  ASSERT_TRUE(Clock()->SecondsHidden());
  EXPECT_EQ(Time(3), "12:00");
  EXPECT_EQ(Time(5), "11:39");
  EXPECT_TRUE(Clock()->ResultText().contains("\r\n12:00 Mittel. Zeit"));
  QTest::mouseClick(beam_->CBSek(), Qt::LeftButton);
  ASSERT_FALSE(Clock()->SecondsHidden());
  EXPECT_EQ(Clock()->TimeField(3)->Modus(), "T");
  EXPECT_EQ(Time(3), "12:00:59");
  EXPECT_EQ(Time(5), "11:39:57");
  EXPECT_TRUE(Clock()->ResultText().contains("\r\n12:00:59 Mittel. Zeit"));
  EXPECT_TRUE(notices_.back().result.contains("\r\n12:00:59 Mittel. Zeit"));
}

TEST_F(ClockTest, SystemTimeAndLinks) {
  Show("15.12.2026D-NI", "12:00:00");
  const ScopedClock fixed({2026, 12, 15, 8, 15, 30, 0});
  QTest::mouseClick(Clock()->ShowLabel(), Qt::LeftButton);
  EXPECT_EQ(Clock()->LegalTimeOfDay(), "08:15:30");
  EXPECT_EQ(Time(3), "08:15:30");

  QTest::mouseClick(Clock()->Label(14), Qt::LeftButton);
  QTest::mouseClick(Clock()->Label(10), Qt::LeftButton);
  QTest::mouseClick(Clock()->Label(22), Qt::RightButton);
  QTest::mouseClick(Clock()->Label(16), Qt::RightButton);
  EXPECT_EQ(Opened(),
            (std::vector<std::string>{
                "https://de.wikipedia.org/wiki/MEZ", "https://de.wikipedia.org/wiki/Moskauer_Zeit",
                "https://de.wikipedia.org/wiki/MESZ#Mitteleurop.C3.A4ische_Sommerzeit",
                "https://de.wikipedia.org/wiki/Sommerzeit"}));
}

TEST_F(ClockTest, ADateThatIsNoDayLeavesTheClock) {
  Show("15.12.2026D-NI", "12:00:00");
  const QString before = Clock()->ResultText();
  notices_.clear();
  beam_->SetDateKey("31.02.2026D-NI");
  beam_->RefreshProgram();
  EXPECT_EQ(Clock()->ResultText(), before);
  EXPECT_EQ(Count("chClock"), 0);
  EXPECT_EQ(Time(3), "12:00:00");
}

TEST_F(ClockTest, OpeningTellsTheOwnerTheLegalTimeAndTheBlock) {
  beam_->SetDateKey("15.12.2026D-NI");
  Clock()->SetLegalTimeOfDay("12:00:00");
  beam_->SetShowProgr("Time");
  EXPECT_TRUE(Clock()->isVisible());
  EXPECT_TRUE(beam_->CBSek()->isVisible());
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
  EXPECT_EQ(Clock()->TimeField(3)->K_Time(), "12:00:00");
  EXPECT_TRUE(notices_.back().result.contains("\r\n12:00:00 Mittel. Zeit"));

  // An edited field (its hours) tells the owner: the legal time, then "Change" from the
  // panel, then the new block.
  notices_.clear();
  Clock()->TimeField(4)->SetTimeText("23:00:00");
  EXPECT_EQ(Tags(), (std::vector<QString>{"chClock", "Change", "CC"}));
  EXPECT_EQ(notices_[1].sender, beam_->objectName());
  EXPECT_EQ(Clock()->LegalTimeOfDay(), "00:00:00");
  EXPECT_EQ(beam_->ActionTag(), "PClock");
}

// An owner that refreshes the panel on "Change" recomputes the clock while a field is being
// typed in; the typed digits stay.
TEST_F(ClockTest, TypingWhileTheOwnerRefreshes) {
  beam_->SetDateKey("15.12.2026D-NI");
  Clock()->SetLegalTimeOfDay("12:00:00");
  beam_->SetShowProgr("Time");
  duty_ = [this](QObject*) {
    if (beam_->ActionTag() == "Change") beam_->RefreshProgram();
  };
  TypeHoursAndMinutes(Clock()->TimeField(4), "23", "30");
  EXPECT_EQ(Clock()->TimeField(4)->K_Time(), "23:30");
  EXPECT_EQ(Clock()->TimeField(3)->K_Time(), "00:30");
  EXPECT_EQ(Clock()->LegalTimeOfDay(), "00:30:00");
}

// The owner's step moves the date; the clock recomputes for the legal time it keeps.
TEST_F(ClockTest, StepRecomputesTheClock) {
  beam_->SetDateKey("15.12.2026D-NI");
  Clock()->SetLegalTimeOfDay("12:00:00");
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

}  // namespace
}  // namespace kal
