#include "controls/month_sheet.hpp"

#include "controls/bridge_days_list.hpp"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <optional>
#include <utility>

#include "controls/bridge_days_list.hpp"
#include "controls/date_field.hpp"
#include "controls/month_sheet_accessible.hpp"
#include "controls/sheet_printing.hpp"
#include "controls/tool_panel/program_style.hpp"
#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/services/launcher.hpp"
#include "core/services/sheet_addresses.hpp"
#include "core/services/time_of_day.hpp"
#include "platform/qt_text.hpp"

namespace kal {
namespace {

constexpr int kCellWidth = 18;
constexpr int kCellHeight = 16;
constexpr int kTitleGap = 10;  // between month, year and calendar label

const QColor kLime(0x00, 0xFF, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// Lowered outer and raised inner bevel; `pressed` lowers the inner one as well.
void SetBevel(QFrame* frame, bool pressed) {
  frame->setFrameStyle(pressed ? QFrame::Panel | QFrame::Sunken : QFrame::Box | QFrame::Sunken);
  frame->setLineWidth(pressed ? 2 : 1);
  frame->setMidLineWidth(0);
}

QFrame* BevelPanel(QWidget* parent, const char* name, QRect place) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setGeometry(place);
  SetBevel(panel, false);
  return panel;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

QColor ColourOfText(const SheetCell& cell, const QColor& windowText) {
  return ColourOf(cell.otherMonth ? FontColour::Gray : FontColourOf(cell.colour), windowText);
}

QColor ColourOfSheet(SheetBackground background) {
  switch (background) {
    case SheetBackground::kSilver:
      return ColourOf(FieldBackground::Silver, kWhite);
    case SheetBackground::kYellow:
      return ColourOf(FieldBackground::Yellow, kWhite);
    case SheetBackground::kWindow:
      break;
  }
  return kWhite;
}

std::optional<SheetMove> MoveOfKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return SheetMove::kWeekBack;
    case Qt::Key_Right:
      return SheetMove::kWeekOn;
    case Qt::Key_Up:
      return SheetMove::kDayBack;
    case Qt::Key_Down:
      return SheetMove::kDayOn;
    case Qt::Key_PageUp:
      return SheetMove::kMonthBack;
    case Qt::Key_PageDown:
      return SheetMove::kMonthOn;
    case Qt::Key_Home:
      return SheetMove::kMonthStart;
    case Qt::Key_End:
      return SheetMove::kMonthEnd;
    default:
      return std::nullopt;
  }
}

}  // namespace

TMoCal::TMoCal(QWidget* parent) : QFrame(parent) {
  InstallMonthSheetAccessibility();
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setFixedSize(249, 217);
  // Reached by Tab only: a click on a cell keeps the focus where the typing goes on.
  setFocusPolicy(Qt::TabFocus);
  QFont small = font();
  small.setFamily("DejaVu Sans Condensed");
  small.setPointSize(8);
  setFont(small);
  clockAtCreation_ = Q(NowText());

  dayPanel_ = BevelPanel(this, "CalPanel1", {40, 56, 201, 153});
  dayPanel_->setAutoFillBackground(true);
  SetBackground(dayPanel_, kWhite);
  dayPanel_->installEventFilter(this);
  title_ = BevelPanel(this, "CalPanelTop0", {8, 8, 233, 25});
  weekPanel_ = BevelPanel(this, "CalPanelTop", {40, 32, 201, 25});
  corner_ = BevelPanel(this, "CalPanelLeftTop", {8, 32, 33, 25});
  corner_->setMouseTracking(true);
  corner_->installEventFilter(this);
  weekDayPanel_ = BevelPanel(this, "CalPanelLeft", {8, 56, 33, 153});
  // The overlapping edges of the panels: the later one wins, as they were laid out.
  dayPanel_->raise();
  BuildTitle();
  BuildGrid();
  BuildMenus();
}

void TMoCal::BuildTitle() {
  month_ = Label(title_, "Lbl_ShowMonth", "Monat");
  year_ = Label(title_, "Lbl_ShowYear", "   Jahr");
  calendar_ = Label(title_, "Lbl_ShowCal", "(Greg.)");
  month_->move(70, 5);
  year_->move(110, 5);
  calendar_->move(180, 5);
  for (QLabel* label : {month_, year_, calendar_}) {
    label->adjustSize();
    label->installEventFilter(this);
  }
  // The year is a Tab stop of its own: there the menu key opens the year menu.
  year_->setFocusPolicy(Qt::TabFocus);
  year_->setAccessibleDescription("Kontextmenütaste oder Umschalt+F10: Jahresmenü");
  title_->installEventFilter(this);
}

