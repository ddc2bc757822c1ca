#include "controls/date_cal.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolTip>
#include <initializer_list>

#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/double_button.hpp"
#include "controls/month_sheet.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/clock.hpp"
#include "controls/tool_panel/date_difference.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/regions.hpp"
#include "core/services/launcher.hpp"
#include "core/services/settings.hpp"
#include "core/services/sheet_addresses.hpp"
#include "core/services/time_of_day.hpp"
#include "core/texts/month_sheet.hpp"
#include "core/texts/period_text.hpp"
#include "core/texts/tool_programs.hpp"
#include "platform/desktop.hpp"
#include "platform/keyboard.hpp"
#include "platform/qt_text.hpp"

namespace kal {
namespace {

bool StepTagOrEmpty(const QString& tag) {
  return tag.isEmpty() || tag.startsWith("back") || tag.startsWith("forw");
}

}  // namespace

TDateCal::TDateCal(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  resize(kWidth, kHeight);
  madeAt_ = Q(NowText());

  dateEdt_ = new TDateEdt(this);
  dateEdt_->setObjectName("DateEdt");
  dateEdt_->move(0, 0);
  connect(dateEdt_, &TDateEdt::OnChange, this, &TDateCal::DateChanged);
  connect(dateEdt_, &TDateEdt::OnClick, this, &TDateCal::OpenSheet);
  connect(dateEdt_, &TDateEdt::OnDblClick, this, &TDateCal::HideSheet);
  connect(dateEdt_, &TDateEdt::OnMess, this, &TDateCal::ShowMessagePanel);

  SetBottomLabel(Q(SettingValue(Setting::BottomLabelCaption)),
                 Q(SettingValue(Setting::BottomLabelHint)),
                 Q(SettingValue(Setting::BottomLabelPage)));
  DateChanged();
  LetReturnPressButtons(this);
}

void TDateCal::BuildParts() {
  if (built_) return;
  built_ = true;

  pmDel_ = new QMenu(this);
  pmDel_->setObjectName("PM_Del");

  mem_ = new QPlainTextEdit(this);
  mem_->setObjectName("Mem");
  mem_->setGeometry(0, 0, 0, 0);
  mem_->hide();

  edt_ = new QLineEdit(this);
  edt_->setObjectName("Edt");
  edt_->setGeometry(168, 0, 81, editHeight_);
  edt_->setReadOnly(true);
  edt_->hide();
  edt_->installEventFilter(this);

  lbl_ = new QLabel(this);
  lbl_->setObjectName("Lbl");
  lbl_->setFont(QFont("Times New Roman", 8));
  lbl_->setGeometry(12, 271, 31, 14);
  lbl_->installEventFilter(this);

  moCal_ = new TMoCal(this);
  moCal_->setObjectName("MoCal");
  moCal_->move(0, 50);
  moCal_->hide();
  // The day menu asks for the hour the calendar was made, whenever its sheet is made.
  moCal_->SetClockAtCreation(madeAt_);
  moCal_->SetTourCode(tour_);
  connect(moCal_, &TMoCal::OnClick, this, &TDateCal::DayPicked);

  beam_ = new TBeam(this);
  beam_->setObjectName("Beam");
  beam_->move(0, 26);
  beam_->setAutoFillBackground(true);  // an opened program covers the sheet
  beam_->SetDateKey(dateKey_);
  beam_->SetRegion(Land());
  if (julianBeforeParts_) beam_->SetGregorian(false);
  const bool gregorian = Calendar() != "J";
  beam_->SetGregorian(gregorian);
  beam_->Button("Progr")->setVisible(gregorian);
  connect(beam_, &TBeam::OnClick, this, &TDateCal::BeamNotified);

  mess_ = new QFrame(this);
  mess_->setObjectName("Mess");
  mess_->setGeometry(0, 0, kWidth, 266);
  mess_->setAutoFillBackground(true);
  mess_->setStyleSheet("QFrame#Mess { background: yellow; }");
  messBtn_ = new QPushButton("OK", mess_);
  messBtn_->setObjectName("MessBtn");
  messBtn_->setGeometry(100, 232, 50, 21);
  connect(messBtn_, &QPushButton::clicked, mess_, &QWidget::hide);
  messCaption_ = new QLabel(mess_);
  messCaption_->setObjectName("MessCaption");
  messCaption_->move(10, 10);
  QFont captionFont = messCaption_->font();
  captionFont.setPointSize(10);
  captionFont.setBold(true);
  messCaption_->setFont(captionFont);
  // A dark red: plain red on the yellow panel is too pale to read.
  messCaption_->setStyleSheet("color: #aa0000;");
  messText_ = new QPlainTextEdit(mess_);
  messText_->setObjectName("MessText");
  messText_->setGeometry(0, 36, kWidth, 190);
  messText_->setReadOnly(true);
  messText_->setFrameShape(QFrame::NoFrame);
  messText_->setStyleSheet("QPlainTextEdit { background: transparent; color: #aa0000; }");
  mess_->hide();

  dateEdtE_ = new TDateEdt(this);
  dateEdtE_->setObjectName("DateEdtE");
  dateEdtE_->move(149, 0);
  dateEdtE_->SetEditHeight(editHeight_);
  dateEdtE_->SetShowHint(true);
  dateEdtE_->hide();
  connect(dateEdtE_, &TDateEdt::OnChange, this, &TDateCal::DateChanged);

  lblLand_ = new QLineEdit(this);
  lblLand_->setObjectName("LblLand");
  lblLand_->setReadOnly(true);
  lblLand_->setFrame(false);
  lblLand_->setFocusPolicy(Qt::TabFocus);
  lblLand_->setAccessibleName("Region");
  lblLand_->setStyleSheet("QLineEdit { background: palette(button); }");
  QFont landFont("Times New Roman", 10);
  landFont.setBold(true);
  lblLand_->setFont(landFont);
  lblLand_->setToolTip(TooltipText("linke Maustaste = Artikel\n\rrechte Maustaste = Landkarte"));
  lblLand_->setContextMenuPolicy(Qt::CustomContextMenu);  // PM_Del: no default menu
  lblLand_->installEventFilter(this);

  tilLbl_ = new QLabel("bis", this);
  tilLbl_->setObjectName("TilLbl");
  tilLbl_->setGeometry(115, 3, 34, 16);  // the whole gap up to the end date's field
  tilLbl_->setAlignment(Qt::AlignCenter);
  tilLbl_->hide();

  // The date edit lies over the sheet, the tool panel and the message panel, and under the
  // second date edit and the region, as if it had been made among them.
  for (QWidget* above : std::initializer_list<QWidget*>{dateEdt_, dateEdtE_, lblLand_, tilLbl_}) {
    above->raise();
  }
  // Made after the panel was shown, a child would stay hidden until shown itself.
  for (QWidget* shown : std::initializer_list<QWidget*>{lbl_, beam_, lblLand_}) shown->show();
  ApplyBottomLabel();
  PlaceLblLand();
  for (QWidget* part : std::initializer_list<QWidget*>{beam_, mess_}) LetReturnPressButtons(part);
}

TDateCal* TDateCal::Built() const {
  auto* panel = const_cast<TDateCal*>(this);
  panel->BuildParts();
  return panel;
}

TDateCal::~TDateCal() {
  // The date edits' notifications must not reach a half-destroyed panel.
  dateEdt_->disconnect(this);
  if (dateEdtE_) dateEdtE_->disconnect(this);
  if (beam_) beam_->disconnect(this);
}

// --- properties --------------------------------------------------------------------------

void TDateCal::SetEditHeight(int height) {
  editHeight_ = height;
  dateEdt_->SetEditHeight(height);
  if (!built_) return;
  dateEdtE_->SetEditHeight(height);
  edt_->resize(81, height);
  PlaceLblLand();
}

// The region name needs the room the taller field leaves beside the date.
void TDateCal::PlaceLblLand() {
  if (editHeight_ <= 21) {
    lblLand_->setGeometry(100, 4, 150, lblLand_->sizeHint().height());
  } else {
    lblLand_->setGeometry(130, 4, 120, lblLand_->sizeHint().height());
  }
}

QString TDateCal::Modus() const {
  return dateEdt_->Modus();
}
void TDateCal::SetModus(const QString& modus) {
  dateEdt_->SetModus(modus);
}
QString TDateCal::Calendar() const {
  return dateEdt_->Calendar();
}
void TDateCal::SetCalendar(const QString& calendar) {
  dateEdt_->SetCalendar(calendar);
}
QString TDateCal::Land() const {
  return dateEdt_->Land();
}
void TDateCal::SetLand(const QString& land) {
  dateEdt_->SetLand(land);
}
bool TDateCal::VisibleFlag() const {
  return dateEdt_->VisibleFlag();
}
void TDateCal::SetVisibleFlag(bool visible) {
  dateEdt_->SetVisibleFlag(visible);
}
bool TDateCal::ShowBtn() const {
  return dateEdt_->ShowBtn();
}
void TDateCal::SetShowBtn(bool show) {
  dateEdt_->SetShowBtn(show);
}
bool TDateCal::ShowHint() const {
  return dateEdt_->ShowHint();
}
void TDateCal::SetShowHint(bool show) {
  dateEdt_->SetShowHint(show);
}
bool TDateCal::Show12h() const {
  return dateEdt_->Show12h();
}
void TDateCal::SetShow12h(bool show) {
  dateEdt_->SetShow12h(show);
}

void TDateCal::SetTour(const QString& tour) {
  tour_ = tour;
  if (moCal_) moCal_->SetTourCode(tour);
}

QString TDateCal::ShowProgr() const {
  return beam_ ? beam_->ShowProgr() : QString::fromStdString(ShowProgNameOfNext(0));
}

void TDateCal::SetShowProgr(const QString& name) {
  // A tool panel not yet made is in the calendar state already. Selecting that state reports
  // its title and the day information, which need no tool panel.
  if (!built_ && CycleOfShowProgName(name.toStdString()) == kCalendarCycle) {
    title_ = QString::fromUtf8(ProgramShown(0).title);
    emit OnClick();
    TakeResult(DayInformation(), nullptr, true);
    return;
  }
  Beam()->SetShowProgr(name);
}

QString TDateCal::K_Date() const {
  return dateEdt_->K_Date();
}
QString TDateCal::K_Day() const {
  return dateEdt_->K_Day();
}
QString TDateCal::K_Week() const {
  return dateEdt_->K_Week();
}
QString TDateCal::K_JD() const {
  return dateEdt_->K_JD();
}
QString TDateCal::K_Time() const {
  return dateEdt_->K_Time();
}

void TDateCal::SetDateKey(const QString& key) {
  dateKey_ = key;
  if (beam_) beam_->SetDateKey(key);
}

void TDateCal::SetBottomLabel(const QString& caption, const QString& hint, const QString& address) {
  bottomCaption_ = caption;
  bottomHint_ = hint;
  bottomPage_ = address;
  if (lbl_) ApplyBottomLabel();
}

void TDateCal::ApplyBottomLabel() {
  lbl_->setText(bottomCaption_);
  lbl_->adjustSize();
  lbl_->setToolTip(bottomHint_);
}

// --- operations --------------------------------------------------------------------------

void TDateCal::HideSheet() {
  if (moCal_) moCal_->hide();
}

void TDateCal::ResetView() {
  HideSheet();
  dateEdt_->HideList();
  dateEdt_->SetShowBtn(dateEdt_->ShowBtn());
  dateEdt_->SetVisibleFlag(dateEdt_->VisibleFlag());
}

void TDateCal::DockAt(QWidget* host, int top, int left) {
  dateEdt_->DockAt(host, top, left);
}

bool TDateCal::SetDateText(const QString& date) {
  const std::string text = date.toStdString();
  const bool valid = Calendar() == "J" ? !JulDateToJDText(text).empty() : IsValidDate(text);
  if (!valid) return false;
  dateEdt_->SetDateText(date);
  return true;
}

bool TDateCal::SetJDText(const QString& jd) {
  return dateEdt_->SetJDText(jd);
}
bool TDateCal::SetTimeText(const QString& time) {
  return dateEdt_->SetTimeText(time);
}
void TDateCal::ConfirmDate() {
  dateEdt_->ConfirmDate();
}

void TDateCal::RefillSheet() {
  if (moCal_ && !moCal_->isHidden())
    moCal_->ShowMonth(moCal_->SelectedJD(), dateEdt_->LastGregorian(), Land());
}

void TDateCal::ShowMessagePanel() {
  BuildParts();
  messCaption_->setText(dateEdt_->MessTitle());
  // The longest title gets a smaller face rather than losing its last letters.
  QFont font = messCaption_->font();
  font.setPointSizeF(10);
  messCaption_->setFont(font);
  messCaption_->adjustSize();
  while (messCaption_->geometry().right() >= mess_->width() - 2 && font.pointSizeF() > 7) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    messCaption_->setFont(font);
    messCaption_->adjustSize();
  }
  messText_->setPlainText(dateEdt_->MessText());
  mess_->raise();
  mess_->show();
}

