#include "controls/tool_panel/date_formats.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "controls/date_edit.hpp"
#include "core/services/clock.hpp"
#include "core/services/launcher.hpp"
#include "platform/desktop.hpp"

namespace kal {
namespace {

// What a person's double click sends.
void DoubleClick(QWidget* widget) {
  QTest::mousePress(widget, Qt::LeftButton);
  QTest::mouseRelease(widget, Qt::LeftButton);
  QTest::mouseDClick(widget, Qt::LeftButton);
  QTest::mouseRelease(widget, Qt::LeftButton);
}

bool InfoBackground(const QLineEdit* field) {
  return field->palette().color(QPalette::Base) != QColor(Qt::white);
}

TEST(NumericFormatsProgram, FieldsAndCopying) {
  NumericFormatsProgram p7;
  p7.show();
  p7.FillNumericFormats("05.03.2026D-NI");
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

  auto launcher = std::make_shared<RecordingLauncher>();
  const ScopedLauncher launching(launcher);
  QTest::mouseClick(p7.Caption(4), Qt::LeftButton);
  ASSERT_EQ(launcher->Requests().size(), 1u);
  EXPECT_EQ(launcher->Requests()[0].target, "https://en.wikipedia.org/wiki/Date_format_by_country");
}

TEST(AlphanumericFormatsProgram, FieldsHintsAndHeadings) {
  AlphanumericFormatsProgram p8;
  p8.show();
  p8.FillAlphanumericFormats("05.03.2026D-NI");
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

// The first panel makes the inputs; the other two share them.
class ITPanelsTest : public ::testing::Test {
 protected:
  ITPanelsTest() : inputs_(*p9_.Inputs()), p10_(10, &inputs_), p11_(11, &inputs_) {}
  void Load(const char* dateKey, const char* time) {
    inputs_.LoadITDate(dateKey);
    inputs_.TimeEdit()->SetTimeText(time);
  }

  // The system clock is in summer: the offset now is +02:00.
  ScopedClock summer_{{2026, 7, 1, 10, 0, 0, 0}};
  ITFormatsProgram p9_{9, nullptr};
  ITInputs& inputs_;
  ITFormatsProgram p10_;
  ITFormatsProgram p11_;
};

TEST_F(ITPanelsTest, OneMomentAndTheSystemOffset) {
  p10_.show();
  Load("05.03.2026D-NI", "13:07:09");
  EXPECT_EQ(inputs_.LegalOffsetLabel()->text(), "+01:00");
  EXPECT_EQ(inputs_.ZoneOffset(), "+01:00");
  EXPECT_EQ(p9_.Field(1)->text(), "2026-03-05T13:07:09+01:00");
  EXPECT_EQ(p10_.Field(11)->text(), "051307Amar26");
  EXPECT_EQ(inputs_.SystemOffsetLabel()->text(), "+02:00");
  DoubleClick(inputs_.SystemOffsetLabel());
  EXPECT_EQ(inputs_.ZoneOffset(), "+02:00");
  EXPECT_EQ(p10_.Field(11)->text(), "051307Bmar26");
  DoubleClick(inputs_.LegalOffsetLabel());
  EXPECT_EQ(p10_.Field(11)->text(), "051307Amar26");
  // Shown on the panel on display, the shared inputs follow to the next one.
  EXPECT_EQ(inputs_.parentWidget(), &p10_);
  p10_.hide();
  p11_.show();
  EXPECT_EQ(inputs_.parentWidget(), &p11_);
  EXPECT_TRUE(p10_.Field(2)->isHidden());
  EXPECT_TRUE(p10_.Caption(5)->isHidden());
}

TEST_F(ITPanelsTest, SignEditTakesOnlySigns) {
  p9_.show();
  Load("05.03.2026D-NI", "13:07:09");
  QLineEdit* sign = inputs_.SignEdit();
  sign->setFocus();
  QTest::keyClicks(sign, "x");
  EXPECT_EQ(sign->text(), "+");
  QTest::keyClicks(sign, "-");
  EXPECT_EQ(sign->text(), "-");
  EXPECT_EQ(p9_.Field(1)->text(), "2026-03-05T13:07:09-01:00");
  QTest::keyClicks(sign, "7");
  EXPECT_EQ(sign->text(), "-");
  DoubleClick(sign);
  EXPECT_EQ(sign->text(), "+");
  QTest::mousePress(inputs_.SignToggle(), Qt::LeftButton);
  EXPECT_EQ(sign->text(), "-");
  EXPECT_EQ(inputs_.SignToggle()->frameShadow(), QFrame::Sunken);
  QTest::mouseRelease(inputs_.SignToggle(), Qt::LeftButton);
  EXPECT_EQ(inputs_.SignToggle()->frameShadow(), QFrame::Raised);
}

TEST_F(ITPanelsTest, DaysBeforeTheSerialAndModifiedJulianZeros) {
  p9_.show();
  Load("01.01.1870D-NI", "12:00:00");
  EXPECT_EQ(p10_.Field(3)->text(), "<<<30.12.1899, 00:00 UTC");
  EXPECT_EQ(p10_.Field(4)->text(), "<<<30.12.1899, 00:00 UTC");
  EXPECT_NE(p9_.Field(8)->text(), "<<<17.11.1858, 00:00 UTC");
  Load("01.01.1850D-NI", "12:00:00");
  EXPECT_EQ(p9_.Field(8)->text(), "<<<17.11.1858, 00:00 UTC");
  EXPECT_EQ(p10_.Field(3)->text(), "<<<30.12.1899, 00:00 UTC");
}

TEST_F(ITPanelsTest, SameBlocksFromEveryPanelAndRightButtonCopies) {
  p11_.show();
  Load("05.03.2026D-NI", "13:07:09");
  EXPECT_EQ(p9_.ResultText(), p10_.ResultText());
  EXPECT_EQ(p10_.ResultText(), p11_.ResultText());
  EXPECT_EQ(p9_.ResultText().count("--------------\r\n"), 29);
  EXPECT_TRUE(p9_.ResultText().startsWith("XSDateTime\r\n2026-03-05T13:07:09+01:00\r\n"));
  p11_.hide();
  p9_.show();
  for (const int row : {10, 11, 12}) {
    CopyToClipboard("");
    QTest::mouseClick(p9_.Field(row), Qt::RightButton);
    EXPECT_EQ(ClipboardText(), p9_.Field(row)->text().toStdString()) << row;
    EXPECT_FALSE(p9_.Field(row)->text().isEmpty());
  }
  EXPECT_EQ(p9_.Field(12)->text(), "20260305120709000z");
  auto launcher = std::make_shared<RecordingLauncher>();
  const ScopedLauncher launching(launcher);
  QTest::mouseClick(p9_.Caption(8), Qt::LeftButton);
  ASSERT_EQ(launcher->Requests().size(), 1u);
  EXPECT_EQ(launcher->Requests()[0].target,
            "https://de.wikipedia.org/wiki/Modifiziertes_Julianisches_Datum");
}

}  // namespace
}  // namespace kal
