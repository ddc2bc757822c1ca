#include "controls/tool_panel/date_formats.hpp"

#include <QLabel>
#include <QLineEdit>

#include "controls/date_edit.hpp"
#include "core/services/clock.hpp"
#include "platform/desktop.hpp"
#include "tests/controls/tool_panel/tool_panel_fixture.hpp"

namespace kal {
namespace {

bool InfoBackground(const QLineEdit* field) {
  return field->palette().color(QPalette::Base) != QColor(Qt::white);
}

// The panel with one of the date-format programs open on the owner's day.
class FormatsTest : public ToolPanelTest {
 protected:
  template <typename Program>
  Program& Open(int cycle, const char* dateKey = "05.03.2026D-NI") {
    beam_->SetDateKey(dateKey);
    beam_->SelectProgram(cycle);
    auto* program = qobject_cast<Program*>(beam_->Program(cycle));
    EXPECT_NE(program, nullptr) << cycle;
    return *program;
  }
};

TEST_F(FormatsTest, NumericFieldsAndCopying) {
  auto& p7 = Open<NumericFormatsProgram>(6);
  EXPECT_EQ(p7.Field(1)->text(), "05-03-2026");
  EXPECT_EQ(p7.Field(17)->text(), "260305");
  EXPECT_EQ(p7.Field(24)->text(), "3/5/26");
  for (const int hidden : {18, 25, 26, 27}) EXPECT_TRUE(p7.Field(hidden)->isHidden()) << hidden;
  EXPECT_TRUE(InfoBackground(p7.Field(7)));
  EXPECT_FALSE(InfoBackground(p7.Field(6)));
  EXPECT_EQ(p7.Caption(1)->text(), "Tag Monat Jahr");
  EXPECT_EQ(p7.Caption(2)->toolTip(), "YYYYMMDD");
  EXPECT_TRUE(p7.ResultText().endsWith("03/05/26\r\n3/5/26"));

  CopyToClipboard("");
  DoubleClick(p7.Field(4));
  EXPECT_EQ(ClipboardText(), "05/03/2026");
  EXPECT_EQ(p7.Field(4)->selectedText(), "05/03/2026");
  QTest::mouseClick(p7.Field(13), Qt::RightButton);
  EXPECT_EQ(ClipboardText(), "2026/03/05");

  QTest::mouseClick(p7.Caption(4), Qt::LeftButton);
  EXPECT_EQ(Opened(),
            (std::vector<std::string>{"https://en.wikipedia.org/wiki/Date_format_by_country"}));
}

TEST_F(FormatsTest, AlphanumericFieldsHintsAndHeadings) {
  auto& p8 = Open<AlphanumericFormatsProgram>(7);
  EXPECT_EQ(p8.Field(1)->text(), "5. März 2026");
  EXPECT_EQ(p8.Field(1)->toolTip(), "5. März 2026\ndeutsch\nDblClick = in die Zwischenablage");
  EXPECT_EQ(p8.Field(14)->text(), "March 05th, 2026");
  for (const int hidden : {12, 18, 19, 20}) EXPECT_TRUE(p8.Field(hidden)->isHidden()) << hidden;
  EXPECT_TRUE(InfoBackground(p8.Field(1)));
  for (const int n : {1, 2, 3}) EXPECT_TRUE(p8.Caption(n)->isHidden());
  EXPECT_FALSE(p8.Caption(4)->isHidden());
  EXPECT_TRUE(p8.ResultText().startsWith("Tag Monat Jahr\r\n--------------\r\n5. März 2026\r\n"));
  QTest::mouseClick(p8.Field(16), Qt::RightButton);
  EXPECT_EQ(ClipboardText(), "Mar 05 2026");
}

// The three IT panels share one set of inputs, shown on the panel on display.
class ITPanelsTest : public FormatsTest {
 protected:
  ITFormatsProgram& Panel(int program) {
    return *qobject_cast<ITFormatsProgram*>(beam_->Program(program - 1));
  }
  ITFormatsProgram& Show(int program) { return Open<ITFormatsProgram>(program - 1); }
  ITInputs& Inputs() { return *Panel(9).Inputs(); }
  void Load(const char* dateKey, const char* time) {
    Inputs().LoadITDate(dateKey);
    Inputs().TimeEdit()->SetTimeText(time);
  }

