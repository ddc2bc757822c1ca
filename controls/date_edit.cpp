#include "controls/date_edit.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <string>
#include <utility>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/date_entry.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/regions.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/time_of_day.hpp"
#include "platform/message_sink.hpp"

namespace kal {
namespace {

using Piece = TDate::Piece;

constexpr char kRegionsAndHolidays[] = "Bundesländer und Feiertage";

int ValueOf(const QLineEdit* edit) {
  return ReadIntOrZero(edit->text().toStdString());
}

QString Padded(int value, int width) {
  return QString::fromStdString(ZeroPadded(value, width));
}

QStringList ToStringList(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list.append(QString::fromStdString(line));
  return list;
}

FieldBackground ShownBackground(const DayDescription& day) {
  switch (day.background) {
    case DayBackground::kPreGregorian:
      return FieldBackground::Silver;
    case DayBackground::kJulian:
      return FieldBackground::Yellow;
    case DayBackground::kNormal:
      break;
  }
  return FieldBackground::Window;
}

constexpr char kOpenListHint[] = "Umschaltung auf Tage des Jahres";

bool DigitsAt(const QString& text, int from, int count) {
  if (text.size() < from + count) return false;
  for (int i = from; i < from + count; ++i) {
    if (text.at(i) < '0' || text.at(i) > '9') return false;
  }
  return true;
}

}  // namespace

TDateEdt::TDateEdt(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::NoFrame);
  resize(123, editHeight_);
  rememberedLeft_ = x();
  rememberedTop_ = y();
  list_ = new THolidayList(this);
  list_->setGeometry(0, 21, 123, 82);
  list_->hide();
  connect(list_, &THolidayList::WidthFitted, this, &TDateEdt::FollowListWidth);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListClick(list_->row(item)); });
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ListDblClick(list_->row(item)); });
  connect(list_, &THolidayList::Left, this, &TDateEdt::ListLeft);
  list_->installEventFilter(this);
  list_->setAccessibleName("Feiertage und Regionen");
  BuildRegionTable();
  auto makeField = [this](const char* name, const char* modus, int left) {
    auto* field = new TDate(this, modus, editHeight_);
    field->setObjectName(name);
    field->move(left, 0);
    for (int i = 0; i < 3; ++i) field->Edit(static_cast<Piece>(i))->installEventFilter(this);
    // A host holding the docked field may delete it first; its edits' last events (focus
    // leaving a dying edit) must not evaluate fields that are half gone.
    connect(field, &TDate::Destroying, this, [this, field] {
      partsLost_ = true;
      for (int i = 0; i < 3; ++i) field->Edit(static_cast<Piece>(i))->removeEventFilter(this);
    });
    return field;
  };
  jd_ = makeField("JD", "J", 41);
  week_ = makeField("Week", "W", 32);
  day_ = makeField("Day", "A", 24);
  time_ = makeField("Time", "T", 0);
  date_ = makeField("Date", "D", 0);
  button_ = new TDblBtn(this);
  button_->move(114, 0);

  const std::pair<TDate*, Kind> wired[] = {
      {date_, Kind::Date}, {day_, Kind::Day}, {week_, Kind::Week}, {jd_, Kind::JD}};
  for (const auto& [field, kind] : wired) {
    for (int i = 0; i < 3; ++i) {
      QLineEdit* edit = field->Edit(static_cast<Piece>(i));
      connect(edit, &QLineEdit::textChanged, this,
              [this, kind = kind, edit] { Typed(kind, edit); });
    }
  }
  for (int i = 0; i < 3; ++i) {
    connect(time_->Edit(static_cast<Piece>(i)), &QLineEdit::textChanged, this,
            &TDateEdt::TimeHints);
  }
  connect(button_->Switch1Desc(), &StepPanel::OnClick, this, &TDateEdt::SwitchCalendar);
  connect(button_->Switch1Asc(), &StepPanel::OnClick, this, &TDateEdt::SwitchMode);

  today_ = QString::fromStdString(TodayDate());
  gregorian_ = true;
  FitToEditHeight();  // the fields were made at this height
}

