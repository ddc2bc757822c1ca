#pragma once

// TDateEdt: the date field a user meets first. Five TDate fields (date, day of the year,
// week, day number, time) always show the same day; only the one of the current mode is
// visible. Every entry is checked by the core, impossible input is corrected with a message,
// and the facts of the accepted day are published as K_ properties.

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "controls/date_field.hpp"
#include "controls/double_button.hpp"
#include "controls/holiday_list.hpp"
#include "core/calendar/date_entry.hpp"
#include "core/calendar/day_info.hpp"
#include "core/texts/day_description.hpp"

class QKeyEvent;

namespace kal {

class TDateEdt : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString Modus READ Modus WRITE SetModus)
  Q_PROPERTY(QString Calendar READ Calendar WRITE SetCalendar)
  Q_PROPERTY(int EditHeight READ EditHeight WRITE SetEditHeight)
  Q_PROPERTY(QString Land READ Land WRITE SetLand)
  Q_PROPERTY(bool Visible READ VisibleFlag WRITE SetVisibleFlag)
  Q_PROPERTY(bool ShowBtn READ ShowBtn WRITE SetShowBtn)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_PROPERTY(bool Show12h READ Show12h WRITE SetShow12h)
  Q_PROPERTY(bool CalEnabled READ CalEnabled WRITE SetCalEnabled)
  Q_PROPERTY(QString K_Date READ K_Date)
  Q_PROPERTY(QString K_Day READ K_Day)
  Q_PROPERTY(QString K_Week READ K_Week)
  Q_PROPERTY(QString K_JD READ K_JD)
  Q_PROPERTY(QString K_Time READ K_Time)
  Q_PROPERTY(int K_iLeapYear READ K_iLeapYear)
  Q_PROPERTY(int K_iWeekDay READ K_iWeekDay)
  Q_PROPERTY(int K_iYearOfMoonCircle READ K_iYearOfMoonCircle)
  Q_PROPERTY(int K_iMoonAge READ K_iMoonAge)
  Q_PROPERTY(int K_iHoliday READ K_iHoliday)
  Q_PROPERTY(QString K_dtWochentag READ K_dtWochentag)
  Q_PROPERTY(QString K_Holiday READ K_Holiday)
  Q_PROPERTY(QString K_MoonPhase READ K_MoonPhase)
  Q_PROPERTY(bool K_HolidayVis READ K_HolidayVis)
  Q_PROPERTY(int K_iMoonPhase READ K_iMoonPhase)
  Q_PROPERTY(QString K_HolidayInLand READ K_HolidayInLand)
  Q_PROPERTY(QString K_DateText READ K_DateText)
  Q_PROPERTY(QStringList K_slDateText READ K_slDateText)
  Q_PROPERTY(QString K_HolidayText READ K_HolidayText)
  Q_PROPERTY(QStringList K_slHolidayText READ K_slHolidayText)

 public:
  explicit TDateEdt(QWidget* parent = nullptr);
  ~TDateEdt() override;

  QString Modus() const { return modus_; }
  void SetModus(const QString& modus);
  QString Calendar() const { return calendar_; }
  void SetCalendar(const QString& calendar);
  int EditHeight() const { return editHeight_; }
  void SetEditHeight(int height);
  QString Land() const { return land_; }
  void SetLand(const QString& land);
  bool VisibleFlag() const { return visible_; }
  void SetVisibleFlag(bool visible);
  bool ShowBtn() const { return showBtn_; }
  void SetShowBtn(bool show);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);
  bool Show12h() const { return show12h_; }
  void SetShow12h(bool show) { show12h_ = show; }
  bool CalEnabled() const { return calEnabled_; }
  void SetCalEnabled(bool enabled);

  QString K_Date() const;
  QString K_Day() const;
  QString K_Week() const;
  QString K_JD() const;
  QString K_Time() const;
  int K_iLeapYear() const { return info_.DaysInYear; }
  int K_iWeekDay() const { return info_.WeekDay; }
  int K_iYearOfMoonCircle() const { return info_.YearOfMoonCircle; }
  int K_iMoonAge() const { return info_.MoonAge; }
  int K_iHoliday() const { return info_.HolidayFlag; }
  QString K_dtWochentag() const { return QString::fromStdString(info_.WeekDayName); }
  QString K_Holiday() const { return QString::fromStdString(description_.facts.K_Holiday); }
  QString K_MoonPhase() const { return QString::fromStdString(info_.MoonText); }
  bool K_HolidayVis() const;
  int K_iMoonPhase() const { return description_.facts.K_iMoonPhase; }
  QString K_HolidayInLand() const { return {}; }
  QString K_DateText() const { return QString::fromStdString(description_.K_DateText); }
  QStringList K_slDateText() const;
  QString K_HolidayText() const { return list_->K_HolidayText(); }
  QStringList K_slHolidayText() const { return list_->K_slHolidayText(); }
  // The rows of the hidden holiday grid of the last listed year.
  const std::vector<HolidayGridRow>& HolidayGrid() const { return list_->Grid(); }

  // State the owner reads and writes.
  int SelectedJD() const { return selectedJD_; }
  void SetSelectedJD(int jd) { selectedJD_ = jd; }
  bool LastGregorian() const { return lastGregorian_; }
  void SetLastGregorian(bool gregorian) { lastGregorian_ = gregorian; }
  bool Typing() const { return typing_; }
  void SetTyping(bool typing) { typing_ = typing; }
  // True from a keystroke in a date, day, week or day number edit until a day is accepted.
  bool EntryPending() const { return pending_; }
  // While on, corrections are not shown in a box but handed on through OnMess.
  bool RouteMessages() const { return routeMessages_; }
  void SetRouteMessages(bool route) { routeMessages_ = route; }
  QString MessText() const { return messText_; }
  QString MessTitle() const { return messTitle_; }

  // The parts, for the owner and for tests.
  TDate* DateField() const { return date_; }
  TDate* DayField() const { return day_; }
  TDate* WeekField() const { return week_; }
  TDate* JDField() const { return jd_; }
  TDate* TimeField() const { return time_; }
  TDblBtn* StepButton() const { return button_; }
  THolidayList* HolidayList() const { return list_; }

  // Programmatic entry without messages; true when the day was taken unchanged.
  bool SetDateText(const QString& date);
  bool SetJDText(const QString& jd);
  bool SetTimeText(const QString& time);

  void ConfirmDate();
  // Evaluates an entry still being typed, as leaving its field would.
  void TakePendingEntry();
  // The message for a step that would leave the range of the calendar in use; the date stays.
  void RangeMessage();
  bool Gregorian() const { return gregorian_; }
  // Lists the holidays of the date field's year in the region, with the marker line first.
  void FillHolidayBox();
  // Fills the holiday grid, K_slHolidayText and the list's holiday lines; returns the year
  // holiday text.
  QString ListYearHolidays(const QString& yearText, const QString& region, bool gregorian);
  // The reactions of the holiday and region list to a click and a double click on an item.
  void ListClick(int index);
  void ListDblClick(int index);
  void FocusFirst();
  void HideList();
  void ShowDateField();

  // Moves the fields, the step button and the holiday list onto another widget (which then
  // holds them) at the control's remembered place, and shrinks the control to nothing.
  // Lay the control out (EditHeight) before docking it.
  void DockInto(QWidget* panel);
  // The same, with the time field too, at the given place of a host.
  void DockAt(QWidget* host, int top, int left);
  QWidget* Host() const { return host_; }

  // The evaluations of the four date fields.
  void EvaluateDate();
  void EvaluateDayOfYear();
  void EvaluateWeek();
  void EvaluateJD();

  // The halves of the step button: the calendar toggle and the mode cycle.
  void SwitchCalendar();
  void SwitchMode();
  // The keyboard's way to the holiday and region list (Alt+Down, F4): opens it in the date
  // mode with the focus on its first item.
  void OpenListByKeys();

 signals:
  void OnChange();
  void OnMess();
  // Notifications to the host: the click carries the changed edit or the control itself,
  // the double click the control.
  void OnClick(QObject* sender);
  void OnDblClick(QObject* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Kind { Date, Day, Week, JD, Time };

  void ApplyEditHeight();
  void FitToEditHeight();
  void ShowMode();
  void DescribeDay();
  void Announce(const EntryMessage& message);
  void TakeEntry(Kind kind);
  void WritePieces(TDate* field, const EntryPieces& pieces);
  void NormalizeField(Kind kind);
  void Evaluate(Kind kind);
  void Typed(Kind kind, QLineEdit* edit);
  void TimeHints();
  void WriteEdit(QLineEdit* edit, const QString& text);
  TDate* FieldOf(Kind kind) const;
  bool FindEdit(QObject* object, Kind& kind, TDate::Piece& piece) const;
  void DockParts(QWidget* parent, int left, int top, bool withTime);
  void ChooseRegion(const QString& item);
  void ChooseHoliday(const QString& item);
  void OpenList();
  void DropList();
  void NextModus();
  bool FieldKey(const QKeyEvent& key, Kind kind);
  bool ListKey(const QKeyEvent& key);
  void ListLeft();
  // A list of its own widens the control while it is open; back to the field's width after.
  void FollowListWidth();
  void ShrinkToField();

  QString modus_ = "D";
  QString calendar_ = "G";
  QString land_ = "D-NI";
  int editHeight_ = 21;
  int halfEditHeight_ = 10;
  bool visible_ = false;
  bool showBtn_ = false;
  bool showHint_ = false;
  bool show12h_ = false;
  bool calEnabled_ = true;
  bool gregorian_ = true;
  QString today_;
  int selectedJD_ = 0;
  bool lastGregorian_ = true;
  bool typing_ = false;
  bool pending_ = false;
  Kind pendingKind_ = Kind::Date;
  bool quiet_ = false;
  bool routeMessages_ = false;
  bool accepted_ = true;
  bool writing_ = false;            // the control writes its own edits: no typing notification
  int widthWithoutList_ = 0;        // while the open list widens the control, else 0
  bool opening_ = false;            // the list takes the focus while it opens
  bool endingDoubleClick_ = false;  // a double click was seen; its release follows
  bool partsLost_ = false;          // a host deleted a docked field: no more evaluation
  QString messText_;
  QString messTitle_;
  int rememberedLeft_ = 0;
  int rememberedTop_ = 0;
  DayInfo info_;
  DayDescription description_;
  QString dateText_;

  QPointer<QWidget> host_;
  // Docked parts belong to another widget, which may delete them first.
  QPointer<THolidayList> list_;
  QPointer<TDate> jd_;
  QPointer<TDate> week_;
  QPointer<TDate> day_;
  QPointer<TDate> time_;
  QPointer<TDate> date_;
  QPointer<TDblBtn> button_;
};

}  // namespace kal
