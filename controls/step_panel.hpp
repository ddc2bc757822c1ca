#pragma once

// A small raised panel that looks pressed while the mouse button is held on it: the halves
// of the step button and the step panels of the date field. Its owner decides what a press
// or a click does.

#include <QFrame>

namespace kal {

class StepPanel : public QFrame {
  Q_OBJECT

 public:
  explicit StepPanel(QWidget* parent = nullptr);

  void SetRaised(bool raised);
  bool IsRaised() const { return frameShadow() == QFrame::Raised; }

 signals:
  void OnMouseDown();
  void OnMouseUp();
  // A press and a release of the left button on the panel.
  void OnClick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace kal