TDateEdt::~TDateEdt() {
  // The edits die after this body; their last events must not reach a half-gone control.
  for (TDate* field : {date_, day_, week_, jd_, time_}) {
    if (!field) continue;
    field->disconnect(this);  // its Destroying would reach a half-gone control
    for (int i = 0; i < 3; ++i) field->Edit(static_cast<Piece>(i))->removeEventFilter(this);
  }
  if (list_) list_->disconnect(this);
  // Parts docked into another widget are still this control's.
  const QPointer<QWidget> parts[] = {list_.data(), jd_.data(),   week_.data(),  day_.data(),
                                     time_.data(), date_.data(), button_.data()};
  for (const QPointer<QWidget>& part : parts) {
    if (part && part->parent() != this) delete part.data();
  }
}

// --- properties --------------------------------------------------------------------------

void TDateEdt::SetModus(const QString& modus) {
  static const QString kModes[] = {"D", "A", "W", "J", "T", "TM"};
  modus_ = std::find(std::begin(kModes), std::end(kModes), modus) != std::end(kModes) ? modus : "D";
  WriteEdit(time_->Edit(Piece::Year), "00");
  ShowMode();
}

void TDateEdt::SetCalendar(const QString& calendar) {
  calendar_ = calendar == "J" ? "J" : "G";
  gregorian_ = calendar_ == "G";
  const FieldBackground background = gregorian_ ? FieldBackground::Window : FieldBackground::Yellow;
  for (TDate* field : {date_, day_, week_}) field->SetBackground(background);
  today_ = QString::fromStdString(gregorian_ ? TodayDate() : TodayJulDate());
  EvaluateJD();
}

void TDateEdt::SetEditHeight(int height) {
  editHeight_ = height;
  ApplyEditHeight();
}

void TDateEdt::SetLand(const QString& land) {
  land_ = IsRegionOfTable(land.toStdString()) ? land : QString(kDefaultRegion);
  EvaluateDate();
}

void TDateEdt::SetVisibleFlag(bool visible) {
  visible_ = visible;
  if (visible) return;
  for (TDate* field : {date_, day_, week_, jd_, time_}) field->hide();
  button_->hide();
}

void TDateEdt::SetShowBtn(bool show) {
  showBtn_ = show;
  button_->setVisible(show);
}

void TDateEdt::SetShowHint(bool show) {
  showHint_ = show;
  for (TDate* field : {date_, week_, day_, jd_}) field->SetShowHint(show);
}

void TDateEdt::SetCalEnabled(bool enabled) {
  calEnabled_ = enabled;
  for (TDate* field : {date_, week_, day_, jd_}) {
    for (int i = 0; i < 3; ++i) {
      const auto piece = static_cast<Piece>(i);
      field->Edit(piece)->setReadOnly(!enabled);
      field->Panel(piece, true)->setEnabled(enabled);
      field->Panel(piece, false)->setEnabled(enabled);
    }
  }
}

// The accepted day, not what the edits show: they may hold a day typed but never accepted.
QString TDateEdt::K_Date() const {
  return QString::fromStdString(description_.facts.K_Date);
}

QString TDateEdt::K_Day() const {
  return QString::fromStdString(description_.facts.K_Day);
}

QString TDateEdt::K_Week() const {
  return QString::fromStdString(description_.facts.K_Week);
}

QString TDateEdt::K_JD() const {
  return QString::fromStdString(description_.facts.K_JD);
}

QString TDateEdt::K_Time() const {
  const QString hours = time_->Edit(Piece::First)->text();
  const QString minutes = time_->Edit(Piece::Middle)->text();
  if (modus_ == "TM") return hours + ":" + minutes;
  return hours + ":" + minutes + ":" + time_->Edit(Piece::Year)->text();
}

