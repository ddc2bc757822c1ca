#pragma once

#include <initializer_list>
#include <string>

namespace kal::test_support {

// The lines of a copied block, each ended by "\r\n".
inline std::string CrLfLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace kal::test_support
