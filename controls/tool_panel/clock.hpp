#pragma once

// The clock program of the tool panel: one moment of the owner's day in seven time scales,
// the legal row in red, every zone field editable. Everything it shows comes from ClockOf;
// the widget lays it out, takes the edits and tells its owner.

#include <QFrame>
#include <QString>
#include <array>

#include "core/texts/clock_rows.hpp"

class QCheckBox;
class QLabel;

namespace kal {

class TDateEdt;

class ClockProgram : public QFrame {
  Q_OBJECT

 public:
  explicit ClockProgram(QWidget* parent = nullptr);

  // The owner's day: the date key is the date string followed by the region code.
  void SetDateKey(const QString& dateKey);
  QString DateKey() const { return date_ + region_; }

  // The legal time of day the next recompute starts from (HH:MM:SS).
  QString LegalTimeOfDay() const { return legalTime_; }
  void SetLegalTimeOfDay(const QString& time) { legalTime_ = time; }

  // Recompute for the stored legal time of day, or for the system time of day. A date that
  // is no day leaves the clock as it was.
  void RecomputeClockForLegalTime();
  void TakeSystemTime();
  // Fills every row from the stored UTC time.
  void RecomputeClock();

  bool SecondsHidden() const;
  QString ResultText() const { return QString::fromStdString(view_.resultText); }
  const ClockView& View() const { return view_; }

  TDateEdt* TimeField(int field) const { return fields_.at(field); }
  QLabel* Label(int number) const { return labels_.at(number); }
  QCheckBox* SecondsBox() const { return secondsBox_; }
  QLabel* ShowLabel() const { return showLabel_; }

 signals:
  // After every recompute: the legal time of day is new ("chClock").
  void chClock();
  // After the user changed a time field ("Change").
  void Change();
  // The copied text is new.
  void ResultChanged();
  // The seconds box flipped; the owner flips its other time fields with it.
  void SecondsToggled(bool hidden);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Compute(const std::string& time, ClockTimeKind kind);
  void FieldEdited(int field);
  void ToggleSeconds();
  void ShowView();
  void PlaceLabels();

  QString date_;
  QString region_ = "D-NI";
  QString legalTime_;
  std::string utcTime_;
  ClockView view_;
  bool writing_ = false;
  int editing_ = -1;  // the field whose edit is being computed
  std::array<TDateEdt*, kClockFields> fields_{};
  std::array<QLabel*, kClockLabels + 1> labels_{};  // [0] unused
  QCheckBox* secondsBox_ = nullptr;
  QLabel* showLabel_ = nullptr;
};

}  // namespace kal
