#pragma once

// TDateCal: the composite calendar panel. The date edit on top, the tool panel under it, the
// month sheet below, the region name beside the date, a second date edit for the date
// difference and a message panel over all. The panel is the owner of the date edit and the
// tool panel: it keeps the three parts on the same day, calendar and region, answers the tool
// panel's notifications and steps the date for it. The calendar computations themselves are
// the core's functions; a window calls them directly.
//
// Only the date edit is made with the panel: it is all a form shows until the pop-up opens.
// The other parts are made together when first needed (opening the sheet, or a caller asking
// for one of them); what was set before that is applied to them as they are made.

#include <QFrame>
#include <QString>
#include <QStringList>

#include "core/calendar/date_entry.hpp"
#include "core/calendar/day_numbers.hpp"

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace kal {

class TBeam;
class TDateEdt;
class TMoCal;

class TDateCal : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int EditHeight READ EditHeight WRITE SetEditHeight)
  Q_PROPERTY(QString Modus READ Modus WRITE SetModus)
  Q_PROPERTY(QString Calendar READ Calendar WRITE SetCalendar)
  Q_PROPERTY(QString Land READ Land WRITE SetLand)
  Q_PROPERTY(bool Visible READ VisibleFlag WRITE SetVisibleFlag)
  Q_PROPERTY(bool ShowBtn READ ShowBtn WRITE SetShowBtn)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_PROPERTY(bool Show12h READ Show12h WRITE SetShow12h)
  Q_PROPERTY(bool ShowCal READ ShowCal WRITE SetShowCal)
  Q_PROPERTY(QString Tour READ Tour WRITE SetTour)
  Q_PROPERTY(QString K_Date READ K_Date)
  Q_PROPERTY(QString K_Day READ K_Day)
  Q_PROPERTY(QString K_Week READ K_Week)
  Q_PROPERTY(QString K_JD READ K_JD)
  Q_PROPERTY(QString K_Time READ K_Time)
  Q_PROPERTY(QStringList K_slProgText READ K_slProgText)

 public:
  static constexpr int kWidth = 249;
  static constexpr int kHeight = 289;
  // The range the steps may reach.
  static constexpr int kLowestJD = kLowestStepJD;
  static constexpr int kHighestJD = kHighestStepJD;

  explicit TDateCal(QWidget* parent = nullptr);
  ~TDateCal() override;

  // --- published properties, passed to the date edit ------------------------------------
  int EditHeight() const { return editHeight_; }
  void SetEditHeight(int height);
  QString Modus() const;
  void SetModus(const QString& modus);
  QString Calendar() const;
  void SetCalendar(const QString& calendar);
  QString Land() const;
  void SetLand(const QString& land);
  bool VisibleFlag() const;
  void SetVisibleFlag(bool visible);
  bool ShowBtn() const;
  void SetShowBtn(bool show);
  bool ShowHint() const;
  void SetShowHint(bool show);
  bool Show12h() const;
  void SetShow12h(bool show);
  bool ShowCal() const { return showCal_; }
  void SetShowCal(bool show) { showCal_ = show; }
  QString Tour() const { return tour_; }
  void SetTour(const QString& tour);
  // The tool panel's program (TBeam::ShowProgr), also before the tool panel is made.
  QString ShowProgr() const;
  void SetShowProgr(const QString& name);

  QString K_Date() const;
  QString K_Day() const;
  QString K_Week() const;
  QString K_JD() const;
  QString K_Time() const;
  QStringList K_slProgText() const { return progText_; }

  // The date string followed by the region code, handed to the tool panel on every change.
  QString DateKey() const { return dateKey_; }
  void SetDateKey(const QString& key);
  // The tool panel's last reported program title ("" before any).
  QString TitleText() const { return title_; }
  // The bottom label's caption, hint and address.
  void SetBottomLabel(const QString& caption, const QString& hint, const QString& address);

  // --- operations -------------------------------------------------------------------------
  void OpenSheet();
  void HideSheet();
  void ResetView();
  void DockAt(QWidget* host, int top, int left);
  bool SetDateText(const QString& date);
  bool SetJDText(const QString& jd);
  bool SetTimeText(const QString& time);
  void ConfirmDate();
  // The shown sheet again, in the colours of the program's palette as it is now.
  void RefillSheet();
  // The message panel with the date edit's last message.
  void ShowMessagePanel();
  void HideMessagePanel();
  // Makes the parts beside the date edit; later calls do nothing.
  void BuildParts();
  bool PartsBuilt() const { return built_; }

  // --- parts, for the published component and tests ---------------------------------------
  // Every part but the date edit is made by the first call that asks for one.
  TDateEdt* DateEdt() const { return dateEdt_; }
  TDateEdt* DateEdtE() const { return Built()->dateEdtE_; }
  TBeam* Beam() const { return Built()->beam_; }
  TMoCal* MoCal() const { return Built()->moCal_; }
  QLineEdit* LblLand() const { return Built()->lblLand_; }
  QLabel* TilLbl() const { return Built()->tilLbl_; }
  QFrame* Mess() const { return Built()->mess_; }
  QPushButton* MessBtn() const { return Built()->messBtn_; }
  QLabel* MessCaption() const { return Built()->messCaption_; }
  QPlainTextEdit* MessText() const { return Built()->messText_; }
  QLabel* Lbl() const { return Built()->lbl_; }
  QLineEdit* Edt() const { return Built()->edt_; }
  QPlainTextEdit* Mem() const { return Built()->mem_; }

 signals:
  void OnChange();
  // The sheet was opened (the published component opens its pop-up on it).
  void OnDblClick();
  // The tool panel reported a program title.
  void OnClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab follows the panel as it is read: date field, region, step row, the program's fields;
  // the sheet last.
  bool focusNextPrevChild(bool next) override;

 private:
  void DateChanged();
  void BeamNotified(QObject* sender);
  void Step(const QString& tag);
  void DayPicked();
  void PlaceLblLand();
  void ShowRegionName();
  void ComputePeriodText();
  void TakeResult(const QString& text, QObject* sender, bool intoProgText);
  QString DayInformation() const;
  void ReportTitle();
  void OpenRegionArticle();
  void OpenRegionMap();
  // The parts are a cache of what was set on the panel: making them changes nothing a caller
  // sees, so a const accessor may make them.
  TDateCal* Built() const;
  void ApplyBottomLabel();

  int editHeight_ = 21;
  bool showCal_ = true;
  QString tour_ = "no";
  QString dateKey_;
  QString title_;
  QString bottomCaption_;
  QString bottomHint_;
  QString bottomPage_;
  QStringList progText_;
  // Kept for the parts until they are made.
  QString madeAt_;                  // the clock when the panel was made, for the sheet
  bool julianBeforeParts_ = false;  // the tool panel's unit turns to days as it is made
  bool built_ = false;

  QMenu* pmDel_ = nullptr;
  QPlainTextEdit* mem_ = nullptr;
  QLineEdit* edt_ = nullptr;
  QLabel* lbl_ = nullptr;
  TMoCal* moCal_ = nullptr;
  TBeam* beam_ = nullptr;
  QFrame* mess_ = nullptr;
  QPushButton* messBtn_ = nullptr;
  QLabel* messCaption_ = nullptr;
  QPlainTextEdit* messText_ = nullptr;
  TDateEdt* dateEdt_ = nullptr;
  TDateEdt* dateEdtE_ = nullptr;
  QLineEdit* lblLand_ = nullptr;
  QLabel* tilLbl_ = nullptr;
};

}  // namespace kal
