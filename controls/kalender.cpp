#include "controls/kalender.hpp"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <utility>

#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/notation/zone_offsets.hpp"
#include "core/services/settings.hpp"
#include "core/services/text_services.hpp"
#include "core/texts/period_text.hpp"
#include "platform/accessible_frame.hpp"
#include "platform/hint_timing.hpp"
#include "platform/qt_text.hpp"

namespace kal {
namespace {

// "Kalender" in the digit-coded form of the text services: the title until the tool panel
// reports one.
constexpr const char* kCodedTitle = "075097108101110100101114";

QString DefaultTitle() {
  return Q(DecodeNumberText(kCodedTitle, "", 1001));
}

}  // namespace

TKalender::TKalender(QWidget* parent) : QWidget(parent) {
  setObjectName("Kalender");
  SetHintTimings({.pause = 500, .shortPause = 500, .hidePause = 20000});
  resize(kWidth, kHeight);
  setAutoFillBackground(true);
  QPalette red = palette();
  red.setColor(QPalette::Window, Qt::red);
  setPalette(red);

  popup_ = new QDialog(this, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                 Qt::WindowStaysOnTopHint);
  popup_->setObjectName("Popup");
  ExposeAsFrame(popup_);
  popup_->setFixedSize(kPopupWidth, kPopupHeight);
  popup_->setWindowTitle(DefaultTitle());
  popup_->installEventFilter(this);
  dateCal_ = new TDateCal(popup_);
  dateCal_->setObjectName("DateCal");
  dateCal_->move(5, 5);
  dateCal_->SetEditHeight(kHeight);
  dateCal_->SetShow12h(true);
  SetVisibleFlag(true);
  connect(dateCal_, &TDateCal::OnDblClick, this, &TKalender::OpenPopup);
  connect(dateCal_, &TDateCal::OnChange, this, &TKalender::DateChanged);
  connect(dateCal_, &TDateCal::OnClick, this, &TKalender::UpdateTitle);

  StoreUtcOffset("+00:00");
  SetUtcOffset(Q(UtcOffsetNow()));
  dateCal_->SetDateKey(Date() + Land());
}

TKalender::~TKalender() {
  dateCal_->disconnect(this);
  if (popup_) popup_->removeEventFilter(this);
}

// --- properties --------------------------------------------------------------------------

QString TKalender::About() const {
  return Version() + " " + CopyRight();
}
QString TKalender::CopyRight() const {
  return Q(SettingValue(Setting::RightsNotice));
}

bool TKalender::HighContrast() const {
  return CurrentDayPalette() == DayPalette::kHighContrast;
}
void TKalender::SetHighContrast(bool on) {
  SetDayPalette(on ? DayPalette::kHighContrast : DayPalette::kDefault);
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* field = qobject_cast<TDate*>(widget)) field->Recolour();
    if (auto* kalender = qobject_cast<TKalender*>(widget)) kalender->dateCal_->RefillSheet();
  }
}

QString TKalender::Modus() const {
  return dateCal_->Modus();
}
void TKalender::SetModus(const QString& modus) {
  dateCal_->SetModus(modus);
  if (modus == "T" || modus == "TM") showBtn_ = false;
}
QString TKalender::Calendar() const {
  return dateCal_->Calendar();
}
void TKalender::SetCalendar(const QString& calendar) {
  dateCal_->SetCalendar(calendar);
}
QString TKalender::Land() const {
  return dateCal_->Land();
}
void TKalender::SetLand(const QString& land) {
  dateCal_->SetLand(land);
}

void TKalender::SetVisibleFlag(bool visible) {
  visible_ = visible;
  dateCal_->SetVisibleFlag(visible);
  if (visible) {
    dateCal_->SetModus(dateCal_->Modus());
    dateCal_->SetShowBtn(showBtn_);
  }
}

void TKalender::SetShowBtn(bool show) {
  showBtn_ = show;
  dateCal_->SetShowBtn(show);
}
bool TKalender::ShowCal() const {
  return dateCal_->ShowCal();
}
void TKalender::SetShowCal(bool show) {
  dateCal_->SetShowCal(show);
}
void TKalender::SetShowHint(bool show) {
  showHint_ = show;
  dateCal_->SetShowHint(show);
}
bool TKalender::Show12h() const {
  return dateCal_->Show12h();
}
void TKalender::SetShow12h(bool show) {
  dateCal_->SetShow12h(show);
}

QString TKalender::ShowTour() const {
  return dateCal_->Tour();
}
void TKalender::SetShowTour(const QString& tour) {
  if (tour == "no" || tour == "grafic" || tour == "text") dateCal_->SetTour(tour);
}
QString TKalender::ShowProgr() const {
  return dateCal_->ShowProgr();
}
void TKalender::SetShowProgr(const QString& name) {
  dateCal_->SetShowProgr(name);
}