void TDateCal::HideMessagePanel() {
  if (mess_) mess_->hide();
}

void TDateCal::OpenSheet() {
  if (dateEdt_->Typing()) {
    if (beam_) beam_->ClearDeadlineRows();
    dateEdt_->SetTyping(false);
    return;
  }
  if (!showCal_) return;
  BuildParts();
  dateEdt_->StepButton()->show();
  moCal_->show();
  if (beam_->ActionTag().mid(1, 3) != "Dbl") lblLand_->show();
  emit OnDblClick();
  if (!dateEdt_->VisibleFlag()) dateEdt_->ShowDateField();
  int jd = dateEdt_->SelectedJD();
  if (jd < kLowestJD) jd = dateEdt_->K_JD().toInt();
  moCal_->ShowMonth(jd, dateEdt_->LastGregorian(), Land());
  ShowRegionName();
  beam_->SetRegion(Land());
  beam_->SetGregorian(dateEdt_->LastGregorian());
}

// --- the owner side ----------------------------------------------------------------------

void TDateCal::DateChanged() {
  // The sheet opens on the field's day, however the day was set.
  dateEdt_->SetSelectedJD(K_JD().toInt());
  dateKey_ = Q(JDToDateText(K_JD().toStdString())) + Land();
  emit OnChange();
  const bool gregorian = Calendar() != "J";
  if (beam_) {
    beam_->SetDateKey(dateKey_);
    beam_->SetRegion(Land());
    beam_->SetGregorian(gregorian);
    beam_->Button("Progr")->setVisible(gregorian);
  } else if (!gregorian) {
    julianBeforeParts_ = true;
  }
  if (gregorian) {
    if (beam_ && beam_->ActionTag().mid(1, 3) == "Dbl") {
      ComputePeriodText();
    } else if (beam_) {
      beam_->RefreshProgram();
    }
  } else if (dateEdt_->LastGregorian()) {
    // The calendar has just become Julian: no program runs on Julian days.
    dateEdt_->SetLastGregorian(false);
    if (beam_) {
      beam_->HideAllPrograms();
      beam_->ShowCalendarState();
    }
  }
  if (moCal_ && !moCal_->isHidden()) {
    moCal_->ShowMonth(dateEdt_->K_JD().toInt(), gregorian, Land());
    ShowRegionName();
  }
  if (gregorian) dateEdt_->SetLastGregorian(true);
}

