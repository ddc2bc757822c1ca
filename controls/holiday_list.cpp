#include "controls/holiday_list.hpp"

#include <QAction>
#include <QDir>
#include <QFocusEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <string>

#include "controls/date_field.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/atomic_file.hpp"
#include "core/services/launcher.hpp"
#include "core/services/text_services.hpp"
#include "platform/file_dialog.hpp"
#include "platform/message_sink.hpp"

namespace kal {

namespace {

constexpr char kSaveIcsCaption[] = "Als iCalendar speichern";

// What of an item shows: region items end in blanks and a "$" meant to stay out of sight.
QString ShownText(QString text) {
  if (!text.endsWith('$')) return text;
  text.chop(1);
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

}  // namespace

THolidayList::THolidayList(QWidget* parent)
    : QListWidget(parent), saveIcs_(new QAction(QString(kSaveIcsCaption) + " ...", this)) {
  setObjectName("HolidayList");
  saveIcs_->setObjectName("Act_SaveIcs");
  saveIcs_->setEnabled(false);
  addAction(saveIcs_);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideNone);  // the blanks push the "$" out of sight, no "..." for them
  connect(saveIcs_, &QAction::triggered, this, &THolidayList::SaveIcs);
}

QString THolidayList::ListYearHolidays(const QString& yearText, const QString& region,
                                       bool gregorian) {
  // A year text that is no year lists nothing, not the days of the year before.
  holidays_.grid.clear();
  holidays_.boxLines.clear();
  const std::string text =
      kal::ListYearHolidays(yearText.toStdString(), region.toStdString(), gregorian, holidays_);
  for (const std::string& line : holidays_.boxLines) addItem(QString::fromStdString(line));
  FitWidthToItems();
  holidayText_ = QString::fromStdString(text);
  const int year = ReadIntOrZero(yearText.trimmed().toStdString());
  listed_ = {year, year, region.toStdString(), gregorian ? kGregorian : kJulian, false};
  return holidayText_;
}

void THolidayList::ShowHolidayPage(const QString& region, bool gregorian) {
  ShowItems(HolidayPageItems(region.toStdString(), holidays_.boxLines));
  const QString text = holidayText_;
  setToolTip(TooltipText(text.endsWith("\r\n") ? text.chopped(2) : text));
  SetCalendarBackground(gregorian);
  saveIcs_->setEnabled(!holidays_.boxLines.empty() && HasHolidayRules(listed_.region));
}

void THolidayList::SetCalendarBackground(bool gregorian) {
  QPalette colours = palette();
  colours.setColor(QPalette::Base, gregorian ? QPalette().color(QPalette::Base) : Qt::yellow);
  setPalette(colours);
}

ListClickAction THolidayList::Click(int index, int year) {
  setToolTip("");
  const ListClickAction action = ActionOfListClick(index, item(0)->text().toStdString());
  switch (action) {
    case ListClickAction::kCountryPage:
      ShowItems(CountryPageItems());
      break;
    case ListClickAction::kRegionPage:
      ShowItems(RegionPageItems(item(index)->text().toStdString()));
      break;
    case ListClickAction::kStatePage:
      ShowItems(StatePageItems(year));
      break;
    case ListClickAction::kChooseRegion:
    case ListClickAction::kChooseHoliday:
      break;
  }
  return action;
}

void THolidayList::OpenArticle(int index, const QString& day, const QString& month) {
  if (index <= 0 || index >= count()) return;
  const std::string name =
      ArticleNameOfItem(index, item(index)->text().toStdString(), holidays_.grid, day.toStdString(),
                        month.toStdString());
  OpenMaximised(EncyclopediaArticle(name));
}

QStringList THolidayList::K_slHolidayText() const {
  QStringList lines;
  for (const std::string& line : holidays_.K_slHolidayText) {
    lines.append(QString::fromStdString(line));
  }
  return lines;
}

void THolidayList::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  // Another window taking over, or a pop-up, is no leaving.
  const auto reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  emit Left();
}

void THolidayList::ShowItems(const std::vector<std::string>& items) {
  saveIcs_->setEnabled(false);  // the holiday page enables it again
  clear();
  for (const std::string& line : items) addItem(QString::fromStdString(line));
  FitWidthToItems();
}

void THolidayList::SetNarrowestWidth(int width) {
  narrowest_ = width;
  FitWidthToItems();
}

void THolidayList::FitWidthToItems() {
  int needed = 0;
  for (int row = 0; row < count(); ++row) {
    const QString text = item(row)->text();
    const int margins =
        sizeHintForIndex(model()->index(row, 0)).width() - fontMetrics().horizontalAdvance(text);
    needed = std::max(needed, margins + fontMetrics().horizontalAdvance(ShownText(text)));
  }
  needed += 2 * frameWidth();
  const int rowsHeight = count() > 0 ? count() * sizeHintForRow(0) : 0;
  if (rowsHeight > height() - 2 * frameWidth()) {
    needed += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
  }
  resize(std::max(narrowest_, needed), height());
  emit WidthFitted();
}

void THolidayList::SaveIcs() {
  const QString suggested =
      QDir::home().filePath(QString::fromStdString(HolidayIcsFileName(listed_)));
  const QString path =
      AskSaveFileName(this, kSaveIcsCaption, suggested, "iCalendar-Dateien (*.ics)");
  if (path.isEmpty()) return;
  std::string error;
  if (!WriteFileAtomically(path.toStdString(), HolidayIcs(listed_), error)) {
    ShowMessage(kSaveIcsCaption, error, this);
  }
}

}  // namespace kal