QString TKalender::Date() const {
  return dateCal_->K_Date();
}
QString TKalender::Day() const {
  return dateCal_->K_Day();
}
QString TKalender::Week() const {
  return dateCal_->K_Week();
}
QString TKalender::JD() const {
  return dateCal_->K_JD();
}
QString TKalender::Time() const {
  return dateCal_->K_Time();
}
int TKalender::iJD() const {
  return JD().toInt();
}
int TKalender::iLeapYear() const {
  return dateCal_->DateEdt()->K_iLeapYear();
}
int TKalender::iWeekDay() const {
  return dateCal_->DateEdt()->K_iWeekDay();
}
int TKalender::iYearOfMoonCircle() const {
  return dateCal_->DateEdt()->K_iYearOfMoonCircle();
}
int TKalender::iMoonAge() const {
  return dateCal_->DateEdt()->K_iMoonAge();
}
int TKalender::iMoonPhase() const {
  return dateCal_->DateEdt()->K_iMoonPhase();
}
int TKalender::iHoliday() const {
  return dateCal_->DateEdt()->K_iHoliday();
}
QString TKalender::dtWochentag() const {
  return dateCal_->DateEdt()->K_dtWochentag();
}
QString TKalender::Holiday() const {
  return dateCal_->DateEdt()->K_Holiday();
}
QString TKalender::HolidayInLand() const {
  return dateCal_->DateEdt()->K_HolidayInLand();
}
QString TKalender::MoonPhase() const {
  return dateCal_->DateEdt()->K_MoonPhase();
}
QString TKalender::DateText() const {
  return dateCal_->DateEdt()->K_DateText();
}
QStringList TKalender::ListDateText() const {
  return dateCal_->DateEdt()->K_slDateText();
}
QStringList TKalender::ListProgText() const {
  return dateCal_->K_slProgText();
}

// --- operations --------------------------------------------------------------------------

void TKalender::DockDateField(QWidget* host) {
  if (!host) return;
  host_ = host;
  HidePopup();
  dateCal_->ResetView();
  const QPoint place =
      host == parentWidget() || !parentWidget() ? pos() : mapTo(host, QPoint(0, 0));
  dateCal_->DockAt(host, place.y(), place.x());
  resize(0, 0);
  dateCal_->HideMessagePanel();
}

void TKalender::OpenPopup() {
  if (calOpen_ || !popup_) return;
  QWidget* focus = QApplication::focusWidget();
  opener_ = focus && !popup_->isAncestorOf(focus) ? focus : nullptr;
  focusReturning_ = false;
  dateCal_->BuildParts();
  dateCal_->SetBottomLabel(Q(SettingValue(Setting::BottomLabelCaption)),
                           Q(SettingValue(Setting::BottomLabelHint)),
                           Q(SettingValue(Setting::BottomLabelPage)));
  dateCal_->DockAt(dateCal_, 0, 0);
  if (const QScreen* screen = popup_->screen()) {
    popup_->move(screen->availableGeometry().center() - popup_->rect().center());
  }
  popup_->show();
  calOpen_ = true;
  TellOpen(true);
  emit OnChangeVis();
  dateCal_->SetShowHint(true);
}

void TKalender::ClosePopup() {
  if (!calOpen_ || closing_) return;
  closing_ = true;
  calOpen_ = false;
  TellOpen(false);
  DockDateField(host_ ? host_.data() : parentWidget());
  emit OnChangeVis();
  dateCal_->SetShowHint(showHint_);
  closing_ = false;
  // The host window is activated only after the pop-up is gone; until then the focus it
  // restores is the opener's.
  if (opener_ && opener_->isVisible()) {
    opener_->setFocus(Qt::OtherFocusReason);
    focusReturning_ = !opener_->isActiveWindow();
  }
}

bool TKalender::ReturnFocus() {
  if (!std::exchange(focusReturning_, false) || !opener_ || !opener_->isVisible()) return false;
  opener_->setFocus(Qt::ActiveWindowFocusReason);
  return true;
}

void TKalender::HidePopup() {
  if (popup_) popup_->hide();
}

void TKalender::TellOpen(bool open) {
  dateCal_->DateEdt()->SetRouteMessages(open);
}

bool TKalender::SetUtcOffset(const QString& offset) {
  if (!IsZoneOffset(offset.toStdString())) return false;
  return StoreUtcOffset(offset.toStdString());
}

bool TKalender::SetDateText(const QString& date) {
  return dateCal_->SetDateText(date);
}
bool TKalender::SetJDText(const QString& jd) {
  return dateCal_->SetJDText(jd);
}
void TKalender::ConfirmDate() {
  dateCal_->ConfirmDate();
}

QString TKalender::PeriodText(const QString& start, const QString& end, bool startCounts,
                              bool endCounts) const {
  return Q(kal::PeriodText(start.toStdString(), end.toStdString(), startCounts, endCounts));
}

QString TKalender::UtcOffsetAt(const QString& date, const QString& region) const {
  return Q(LegalZoneOffset(date.toStdString(), region.toStdString()));
}

// --- events ------------------------------------------------------------------------------

void TKalender::DateChanged() {
  UtcOffsetAt(Date(), Land());
  emit OnChange();
  dateCal_->SetDateKey(Date() + Land());
}

void TKalender::UpdateTitle() {
  const QString title = dateCal_->TitleText();
  popup_->setWindowTitle(title.isEmpty() ? DefaultTitle() : title);
  dateCal_->DateEdt()->HideList();
}

void TKalender::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OpenPopup();
  QWidget::mousePressEvent(event);
}

// Closing the window or leaving it docks the date field back.
bool TKalender::eventFilter(QObject* watched, QEvent* event) {
  if (watched == popup_ && calOpen_ &&
      (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)) {
    ClosePopup();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kal
