#include "app/host_window.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/kalender.hpp"
#include "controls/month_sheet.hpp"
#include "core/services/clock.hpp"
#include "platform/message_sink.hpp"
#include "tests/support/mouse.hpp"

namespace kal {
namespace {

class Host : public ::testing::Test {
 protected:
  Host() : clock_({2024, 12, 24, 9, 0, 0, 0}), messages_(sink_) {
    window_.show();
    QApplication::setActiveWindow(&window_);
    active_ = QTest::qWaitForWindowActive(&window_);
  }
  QLineEdit* DayEdit() const {
    return window_.Kalender()->DateCal()->DateEdt()->DateField()->Edit(TDate::Piece::First);
  }

  ScopedClock clock_;
  std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink messages_;
  HostWindow window_;
  bool active_ = false;
};

TEST_F(Host, ShowsTheDockedDateFieldOnly) {
  EXPECT_EQ(DayEdit()->window(), &window_);
  EXPECT_TRUE(DayEdit()->isVisible());
  EXPECT_EQ(window_.Kalender()->size(), QSize(0, 0));
  EXPECT_FALSE(window_.Kalender()->CalOpen());
  EXPECT_EQ(window_.Facts()->text(), "Dienstag, Heiligabend");
}

TEST_F(Host, DoubleClickOrEnterOpensTheWholeCalendar) {
  ASSERT_TRUE(active_);
  struct Case {
    const char* how;
    bool enter;
  };
  for (const Case c : {Case{"double click", false}, Case{"Enter", true}}) {
    if (c.enter) {
      DayEdit()->setFocus();
      QTest::keyClick(DayEdit(), Qt::Key_Return);
    } else {
      test_support::RealDoubleClick(DayEdit());
    }
    EXPECT_TRUE(window_.Kalender()->CalOpen()) << c.how;
    EXPECT_EQ(DayEdit()->window(), window_.Kalender()->Popup()) << c.how;
    EXPECT_FALSE(window_.Kalender()->DateCal()->MoCal()->isHidden()) << c.how;
    window_.Kalender()->Popup()->close();
    EXPECT_FALSE(window_.Kalender()->CalOpen()) << c.how;
    EXPECT_EQ(DayEdit()->window(), &window_) << c.how;
  }
  EXPECT_TRUE(sink_->Messages().empty());
}

}  // namespace
}  // namespace kal
