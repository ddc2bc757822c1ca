#pragma once

// The program's window until the main window exists: the date edit, the tool panel under
// it, and below them the description of the accepted day. The window is the panel's owner
// as the composite calendar panel will be: it hands the panel the day, steps the date for
// it and copies what it offers.

#include <QWidget>

class QLabel;

namespace kal {

class TBeam;
class TDateEdt;

class DayWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DayWindow(QWidget* parent = nullptr);

  TDateEdt* DateEdit() const { return edit_; }
  TBeam* Beam() const { return beam_; }
  QLabel* Description() const { return description_; }

 private:
  void ShowDescription();
  void DayChanged();
  void BeamNotified(QObject* sender);
  void Layout();

  TDateEdt* edit_;
  TBeam* beam_;
  QLabel* description_;
};

}  // namespace kal
