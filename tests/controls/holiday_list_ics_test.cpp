// The holiday list's context-menu entry that saves the listed year as an iCalendar file.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "controls/date_edit.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"
#include "core/texts/ics.hpp"
#include "platform/file_dialog.hpp"
#include "platform/message_sink.hpp"
#include "tests/support/temp_dir.hpp"

namespace kal {
namespace {

constexpr char kEntry[] = "Als iCalendar speichern ...";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class HolidayListIcs : public ::testing::Test {
 protected:
  HolidayListIcs()
      : clock_({2024, 12, 24, 9, 0, 0, 0}),
        scoped_(sink_),
        question_([this](QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) {
          ++questions_;
          parent_ = parent;
          caption_ = caption;
          suggested_ = suggested;
          filter_ = filter;
          return answer_;
        }) {}

  void OpenList(const QString& date, const QString& land) {
    edit_ = new TDateEdt(&window_);
    window_.resize(300, 200);
    window_.show();
    QApplication::setActiveWindow(&window_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    edit_->SetLand(land);
    ASSERT_TRUE(edit_->SetDateText(date));
    QTest::mouseClick(edit_->StepButton()->Switch1Asc(), Qt::LeftButton);
    ASSERT_TRUE(edit_->K_HolidayVis());
  }

  // A right click on the third line opens the context menu; the person then clicks the
  // entry if it is enabled, or closes the menu with Escape. Returns the entry's state.
  bool ChooseEntryFromContextMenu() {
    QListWidget* list = edit_->HolidayList();
    bool found = false;
    bool enabled = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (QAction* action : menu->actions()) {
        if (action->text() != kEntry) continue;
        found = true;
        enabled = action->isEnabled();
        if (enabled) {
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
          return;
        }
      }
      QTest::keyClick(menu, Qt::Key_Escape);
    });
    const QPoint at = list->visualItemRect(list->item(2)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    EXPECT_TRUE(found) << "no context menu with the entry";
    return enabled;
  }

  ScopedClock clock_;
  std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
  ScopedMessageSink scoped_;
  ScopedSaveFileQuestion question_;
  QString answer_;
  int questions_ = 0;
  QWidget* parent_ = nullptr;
  QString caption_, suggested_, filter_;
  test_support::TempDir dir_;
  QWidget window_;
  TDateEdt* edit_ = nullptr;
};

TEST_F(HolidayListIcs, SavesTheListedYearUnderTheChosenName) {
  OpenList("15.06.2024", "D-BY");
  const std::string path = dir_.Write("bayern.ics", "alt");
  answer_ = QString::fromStdString(path);
  ASSERT_TRUE(ChooseEntryFromContextMenu());

  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(parent_, edit_->HolidayList());
  EXPECT_EQ(caption_, "Als iCalendar speichern");
  EXPECT_TRUE(suggested_.endsWith("/Feiertage_D-BY_2024.ics")) << suggested_.toStdString();
  EXPECT_EQ(filter_, "iCalendar-Dateien (*.ics)");
  EXPECT_EQ(ReadFile(path), HolidayIcs({2024, 2024, "D-BY", kGregorian, false}));
  EXPECT_TRUE(sink_->Messages().empty());
  EXPECT_TRUE(edit_->K_HolidayVis());  // the menu and the dialog leave the list open
}

TEST_F(HolidayListIcs, JulianListSuggestsItsCalendar) {
  OpenList("15.06.1700", "D");
  QTest::mouseClick(edit_->StepButton()->Switch1Desc(), Qt::LeftButton);
  ASSERT_EQ(edit_->Calendar(), "J");
  QTest::mouseClick(edit_->StepButton()->Switch1Asc(), Qt::LeftButton);
  ASSERT_TRUE(edit_->K_HolidayVis());
  const std::string path = dir_.Path() + "/julianisch.ics";
  answer_ = QString::fromStdString(path);
  ASSERT_TRUE(ChooseEntryFromContextMenu());
  EXPECT_TRUE(suggested_.endsWith("/Feiertage_D_1700_julianisch.ics")) << suggested_.toStdString();
  EXPECT_EQ(ReadFile(path), HolidayIcs({1700, 1700, "D", kJulian, false}));
}

TEST_F(HolidayListIcs, CancelWritesNothing) {
  OpenList("15.06.2024", "D-NI");
  answer_ = "";
  ASSERT_TRUE(ChooseEntryFromContextMenu());
  EXPECT_EQ(questions_, 1);
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
  EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(HolidayListIcs, FailedWriteIsReportedAndKeepsTheFile) {
  OpenList("15.06.2024", "D-NI");
  answer_ = QString::fromStdString(dir_.Path() + "/fehlt/feiertage.ics");
  ASSERT_TRUE(ChooseEntryFromContextMenu());
  ASSERT_EQ(sink_->Messages().size(), 1u);
  EXPECT_EQ(sink_->Messages()[0].title, "Als iCalendar speichern");
  EXPECT_EQ(sink_->Messages()[0].text, "Die Datei „" + dir_.Path() +
                                           "/fehlt/feiertage.ics“ konnte nicht geschrieben "
                                           "werden: das Verzeichnis gibt es nicht.");
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

TEST_F(HolidayListIcs, OnlyTheHolidayPageOffersTheEntry) {
  OpenList("15.06.2024", "D-NI");
  QListWidget* list = edit_->HolidayList();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  ASSERT_EQ(list->item(0)->text().left(14), "weitere Länder");
  EXPECT_FALSE(ChooseEntryFromContextMenu());
  EXPECT_EQ(questions_, 0);
}

}  // namespace
}  // namespace kal