void TMoCal::BuildGrid() {
  for (int k = 1; k <= 7; ++k) {
    QLabel* label =
        Label(weekDayPanel_, QString("Lbl_WeekDay%1").arg(k), Q(WeekDayAbbreviation(k)));
    label->setGeometry(5, 20 * k - 10, 20, kCellHeight);
    label->setToolTip(Q(WeekDayNameOf(k)));
    if (k >= 6) SetTextColour(label, ColourOf(k == 6 ? FontColour::Maroon : FontColour::Red, {}));
    label->installEventFilter(this);
    weekDays_[k - 1] = label;
  }
  for (int n = 1; n <= kSheetWeeks; ++n) {
    QLabel* label = Label(weekPanel_, QString("Lbl_Week%1").arg(n), "");
    label->setGeometry(20 + 30 * (n - 1), 5, 20, kCellHeight);
    label->setToolTip("Kalenderwoche");
    label->installEventFilter(this);
    weeks_[n - 1] = label;
  }
  for (int n = 1; n <= kSheetCells; ++n) {
    QLabel* label = Label(dayPanel_, QString("Lbl_Day%1").arg(n), "");
    const int column = (n - 1) / 7, row = (n - 1) % 7;
    label->setGeometry(20 + 30 * column, 10 + 20 * row, kCellWidth, kCellHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    label->installEventFilter(this);
    days_[n - 1] = label;
  }
}

void TMoCal::BuildMenus() {
  dayMenu_ = new QMenu(this);
  dayMenu_->setObjectName("DayMenu");
  yearMenu_ = new QMenu(this);
  yearMenu_->setObjectName("YearMenu");
  yearMenu_->setToolTipsVisible(true);
  const char* dayCaptions[kDayMenuItems] = {"Wetter",        "Tide in Cuxhaven", "Sonne",
                                            "Mond",          "Sterne",           "Gedenktag",
                                            "Zeitgeschehen", "DER SPIEGEL"};
  for (int i = 0; i < kDayMenuItems; ++i) {
    QAction* item = dayMenu_->addAction(dayCaptions[i]);
    item->setObjectName(QString("DayMenu%1").arg(i));
    connect(item, &QAction::triggered, this, [this, i] { OpenMaximised(dayAddresses_[i]); });
    dayItems_[i] = item;
  }
  const char* yearCaptions[kYearMenuItems] = {"Jahr",        "",          "a.u.c.",
                                              "Schulferien", "YearMenu4", "YearMenu5"};
  for (int i = 0; i < kYearMenuItems; ++i) {
    QAction* item = yearMenu_->addAction(yearCaptions[i]);
    item->setObjectName(QString("YearMenu%1").arg(i));
    connect(item, &QAction::triggered, this, [this, i] { OpenMaximised(yearAddresses_[i]); });
    yearItems_[i] = item;
  }
  yearItems_[2]->setToolTip("Ab urbe condita");
  yearItems_[4]->setVisible(false);
  yearItems_[5]->setVisible(false);
  bridgeDays_ = yearMenu_->addAction(kBridgeDaysEntry);
  bridgeDays_->setObjectName("BridgeDays");
  connect(bridgeDays_, &QAction::triggered, this, &TMoCal::OpenBridgeDays);
  AddSheetPrintEntries(this, dayMenu_, yearMenu_, [this] {
    return PrintedMonth{sheet_.month, sheet_.year, region_, !gregorian_};
  });
}

void TMoCal::ShowMonth(int jd, bool gregorian, const QString& region) {
  todayOnRequest_ = false;
  movedByKeys_ = false;
  selectedJD_ = jd;
  gregorian_ = gregorian;
  region_ = region;
  Fill();
}

void TMoCal::Fill() {
  year_->setToolTip("");
  for (int i : {3, 4, 5}) yearItems_[i]->setVisible(false);
  if (!MonthSheetOf(selectedJD_, gregorian_, region_.toStdString(), tourCode_.toStdString(),
                    sheet_)) {
    return;
  }
  month_->setText(Q(sheet_.monthCaption));
  year_->setText(Q(sheet_.yearCaption));
  calendar_->setText(Q(sheet_.calendarCaption));
  PlaceTitle();

  const kal::YearMenu menu = YearMenuOf(selectedJD_, gregorian_, region_.toStdString());
  for (int i = 0; i < kYearMenuItems; ++i) {
    const bool keepCaption = (i == 4 || i == 5) && !menu.schoolYearsSet;
    if (!keepCaption) yearItems_[i]->setText(Q(menu.items[i].caption));
    yearItems_[i]->setVisible(menu.items[i].visible);
    yearAddresses_[i] = menu.items[i].address;
  }

  // The bridge days know the Gregorian years only.
  bridgeDays_->setVisible(gregorian_);

  SetBackground(dayPanel_, ColourOfSheet(sheet_.background));
  calendar_->setToolTip(TooltipText(Q(sheet_.calendarHint)));
  month_->setToolTip(TooltipText(Q(sheet_.monthHint)));
  year_->setToolTip(TooltipText(Q(sheet_.yearHint)));
  for (int c = 0; c < kSheetWeeks; ++c) {
    weeks_[c]->setText(Q(sheet_.weekCaptions[c]));
    weeks_[c]->setToolTip(TooltipText(Q(sheet_.weekHints[c])));
  }
  const int previous = std::exchange(limeCell_, -1);
  for (int n = 0; n < kSheetCells; ++n) ShowCell(n);
  for (int k : {6, 7})
    SetTextColour(weekDays_[k - 1], ColourOf(k == 6 ? FontColour::Maroon : FontColour::Red, {}));
  dayPanel_->update();
  TellNames();
  TellSelection(previous);
}

void TMoCal::PlaceTitle() {
  for (QLabel* label : {month_, year_, calendar_}) label->adjustSize();
  year_->move(month_->x() + month_->width() + kTitleGap, year_->y());
  calendar_->move(year_->x() + year_->width() + kTitleGap, calendar_->y());
}

void TMoCal::ShowCell(int index) {
  const SheetCell& cell = sheet_.cells[index];
  QLabel* label = days_[index];
  label->setText(Q(cell.caption));
  label->setProperty("Tag", cell.jd);
  QFont font = label->font();
  font.setBold(cell.bold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText,
                   ColourOfText(cell, this->palette().color(QPalette::WindowText)));
  palette.setColor(QPalette::Window, cell.selected ? kLime : ColourOfSheet(sheet_.background));
  label->setPalette(palette);
  label->setToolTip(TooltipText(Q(cell.hint)));
  if (cell.selected) limeCell_ = index;
}

void TMoCal::ResetBackgrounds() {
  for (QLabel* label : days_) SetBackground(label, ColourOfSheet(sheet_.background));
}

void TMoCal::ClickDay(int index) {
  ResetBackgrounds();
  SetBackground(days_[index], kLime);
  const int previous = std::exchange(limeCell_, index);
  dayPanel_->update();
  TellSelection(previous);
  pickedJD_ = sheet_.cells[index].jd;
  pickedLink_ = Q(sheet_.cells[index].link);
  emit OnClick();
}

void TMoCal::PrepareDayMenu(int index) {
  menuDate_.clear();
  menuDate_ = Q(sheet_.cells[index].date);
  if (menuDate_.isEmpty()) return;
  const auto items =
      DayMenuOf(menuDate_.toStdString(), gregorian_, region_.toStdString(),
                clockAtCreation_.mid(0, 2).toInt(), clockAtCreation_.mid(3, 2).toInt());
  for (int i = 0; i < kDayMenuItems; ++i) {
    dayItems_[i]->setText(Q(items[i].caption));
    dayItems_[i]->setVisible(items[i].visible);
    dayAddresses_[i] = items[i].address;
  }
}

void TMoCal::OpenLabelArticle(QLabel* label) {
  if (label == month_) {
    OpenMaximised(ArticleAddress(month_->text().toStdString()));
  } else if (label == year_) {
    OpenMaximised(YearArticleAddress(year_->text().toStdString()));
  } else if (label == calendar_) {
    OpenMaximised(sheet_.calendarArticle);
  } else if (std::find(weeks_.begin(), weeks_.end(), label) != weeks_.end()) {
    OpenMaximised(ArticleAddress("woche"));
  } else {
    const auto day = std::find(weekDays_.begin(), weekDays_.end(), label);
    if (day != weekDays_.end())
      OpenMaximised(ArticleAddress(WeekDayNameOf(int(day - weekDays_.begin()) + 1)));
  }
}

bool TMoCal::Covered() const {
  const QWidget* parent = parentWidget();
  if (!parent) return false;
  const QRect cells(mapToParent(dayPanel_->geometry().topLeft()), dayPanel_->size());
  const QObjectList& siblings = parent->children();
  // Children are kept in stacking order: only the later ones lie above the sheet.
  for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
    const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
    if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->autoFillBackground() &&
        sibling->geometry().contains(cells)) {
      return true;
    }
  }
  return false;
}