void TDateCal::ShowRegionName() {
  lblLand_->setText(Q(RegionNameOfCode(Land().toStdString())));
  lblLand_->setCursorPosition(0);
  lblLand_->deselect();
}

void TDateCal::DayPicked() {
  dateEdt_->SetJDText(QString::number(moCal_->PickedJD()).rightJustified(7, '0'));
}

void TDateCal::ReportTitle() {
  title_ = beam_->ProgramTitle();
  emit OnClick();
}

void TDateCal::TakeResult(const QString& text, QObject* sender, bool intoProgText) {
  if (mem_) mem_->setPlainText(text);
  if (intoProgText) progText_ = text.split("\r\n");
  const bool fromCopy = sender && sender->objectName() == "Copy";
  if ((fromCopy || !intoProgText) && TBeam::CopyRequested()) {
    CopyToClipboard(text.toStdString());
    TBeam::SetCopyRequested(false);
  }
}

QString TDateCal::DayInformation() const {
  if (const THolidayList* list = dateEdt_->HolidayList(); list && !list->isHidden()) {
    QString lines;
    for (int row = 0; row < list->count(); ++row) lines += list->item(row)->text() + "\r\n";
    return lines;
  }
  if (!moCal_) return {};  // a sheet not yet made has shown no day
  MonthSheet sheet;
  if (!MonthSheetOf(moCal_->SelectedJD(), dateEdt_->LastGregorian(), Land().toStdString(),
                    tour_.toStdString(), sheet)) {
    return {};
  }
  return Q(SheetDayInformation(sheet, moCal_->SelectedJD(), CornerHintText()));
}

