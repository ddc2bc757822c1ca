#pragma once

// The program's window until the main window exists: a small form with a docked TKalender.
// The form shows only the date field; a double click on the date, or Enter, opens the whole
// calendar in the component's pop-up window.

#include <QWidget>

class QLabel;

namespace kal {

class TKalender;

class HostWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HostWindow(QWidget* parent = nullptr);

  TKalender* Kalender() const { return kalender_; }
  QWidget* Panel() const { return panel_; }
  QLabel* Facts() const { return facts_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowFacts();

  QWidget* panel_;
  TKalender* kalender_;
  QLabel* facts_;
};

}  // namespace kal
