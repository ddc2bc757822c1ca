#pragma once

// The program's window until the main window exists: the date edit and, below it, the month
// sheet of the accepted day with the day's description beside it. A day picked on the sheet
// goes into the date edit, as the composite panel will do.

#include <QWidget>

class QLabel;

namespace kal {

class TDateEdt;
class TMoCal;

class DayWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DayWindow(QWidget* parent = nullptr);

  TDateEdt* DateEdit() const { return edit_; }
  QLabel* Description() const { return description_; }
  TMoCal* Sheet() const { return sheet_; }

 private:
  void ShowDescription();
  void ShowSheet();
  void TakePickedDay();

  TDateEdt* edit_;
  QLabel* description_;
  TMoCal* sheet_;
};

}  // namespace kal
