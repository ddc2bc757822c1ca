#include "controls/date_field.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "core/calendar/date_entry.hpp"
#include "core/services/time_of_day.hpp"

namespace kal {
namespace {

constexpr int kFirstInterval = 150;  // ms between the first twelve ticks
constexpr int kFastInterval = 50;    // ms between the later ones
constexpr int kSlowTicks = 12;
constexpr int kCounterLimit = 10000000;

// Left and width of the three edits (width -1: not shown) and the lefts of the step panels.
struct Placement {
  int fieldWidth;
  int left[3];
  int width[3];
  int panelLeft[3];
};

Placement PlacementOf(const QString& modus, bool wide) {
  if (modus.startsWith('T')) {
    return wide ? Placement{98, {0, 32, 64}, {33, 33, 33}, {24, 56, 88}}
                : Placement{77, {0, 25, 50}, {28, 28, 27}, {18, 43, 68}};
  }
  if (modus == "W") {
    return wide ? Placement{82, {0, 0, 32}, {-1, 33, 49}, {0, 24, 72}}
                : Placement{64, {0, 0, 25}, {-1, 28, 40}, {0, 18, 55}};
  }
  if (modus == "A") {
    return wide ? Placement{90, {0, 0, 40}, {-1, 41, 49}, {0, 32, 80}}
                : Placement{69, {0, 0, 31}, {-1, 33, 50}, {0, 24, 61}};
  }
  if (modus == "J") {
    return wide ? Placement{73, {0, 0, 0}, {-1, -1, 73}, {0, 0, 64}}
                : Placement{56, {0, 0, 0}, {-1, -1, 58}, {0, 0, 48}};
  }
  return wide ? Placement{114, {0, 32, 64}, {33, 33, 49}, {24, 56, 104}}
              : Placement{89, {0, 25, 50}, {28, 28, 40}, {18, 43, 80}};
}

QString Padded(int value, int width) {
  return QString::number(value).rightJustified(width, '0');
}

bool DigitsAt(const QString& text, int from, int count) {
  if (text.size() < from + count) return false;
  for (int i = from; i < from + count; ++i) {
    if (!text.at(i).isDigit() || text.at(i).unicode() > '9') return false;
  }
  return true;
}

}  // namespace

namespace {

DayPalette& ProgramPalette() {
  static DayPalette palette = DayPalette::kDefault;
  return palette;
}

QColor Colour(const Rgb& rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

void SetDayPalette(DayPalette palette) {
  ProgramPalette() = palette;
}

DayPalette CurrentDayPalette() {
  return ProgramPalette();
}

QColor ColourOf(FontColour colour, const QColor& windowText) {
  const DayColours& colours = DayColoursOf(CurrentDayPalette());
  switch (colour) {
    case FontColour::Gray:
      return Colour(colours.otherMonth);
    case FontColour::Maroon:
      return Colour(colours.saturday);
    case FontColour::Red:
      return Colour(colours.sunday);
    case FontColour::Fuchsia:
      return Colour(colours.holiday);
    case FontColour::WindowText:
      break;
  }
  return colours.text ? Colour(*colours.text) : windowText;
}

QColor ColourOf(FieldBackground background, const QColor& window) {
  const DayColours& colours = DayColoursOf(CurrentDayPalette());
  switch (background) {
    case FieldBackground::Silver:
      return Colour(colours.preGregorian);
    case FieldBackground::Yellow:
      return Colour(colours.julian);
    case FieldBackground::Window:
      break;
  }
  return colours.window ? Colour(*colours.window) : window;
}

FontColour FontColourOf(DayColour colour) {
  switch (colour) {
    case DayColour::kSaturday:
      return FontColour::Maroon;
    case DayColour::kSunday:
      return FontColour::Red;
    case DayColour::kLegalHoliday:
      return FontColour::Fuchsia;
    case DayColour::kNormal:
      break;
  }
  return FontColour::WindowText;
}

namespace {

QString KnownModus(const QString& modus) {
  static const QString kModes[] = {"D", "A", "W", "J", "T", "TM"};
  return std::find(std::begin(kModes), std::end(kModes), modus) != std::end(kModes) ? modus : "D";
}

}  // namespace

TDate::TDate(QWidget* parent, const QString& modus, int height)
    : QFrame(parent), menu_(new QMenu(this)), timer_(new QTimer(this)) {
  setFrameStyle(QFrame::NoFrame);
  menu_->setObjectName("PM_Dc");
  timer_->setObjectName("Timer_Dc");
  timer_->setInterval(kFirstInterval);
  connect(timer_, &QTimer::timeout, this, &TDate::StepTick);
  // The pieces have the pixel widths of a small Windows font; a narrow face at 8 points
  // keeps seven digits clear of the step panels.
  QFont small = font();
  small.setFamilies({"DejaVu Sans Condensed", "Liberation Sans Narrow", small.family()});
  small.setPointSize(8);
  for (int i = 0; i < 3; ++i) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString("Edt%1").arg(i + 1));
    edit->setFont(small);
    edit->setTextMargins(0, 0, 0, 0);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);  // the empty PM_Dc: no menu
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &TDate::OnChange);
    edits_[i] = edit;
  }
  setTabOrder(edits_[0], edits_[1]);
  setTabOrder(edits_[1], edits_[2]);
  for (int i = 0; i < 3; ++i) {
    const auto piece = static_cast<Piece>(i);
    ascs_[i] = new StepPanel(this);
    descs_[i] = new StepPanel(this);
    ascs_[i]->setObjectName(QString("Switch%1Asc").arg(i + 1));
    descs_[i]->setObjectName(QString("Switch%1Desc").arg(i + 1));
    for (const bool up : {true, false}) {
      StepPanel* panel = up ? ascs_[i] : descs_[i];
      panel->setFocusPolicy(Qt::ClickFocus);
      connect(panel, &StepPanel::OnMouseDown, this, [this, piece, up] { StartStep(piece, up); });
      connect(panel, &StepPanel::OnMouseUp, this, &TDate::StopStep);
    }
  }
  // The pieces another modus leaves alone keep what a date field writes, as in a field
  // switched over from one.
  WriteDefaultTexts();
  modus_ = KnownModus(modus);
  editHeight_ = height;
  Layout();
}

