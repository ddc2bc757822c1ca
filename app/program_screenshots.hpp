#pragma once

// The tool panel with its clock and its date-format programs on display.

#include <QString>
#include <functional>

class QWidget;

namespace kal {

// Renders every picture through `save` (widget, file name without extension); true when
// every one was saved.
bool RenderToolPrograms(const std::function<bool(QWidget&, const QString&)>& save);

}  // namespace kal
