#pragma once

// The program's window until the main window exists: the date edit, the tool panel under
// it, below them the month sheet of the accepted day with the day's description beside it. The
// window is the panel's owner as the composite calendar panel will be: it hands the panel the day,
// steps the date for it and copies what it offers.

#include <QWidget>

class QLabel;

namespace kal {

class TBeam;
class TDateEdt;
class TMoCal;

class DayWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DayWindow(QWidget* parent = nullptr);

  TDateEdt* DateEdit() const { return edit_; }
  TBeam* Beam() const { return beam_; }
  QLabel* Description() const { return description_; }
  TMoCal* Sheet() const { return sheet_; }

 private:
  void ShowDescription();
  void DayChanged();
  void BeamNotified(QObject* sender);
  void Layout();
  void ShowSheet();
  void TakePickedDay();

  TDateEdt* edit_;
  TBeam* beam_;
  QLabel* description_;
  TMoCal* sheet_;
};

}  // namespace kal