void TDateCal::BeamNotified(QObject* sender) {
  const QString tag = beam_->ActionTag();
  if (tag == "CDbl") {
    TakeResult(beam_->ResultText(), nullptr, false);
    return;
  }
  if (tag == "chClock") {
    // The clock's legal time of day becomes the date field's time of day.
    if (auto* clock = qobject_cast<ClockProgram*>(beam_->Program(0))) {
      dateEdt_->SetTimeText(clock->LegalTimeOfDay());
    }
    return;
  }
  lblLand_->show();
  dateEdtE_->hide();
  tilLbl_->hide();
  if (tag.startsWith("CT") || tag.startsWith("CC") || tag.startsWith("CISIN") ||
      tag == "CWinInfo") {
    TakeResult(beam_->ResultText(), sender, true);
  } else if (tag == "CK") {
    TakeResult(DayInformation(), sender, true);
  } else if (tag.startsWith("PDbl")) {
    ReportTitle();
    lblLand_->hide();
    dateEdtE_->show();
    tilLbl_->show();
    dateEdtE_->StepButton()->show();
    ComputePeriodText();
    dateEdtE_->ShowDateField();
  } else if (tag.startsWith("CDbl")) {
    ReportTitle();
    lblLand_->hide();
    dateEdtE_->show();
    tilLbl_->show();
    dateEdtE_->ShowDateField();
    TakeResult(beam_->ResultText(), sender, true);
    dateEdtE_->StepButton()->show();
  } else if (tag.startsWith("P7") || tag.startsWith("P8") || tag.startsWith("P9")) {
    ReportTitle();
    TakeResult(beam_->ResultText(), sender, true);
  } else if (tag.startsWith('P')) {
    ReportTitle();
  } else if (tag == "Change") {
    DateChanged();
  } else if (StepTagOrEmpty(tag)) {
    Step(tag);
  }
}