  // The system clock is in summer: the offset now is +02:00.
  ScopedClock summer_{{2026, 7, 1, 10, 0, 0, 0}};
};

TEST_F(ITPanelsTest, OneMomentAndTheSystemOffset) {
  ITFormatsProgram& p10 = Show(10);
  Load("05.03.2026D-NI", "13:07:09");
  EXPECT_EQ(Inputs().LegalOffsetLabel()->text(), "+01:00");
  EXPECT_EQ(Inputs().ZoneOffset(), "+01:00");
  EXPECT_EQ(Panel(9).Field(1)->text(), "2026-03-05T13:07:09+01:00");
  EXPECT_EQ(p10.Field(11)->text(), "051307Amar26");
  EXPECT_EQ(Inputs().SystemOffsetLabel()->text(), "+02:00");
  DoubleClick(Inputs().SystemOffsetLabel());
  EXPECT_EQ(Inputs().ZoneOffset(), "+02:00");
  EXPECT_EQ(p10.Field(11)->text(), "051307Bmar26");
  DoubleClick(Inputs().LegalOffsetLabel());
  EXPECT_EQ(p10.Field(11)->text(), "051307Amar26");
  // Shown on the panel on display, the shared inputs follow to the next one.
  EXPECT_EQ(Inputs().parentWidget(), &p10);
  ITFormatsProgram& p11 = Show(11);
  EXPECT_EQ(Inputs().parentWidget(), &p11);
  EXPECT_EQ(Panel(9).Inputs(), p11.Inputs());
  EXPECT_TRUE(p10.Field(2)->isHidden());
  EXPECT_TRUE(p10.Caption(5)->isHidden());
}

TEST_F(ITPanelsTest, SignEditTakesOnlySigns) {
  ITFormatsProgram& p9 = Show(9);
  Load("05.03.2026D-NI", "13:07:09");
  QLineEdit* sign = Inputs().SignEdit();
  sign->setFocus();
  QTest::keyClicks(sign, "x");
  EXPECT_EQ(sign->text(), "+");
  QTest::keyClicks(sign, "-");
  EXPECT_EQ(sign->text(), "-");
  EXPECT_EQ(p9.Field(1)->text(), "2026-03-05T13:07:09-01:00");
  QTest::keyClicks(sign, "7");
  EXPECT_EQ(sign->text(), "-");
  DoubleClick(sign);
  EXPECT_EQ(sign->text(), "+");
  QTest::mousePress(Inputs().SignToggle(), Qt::LeftButton);
  EXPECT_EQ(sign->text(), "-");
  EXPECT_EQ(Inputs().SignToggle()->frameShadow(), QFrame::Sunken);
  QTest::mouseRelease(Inputs().SignToggle(), Qt::LeftButton);
  EXPECT_EQ(Inputs().SignToggle()->frameShadow(), QFrame::Raised);
}

TEST_F(ITPanelsTest, DaysBeforeTheSerialAndModifiedJulianZeros) {
  ITFormatsProgram& p9 = Show(9);
  Load("01.01.1870D-NI", "12:00:00");
  EXPECT_EQ(Panel(10).Field(3)->text(), "<<<30.12.1899, 00:00 UTC");
  EXPECT_EQ(Panel(10).Field(4)->text(), "<<<30.12.1899, 00:00 UTC");
  EXPECT_NE(p9.Field(8)->text(), "<<<17.11.1858, 00:00 UTC");
  Load("01.01.1850D-NI", "12:00:00");
  EXPECT_EQ(p9.Field(8)->text(), "<<<17.11.1858, 00:00 UTC");
  EXPECT_EQ(Panel(10).Field(3)->text(), "<<<30.12.1899, 00:00 UTC");
}

TEST_F(ITPanelsTest, SameBlocksFromEveryPanelAndRightButtonCopies) {
  Show(11);
  Load("05.03.2026D-NI", "13:07:09");
  EXPECT_EQ(Panel(9).ResultText(), Panel(10).ResultText());
  EXPECT_EQ(Panel(10).ResultText(), Panel(11).ResultText());
  EXPECT_EQ(Panel(9).ResultText().count("--------------\r\n"), 29);
  EXPECT_TRUE(Panel(9).ResultText().startsWith("XSDateTime\r\n2026-03-05T13:07:09+01:00\r\n"));
  ITFormatsProgram& p9 = Show(9);
  for (const int row : {10, 11, 12}) {
    CopyToClipboard("");
    QTest::mouseClick(p9.Field(row), Qt::RightButton);
    EXPECT_EQ(ClipboardText(), p9.Field(row)->text().toStdString()) << row;
    EXPECT_FALSE(p9.Field(row)->text().isEmpty());
  }
  EXPECT_EQ(p9.Field(12)->text(), "20260305120709000z");
  QTest::mouseClick(p9.Caption(8), Qt::LeftButton);
  EXPECT_EQ(
      Opened(),
      (std::vector<std::string>{"https://de.wikipedia.org/wiki/Modifiziertes_Julianisches_Datum"}));
}

// Each program in its cycle slot hands its block to the owner under its tag.
TEST_F(FormatsTest, EachProgramHandsItsBlockToTheOwner) {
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
  auto* it = qobject_cast<ITFormatsProgram*>(beam_->ShownProgram());
  ASSERT_NE(it, nullptr);
  ITInputs* inputs = it->Inputs();
  EXPECT_TRUE(inputs->isVisible());
  EXPECT_TRUE(it->isAncestorOf(inputs));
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