namespace {

// Shift+F10 is the menu key of keyboards without one; X11 turns only the menu key itself into
// a context menu event.
bool IsMenuShortcut(const QKeyEvent& event) {
  return event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier;
}

}  // namespace

void TMoCal::keyPressEvent(QKeyEvent* event) {
  if (IsMenuShortcut(*event)) {
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
    contextMenuEvent(&menu);
    return;
  }
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (!plain || Covered()) return QFrame::keyPressEvent(event);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (limeCell_ >= 0) ClickDay(limeCell_);
    return;
  }
  const std::optional<SheetMove> move = MoveOfKey(event->key());
  if (!move) return QFrame::keyPressEvent(event);
  const int from = limeCell_ >= 0 ? sheet_.cells[limeCell_].jd : selectedJD_;
  MoveTo(SheetMoveTarget(from, gregorian_, *move));
}

// The sheet shows the reached day's month with that day chosen; the date field keeps its day
// until Enter picks the new one.
void TMoCal::MoveTo(int jd) {
  if (limeCell_ >= 0 && sheet_.cells[limeCell_].jd == jd) return;
  selectedJD_ = jd;
  todayOnRequest_ = false;
  movedByKeys_ = true;
  Fill();
}

void TMoCal::OpenBridgeDays() {
  auto* window = new TBridgeList(sheet_.year, region_, this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &TBridgeList::DayChosen, this, [this](int jd) {
    MoveTo(jd);
    setFocus(Qt::OtherFocusReason);
  });
  window->open();
}