void TDate::SetModus(const QString& modus) {
  modus_ = KnownModus(modus);
  Layout();
}

void TDate::SetEditHeight(int height) {
  editHeight_ = height;
  Layout();
}

QString TDate::Date() const {
  if (modus_ != "D") return "";
  return edits_[First]->text() + "." + edits_[Middle]->text() + "." + edits_[Year]->text();
}

QString TDate::Day() const {
  return modus_ == "A" ? edits_[Middle]->text() + "." + edits_[Year]->text() : "";
}

QString TDate::Week() const {
  return modus_ == "W" ? edits_[Middle]->text() + "." + edits_[Year]->text() : "";
}

QString TDate::JD() const {
  return modus_ == "J" ? edits_[Year]->text() : "";
}

QString TDate::Time() const {
  if (modus_ != "T") return "";
  return edits_[First]->text() + ":" + edits_[Middle]->text() + ":" + edits_[Year]->text();
}

TDate::Limits TDate::LimitsOf(Piece piece) const {
  const PieceLimits limits = LimitsOfPiece(modus_.toStdString(), piece);
  return {limits.minimum, limits.maximum};
}

int TDate::WidthOf(Piece piece) const {
  if (piece == First) return 2;
  if (piece == Middle) return modus_ == "A" ? 3 : 2;
  if (TimeMode()) return 2;
  return modus_ == "J" ? 7 : 4;
}

