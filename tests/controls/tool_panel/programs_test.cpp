// The programs of the tool panel as a person uses them.
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls/date_edit.hpp"
#include "controls/step_panel.hpp"
#include "controls/tool_panel/computer_info.hpp"
#include "controls/tool_panel/date_difference.hpp"
#include "controls/tool_panel/deadlines.hpp"
#include "controls/tool_panel/hours.hpp"
#include "controls/tool_panel/isin.hpp"
#include "core/services/settings.hpp"
#include "core/services/system_info.hpp"
#include "core/texts/deadlines.hpp"
#include "core/texts/period_text.hpp"
#include "tests/controls/tool_panel/tool_panel_fixture.hpp"

namespace kal {
namespace {

using Programs = ToolPanelTest;

TEST_F(Programs, DeadlinesOfTheOwnersDay) {
  beam_->SetShowProgr("calcDate");
  auto* term = qobject_cast<TTermProgram*>(beam_->ShownProgram());
  ASSERT_NE(term, nullptr);
  EXPECT_EQ(beam_->ProgramTitle(), "Fristenberechnung nach § 187 I BGB");
  EXPECT_FALSE(beam_->Button("Back")->isVisible());  // no step row
  EXPECT_EQ(term->Label(1)->text(), "Fristbeginn");
  EXPECT_EQ(term->Label(13)->text(), "1 Monat");
  EXPECT_EQ(term->Label(14)->text(), "29.02.2024, Do");
  EXPECT_EQ(term->Label(12)->text(), "15.02.2024, Do");
  EXPECT_TRUE(term->Label(28)->isVisible());
  EXPECT_EQ(term->Label(27)->y(), 6 + 16 * 13);
  EXPECT_EQ(term->Label(28)->x(), 90);
  EXPECT_TRUE(term->Label(1)->toolTip().startsWith("§ 187 BGB Fristbeginn\n(1) Ist"));
  // The result reached the owner as the copied block.
  EXPECT_EQ(notices_.back().tag, "CT");
  EXPECT_EQ(notices_.back().result.toStdString(), DeadlineBlock(DeadlinesOf("31.01.2024", "D-NI")));

  // The owner's date and region change: the rows follow.
  beam_->SetDateKey("17.10.2024D-BY");
  beam_->RecomputeDeadlines();
  EXPECT_EQ(term->Label(6)->text(), "31.10.2024, Do");
  beam_->SetDateKey("17.10.2024D-NI");
  beam_->RefreshProgram();
  EXPECT_EQ(term->Label(6)->text(), "01.11.2024, Fr");
  // An end that part of the region keeps as a holiday is starred; its hint and the copied
  // block say where and until when the deadline runs there.
  beam_->SetDateKey("15.07.2024D-BY");
  beam_->RecomputeDeadlines();
  EXPECT_EQ(term->Label(14)->text(), "15.08.2024, Do *");
  EXPECT_TRUE(term->Label(14)->toolTip().startsWith(
      "15.08.2024: in Gemeinden mit überwiegend katholischer Bevölkerung gesetzlicher Feiertag; "
      "dort endet die Frist am 16.08.2024\n\n§ 188 BGB Fristende"))
      << term->Label(14)->toolTip().toStdString();
  EXPECT_EQ(term->Label(16)->text(), "16.09.2024, Mo");
  EXPECT_TRUE(term->Label(16)->toolTip().startsWith("§ 188 BGB Fristende"));
  EXPECT_EQ(term->ResultBlock().toStdString(), DeadlineBlock(DeadlinesOf("15.07.2024", "D-BY")));
  beam_->ClearDeadlineRows();
  for (int n = 4; n <= 28; n += 2) EXPECT_EQ(term->Label(n)->text(), "----") << n;
  EXPECT_TRUE(term->Label(14)->toolTip().startsWith("§ 188 BGB Fristende"));
  EXPECT_EQ(term->Label(3)->text(), "1 Woche");

  // A click on the headings opens the article on deadlines.
  QTest::mouseClick(term->Label(2), Qt::LeftButton);
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_NE(Opened()[0].find("/wiki/Frist"), std::string::npos);
}

TEST_F(Programs, CopyOfTheDeadlines) {
  duty_ = [&](QObject* sender) {
    if (sender && sender->objectName() == "Copy" && TBeam::CopyRequested()) {
      QApplication::clipboard()->setText(beam_->ResultText());
      TBeam::SetCopyRequested(false);
    }
  };
  beam_->SetShowProgr("calcDate");
  Click("Copy");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            DeadlineBlock(DeadlinesOf("31.01.2024", "D-NI")));
}

class Hours : public ToolPanelTest {
 protected:
  Hours() {
    beam_->SetShowProgr("Hours");
    hours_ = qobject_cast<THoursProgram*>(beam_->ShownProgram());
  }
  // Types a time piece by piece as a person does: each piece selected, then its digits.
  void Type(int field, const char* time) {
    TDate* date = hours_->Field(field)->TimeField();
    const QString text(time);
    const QStringList pieces = text.split(':');
    for (int i = 0; i < pieces.size(); ++i) {
      QLineEdit* edit = date->Edit(static_cast<TDate::Piece>(i));
      edit->setFocus();
      edit->selectAll();
      QTest::keyClicks(edit, pieces[i]);
    }
  }
  QString Time(int field) const { return hours_->Field(field)->K_Time(); }

