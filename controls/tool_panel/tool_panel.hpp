#pragma once

// TBeam: the tool panel under the date field. Collapsed (the calendar state, 24 pixels) it is
// a row that steps the owner's date; expanded (241 pixels) it shows one of eleven programs.
// Each program is a TBeamProgram, a child frame of the panel covering the whole panel under
// the button row; the panel shows, hides and cycles them and hands their result text to the
// owner.
//
// Notifications: the owner connects OnClick. Before each emission the panel sets the action
// tag, the program title and (for results) the result text, which the owner reads from the
// panel while the signal runs. Guarded notifications (steps, Kal, switches, the date
// difference toggles, "chClock") swallow an exception of the owner's handler; the result and
// "Change" notifications let it pass.
//
// A program is made when something first reaches it (Program, SelectProgram, ShowProgr,
// MemoBeam, RecomputeDeadlines); until then its slot is empty and costs nothing.
//
// For the programs of other files: derive from TBeamProgram, make it in MakeProgram (or put
// it in with InstallProgram), read the owner's day through DateKey(),
// DateOfKey(), RegionOfKey(), Gregorian(); recompute in Recompute(); give the copied block in
// ResultBlock(); call BuildResultText() after an edit and Notify() for own tags ("Change",
// "chClock").

#include <QFrame>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "core/texts/tool_programs.hpp"

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace kal {

class BeamButton;
class TBeam;
class TSepEdt;

class TBeamProgram : public QFrame {
  Q_OBJECT

 public:
  // `cycle` is the program's position in the cycle, 0 to 10 (see tool_programs.hpp); the
  // frame's objectName is that program's object name ("Clock", "Term", ...).
  TBeamProgram(TBeam* beam, int cycle);

  TBeam* Beam() const { return beam_; }
  int Cycle() const { return cycle_; }
  const ToolProgram& Info() const { return ProgramAtCycle(cycle_); }

  // What opening the program does with the step row of the calendar state.
  enum class StepRow { Show, Hide, Keep };
  virtual StepRow StepRowOnOpen() const { return StepRow::Keep; }

  // After the panel has made the program visible and expanded itself: read the facts read at
  // every opening, show and place controls, attach change handlers.
  virtual void Opened() {}
  // Before the program is hidden (every HideAllPrograms): detach change handlers and collapse
  // date controls.
  virtual void Hidden() {}
  // The owner's day, region or calendar changed, or the program was just opened: recompute.
  virtual void Recompute() {}
  // After a step of the step row while the program is shown (the clock recomputes).
  virtual void Stepped() {}
  // The seconds check box CBSek was toggled; `hidden` is its checked state.
  virtual void SecondsHiddenChanged(bool hidden) { (void)hidden; }
  // The copied block, each line ending in "\r\n". The default is the title and "\r\n".
  virtual QString ResultBlock() const;

 private:
  TBeam* beam_;
  int cycle_;
};

class TBeam : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString ShowProgr READ ShowProgr WRITE SetShowProgr)

 public:
  static constexpr int kWidth = 249;
  static constexpr int kCalendarHeight = 24;
  static constexpr int kProgramHeight = 241;

  explicit TBeam(QWidget* parent = nullptr);
  ~TBeam() override;

  // The small face of the row's edits; a narrow one, so that the short fields hold their
  // words at the row's pixel widths.
  static QFont RowFont();

  // --- programs --------------------------------------------------------------------------
  // Puts a program into its cycle slot, replacing (and deleting) what stood there; the
  // panel takes it as its child.
  void InstallProgram(TBeamProgram* program);
  // The program at a cycle position, made on the first call; nullptr outside 0 to 10.
  TBeamProgram* Program(int cycle);
  // The program at a cycle position if it has been made.
  TBeamProgram* MadeProgram(int cycle) const;
  // The program on display; nullptr in the calendar state.
  TBeamProgram* ShownProgram() const;

  // --- what the owner sets ---------------------------------------------------------------
  // The date string (10 characters) immediately followed by the region code.
  QString DateKey() const { return dateKey_; }
  void SetDateKey(const QString& key) { dateKey_ = key; }
  QString DateOfKey() const { return dateKey_.left(10); }
  QString RegionOfKey() const { return dateKey_.mid(10); }
  QString Region() const { return region_; }
  void SetRegion(const QString& region);
  // False under the Julian calendar: no program opens and months are not stepped. Turning
  // it false returns month and year units to "Tag".
  bool Gregorian() const { return gregorian_; }
  void SetGregorian(bool gregorian);
  // The owner's refresh after a date change: recomputes the program on display.
  void RefreshProgram();

  // --- state the owner reads -------------------------------------------------------------
  int NextProgram() const { return nextProgram_; }
  int ShownNumber() const { return shown_; }
  QString ActionTag() const { return actionTag_; }
  void SetActionTag(const QString& tag) { actionTag_ = tag; }
  QString FormatTag() const { return formatTag_; }
  QString ProgramTitle() const { return title_; }
  QString ResultText() const { return resultText_; }
  int StepCount() const;
  QString Period() const;
  bool Plural() const { return plural_; }
  bool SecondsHidden() const;
  // Set by Copy, cleared by the owner once it has copied; one flag for the whole program.
  static bool CopyRequested();
  static void SetCopyRequested(bool requested);

  // --- operations ------------------------------------------------------------------------
  // Opens the program at a cycle position (11 and 12: the calendar state).
  void SelectProgram(int cycle);
  void ShowCalendarState();
  void HideAllPrograms();
  // The result text and tag of the program on display, handed to the owner (sender Copy).
  void BuildResultText();
  // The deadline program's rows, for the owner.
  void RecomputeDeadlines();
  void ClearDeadlineRows();
  QString ShowProgr() const;
  void SetShowProgr(const QString& name);
  // Notifies the owner with the current tags; a guarded notification swallows what the
  // owner's handler throws.
  void Notify(QObject* sender, bool guarded);
  // Runs work that a user's event started. A failure that an unguarded notification let
  // through ends here as a message box, since it must not unwind into the event loop.
  void Reported(const std::function<void()>& work);

  // --- parts, for programs, the owner and tests ------------------------------------------
  BeamButton* Button(const QString& name) const;  // Back, Forw, Search, Kal, Copy, Progr
  TSepEdt* Count() const { return count_; }
  QLineEdit* PeriodEdit() const { return period_; }
  QCheckBox* CBSek() const { return cbSek_; }
  QMenu* SearchMenu() const { return searchMenu_; }
  // The background panel "Beam" under the programs.
  QFrame* Background() const { return beam_; }
  QFrame* BeamZ() const { return beamZ_; }
  // The date difference's memo, which the owner fills.
  QPlainTextEdit* MemoBeam();
  // The empty popup menu that keeps the default context menu off the panel's edits.
  QMenu* PM_Bc() const { return pmBc_; }
  // Shows or hides Back, Forw, SE_Count, Edt_Period and DblBtn.
  void ShowStepRow(bool show);

 signals:
  void OnClick(QObject* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildButtonRow();
  void BuildSearchMenu();
  TBeamProgram* MakeProgram(int cycle);
  TBeamProgram* MakeITProgram(int cycle);
  // Takes a program into its slot as the child under the button row, with the seconds box
  // as it stands.
  void Adopt(TBeamProgram* program);
  void OpenProgram(TBeamProgram* program);
  void Step(bool forward);
  void CycleUnit();
  void CountChanged();
  // The unit word (read by its first letter) with the plural ending the count asks for.
  void ShowPeriod(const QString& unit);
  void UpdateMenuOffer();
  void OpenDestination(const QString& address);

  QFrame* beam_ = nullptr;  // the background panel "Beam"
  std::array<QPointer<TBeamProgram>, kProgramCount> programs_{};
  BeamButton* back_ = nullptr;
  BeamButton* forw_ = nullptr;
  BeamButton* search_ = nullptr;
  BeamButton* kal_ = nullptr;
  BeamButton* copy_ = nullptr;
  BeamButton* progr_ = nullptr;
  TSepEdt* count_ = nullptr;
  QLineEdit* period_ = nullptr;
  QFrame* dblBtn_ = nullptr;
  QFrame* pnlSpr_ = nullptr;
  QFrame* beamZ_ = nullptr;
  QCheckBox* cbSek_ = nullptr;
  QMenu* searchMenu_ = nullptr;
  QMenu* pmBc_ = nullptr;
  QAction* deadlineItem_ = nullptr;

  int nextProgram_ = 0;
  int shown_ = 0;
  bool gregorian_ = true;
  bool plural_ = false;
  bool switching_ = false;
  QString actionTag_ = "P";
  QString formatTag_;
  QString title_ = "Kalender";
  QString dateKey_;
  QString region_ = "D-NI";
  // The time of day when the panel was made: a program made later starts from it.
  QString startTime_;
  QString resultText_;
};

}  // namespace kal