void TDate::Layout() {
  StopStep();
  const int height = editHeight_;
  const int half = height / 2;
  Placement place = PlacementOf(modus_, height > 21);
  if (modus_ == "TM") {
    place.fieldWidth = height > 21 ? 65 : 52;
    place.width[Year] = 0;
  }
  resize(place.fieldWidth, height);
  for (int i = 0; i < 3; ++i) {
    const auto piece = static_cast<Piece>(i);
    const int width = place.width[i];
    const bool shown = width > 0;
    QLineEdit* edit = edits_[i];
    edit->setGeometry(place.left[i], 0, std::max(width, 0), height);
    edit->setMaxLength(WidthOf(piece));
    edit->setVisible(shown);
    for (StepPanel* panel : {ascs_[i], descs_[i]}) {
      panel->setVisible(shown);
      panel->SetRaised(true);
    }
    descs_[i]->setGeometry(place.panelLeft[i], 0, shown ? 8 : 0, half);
    ascs_[i]->setGeometry(place.panelLeft[i], half, shown ? 8 : 0, half);
    ascs_[i]->raise();
    descs_[i]->raise();
  }
  showHint_ = TimeMode();
  WriteDefaultTexts();
  SetPanelHints();
}

void TDate::WriteDefaultTexts() {
  if (TimeMode()) {
    for (QLineEdit* edit : edits_) edit->setText("00");
  } else if (modus_ == "D") {
    edits_[First]->setText("01");
    edits_[Middle]->setText("01");
    edits_[Year]->setText("2003");
  } else if (modus_ == "W") {
    edits_[Middle]->setText("01");
    edits_[Year]->setText("2003");
  } else if (modus_ == "A") {
    edits_[Middle]->setText("001");
    edits_[Year]->setText("2003");
  } else {
    edits_[Year]->setText("2452975");
  }
}

QString TooltipText(QString text) {
  return text.replace("\n\r", "\n").replace("\r\n", "\n");
}

void TDate::SetHint(const QString& hint) {
  const QString text = TooltipText(hint);
  for (QLineEdit* edit : edits_) edit->setToolTip(text);
  // A screen reader hears the long description once, from the field, not from every piece.
  setAccessibleDescription(text);
}

void TDate::SetPanelHints() {
  QStringList names;
  if (TimeMode()) {
    names = {"Stunde", "Minute", "Sekunde"};
  } else if (modus_ == "W") {
    names = {"", "Woche", "Jahr"};
  } else if (modus_ == "A") {
    names = {"", "Tag des Jahres", "Jahr"};
  } else if (modus_ == "J") {
    names = {"", "", "Julianisches Datum"};
  } else {
    names = {"Tag", "Monat", "Jahr"};
  }
  static const QStringList kFieldNames = {
      "Datum", "Tag des Jahres", "Kalenderwoche", "Julianisches Datum", "Uhrzeit", "Uhrzeit"};
  static const QStringList kModes = {"D", "A", "W", "J", "T", "TM"};
  setAccessibleName(kFieldNames.value(kModes.indexOf(modus_), "Datum"));
  for (int i = 0; i < 3; ++i) {
    edits_[i]->setAccessibleName(names[i]);
    edits_[i]->setAccessibleDescription(
        names[i].isEmpty() ? "" : "Pfeil hoch: später, Pfeil runter: vorher");
    // The panels take the focus on a click, so a screen reader lists them: they say what
    // they step, as the arrow keys in the piece do.
    for (auto [panel, way] : {std::pair{ascs_[i], " später"}, std::pair{descs_[i], " vorher"}}) {
      const QString name = names[i].isEmpty() ? QString() : names[i] + way;
      panel->setToolTip(name);
      panel->setAccessibleName(name);
    }
  }
}

int TDate::PieceOf(QObject* edit) const {
  for (int i = 0; i < 3; ++i) {
    if (edits_[i] == edit) return i;
  }
  return -1;
}

bool TDate::eventFilter(QObject* watched, QEvent* event) {
  const int index = PieceOf(watched);
  if (index < 0) return QFrame::eventFilter(watched, event);
  const auto piece = static_cast<Piece>(index);
  QLineEdit* edit = edits_[index];
  switch (event->type()) {
    case QEvent::KeyPress:
      return KeyPress(piece, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key >= Qt::Key_0 && key <= Qt::Key_9) DigitTyped(piece);
      return false;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonRelease:
      // The edit's own handling first: it would otherwise undo the selection.
      edit->event(event);
      SelectPiece(piece);
      return true;
    case QEvent::FocusOut:
      NormalizePiece(piece);
      return false;
    case QEvent::ToolTip:
      return !showHint_;
    default:
      return false;
  }
}