QStringList TDateEdt::K_slDateText() const {
  return ToStringList(description_.K_slDateText);
}

bool TDateEdt::K_HolidayVis() const {
  return !list_->isHidden();
}

// --- layout ------------------------------------------------------------------------------

void TDateEdt::ApplyEditHeight() {
  {
    // Laying the fields out rewrites their texts: the control's own write, no typing.
    const bool was = std::exchange(writing_, true);
    for (TDate* field : {date_, day_, week_, jd_, time_}) field->SetEditHeight(editHeight_);
    writing_ = was;
  }
  FitToEditHeight();
}

// Everything but the fields' own layout follows the edit height.
void TDateEdt::FitToEditHeight() {
  halfEditHeight_ = editHeight_ / 2;
  const bool narrow = editHeight_ <= 21;
  const int width = narrow ? 97 : 123;
  resize(width, editHeight_);
  list_->setGeometry(0, editHeight_, width, 82);
  list_->SetNarrowestWidth(width);
  button_->SetEditHeight(editHeight_);
  jd_->move(narrow ? 32 : 41, 0);
  week_->move(narrow ? 25 : 32, 0);
  day_->move(narrow ? 19 : 24, 0);
  button_->move(narrow ? 88 : 114, 0);
  WriteEdit(jd_->Edit(Piece::Year), Padded(TodayJD(), 7));
  button_->Switch1Desc()->setToolTip(gregorian_ ? "Umschaltung auf Julianischen Kalender"
                                                : "Umschaltung auf Gregorianischen Kalender");
  SetCalendar(gregorian_ ? "G" : "J");
  ShowMode();
}

void TDateEdt::ShowMode() {
  quiet_ = false;
  for (TDate* field : {date_, day_, week_, jd_, time_}) field->hide();
  button_->show();
  QString next = kRegionsAndHolidays;
  const bool narrow = editHeight_ <= 21;
  int width = narrow ? 97 : 123;
  if (modus_ == "A") {
    day_->show();
    next = "Wochen des Jahres";
  } else if (modus_ == "W") {
    week_->show();
    next = "Julianisches Datum";
  } else if (modus_ == "J") {
    jd_->show();
    next = "Datum";
  } else if (modus_.startsWith('T')) {
    if (time_->Modus() != modus_) {
      // The time field changes its layout only; hours and minutes stay.
      const QString hours = time_->Edit(Piece::First)->text();
      const QString minutes = time_->Edit(Piece::Middle)->text();
      time_->SetModus(modus_);
      time_->TakeTimeText(hours + ":" + minutes);
    }
    time_->show();
    button_->hide();
    width = time_->width();
  } else {
    date_->show();
  }
  button_->Switch1Asc()->setToolTip("Umschaltung auf " + next);
  if (list_->isHidden()) widthWithoutList_ = 0;
  resize(width, height());
}

void TDateEdt::HideList() {
  list_->hide();
  ShrinkToField();
}

void TDateEdt::FollowListWidth() {
  if (list_->parentWidget() != this || list_->isHidden()) return;
  const int needed = list_->x() + list_->width();
  if (needed <= width()) return;
  if (widthWithoutList_ == 0) widthWithoutList_ = width();
  resize(needed, height());
}

void TDateEdt::ShrinkToField() {
  resize(widthWithoutList_ > 0 ? widthWithoutList_ : width(), editHeight_);
  widthWithoutList_ = 0;
}

void TDateEdt::ShowDateField() {
  date_->show();
  visible_ = true;
}

