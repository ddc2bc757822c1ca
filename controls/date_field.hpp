#pragma once

// TDate: the basic entry field of the date controls. Up to three small edits side by side
// (day, month, year; week and year; ...), each with a pair of step panels over its right end
// that count the piece while the mouse button is held. The field keeps every piece within
// its limits and moves the focus on as digits are typed; whether a date exists is for its
// owner to decide.

#include <QColor>
#include <QFrame>
#include <QString>

#include "controls/step_panel.hpp"
#include "core/texts/day_colours.hpp"
#include "core/texts/day_description.hpp"

class QLineEdit;
class QMenu;
class QTimer;

namespace kal {

// Font colours and backgrounds that carry meaning in the date controls.
enum class FontColour { Gray, WindowText, Maroon, Red, Fuchsia };
enum class FieldBackground { Window, Silver, Yellow };

// One table for the date fields and the month sheet, so a day looks the same in both. The
// window's own colours differ between them, so the caller passes its own; the high-contrast
// palette has its own text and window colours instead.
QColor ColourOf(FontColour colour, const QColor& windowText);
QColor ColourOf(FieldBackground background, const QColor& window);
FontColour FontColourOf(DayColour colour);

// The program's palette of these colours: one for all its calendars, the default until set.
void SetDayPalette(DayPalette palette);
DayPalette CurrentDayPalette();

// A text with the core's line breaks as a tooltip shows it.
QString TooltipText(QString text);

class TDate : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString Modus READ Modus WRITE SetModus)
  Q_PROPERTY(int EditHeight READ EditHeight WRITE SetEditHeight)
  Q_PROPERTY(QString Date READ Date)
  Q_PROPERTY(QString Day READ Day)
  Q_PROPERTY(QString Week READ Week)
  Q_PROPERTY(QString JD READ JD)
  Q_PROPERTY(QString Time READ Time)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

 public:
  // The pieces, left to right.
  enum Piece { First = 0, Middle = 1, Year = 2 };

  // Made as SetModus(modus) and then SetEditHeight(height) would leave a new field.
  explicit TDate(QWidget* parent = nullptr, const QString& modus = "D", int height = 24);
  ~TDate() override { emit Destroying(); }

  QString Modus() const { return modus_; }
  void SetModus(const QString& modus);  // "D", "A", "W", "J", "T", "TM"; anything else "D"
  int EditHeight() const { return editHeight_; }
  void SetEditHeight(int height);

  QString Date() const;
  QString Day() const;
  QString Week() const;
  QString JD() const;
  QString Time() const;

  // Hints of the edits; the layout switches them on in the time modes only.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show) { showHint_ = show; }
  // The hint of every edit; the core's line breaks ("\n\r", "\r\n") become a tooltip's.
  void SetHint(const QString& hint);

  QLineEdit* Edit(Piece piece) const { return edits_[piece]; }
  StepPanel* Panel(Piece piece, bool up) const { return up ? ascs_[piece] : descs_[piece]; }
  QTimer* Timer() const { return timer_; }

  // The leave-edit normalisation of one piece, and the selection of a piece as on entry.
  void NormalizePiece(Piece piece);
  void SelectPiece(Piece piece);

  void SetFontColour(FontColour colour);
  void SetBackground(FieldBackground background);
  // The colours set last, again, from the program's palette as it is now.
  void Recolour();

  // The clock's hour, minute and second into the three edits.
  void SetCurrentTime();

  // Mode "D": a date string DD.MM.YYYY whose pieces are digits fills the edits.
  bool TakeDateText(const QString& date);
  // Mode "J": seven digits fill the day number edit.
  bool TakeJDText(const QString& jd);
  // Modes "T" and "TM": HH:MM:SS or HH:MM (seconds "00"); hours held to 23, the rest to 59.
  bool TakeTimeText(const QString& time);

 public slots:
  // One tick of the repeat clock while a step panel is held.
  void StepTick();

 signals:
  // Raised after every change of a piece.
  void OnChange();
  // Raised while the field is still whole, before its edits are deleted.
  void Destroying();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Limits {
    int minimum;
    int maximum;
  };
  Limits LimitsOf(Piece piece) const;
  int WidthOf(Piece piece) const;
  bool TimeMode() const { return modus_.startsWith('T'); }

  void Layout();
  void WriteDefaultTexts();
  void SetPanelHints();
  int PieceOf(QObject* edit) const;
  bool KeyPress(Piece piece, QKeyEvent* event);
  void DigitTyped(Piece piece);
  void RaiseToMinimum(Piece piece);
  void FocusNextControl(Piece piece);

  void StartStep(Piece piece, bool up);
  void StopStep();
  void WriteCounter();
  void StepPiece(Piece piece, int direction);
  void KeyStep(Piece piece, int direction);

  QString modus_ = "D";
  int editHeight_ = 24;
  bool showHint_ = false;
  FontColour fontColour_ = FontColour::WindowText;
  FieldBackground background_ = FieldBackground::Window;
  QLineEdit* edits_[3];
  StepPanel* ascs_[3];
  StepPanel* descs_[3];
  QMenu* menu_;
  QTimer* timer_;

  // The held step panel.
  bool stepping_ = false;
  Piece stepPiece_ = First;
  int direction_ = 0;
  int counter_ = 0;
  int ticks_ = 0;
};

}  // namespace kal
