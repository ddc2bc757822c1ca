#pragma once

// One of the main window's pictures as a widget: the image a setting names, or the program's
// own drawing of it when the setting is empty or names nothing loadable.

#include <QWidget>

#include "app/pictures.hpp"

namespace kal {

// Reports clicks and right presses; lets what lies under its transparent parts show.
class TPicture : public QWidget {
  Q_OBJECT

 public:
  using Kind = kal::PictureKind;
  TPicture(Kind kind, QWidget* parent);
  Kind Drawing() const { return kind_; }

 signals:
  void Clicked();
  void RightPressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Kind kind_;
};

}  // namespace kal
