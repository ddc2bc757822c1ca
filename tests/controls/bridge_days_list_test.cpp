#include "controls/bridge_days_list.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "controls/month_sheet.hpp"
#include "core/calendar/bridge_days.hpp"
#include "core/calendar/day_numbers.hpp"

namespace kal {
namespace {

class BridgeDaysList : public ::testing::Test {
 protected:
  BridgeDaysList() {
    sheet_ = new TMoCal(&window_);
    window_.resize(300, 260);
    window_.show();
  }

  // The entry chosen as a person chooses it in the open menu: arrow keys to it, then Enter.
  TBridgeList* OpenFromMenu() {
    QAction* entry = sheet_->YearMenu()->findChild<QAction*>("BridgeDays");
    EXPECT_NE(entry, nullptr);
    if (!entry) return nullptr;
    EXPECT_EQ(entry->text(), "Brückentage …");
    EXPECT_TRUE(entry->isVisible());
    entry->trigger();
    return sheet_->findChild<TBridgeList*>();
  }

  QWidget window_;
  TMoCal* sheet_ = nullptr;
};

TEST_F(BridgeDaysList, ListsTheYearsBridgesAndJumpsToTheChosenDay) {
  sheet_->ShowMonth(GregorianJD(2026, 3, 10), true, "D-BY");
  TBridgeList* list = OpenFromMenu();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->windowTitle(), "Brückentage 2026 in Bayern");
  EXPECT_EQ(list->List()->accessibleName(), "Brückentage 2026 in Bayern");
  const std::optional<BridgeYear> year = BridgesOfYear(2026, {"D-BY", false, false});
  ASSERT_TRUE(year);
  ASSERT_EQ(list->List()->count(), static_cast<int>(year->bridges.size()));
  EXPECT_EQ(list->List()->item(0)->text(),
            "1 Urlaubstag → 4 Tage frei: Do 01.01.–So 04.01.2026 (Neujahr); Urlaub: Fr 02.01.");
  // The keyboard: the list has the focus, Down moves to the second entry, Enter chooses it.
  list->List()->setFocus();
  QTest::keyClick(list->List(), Qt::Key_Down);
  const int secondLeave = list->List()->item(1)->data(Qt::UserRole).toInt();
  QTest::keyClick(list->List(), Qt::Key_Return);
  EXPECT_EQ(sheet_->SelectedJD(), secondLeave);
  EXPECT_TRUE(sheet_->MovedByKeys());  // shown, not yet taken by the date field
  ASSERT_GE(sheet_->SelectedCell(), 0);
  EXPECT_EQ(sheet_->Sheet().cells[sheet_->SelectedCell()].jd, secondLeave);
  EXPECT_FALSE(list->isVisible());
}

TEST_F(BridgeDaysList, DoubleClickChoosesAndJulianSheetsHaveNoEntry) {
  sheet_->ShowMonth(GregorianJD(2026, 3, 10), true, "D-NI");
  TBridgeList* list = OpenFromMenu();
  ASSERT_NE(list, nullptr);
  QListWidget* entries = list->List();
  const QRect third = entries->visualItemRect(entries->item(2));
  QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, third.center());
  QTest::mouseDClick(entries->viewport(), Qt::LeftButton, {}, third.center());
  EXPECT_EQ(sheet_->SelectedJD(), entries->item(2)->data(Qt::UserRole).toInt());
  sheet_->ShowMonth(GregorianJD(2026, 3, 10), false, "D-NI");
  EXPECT_FALSE(sheet_->YearMenu()->findChild<QAction*>("BridgeDays")->isVisible());
}

TEST_F(BridgeDaysList, RegionWithoutHolidays) {
  TBridgeList list(2026, "CH");
  ASSERT_EQ(list.List()->count(), 1);
  EXPECT_EQ(list.List()->item(0)->text(), "Keine Brückentage.");
  QTest::keyClick(list.List(), Qt::Key_Return);  // nothing to choose, nothing happens
}

}  // namespace
}  // namespace kal
