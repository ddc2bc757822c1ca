#pragma once

// The tool panel's clock and date-format programs, rendered on their own.

#include <QString>
#include <functional>

class QWidget;

namespace kal {

// Renders every picture through `save` (widget, file name without extension); true when
// every one was saved.
bool RenderToolPrograms(const std::function<bool(QWidget&, const QString&)>& save);

}  // namespace kal
