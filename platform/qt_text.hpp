#pragma once

// The core speaks UTF-8 std::string, Qt QString; the widgets convert at the border.

#include <QString>
#include <string>

namespace kal {

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace kal
