#pragma once

// TMoCal: the month sheet. One month as six week columns of seven weekday rows, with the
// week numbers on top, the weekday names on the left and month, year and calendar in a title
// row. Every cell shows its day's colours and description; clicks pick a day, double clicks
// and the two popup menus open web pages about the day, the week, the month or the year.
// Everything shown comes from the core's month sheet model.
//
// The sheet takes the focus by Tab: the arrow keys move its day as the sheet is drawn (left
// and right a week, up and down a day), PageUp and PageDown a month, Home and End to the
// month's first and last day; Enter picks the day as a click does. A screen reader sees one
// table (rows the weekdays, columns the weeks) instead of the 42 labels.

#include <QFrame>
#include <QString>
#include <array>
#include <string>

#include "core/texts/month_sheet.hpp"
#include "core/texts/sheet_menus.hpp"

class QLabel;
class QMenu;
class QAction;

namespace kal {

class TMoCal : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int EditHeight READ EditHeight WRITE SetEditHeight)
  Q_PROPERTY(QString TourCode READ TourCode WRITE SetTourCode)
  Q_PROPERTY(int PickedJD READ PickedJD)

 public:
  explicit TMoCal(QWidget* parent = nullptr);

  // Stores the day, calendar and region and shows the month of that day.
  void ShowMonth(int jd, bool gregorian, const QString& region);

  int EditHeight() const { return editHeight_; }
  void SetEditHeight(int height) { editHeight_ = height; }
  QString TourCode() const { return tourCode_; }
  void SetTourCode(const QString& code) { tourCode_ = code; }
  int PickedJD() const { return pickedJD_; }
  QString PickedLink() const { return pickedLink_; }
  int SelectedJD() const { return selectedJD_; }
  // True while the sheet shows today because its corner was right-clicked; the date field
  // keeps its day meanwhile.
  bool ShowsTodayOnRequest() const { return todayOnRequest_; }
  QString ClockAtCreation() const { return clockAtCreation_; }
  // A sheet made later than its calendar keeps the calendar's hour for its day menu.
  void SetClockAtCreation(const QString& clock) { clockAtCreation_ = clock; }
  // True while the sheet shows a day its keys reached and the date field has not taken.
  bool MovedByKeys() const { return movedByKeys_; }
  // The cell (0-based) drawn as the chosen one, -1 when none is.
  int SelectedCell() const { return limeCell_; }
  // True while a sibling laid over the sheet (the tool panel showing a program, the message
  // panel) hides its day cells: the sheet then takes no focus and shows nothing to a screen
  // reader.
  bool Covered() const;
  // What the sheet shows, for its accessible table.
  const MonthSheet& Sheet() const { return sheet_; }

  // The parts, for the owner and for tests; n and k count from 1.
  QLabel* DayLabel(int n) const { return days_.at(n - 1); }
  QLabel* WeekLabel(int n) const { return weeks_.at(n - 1); }
  QLabel* WeekDayLabel(int k) const { return weekDays_.at(k - 1); }
  QFrame* DayPanel() const { return dayPanel_; }
  QFrame* CornerPanel() const { return corner_; }
  QFrame* TitlePanel() const { return title_; }
  QLabel* MonthLabel() const { return month_; }
  QLabel* YearLabel() const { return year_; }
  QLabel* CalendarLabel() const { return calendar_; }
  QMenu* DayMenu() const { return dayMenu_; }
  QMenu* YearMenu() const { return yearMenu_; }

 signals:
  // A day cell or the corner panel was clicked; PickedJD holds the day.
  void OnClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildTitle();
  void BuildGrid();
  void BuildMenus();
  void Fill();
  void ShowCell(int index);
  void ResetBackgrounds();
  void ClickDay(int index);
  void MoveTo(int jd);
  // Opens the list of the shown year's bridge days; a chosen entry moves the sheet there.
  void OpenBridgeDays();
  void PaintFocusRing();
  void TellSelection(int previous);
  void TellFocus();
  void TellNames();
  void ShowFocusedHint();
  void PrepareDayMenu(int index);
  void PlaceTitle();
  bool LabelEvent(QLabel* label, QEvent* event);
  bool CornerEvent(QEvent* event);
  void OpenLabelArticle(QLabel* label);

  QFrame* dayPanel_;
  QFrame* title_;
  QFrame* weekPanel_;
  QFrame* corner_;
  QFrame* weekDayPanel_;
  QLabel* month_;
  QLabel* year_;
  QLabel* calendar_;
  std::array<QLabel*, kSheetCells> days_{};
  std::array<QLabel*, kSheetWeeks> weeks_{};
  std::array<QLabel*, 7> weekDays_{};
  QMenu* dayMenu_;
  QMenu* yearMenu_;
  std::array<QAction*, kDayMenuItems> dayItems_{};
  std::array<QAction*, kYearMenuItems> yearItems_{};
  QAction* bridgeDays_ = nullptr;
  std::array<std::string, kDayMenuItems> dayAddresses_;
  std::array<std::string, kYearMenuItems> yearAddresses_;

  MonthSheet sheet_;
  int selectedJD_ = 0;
  bool todayOnRequest_ = false;
  bool movedByKeys_ = false;
  bool focusedOnLeave_ = false;  // the sheet had the focus when its window was left
  bool passingOn_ = false;       // the sheet hands an opening window's focus on past its year
  int limeCell_ = -1;
  bool gregorian_ = true;
  QString region_ = "D-NI";
  QString tourCode_ = "no";
  int editHeight_ = 0;
  int pickedJD_ = 0;
  QString pickedLink_;
  QString menuDate_;  // the date string of the cell whose day menu was prepared last
  QString clockAtCreation_;
  QLabel* pressed_ = nullptr;  // the label a left press began on; a release there clicks
};

}  // namespace kal
