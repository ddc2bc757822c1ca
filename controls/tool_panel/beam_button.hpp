#pragma once

// A button of the tool panel's row: a small raised panel with a one-letter label child.
// Pressing lowers the bevel and moves the letter down and right by one pixel; releasing
// restores both. Panel and letter share every handler (the letter lets the mouse through).
// Tab reaches it (a click does not take the focus from the date field); Space, Return and
// Enter press it, and screen readers see a button with a spoken name.

#include <QFrame>

class QLabel;

namespace kal {

class BeamButton : public QFrame {
  Q_OBJECT

 public:
  // `name` is the panel's objectName ("Back"); the letter is named name + "Lbl".
  BeamButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
             const QString& spokenName);

  QLabel* Letter() const { return letter_; }
  bool IsPressed() const { return frameShadow() == QFrame::Sunken; }

 signals:
  void OnMouseDown(Qt::MouseButton button);
  // A press and a release of the left button on the panel.
  void OnClick();
  // A release of the right button.
  void OnRightClick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Press(bool down);

  QLabel* letter_;
  bool pressed_ = false;
  bool keyPressed_ = false;
};

}  // namespace kal
