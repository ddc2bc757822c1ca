#pragma once

// The look the clock and the date-format programs share: the panel's small font and
// coloured label texts. The month sheet colours its weekend names the same way.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace kal {

// The tool panel's programs fit their rows of 16 to 23 pixels and its 249 pixels of width
// with a narrow 11-pixel face, as the date pieces do.
inline void UseProgramFont(QWidget* widget) {
  QFont font = widget->font();
  font.setFamily("DejaVu Sans Condensed");
  font.setPixelSize(11);
  widget->setFont(font);
}

inline void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

}  // namespace kal