bool TDate::KeyPress(Piece piece, QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    FocusNextControl(piece);
    return true;
  }
  // Tab and Shift+Tab move on; Escape belongs to the window (the pop-up closes on it).
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) return false;
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    KeyStep(piece, key == Qt::Key_Up ? 1 : -1);
    return true;
  }
  if (key == Qt::Key_Backspace) {
    // Backspace selects the piece from its start instead of deleting a digit.
    int count = 0;
    if (piece == First) count = 2;
    if (piece == Middle) count = modus_ == "A" ? 3 : 2;
    if (piece == Year && TimeMode()) count = 2;
    if (piece == Year && modus_ == "D") count = 4;
    if (count > 0) {
      edits_[piece]->setSelection(0, count);
    } else {
      edits_[piece]->setCursorPosition(0);
    }
    return true;
  }
  const QString text = event->text();
  if (text.isEmpty()) return false;  // moving keys and the like
  return !(text.size() == 1 && text.at(0) >= '0' && text.at(0) <= '9');
}

void TDate::DigitTyped(Piece piece) {
  QLineEdit* edit = edits_[piece];
  const Limits limits = LimitsOf(piece);
  if (edit->text().toInt() > limits.maximum) edit->setText(QString::number(limits.maximum));
  const int length = edit->text().size();
  if (piece == First) {
    if (length > 1) {
      RaiseToMinimum(piece);
      edits_[Middle]->setFocus(Qt::TabFocusReason);
    }
  } else if (piece == Middle) {
    if (length > (modus_ == "A" ? 2 : 1)) {
      RaiseToMinimum(piece);
      edits_[Year]->setFocus(Qt::TabFocusReason);
    }
  } else if (length >= WidthOf(Year)) {
    RaiseToMinimum(piece);
    FocusNextControl(piece);
  }
}

void TDate::RaiseToMinimum(Piece piece) {
  const Limits limits = LimitsOf(piece);
  QLineEdit* edit = edits_[piece];
  if (edit->text().toInt() < limits.minimum) {
    edit->setText(Padded(limits.minimum, WidthOf(piece)));
  }
}

void TDate::FocusNextControl(Piece piece) {
  // As a Tab key would.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(edits_[piece], &tab);
}

void TDate::SelectPiece(Piece piece) {
  edits_[piece]->setSelection(0, WidthOf(piece));
  if (!edits_[piece]->hasFocus()) edits_[piece]->setFocus();
}

void TDate::NormalizePiece(Piece piece) {
  QLineEdit* edit = edits_[piece];
  const QString text = QString::fromStdString(
      NormalizedPiece(modus_.toStdString(), piece, edit->text().toStdString()));
  if (text != edit->text()) edit->setText(text);
}

void TDate::SetFontColour(FontColour colour) {
  fontColour_ = colour;
  for (QLineEdit* edit : edits_) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, ColourOf(colour, QPalette().color(QPalette::Text)));
    edit->setPalette(palette);
  }
}

void TDate::SetBackground(FieldBackground background) {
  background_ = background;
  for (QLineEdit* edit : edits_) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ColourOf(background, QPalette().color(QPalette::Base)));
    edit->setPalette(palette);
  }
}

void TDate::Recolour() {
  SetFontColour(fontColour_);
  SetBackground(background_);
}

void TDate::SetCurrentTime() {
  const QString now = QString::fromStdString(NowText());  // HH:MM:SS
  edits_[First]->setText(now.mid(0, 2));
  edits_[Middle]->setText(now.mid(3, 2));
  edits_[Year]->setText(now.mid(6, 2));
}

