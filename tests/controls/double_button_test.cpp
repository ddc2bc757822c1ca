#include "controls/double_button.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace kal {
namespace {

TEST(TDblBtn, LaysOutTheHalvesByEditHeight) {
  TDblBtn button;
  EXPECT_EQ(button.size(), QSize(9, 25));
  EXPECT_EQ(button.property("EditHeight").toInt(), 25);
  struct Case {
    int height;
    int half;
  };
  for (const Case c : {Case{21, 10}, Case{25, 12}, Case{24, 12}, Case{0, 0}}) {
    button.setProperty("EditHeight", c.height);
    EXPECT_EQ(button.size(), QSize(9, c.height));
    EXPECT_EQ(button.Switch1Desc()->geometry(), QRect(0, 0, 8, c.half)) << c.height;
    EXPECT_EQ(button.Switch1Asc()->geometry(), QRect(0, c.half, 8, c.half)) << c.height;
    const auto* background = button.findChild<QLineEdit*>("SwitchEdt");
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->isEnabled());
    EXPECT_EQ(background->geometry(), QRect(0, 0, 9, c.height));
  }
}

TEST(TDblBtn, HeldHalfLooksPressedAndClicksReachTheOwner) {
  TDblBtn button;
  StepPanel* upper = button.findChild<StepPanel*>("Switch1Desc");
  StepPanel* lower = button.findChild<StepPanel*>("Switch1Asc");
  ASSERT_TRUE(upper && lower);
  QSignalSpy upperClicks(upper, &StepPanel::OnClick);
  QSignalSpy lowerClicks(lower, &StepPanel::OnClick);

  QTest::mousePress(lower, Qt::LeftButton);
  EXPECT_FALSE(lower->IsRaised());
  EXPECT_TRUE(upper->IsRaised());
  QTest::mouseRelease(lower, Qt::LeftButton);
  EXPECT_TRUE(lower->IsRaised());
  EXPECT_TRUE(upper->IsRaised());

  QTest::mousePress(upper, Qt::LeftButton);
  EXPECT_FALSE(upper->IsRaised());
  EXPECT_TRUE(lower->IsRaised());
  QTest::mouseRelease(upper, Qt::LeftButton);

  EXPECT_EQ(lowerClicks.count(), 1);
  EXPECT_EQ(upperClicks.count(), 1);
  // A release away from the half is no click.
  QTest::mousePress(upper, Qt::LeftButton);
  QTest::mouseRelease(upper, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(upperClicks.count(), 1);
  EXPECT_TRUE(upper->IsRaised());
}

}  // namespace
}  // namespace kal