void TMoCal::focusInEvent(QFocusEvent* event) {
  // Nothing of a covered sheet is seen, and a window that opens gives its first focus to the
  // controls before the sheet: the focus goes on in the direction it came. A window that
  // comes back gives the sheet the focus it had.
  const bool opening = event->reason() == Qt::ActiveWindowFocusReason && !focusedOnLeave_;
  if (Covered() || opening) {
    passingOn_ = true;
    focusNextPrevChild(event->reason() != Qt::BacktabFocusReason);
    passingOn_ = false;
    return;
  }
  QFrame::focusInEvent(event);
  dayPanel_->update();
  // After the focus event Qt sends for the whole table, so that the cell is spoken last.
  QMetaObject::invokeMethod(this, &TMoCal::TellFocus, Qt::QueuedConnection);
  QMetaObject::invokeMethod(this, &TMoCal::ShowFocusedHint, Qt::QueuedConnection);
}

// The menu key and Shift+F10 open the menu of the focused cell, where a right click would.
void TMoCal::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() != QContextMenuEvent::Keyboard || limeCell_ < 0 || Covered()) {
    QFrame::contextMenuEvent(event);
    return;
  }
  PrepareDayMenu(limeCell_);
  if (menuDate_.isEmpty()) return;
  const QLabel* cell = days_[limeCell_];
  dayMenu_->popup(cell->mapToGlobal(QPoint(0, cell->height())));
}

// A keyboard user reads the focused day's hint (its holidays and their kind) where a mouse
// user would: at the cell.
void TMoCal::ShowFocusedHint() {
  if (!hasFocus() || limeCell_ < 0 || Covered() || !isVisible()) return;
  QLabel* cell = days_[limeCell_];
  if (cell->toolTip().isEmpty()) return;
  QToolTip::showText(cell->mapToGlobal(QPoint(0, cell->height())), cell->toolTip(), cell);
}

void TMoCal::focusOutEvent(QFocusEvent* event) {
  focusedOnLeave_ = event->reason() == Qt::ActiveWindowFocusReason;
  QFrame::focusOutEvent(event);
  dayPanel_->update();
}

void TMoCal::PaintFocusRing() {
  if (!hasFocus() || limeCell_ < 0) return;
  QPainter painter(dayPanel_);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.drawRect(QRectF(days_[limeCell_]->geometry()).adjusted(-2, -2, 2, 2));
}