// A step starts from the day the field shows: a typed entry is taken first, and a sheet that
// shows another month (today's, by its corner) does not lend it its day.
void TDateCal::Step(const QString& tag) {
  dateEdt_->TakePendingEntry();
  const int start = dateEdt_->K_JD().toInt();
  dateEdt_->SetSelectedJD(start);
  if (tag.isEmpty()) return;
  const DayStep step = StepInRange(start, tag.toStdString(), beam_->StepCount());
  beam_->SetActionTag("");
  if (step.outOfRange) {
    dateEdt_->RangeMessage();
    return;
  }
  const int target = step.jd;
  dateEdt_->SetSelectedJD(target);
  // Unlike a picked day, a step moves the date field too, so field and sheet agree.
  dateEdt_->SetJDText(QString::number(target).rightJustified(7, '0'));
  // A shown sheet was refilled by DateChanged already.
  if (moCal_->isHidden()) {
    moCal_->ShowMonth(target, dateEdt_->LastGregorian(), Land());
    moCal_->show();
  }
}

void TDateCal::ComputePeriodText() {
  if (dateEdtE_->Calendar() == "J") dateEdtE_->SetCalendar("G");
  bool first = false;
  bool last = false;
  if (auto* program = qobject_cast<TDateDiffProgram*>(beam_->Program(ProgramShown(6).cycle))) {
    first = program->FirstCounts();
    last = program->LastCounts();
  }
  const std::string start = JDToDateText(dateEdt_->K_JD().toStdString());
  const std::string end = JDToDateText(dateEdtE_->K_JD().toStdString());
  const QString text = Q(kal::DateDifferenceText(start, end, first, last, Land().toStdString()));
  if (QPlainTextEdit* memo = beam_->MemoBeam()) memo->setPlainText(text);
  progText_ = text.split("\r\n");
}

// --- region links and the bottom label ---------------------------------------------------

void TDateCal::OpenRegionArticle() {
  OpenMaximised(ArticleAddress(lblLand_->text().toStdString()));
}

void TDateCal::OpenRegionMap() {
  OpenMaximised(RegionMapAddress(Land().toStdString()));
}

bool TDateCal::focusNextPrevChild(bool next) {
  return FocusInReadingOrder(this, next, moCal_) || QFrame::focusNextPrevChild(next);
}

bool TDateCal::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto button = static_cast<QMouseEvent*>(event)->button();
    if (watched == lblLand_) {
      button == Qt::LeftButton ? OpenRegionArticle() : OpenRegionMap();
      return true;
    }
    if (watched == lbl_) {
      OpenMaximised(bottomPage_.toStdString());
      return true;
    }
    if (watched == edt_) QToolTip::showText(edt_->mapToGlobal(QPoint(0, 0)), edt_->toolTip());
  }
  if (event->type() == QEvent::FocusIn && (watched == lblLand_ || watched == edt_)) {
    // Only the keyboard may stay on the region: it reads its name there.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (watched != lblLand_ || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)) {
      dateEdt_->FocusFirst();
    }
  }
  if (event->type() == QEvent::KeyPress && watched == lblLand_) {
    // A typed year moves the focus on to the region: Enter there still confirms the date, as
    // everywhere, and never opens a page. Space is the deliberate press of the article link.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      dateEdt_->ConfirmDate();
      return true;
    }
    if (key == Qt::Key_Space) {
      OpenRegionArticle();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace kal