  THoursProgram* hours_ = nullptr;
};

TEST_F(Hours, BeginEndAndHoursFollowEachOther) {
  ASSERT_NE(hours_, nullptr);
  EXPECT_TRUE(beam_->CBSek()->isVisible());
  EXPECT_TRUE(beam_->CBSek()->isChecked());
  EXPECT_EQ(hours_->Caption(3)->text(), "Anzahl der Stunden");
  EXPECT_EQ(hours_->Caption(1)->y(), hours_->Field(1)->y() + 3);
  EXPECT_EQ(hours_->Caption(1)->x(), 100);
  // Seconds hidden: the fields show hours and minutes, the rules are five characters long.
  EXPECT_EQ(Time(1), "08:00");
  EXPECT_EQ(Time(2), "16:30");
  EXPECT_EQ(Time(3), "08:30");
  EXPECT_EQ(beam_->ResultText(),
            "Zeitdifferenz (Arbeitsstunden)\r\n\r\n08:00 Uhrzeit Beginn\r\n16:30 Uhrzeit "
            "Ende\r\n-----\r\n08:30 Anzahl der Stunden\r\n=====\r\n");

  QTest::mouseClick(beam_->CBSek(), Qt::LeftButton);  // show the seconds
  EXPECT_FALSE(beam_->CBSek()->isChecked());
  EXPECT_EQ(Time(1), "08:00:00");
  Type(1, "22:00:00");
  Type(2, "06:00:00");
  EXPECT_EQ(Time(3), "08:00:00");
  Type(1, "08:00:00");
  Type(2, "16:30:00");
  EXPECT_EQ(Time(3), "08:30:00");
  // Typing the hours moves the end.
  Type(3, "10:00:00");
  EXPECT_EQ(Time(2), "18:00:00");
  EXPECT_EQ(beam_->ResultText(),
            "Zeitdifferenz (Arbeitsstunden)\r\n\r\n08:00:00 Uhrzeit Beginn\r\n18:00:00 Uhrzeit "
            "Ende\r\n--------\r\n10:00:00 Anzahl der Stunden\r\n========\r\n");
}

TEST_F(Hours, FieldsRestWhileTheProgramIsHidden) {
  beam_->SetShowProgr("WKN");
  EXPECT_FALSE(beam_->CBSek()->isVisible());
  hours_->Field(1)->SetTimeText("10:00");
  EXPECT_EQ(Time(3), "08:30");  // not recomputed while hidden
  beam_->SetShowProgr("Hours");
  EXPECT_EQ(Time(3), "06:30");  // computed once on opening
}

TEST_F(Programs, DateDifferenceTogglesAskTheOwnerForThePeriod) {
  // The owner's duty: the period between its two dates into the memo.
  duty_ = [&](QObject*) {
    if (beam_->ActionTag() != "PDblDateDiff") return;
    auto* program = qobject_cast<TDateDiffProgram*>(beam_->ShownProgram());
    if (!program) return;
    program->Memo()->setPlainText(QString::fromStdString(
        PeriodText("31.01.2024", "29.02.2024", program->FirstCounts(), program->LastCounts())));
  };
  beam_->SetShowProgr("DateDiff");
  auto* program = qobject_cast<TDateDiffProgram*>(beam_->ShownProgram());
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(beam_->MemoBeam(), program->Memo());
  EXPECT_TRUE(program->Memo()->isVisible());
  EXPECT_FALSE(beam_->CBSek()->isVisible());
  EXPECT_FALSE(beam_->Button("Back")->isVisible());
  EXPECT_EQ(beam_->Background()->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(program->EdtBegin()->text(), "inklusiv");
  EXPECT_EQ(program->EdtEnd()->text(), "exklusiv");
  notices_.clear();
  QTest::mouseClick(program->BtnBegin(), Qt::LeftButton);
  EXPECT_EQ(program->EdtBegin()->text(), "exklusiv");
  ASSERT_GE(notices_.size(), 2u);
  EXPECT_EQ(notices_[0].tag, "PDblDateDiff");
  EXPECT_EQ(notices_[0].sender, "");
  QString period = QString::fromStdString(PeriodText("31.01.2024", "29.02.2024", false, false));
  EXPECT_EQ(program->Memo()->toPlainText(), QString(period).remove('\r'));
  EXPECT_EQ(notices_[1].tag, "CDbl");
  EXPECT_EQ(notices_[1].result, "Zeitdifferenz\r\n\r\n" + period);
  QTest::mouseClick(program->BtnEnd(), Qt::LeftButton);
  EXPECT_EQ(program->EdtEnd()->text(), "inklusiv");
  // Leaving the program gives the background its bevel back.
  beam_->SetShowProgr("Computer");
  EXPECT_EQ(beam_->Background()->frameShape(), QFrame::Panel);
}

TEST_F(Programs, SecuritiesNumberTyped) {
  const ScopedSetting portal(Setting::FinancePortalBase, "https://kurse.example");
  beam_->SetShowProgr("WKN");
  auto* program = qobject_cast<TIsinProgram*>(beam_->ShownProgram());
  ASSERT_NE(program, nullptr);
  QLineEdit* wkn = program->WknEdit();
  QLineEdit* isin = program->IsinEdit();
  EXPECT_FALSE(program->CheckDigitEdit()->isVisible());

  // A double click on an empty ISIN opens nothing.
  DoubleClick(isin);
  EXPECT_TRUE(Opened().empty());

  wkn->setFocus();
  wkn->insert("abc-12");  // pasted: cut before the hyphen
  EXPECT_EQ(wkn->text(), "ABC");
  EXPECT_EQ(isin->text(), "");
  DoubleClick(wkn);
  QTest::keyClicks(wkn, "abc-12");  // typed: the hyphen goes as it comes
  EXPECT_EQ(wkn->text(), "ABC12");
  EXPECT_EQ(isin->text(), "");
  QTest::keyClicks(wkn, "d");
  EXPECT_EQ(wkn->text(), "ABC12D");
  EXPECT_EQ(isin->text(), "DE000ABC12D" + program->CheckDigitEdit()->text());
  EXPECT_EQ(isin->text().size(), 12);
  DoubleClick(wkn);
  EXPECT_EQ(wkn->text(), "");
  EXPECT_EQ(isin->text(), "");

  QTest::keyClicks(wkn, "5557501");  // the seventh character is dropped
  EXPECT_EQ(wkn->text(), "555750");
  EXPECT_EQ(wkn->cursorPosition(), 6);
  EXPECT_EQ(isin->text(), "DE0005557508");
  EXPECT_EQ(program->CheckDigitEdit()->text(), "8");
  EXPECT_EQ(beam_->ResultText(), "WKN: 555750 = ISIN: DE0005557508\r\n");
  EXPECT_EQ(notices_.back().tag, "CISIN");

  DoubleClick(isin);
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://kurse.example/q?d=v1&s=DE0005557508&m=a"});
}

TEST_F(Programs, ComputerFactsScreenReadAtOpening) {
  SetScreenSizeSource([] { return ScreenSize{1024, 768}; });
  beam_->SetShowProgr("Computer");
  auto* program = qobject_cast<TWinInfoProgram*>(beam_->ShownProgram());
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(program->Label(1)->text(), "User:");
  EXPECT_EQ(program->Label(9)->text(), "Screen:");
  EXPECT_EQ(program->Label(10)->text(), "1024 x 768 Pixel");
  EXPECT_GT(program->Label(12)->text().toLongLong(), 0);
  EXPECT_EQ(program->Label(1)->y(), 25);
  EXPECT_EQ(program->Label(2)->y(), 38);
  EXPECT_EQ(program->Label(3)->y(), 58);
  // A new resolution shows only when the program is opened again.
  SetScreenSizeSource([] { return ScreenSize{1920, 1080}; });
  EXPECT_EQ(program->Label(10)->text(), "1024 x 768 Pixel");
  beam_->SetShowProgr("WKN");
  beam_->SetShowProgr("Computer");
  EXPECT_EQ(program->Label(10)->text(), "1920 x 1080 Pixel");
  const QStringList lines = beam_->ResultText().split("\r\n");
  ASSERT_EQ(lines.size(), 13);  // twelve lines and the empty rest after the last line end
  EXPECT_EQ(lines[9], "1920 x 1080 Pixel");
  EXPECT_EQ(lines[10], "Stack Size:");
  SetScreenSizeSource(nullptr);
}

}  // namespace
}  // namespace kal