void TDateEdt::DockParts(QWidget* parent, int left, int top, bool withTime) {
  const bool narrow = editHeight_ <= 21;
  struct Place {
    QWidget* part;
    int offset;
  };
  const Place places[] = {
      {jd_, narrow ? 32 : 40},
      {date_, 0},
      {day_, narrow ? 19 : 24},
      {week_, narrow ? 25 : 32},
      {button_, date_->width() - (narrow ? 1 : 0)},
      {withTime ? time_.data() : nullptr, 0},
  };
  for (const Place& place : places) {
    if (!place.part) continue;
    const bool hidden = place.part->isHidden();
    if (place.part->parentWidget() != parent) place.part->setParent(parent);
    place.part->move(left + place.offset, top);
    place.part->setVisible(!hidden);
  }
  const bool listHidden = list_->isHidden();
  if (list_->parentWidget() != parent) list_->setParent(parent);
  list_->move(left, top + editHeight_);
  list_->setVisible(!listHidden);
}

void TDateEdt::DockInto(QWidget* panel) {
  if (!panel) return;
  DockParts(panel, rememberedLeft_, rememberedTop_, false);
  resize(0, 0);
}

void TDateEdt::DockAt(QWidget* host, int top, int left) {
  if (!host) return;
  host_ = host;
  if (top > 0) list_->hide();
  DockParts(host, left, top, true);
}

void TDateEdt::SwitchMode() {
  // The list and the other fields show the typed day, not the one before it.
  TakePendingEntry();
  if (modus_ == "D" && list_->isHidden()) {
    DropList();
  } else {
    NextModus();
  }
}

void TDateEdt::DropList() {
  list_->clear();
  list_->show();
  resize(width(), 100);
  FollowListWidth();
  // Leaving the date field for the list must not evaluate it: that would close the list.
  opening_ = true;
  list_->setFocus();
  QApplication::processEvents();
  FillHolidayBox();
  opening_ = false;
  list_->show();
  if (list_->count() > 0) list_->setCurrentRow(0);
  button_->Switch1Asc()->setToolTip(kOpenListHint);
}

void TDateEdt::NextModus() {
  if (modus_ == "D") {
    HideList();
    SetModus("A");
  } else if (modus_ == "A") {
    SetModus("W");
  } else if (modus_ == "W") {
    SetModus("J");
  } else if (modus_ == "J") {
    SetModus("D");
  }
}

void TDateEdt::OpenListByKeys() {
  TakePendingEntry();
  if (modus_ != "D") SetModus("D");
  if (list_->isHidden()) DropList();
  list_->setFocus(Qt::OtherFocusReason);
}

bool TDateEdt::FieldKey(const QKeyEvent& key, Kind kind) {
  const bool alt = key.modifiers() & Qt::AltModifier;
  if ((key.key() == Qt::Key_Down && alt) || key.key() == Qt::Key_F4) {
    OpenListByKeys();
    return true;
  }
  if (kind == Kind::Time || !alt) return false;
  if (key.key() == Qt::Key_M) {
    TakePendingEntry();
    NextModus();
    FocusFirst();
    return true;
  }
  if (key.key() == Qt::Key_K && calEnabled_) {
    SwitchCalendar();
    FocusFirst();
    return true;
  }
  return false;
}

// The open list answers the keys of a combo box's list: arrows move (the list's own), Enter
// takes the item as a click does, Escape and Alt+Up close it and give the field the focus.
bool TDateEdt::ListKey(const QKeyEvent& key) {
  const bool alt = key.modifiers() & Qt::AltModifier;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    const int row = list_->currentRow();
    ListClick(row);
    // Taking the line hides the list for a moment, and the focus falls to the date field;
    // going back must not evaluate the field, which would close the list.
    opening_ = true;
    list_->show();
    list_->setFocus(Qt::OtherFocusReason);
    opening_ = false;
    if (list_->currentRow() < 0 && list_->count() > 0) list_->setCurrentRow(0);
    return true;
  }
  if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_F4 || (key.key() == Qt::Key_Up && alt)) {
    opening_ = true;
    FocusFirst();
    opening_ = false;
    HideList();
    button_->Switch1Asc()->setToolTip(kRegionsAndHolidays);
    return true;
  }
  return false;
}