bool TDate::TakeDateText(const QString& date) {
  if (modus_ != "D") return false;
  if (!DigitsAt(date, 0, 2) || !DigitsAt(date, 3, 2) || !DigitsAt(date, 6, 4)) return false;
  edits_[First]->setText(date.mid(0, 2));
  edits_[Middle]->setText(date.mid(3, 2));
  edits_[Year]->setText(date.mid(6, 4));
  return true;
}

bool TDate::TakeJDText(const QString& jd) {
  if (modus_ != "J" || !DigitsAt(jd, 0, 7)) return false;
  edits_[Year]->setText(jd.left(7));
  return true;
}

bool TDate::TakeTimeText(const QString& time) {
  if (!TimeMode() || !DigitsAt(time, 0, 2) || !DigitsAt(time, 3, 2)) return false;
  const QString seconds = DigitsAt(time, 6, 2) ? time.mid(6, 2) : "00";
  const QString pieces[3] = {time.mid(0, 2), time.mid(3, 2), seconds};
  const int maxima[3] = {23, 59, 59};
  for (int i = 0; i < 3; ++i) {
    edits_[i]->setText(pieces[i].toInt() > maxima[i] ? QString::number(maxima[i]) : pieces[i]);
  }
  return true;
}

void TDate::StartStep(Piece piece, bool up) {
  StepPanel* panel = Panel(piece, up);
  panel->setFocus(Qt::MouseFocusReason);
  panel->SetRaised(false);
  const QString text = edits_[piece]->text();
  counter_ = text.isEmpty() ? LimitsOf(piece).minimum : text.toInt();
  direction_ = up ? 1 : -1;
  stepPiece_ = piece;
  ticks_ = 0;
  stepping_ = true;
  timer_->setInterval(kFirstInterval);
  timer_->start();
}

void TDate::StepTick() {
  if (!stepping_) return;
  ++ticks_;
  if (ticks_ == kSlowTicks) timer_->setInterval(kFastInterval);
  counter_ += direction_;
  if (std::abs(counter_) > kCounterLimit) counter_ = 0;
  WriteCounter();
}

// Brings the counter into the piece's range, carrying into the next piece of a time, and
// writes it.
void TDate::WriteCounter() {
  const Limits limits = LimitsOf(stepPiece_);
  int carry = 0;
  if (counter_ > limits.maximum) {
    counter_ = limits.minimum;
    carry = 1;
  } else if (counter_ < limits.minimum) {
    counter_ = limits.maximum;
    carry = -1;
  }
  edits_[stepPiece_]->setText(Padded(counter_, WidthOf(stepPiece_)));
  if (carry != 0 && TimeMode() && stepPiece_ != First) {
    StepPiece(static_cast<Piece>(stepPiece_ - 1), carry);
  }
}

// One step from the keyboard, as one tick of a held step panel.
void TDate::KeyStep(Piece piece, int direction) {
  const QString text = edits_[piece]->text();
  stepPiece_ = piece;
  counter_ = (text.isEmpty() ? LimitsOf(piece).minimum : text.toInt()) + direction;
  WriteCounter();
  SelectPiece(piece);
}

// One step of an hour or minute piece, wrapping and carrying into the hour.
void TDate::StepPiece(Piece piece, int direction) {
  const Limits limits = LimitsOf(piece);
  int value = edits_[piece]->text().toInt() + direction;
  int carry = 0;
  if (value > limits.maximum) {
    value = limits.minimum;
    carry = 1;
  } else if (value < limits.minimum) {
    value = limits.maximum;
    carry = -1;
  }
  edits_[piece]->setText(Padded(value, 2));
  if (carry != 0 && piece != First) StepPiece(First, carry);
}

void TDate::StopStep() {
  if (!stepping_) return;
  stepping_ = false;
  timer_->stop();
  timer_->setInterval(kFirstInterval);
  Panel(stepPiece_, direction_ > 0)->SetRaised(true);
  edits_[stepPiece_]->setFocus(Qt::MouseFocusReason);
}

}  // namespace kal
