#pragma once

// The program's window until the main window exists: the date edit and, below it, the
// description of the accepted day.

#include <QWidget>

class QLabel;

namespace kal {

class TDateEdt;

class DayWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DayWindow(QWidget* parent = nullptr);

  TDateEdt* DateEdit() const { return edit_; }
  QLabel* Description() const { return description_; }

 private:
  void ShowDescription();

  TDateEdt* edit_;
  QLabel* description_;
};

}  // namespace kal
