#pragma once

// TSepEdt: a one-line edit for numbers. It takes digits and one decimal separator from the
// keyboard, holds the number below a maximum, rounds it to a count of decimals (while typing
// or on leaving), groups the integer digits in threes and right-aligns the text to a field
// length. Texts use the core's separators (core/numbers/separators.hpp).

#include <QLineEdit>
#include <QString>

namespace kal {

class TSepEdt : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(double FloatValue READ FloatValueProperty WRITE SetFloatValueProperty)
  Q_PROPERTY(int Digits READ Digits WRITE SetDigits)
  Q_PROPERTY(int FieldLength READ FieldLength WRITE SetFieldLength)
  Q_PROPERTY(bool IntegerOnly READ IntegerOnly WRITE SetIntegerOnly)
  Q_PROPERTY(QString RoundModus READ RoundModus WRITE SetRoundModus)
  Q_PROPERTY(bool RoundAtOnce READ RoundAtOnce WRITE SetRoundAtOnce)
  Q_PROPERTY(double MaxValue READ MaxValueProperty WRITE SetMaxValueProperty)
  Q_PROPERTY(bool With1000Sep READ With1000Sep WRITE SetWith1000Sep)
  Q_PROPERTY(QString TextValue READ TextValue)
  Q_PROPERTY(int IntValue READ IntValue)

 public:
  explicit TSepEdt(QWidget* parent = nullptr);

  long double FloatValue() const { return floatValue_; }
  void SetFloatValue(long double value);
  int Digits() const { return digits_; }
  void SetDigits(int digits);
  int FieldLength() const { return fieldLength_; }
  void SetFieldLength(int length);
  bool IntegerOnly() const { return integerOnly_; }
  void SetIntegerOnly(bool integerOnly);
  QString RoundModus() const { return roundModus_; }
  void SetRoundModus(const QString& modus);
  bool RoundAtOnce() const { return roundAtOnce_; }
  void SetRoundAtOnce(bool atOnce) { roundAtOnce_ = atOnce; }
  long double MaxValue() const { return maxValue_; }
  void SetMaxValue(long double value);
  bool With1000Sep() const { return with1000Sep_; }
  void SetWith1000Sep(bool group) { with1000Sep_ = group; }
  QString TextValue() const { return text().trimmed(); }
  int IntValue() const;

  // Rounds, groups and right-aligns the text, as on leaving the field.
  void Format();

 signals:
  // Raised on every change of the text, also the field's own.
  void OnChange();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double FloatValueProperty() const { return static_cast<double>(floatValue_); }
  void SetFloatValueProperty(double value) { SetFloatValue(value); }
  double MaxValueProperty() const { return static_cast<double>(maxValue_); }
  void SetMaxValueProperty(double value) { SetMaxValue(value); }

  void TextChanged();
  void WriteText(const QString& text);
  void SelectionStep();

  long double floatValue_ = 0;
  int digits_ = 2;
  int fieldLength_ = 12;
  bool integerOnly_ = false;
  QString roundModus_;
  bool roundAtOnce_ = true;
  long double maxValue_ = 2147483646.0L;
  bool with1000Sep_ = true;
  bool busy_ = false;
};

}  // namespace kal
