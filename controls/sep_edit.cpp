#include "controls/sep_edit.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <algorithm>
#include <string>

#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/numbers/separators.hpp"

namespace kal {
namespace {

constexpr long double kLargestValue = 2147483646.0L;

// Shared by every numeric field of the program: entering selects all, the first click
// keeps all selected, later clicks place the caret.
int clickCounter = 0;
bool allSelected = false;

// Digits and the first separator of a typed or shown text.
std::string CleanNumber(const QString& text) {
  return NumberCharsOnly(RemoveGroupSeparators(text.toStdString()));
}

// The value of a cleaned text; a separator at either end counts as if a 0 stood there.
long double ValueOf(const std::string& cleaned) {
  long double value = 0;
  if (ReadDecimal(cleaned, value)) return value;
  if (ReadDecimal("0" + cleaned + "0", value)) return value;
  return 0;
}

int FractionDigits(const std::string& cleaned) {
  const std::size_t split = cleaned.find(DecimalSeparator());
  return split == std::string::npos ? 0 : static_cast<int>(cleaned.size() - split - 1);
}

// The thousands groups. GroupThousands joins them with "."; where "." is the decimal
// separator that would turn 1234 into the number 1,234 on the next reading, so the groups
// then take the thousands separator.
std::string Grouped(const std::string& cleaned) {
  const char group = ThousandsSeparator();
  if (group == '.') return GroupThousands(cleaned);
  const std::size_t split = cleaned.find(DecimalSeparator());
  std::string integer = GroupThousands(cleaned.substr(0, split));
  std::replace(integer.begin(), integer.end(), '.', group);
  return split == std::string::npos ? integer : integer + cleaned.substr(split);
}

}  // namespace

TSepEdt::TSepEdt(QWidget* parent) : QLineEdit(parent) {
  QFont courier("Courier New", 10, QFont::Bold);
  courier.setStyleHint(QFont::TypeWriter);
  setFont(courier);
  resize(120, 21);
  connect(this, &QLineEdit::textChanged, this, &TSepEdt::TextChanged);
}

void TSepEdt::SetFloatValue(long double value) {
  floatValue_ = value;
  WriteText(QString::fromStdString(GeneralNumberText(value)));
  Format();
}

void TSepEdt::SetDigits(int digits) {
  digits_ = integerOnly_ ? 0 : std::clamp(digits, 0, 8);
  Format();
}

void TSepEdt::SetFieldLength(int length) {
  fieldLength_ = std::clamp(length, 0, 30);
  Format();
}

void TSepEdt::SetIntegerOnly(bool integerOnly) {
  integerOnly_ = integerOnly;
  digits_ = integerOnly ? 0 : 2;
  Format();
}

void TSepEdt::SetRoundModus(const QString& modus) {
  roundModus_ = modus == "german" || modus == "math" ? modus : "";
}

void TSepEdt::SetMaxValue(long double value) {
  maxValue_ = value > kLargestValue || !(value > 0) ? kLargestValue : value;
}

int TSepEdt::IntValue() const {
  return static_cast<int>(floatValue_);  // towards zero; the value stays within int
}

void TSepEdt::WriteText(const QString& text) {
  const bool wasBusy = busy_;
  busy_ = true;
  if (text != this->text()) setText(text);
  busy_ = wasBusy;
}

void TSepEdt::Format() {
  busy_ = true;
  if (text().isEmpty()) setText("0");
  if (integerOnly_) digits_ = 0;
  const long double value = ValueOf(CleanNumber(text()));
  std::string rounded;
  long double roundedValue = 0;
  RoundDecimal(value, digits_, roundModus_.toStdString(), rounded, roundedValue);
  if (with1000Sep_) rounded = Grouped(rounded);
  const QString shown = QString::fromStdString(PadLeft(rounded, fieldLength_));
  if (shown != text()) setText(shown);
  floatValue_ = roundedValue;
  busy_ = false;
  clickCounter = 0;
  allSelected = false;
}

void TSepEdt::TextChanged() {
  if (text().isEmpty()) WriteText("0");
  if (!busy_) {
    std::string cleaned = CleanNumber(text());
    long double value = ValueOf(cleaned);
    if (value > maxValue_) {
      value = maxValue_;
      cleaned = GeneralNumberText(maxValue_);
    }
    if (roundAtOnce_ && FractionDigits(cleaned) > digits_) {
      std::string rounded;
      RoundDecimal(value, digits_, roundModus_.toStdString(), rounded, value);
      cleaned = rounded;
    }
    if (with1000Sep_) cleaned = Grouped(cleaned);
    floatValue_ = value;
    WriteText(QString::fromStdString(cleaned));
  }
  emit OnChange();
}

void TSepEdt::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    focusNextChild();  // as a Tab key would
    return;
  }
  const QString typed = event->text();
  const bool passes = typed.isEmpty() || key == Qt::Key_Backspace || key == Qt::Key_Delete ||
                      (event->modifiers() & Qt::ControlModifier) ||
                      (typed.size() == 1 && typed.at(0) >= '0' && typed.at(0) <= '9');
  if (passes) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString separator{QChar(DecimalSeparator())};
  const bool wholeNumbers = digits_ == 0 || integerOnly_;
  if (typed == separator && !text().contains(separator) && !wholeNumbers) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // A refused separator is named, so the typist does not take it for typed.
  if (typed == separator || typed == QString(QChar(ThousandsSeparator()))) {
    const QString note = typed == separator && wholeNumbers
                             ? QString("Nur ganze Zahlen: „%1“ entfällt.").arg(separator)
                             : QString::fromStdString(DroppedSeparatorNote());
    QToolTip::showText(mapToGlobal(QPoint(0, height())), note, this);
  }
}

void TSepEdt::SelectionStep() {
  if (!isReadOnly()) WriteText(text().trimmed());
  if (clickCounter > 1) {
    deselect();
  } else {
    selectAll();
    allSelected = true;
  }
  ++clickCounter;
}

void TSepEdt::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  SelectionStep();
}

void TSepEdt::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (clickCounter == 0) clickCounter = -1;
  SelectionStep();
}

void TSepEdt::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  Format();
}

}  // namespace kal