void TMoCal::TellSelection(int previous) {
  ShowFocusedHint();
  if (!QAccessible::isActive() || Covered()) return;
  for (const int cell : {previous, limeCell_}) {
    if (cell < 0) continue;
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(MonthSheetChildOfCell(cell));
    QAccessible::updateAccessibility(&selection);
  }
  TellFocus();
}

void TMoCal::TellFocus() {
  if (!QAccessible::isActive() || !hasFocus() || limeCell_ < 0 || Covered()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(MonthSheetChildOfCell(limeCell_));
  QAccessible::updateAccessibility(&focus);
}

void TMoCal::TellNames() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent table(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&table);
  if (Covered()) return;
  for (int child = 0; child < MonthSheetAccessibleChildren(); ++child) {
    QAccessibleEvent name(this, QAccessible::NameChanged);
    name.setChild(child);
    QAccessible::updateAccessibility(&name);
  }
}

bool TMoCal::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_) return CornerEvent(event);
  if (watched == dayPanel_) {
    // The panel draws only its frame: the ring goes between the cells before it.
    if (event->type() == QEvent::Paint) PaintFocusRing();
    return false;
  }
  if (watched == title_) {
    if (event->type() == QEvent::Paint && year_->hasFocus()) {
      QPainter painter(title_);
      painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
      painter.drawRect(year_->geometry().adjusted(-2, -1, 1, 0));
    }
    return false;
  }
  if (auto* label = qobject_cast<QLabel*>(watched)) return LabelEvent(label, event);
  return QFrame::eventFilter(watched, event);
}

bool TMoCal::LabelEvent(QLabel* label, QEvent* event) {
  const auto dayAt = std::find(days_.begin(), days_.end(), label);
  const int day = dayAt == days_.end() ? -1 : int(dayAt - days_.begin());
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) pressed_ = label;
      if (mouse->button() == Qt::RightButton && day >= 0) PrepareDayMenu(day);
      return day >= 0;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool click = mouse->button() == Qt::LeftButton && pressed_ == label &&
                         label->rect().contains(mouse->position().toPoint());
      pressed_ = nullptr;
      if (!click) return false;
      if (day >= 0) {
        ClickDay(day);
      } else {
        OpenLabelArticle(label);
      }
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      // The release after it is no further click.
      pressed_ = nullptr;
      if (day < 0 || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      ClickDay(day);
      if (calendar_->text() != "(Jul.)") OpenMaximised(pickedLink_.toStdString());
      return true;
    }
    case QEvent::FocusIn: {
      if (label != year_) return false;
      // As the sheet itself: an opening window's first focus and a covered sheet pass on.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (Covered() || passingOn_ || (reason == Qt::ActiveWindowFocusReason && !focusedOnLeave_)) {
        focusNextPrevChild(reason != Qt::BacktabFocusReason);
        return false;
      }
      title_->update();
      return false;
    }
    case QEvent::FocusOut:
      if (label != year_) return false;
      focusedOnLeave_ = static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
      title_->update();
      return false;
    case QEvent::KeyPress: {
      if (label != year_) return false;
      const auto* key = static_cast<QKeyEvent*>(event);
      if (IsMenuShortcut(*key)) {
        yearMenu_->popup(label->mapToGlobal(QPoint(0, label->height())));
        return true;
      }
      if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
          key->key() != Qt::Key_Space)
        return false;
      OpenLabelArticle(label);
      return true;
    }
    case QEvent::ContextMenu: {
      const auto* menu = static_cast<QContextMenuEvent*>(event);
      const QPoint where = menu->reason() == QContextMenuEvent::Keyboard
                               ? label->mapToGlobal(QPoint(0, label->height()))
                               : menu->globalPos();
      if (day >= 0 && !menuDate_.isEmpty()) {
        dayMenu_->popup(where);
        return true;
      }
      if (label == year_) {
        yearMenu_->popup(where);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

bool TMoCal::CornerEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
      corner_->setToolTip(TooltipText(Q(CornerHintText())));
      return false;
    case QEvent::MouseButtonPress: {
      SetBevel(corner_, true);
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        ShowMonth(TodayJD(), gregorian_, region_);
        todayOnRequest_ = true;
      }
      return true;
    }
    case QEvent::MouseButtonRelease: {
      SetBevel(corner_, false);
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          corner_->rect().contains(mouse->position().toPoint())) {
        pickedJD_ = TodayJD();
        emit OnClick();
      }
      return true;
    }
    case QEvent::ContextMenu:
      return true;  // the right button is the sheet's own
    default:
      return false;
  }
}

}  // namespace kal