void TDateEdt::SwitchCalendar() {
  TakePendingEntry();
  list_->hide();
  ShrinkToField();
  list_->SetCalendarBackground(true);
  const bool toJulian = calendar_ != "J";
  button_->Switch1Desc()->setToolTip(toJulian ? "Umschaltung auf Gregorianischen Kalender"
                                              : "Umschaltung auf Julianischen Kalender");
  SetCalendar(toJulian ? "J" : "G");
}

// --- evaluation --------------------------------------------------------------------------

void TDateEdt::Announce(const EntryMessage& message) {
  accepted_ = false;
  if (quiet_) return;
  if (routeMessages_) {
    messText_ = QString::fromStdString(message.text);
    messTitle_ = QString::fromStdString(message.title);
    emit OnMess();
  } else {
    ShowMessage(message.title, message.text, this);
  }
}

void TDateEdt::RangeMessage() {
  Announce(StepRangeMessage(gregorian_, K_Date().toStdString()));
}

// Only a corrected piece is written: writing moves the cursor of an edit being read.
void TDateEdt::WritePieces(TDate* field, const EntryPieces& pieces) {
  const std::string* texts[] = {&pieces.first, &pieces.middle, &pieces.year};
  for (int i = 0; i < 3; ++i) {
    QLineEdit* edit = field->Edit(static_cast<Piece>(i));
    const QString text = QString::fromStdString(*texts[i]);
    if (edit->text() != text) WriteEdit(edit, text);
  }
}

// The core corrects the entry; the control announces each correction, shows the corrected
// pieces and describes the accepted day.
void TDateEdt::TakeEntry(Kind kind) {
  TDate* field = FieldOf(kind);
  const EntryPieces typed{field->Edit(Piece::First)->text().toStdString(),
                          field->Edit(Piece::Middle)->text().toStdString(),
                          field->Edit(Piece::Year)->text().toStdString()};
  const EntryField entryField = kind == Kind::Day    ? EntryField::kDayOfYear
                                : kind == Kind::Week ? EntryField::kWeek
                                : kind == Kind::JD   ? EntryField::kDayNumber
                                                     : EntryField::kDate;
  const DateEntry entry = EvaluateEntry(entryField, typed, gregorian_);
  for (const EntryMessage& message : entry.messages) Announce(message);
  if (entry.yearLimited) {
    button_->Switch1Asc()->SetRaised(true);
    button_->Switch1Desc()->SetRaised(true);
  }
  WritePieces(field, entry.entered);
  if (entry.date.year.empty()) return;  // no week of the year could be found
  if (kind != Kind::Date) WritePieces(date_, entry.date);
  rememberedLeft_ = x();
  rememberedTop_ = y();
  dateText_ = QString::fromStdString(entry.DateText());
  if (entry.status == 1) {
    const std::string date = entry.DateText();
    DayInfo info;
    if (gregorian_) {
      DayInfoOfDate(date, land_.toStdString(), info);
    } else {
      JulDayInfoOfDate(date, land_.toStdString(), info);
    }
    info_ = info;
    DescribeDay();
  }
  HideList();
}

void TDateEdt::EvaluateDate() {
  NormalizeField(Kind::Date);
  TakeEntry(Kind::Date);
}

void TDateEdt::EvaluateDayOfYear() {
  TakeEntry(Kind::Day);
}

void TDateEdt::EvaluateWeek() {
  TakeEntry(Kind::Week);
}

void TDateEdt::EvaluateJD() {
  TakeEntry(Kind::JD);
}

