#pragma once

// THolidayList: the list that the date edit drops down below its date field. It shows the
// holidays of a year in a region and the region chooser pages, keeps the hidden holiday grid
// of the last listed year, and opens the encyclopedia article of a double-clicked line. What
// a click asks of the date field (a new region, a holiday's date) is left to its owner.

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/texts/holiday_list_pages.hpp"
#include "core/texts/ics.hpp"
#include "core/texts/year_holidays.hpp"

class QAction;

namespace kal {

class THolidayList : public QListWidget {
  Q_OBJECT

 public:
  explicit THolidayList(QWidget* parent = nullptr);

  // Fills the holiday grid and K_slHolidayText and adds one item per listed day; returns
  // the year holiday text.
  QString ListYearHolidays(const QString& yearText, const QString& region, bool gregorian);
  // The holiday page of the last listed year, with its hint and the calendar's background.
  void ShowHolidayPage(const QString& region, bool gregorian);
  void ClearHolidayText() { holidays_.K_slHolidayText.clear(); }
  void SetCalendarBackground(bool gregorian);

  // Turns to the page a marker or a chooser item asks for, or tells the owner to choose the
  // clicked region or holiday. The year decides how Berlin is listed.
  ListClickAction Click(int index, int year);
  // Opens the article of the item while the date field shows the day and month.
  void OpenArticle(int index, const QString& day, const QString& month);

  const std::vector<HolidayGridRow>& Grid() const { return holidays_.grid; }
  QStringList K_slHolidayText() const;
  QString K_HolidayText() const { return holidayText_; }

  // The context-menu entry that saves the listed year as an iCalendar file; enabled while
  // the holiday page of a year with holidays is shown.
  QAction* SaveIcsAction() const { return saveIcs_; }

  // The list is never narrower than this; it grows to its longest entry as a combo box's
  // list does, so that no entry is cut and no horizontal scroll bar takes its height.
  void SetNarrowestWidth(int width);

 signals:
  // The list took the width of its entries.
  void WidthFitted();
  // The focus went to another widget of the window.
  void Left();

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ShowItems(const std::vector<std::string>& items);
  void FitWidthToItems();
  void SaveIcs();

  YearHolidays holidays_;
  HolidayIcsRequest listed_;  // the year, region and calendar of the last listing
  QAction* saveIcs_;
  QString holidayText_;
  int narrowest_ = 123;
};

}  // namespace kal
