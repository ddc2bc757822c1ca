#pragma once

// The aligned "Label:   value" lines of the commands' text output.

#include <cstddef>
#include <string>
#include <string_view>

namespace kal::cli {

// Columns a text takes on a terminal: UTF-8 continuation bytes do not start a character,
// so an umlaut counts once.
std::size_t TextColumns(std::string_view text);

// The text with a-z written as A-Z; other bytes (umlauts among them) stay.
std::string AsciiUpperCase(std::string text);

// The text without its "\r": the copied blocks keep "\r\n", a terminal wants plain line ends.
std::string WithoutCarriageReturns(const std::string& text);

// "label:" padded with blanks to `valueColumn`, the value, a line end. A longer label is
// kept whole and the value follows it directly.
std::string LabelLine(const std::string& label, const std::string& value, std::size_t valueColumn);

}  // namespace kal::cli