// Shows the accepted day in every field, with its colours, and tells the owner. The day
// description texts are added with the text compositions of the core.
void TDateEdt::DescribeDay() {
  pending_ = false;
  writing_ = true;
  time_->SetCurrentTime();
  day_->Edit(Piece::Middle)->setText(Padded(info_.DayOfYear, 3));
  day_->Edit(Piece::Year)->setText(date_->Edit(Piece::Year)->text());
  week_->Edit(Piece::Middle)->setText(Padded(info_.Week, 2));
  week_->Edit(Piece::Year)->setText(Padded(info_.WeekYear, 4));
  jd_->Edit(Piece::Year)->setText(Padded(ReadIntOrZero(info_.ConvertedText), 7));
  writing_ = false;

  const int jd = ReadIntOrZero(info_.ConvertedText);
  kal::DescribeDay(info_, jd, dateText_.toStdString(), land_.toStdString(), gregorian_,
                   description_);
  for (TDate* field : {date_, day_, week_}) field->SetBackground(ShownBackground(description_));
  for (TDate* field : {date_, day_, jd_}) field->SetFontColour(FontColourOf(description_.colour));
  week_->SetFontColour(FontColour::WindowText);
  const QString hint = QString::fromStdString(description_.K_DateText);
  for (TDate* field : {date_, day_, week_, jd_}) field->SetHint(hint);
  if (showHint_ || routeMessages_) {
    for (TDate* field : {date_, day_, week_, jd_}) field->SetShowHint(true);
  }
  emit OnChange();
  lastGregorian_ = gregorian_;
}

// --- holiday and region list ------------------------------------------------------------

void TDateEdt::FillHolidayBox() {
  list_->ClearHolidayText();
  QApplication::processEvents();
  if (host_ && host_ == parentWidget()) emit OnClick(this);
  list_->clear();
  ListYearHolidays(date_->Edit(Piece::Year)->text(), land_, gregorian_);
  list_->ShowHolidayPage(land_, gregorian_);
}

QString TDateEdt::ListYearHolidays(const QString& yearText, const QString& region, bool gregorian) {
  if (host_ && host_ == parentWidget()) emit OnClick(this);
  return list_->ListYearHolidays(yearText, region, gregorian);
}

void TDateEdt::OpenList() {
  resize(width(), 100);
  list_->show();
  FollowListWidth();
}

void TDateEdt::ChooseRegion(const QString& item) {
  land_ = QString::fromStdString(RegionCodeOfName(RegionNameOfItem(item.toStdString())));
  opening_ = true;
  FillHolidayBox();
  EvaluateDate();
  OpenList();
  opening_ = false;
}

void TDateEdt::ChooseHoliday(const QString& item) {
  const HolidayGridRow* row = HolidayRowOfNames(list_->Grid(), item.toStdString());
  // The list stays open: neither its own exit nor the date field's may close it meanwhile.
  opening_ = true;
  if (calEnabled_ && row && row->date.size() >= 10) {
    writing_ = true;
    date_->TakeDateText(QString::fromStdString(row->date));
    writing_ = false;
    EvaluateDate();
  }
  OpenList();
  button_->Switch1Asc()->setToolTip(kOpenListHint);
  list_->setToolTip(item.trimmed());
  list_->setFocus();
  opening_ = false;
}

void TDateEdt::ListClick(int index) {
  if (index < 0 || index >= list_->count()) return;
  const QString clicked = list_->item(index)->text();
  switch (list_->Click(index, ValueOf(date_->Edit(Piece::Year)))) {
    case ListClickAction::kChooseRegion:
      ChooseRegion(clicked);
      break;
    case ListClickAction::kChooseHoliday:
      ChooseHoliday(clicked);
      break;
    default:
      break;  // the list turned to another page
  }
}

void TDateEdt::ListDblClick(int index) {
  list_->OpenArticle(index, date_->Edit(Piece::First)->text(), date_->Edit(Piece::Middle)->text());
}

void TDateEdt::ListLeft() {
  if (opening_) return;
  HideList();
  button_->Switch1Asc()->setToolTip(kRegionsAndHolidays);
}

// --- programmatic entry ------------------------------------------------------------------

