#pragma once

// TKalender: the calendar a form places. On the form it is only the date field, docked into
// the host at the component's place; a double click on the date (or Enter, or ConfirmDate)
// opens a pop-up window with the whole composite panel. Closing or leaving the window docks
// the date field back. The panel makes what only the pop-up shows when it first opens, so a
// form with a calendar starts about as fast as one with a plain field.
//
// Use in a host form:
//   auto* kalender = new kal::TKalender(panel);   // at the place of the date field
//   kalender->move(8, 8);
//   connect(kalender, &kal::TKalender::OnChange, this, [=] { use(kalender->Date()); });
//   kalender->DockDateField(panel);               // when the form is shown or activated
//
// The calendar computations (TodayJD, DayDifference, InterestDays, rounding, interest, euro,
// percent, ...) are the core's functions; a form calls them directly. Only those that need
// the component's state are members here.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

namespace kal {

class TDateCal;

class TKalender : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString About READ About WRITE SetAbout)
  Q_PROPERTY(QString Modus READ Modus WRITE SetModus)
  Q_PROPERTY(QString Calendar READ Calendar WRITE SetCalendar)
  Q_PROPERTY(QString Land READ Land WRITE SetLand)
  Q_PROPERTY(bool Visible READ VisibleFlag WRITE SetVisibleFlag)
  Q_PROPERTY(bool ShowBtn READ ShowBtn WRITE SetShowBtn)
  Q_PROPERTY(bool ShowCal READ ShowCal WRITE SetShowCal)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_PROPERTY(bool Show12h READ Show12h WRITE SetShow12h)
  Q_PROPERTY(QString ShowTour READ ShowTour WRITE SetShowTour)
  Q_PROPERTY(QString ShowProgr READ ShowProgr WRITE SetShowProgr)
  Q_PROPERTY(QString Date READ Date)
  Q_PROPERTY(QString Day READ Day)
  Q_PROPERTY(QString Week READ Week)
  Q_PROPERTY(QString JD READ JD)
  Q_PROPERTY(QString Time READ Time)
  Q_PROPERTY(int iJD READ iJD)
  Q_PROPERTY(int iLeapYear READ iLeapYear)
  Q_PROPERTY(int iWeekDay READ iWeekDay)
  Q_PROPERTY(int iYearOfMoonCircle READ iYearOfMoonCircle)
  Q_PROPERTY(int iMoonAge READ iMoonAge)
  Q_PROPERTY(int iMoonPhase READ iMoonPhase)
  Q_PROPERTY(int iHoliday READ iHoliday)
  Q_PROPERTY(QString dtWochentag READ dtWochentag)
  Q_PROPERTY(QString Holiday READ Holiday)
  Q_PROPERTY(QString HolidayInLand READ HolidayInLand)
  Q_PROPERTY(QString MoonPhase READ MoonPhase)
  Q_PROPERTY(QString DateText READ DateText)
  Q_PROPERTY(QStringList ListDateText READ ListDateText)
  Q_PROPERTY(QStringList ListProgText READ ListProgText)
  Q_PROPERTY(bool CalOpen READ CalOpen)
  Q_PROPERTY(QString Version READ Version)
  Q_PROPERTY(QString CopyRight READ CopyRight)
  Q_PROPERTY(bool HighContrast READ HighContrast WRITE SetHighContrast)

 public:
  static constexpr int kWidth = 97;
  static constexpr int kHeight = 21;
  static constexpr int kPopupWidth = 268;
  static constexpr int kPopupHeight = 320;

  explicit TKalender(QWidget* parent = nullptr);
  ~TKalender() override;

  // --- published properties ---------------------------------------------------------------
  QString About() const;
  void SetAbout(const QString&) {}  // read-only in effect
  QString Modus() const;
  void SetModus(const QString& modus);  // "T" and "TM" also clear ShowBtn
  QString Calendar() const;
  void SetCalendar(const QString& calendar);
  QString Land() const;
  void SetLand(const QString& land);
  bool VisibleFlag() const { return visible_; }
  void SetVisibleFlag(bool visible);
  bool ShowBtn() const { return showBtn_; }
  void SetShowBtn(bool show);
  bool ShowCal() const;
  void SetShowCal(bool show);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);
  bool Show12h() const;
  void SetShow12h(bool show);
  QString ShowTour() const;
  void SetShowTour(const QString& tour);  // other than "no", "grafic", "text": ignored
  QString ShowProgr() const;
  void SetShowProgr(const QString& name);

  QString Date() const;
  QString Day() const;
  QString Week() const;
  QString JD() const;
  QString Time() const;
  int iJD() const;
  int iLeapYear() const;
  int iWeekDay() const;
  int iYearOfMoonCircle() const;
  int iMoonAge() const;
  int iMoonPhase() const;
  int iHoliday() const;
  QString dtWochentag() const;
  QString Holiday() const;
  QString HolidayInLand() const;
  QString MoonPhase() const;
  QString DateText() const;
  QStringList ListDateText() const;
  QStringList ListProgText() const;
  bool CalOpen() const { return calOpen_; }
  QString Version() const { return QStringLiteral("4.284.54.16"); }
  QString CopyRight() const;
  // The day colours in their high-contrast set (`kalender --kontrast`). One setting for all
  // calendars of the program: writing it repaints every calendar's date field and sheet.
  bool HighContrast() const;
  void SetHighContrast(bool on);

  // --- operations -------------------------------------------------------------------------
  // Closes the pop-up, resets the panel's view and docks the date field onto the host at the
  // component's own place; the component shrinks to nothing. Call it when the form shows.
  void DockDateField(QWidget* host);
  void OpenPopup();
  void ClosePopup();
  void HidePopup();
  // The control that had the focus when the pop-up opened gets it back when the pop-up
  // closes. A host that focuses a control of its own on activation asks here first: true
  // when the focus went back to that control (once per closing).
  bool ReturnFocus();
  // A valid UTC offset ("+01:00") becomes the notations' current offset.
  bool SetUtcOffset(const QString& offset);

  // Forwarded to the panel.
  bool SetDateText(const QString& date);
  bool SetJDText(const QString& jd);
  void ConfirmDate();
  QString PeriodText(const QString& start, const QString& end, bool startCounts,
                     bool endCounts) const;
  // The legal time's offset at the start of the date in the region, stored as current.
  QString UtcOffsetAt(const QString& date, const QString& region) const;

  // --- parts ------------------------------------------------------------------------------
  TDateCal* DateCal() const { return dateCal_; }
  QDialog* Popup() const { return popup_; }

 signals:
  void OnChange();
  void OnChangeVis();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DateChanged();
  void UpdateTitle();
  void TellOpen(bool open);

  QPointer<QDialog> popup_;
  TDateCal* dateCal_ = nullptr;
  QPointer<QWidget> host_;
  QPointer<QWidget> opener_;
  bool focusReturning_ = false;
  bool calOpen_ = false;
  bool closing_ = false;
  bool visible_ = true;
  bool showBtn_ = false;
  bool showHint_ = false;
};

}  // namespace kal