bool TDateEdt::SetDateText(const QString& date) {
  if (!DigitsAt(date, 0, 2) || !DigitsAt(date, 3, 2) || !DigitsAt(date, 6, 4)) return false;
  // A text that no lowering of the day can make valid is refused, not corrected.
  const int day = date.mid(0, 2).toInt();
  const int month = date.mid(3, 2).toInt();
  const int year = date.mid(6, 4).toInt();
  if (day < 1 || month < 1 || month > 12 || year < 1) return false;
  quiet_ = true;
  accepted_ = true;
  writing_ = true;
  date_->TakeDateText(date);
  writing_ = false;
  EvaluateDate();
  quiet_ = false;
  return accepted_;
}

bool TDateEdt::SetJDText(const QString& jd) {
  if (!DigitsAt(jd, 0, 7)) return false;
  quiet_ = true;
  accepted_ = true;
  WriteEdit(jd_->Edit(Piece::Year), jd.left(7));
  EvaluateJD();
  quiet_ = false;
  return accepted_;
}

bool TDateEdt::SetTimeText(const QString& time) {
  return time_->TakeTimeText(time);
}

void TDateEdt::TakePendingEntry() {
  if (!pending_ || partsLost_) return;
  Evaluate(pendingKind_);
}

void TDateEdt::ConfirmDate() {
  EvaluateDate();
  selectedJD_ = ValueOf(jd_->Edit(Piece::Year));
  lastGregorian_ = gregorian_;
  emit OnClick(this);
}

void TDateEdt::FocusFirst() {
  QLineEdit* candidates[] = {date_->Edit(Piece::First), day_->Edit(Piece::Middle),
                             week_->Edit(Piece::Middle), time_->Edit(Piece::First),
                             jd_->Edit(Piece::Year)};
  for (QLineEdit* edit : candidates) {
    if (edit->isVisible() && edit->isEnabled()) {
      edit->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

// --- events of the sub-fields ------------------------------------------------------------

void TDateEdt::WriteEdit(QLineEdit* edit, const QString& text) {
  const bool was = writing_;
  writing_ = true;
  edit->setText(text);
  writing_ = was;
}

TDate* TDateEdt::FieldOf(Kind kind) const {
  switch (kind) {
    case Kind::Date:
      return date_;
    case Kind::Day:
      return day_;
    case Kind::Week:
      return week_;
    case Kind::JD:
      return jd_;
    case Kind::Time:
      break;
  }
  return time_;
}

bool TDateEdt::FindEdit(QObject* object, Kind& kind, Piece& piece) const {
  for (const Kind k : {Kind::Date, Kind::Day, Kind::Week, Kind::JD, Kind::Time}) {
    // A host that held the docked fields may have deleted some of them already.
    if (!FieldOf(k)) continue;
    for (int i = 0; i < 3; ++i) {
      if (FieldOf(k)->Edit(static_cast<Piece>(i)) == object) {
        kind = k;
        piece = static_cast<Piece>(i);
        return true;
      }
    }
  }
  return false;
}

// Every piece an evaluation reads is brought into its form first, not only the one the user
// left (a piece may have been typed without the focus leaving it): the field then shows the
// accepted day as it was read.
void TDateEdt::NormalizeField(Kind kind) {
  if (kind == Kind::Time) return;
  TDate* field = FieldOf(kind);
  const bool was = writing_;
  writing_ = true;
  if (kind == Kind::Date) field->NormalizePiece(Piece::First);
  if (kind != Kind::JD) field->NormalizePiece(Piece::Middle);
  field->NormalizePiece(Piece::Year);
  writing_ = was;
}

void TDateEdt::Evaluate(Kind kind) {
  if (kind != Kind::Date) NormalizeField(kind);  // EvaluateDate does it for the date field
  switch (kind) {
    case Kind::Date:
      EvaluateDate();
      break;
    case Kind::Day:
      EvaluateDayOfYear();
      break;
    case Kind::Week:
      EvaluateWeek();
      break;
    case Kind::JD:
      EvaluateJD();
      break;
    case Kind::Time:
      break;
  }
}

void TDateEdt::Typed(Kind kind, QLineEdit* edit) {
  if (writing_) return;
  TDate* field = FieldOf(kind);
  pending_ = true;
  pendingKind_ = kind;
  if (kind == Kind::Date) ShrinkToField();
  field->SetFontColour(FontColour::Gray);
  field->SetShowHint(false);
  if (visible_) {
    typing_ = true;
    emit OnClick(edit);
  }
}

void TDateEdt::TimeHints() {
  if (!modus_.startsWith('T')) return;
  emit OnChange();
  lastGregorian_ = gregorian_;
  const QString hours = time_->Edit(Piece::First)->text();
  const QString minutes = time_->Edit(Piece::Middle)->text();
  const QString seconds = time_->Edit(Piece::Year)->text();
  QString suffix;
  if (show12h_) {
    const QString time =
        modus_ == "TM" ? hours + ":" + minutes : hours + ":" + minutes + ":" + seconds;
    suffix = "\n" + QString::fromStdString(Time12h(time.toStdString()));
  }
  time_->Edit(Piece::First)->setToolTip("Stunden" + suffix);
  time_->Edit(Piece::Middle)->setToolTip("Minuten" + suffix);
  time_->Edit(Piece::Year)->setToolTip("Sekunden" + suffix);
}

bool TDateEdt::eventFilter(QObject* watched, QEvent* event) {
  if (partsLost_) return QFrame::eventFilter(watched, event);
  // The type first: the list's own destruction sends events here, and comparing with the
  // guarded pointer then casts a half-destroyed widget.
  if (event->type() == QEvent::KeyPress && watched == list_) {
    return ListKey(*static_cast<QKeyEvent*>(event));
  }
  Kind kind = Kind::Date;
  Piece piece = Piece::First;
  if (!FindEdit(watched, kind, piece)) return QFrame::eventFilter(watched, event);
  TDate* field = FieldOf(kind);
  if (kind == Kind::Time) {
    if (event->type() == QEvent::MouseButtonDblClick) time_->SetCurrentTime();
    return false;
  }
  switch (event->type()) {
    case QEvent::KeyPress: {
      if (FieldKey(*static_cast<QKeyEvent*>(event), kind)) return true;
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
      // Enter takes the typed day as a double click does (docked, that opens the pop-up).
      field->NormalizePiece(piece);
      Evaluate(kind);
      selectedJD_ = ValueOf(jd_->Edit(Piece::Year));
      lastGregorian_ = gregorian_;
      emit OnClick(this);
      return true;
    }
    case QEvent::FocusIn:
      if (kind == Kind::Date) {
        HideList();
        button_->Switch1Asc()->setToolTip(kRegionsAndHolidays);
      }
      return false;
    case QEvent::FocusOut: {
      // Leaving the field (not moving between its own edits and step panels) evaluates it.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
      if (opening_) return false;
      const QWidget* next = QApplication::focusWidget();
      if (next && field->isAncestorOf(next)) return false;
      field->NormalizePiece(piece);
      Evaluate(kind);
      return false;
    }
    case QEvent::MouseButtonPress:
      endingDoubleClick_ = false;
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) Evaluate(kind);
      return false;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      // The release that ends a double click is no click of its own: the double click has
      // confirmed the day, and a click now would hide again what the owner just opened.
      if (std::exchange(endingDoubleClick_, false)) return false;
      field->NormalizePiece(piece);
      Evaluate(kind);
      HideList();
      emit OnDblClick(this);
      button_->Switch1Asc()->setToolTip(kRegionsAndHolidays);
      return false;
    case QEvent::MouseButtonDblClick:
      endingDoubleClick_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      field->NormalizePiece(piece);
      Evaluate(kind);
      selectedJD_ = ValueOf(jd_->Edit(Piece::Year));
      lastGregorian_ = gregorian_;
      emit OnClick(this);
      return false;
    default:
      return false;
  }
}

}  // namespace kal
