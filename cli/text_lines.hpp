#pragma once

// The aligned "Label:   value" lines of the commands' text output, and fitting text to the
// terminal's width.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kal::cli {

// Columns a text takes on a terminal: UTF-8 continuation bytes do not start a character,
// so an umlaut counts once, and colour sequences ("\x1b[...m") take none.
std::size_t TextColumns(std::string_view text);

// The text with blanks appended up to `columns`; a longer text stays as it is.
std::string PaddedTo(std::string text, std::size_t columns);

// Columns the output may take, 0 for no limit: the window of standard output when it is a
// terminal that knows its size, else COLUMNS when it is a positive number, else 80 on a
// terminal; a pipe or file without COLUMNS gets no limit.
std::size_t OutputColumns(bool terminal, int windowColumns, const char* columnsVariable);
std::size_t OutputColumns();  // for standard output and the environment

// Each line of `text` broken at blanks into lines of at most `columns` (0: no limit), the
// continuations indented by `indent` blanks. A word longer than a line stays whole.
std::string WrappedTo(const std::string& text, std::size_t columns, std::size_t indent);

// Blocks of lines set side by side, as many in a row as fit in `columns` (0: no limit, at
// most `perRow`), each padded to `blockColumns` and kept apart by three blanks, or two where
// three would cost a block. Every row is opened by an empty line; lines end without blanks.
std::string BlocksSideBySide(const std::vector<std::vector<std::string>>& blocks,
                             std::size_t blockColumns, std::size_t perRow, std::size_t columns);

// The text with a-z written as A-Z; other bytes (umlauts among them) stay.
std::string AsciiUpperCase(std::string text);

// The text without its "\r": the copied blocks keep "\r\n", a terminal wants plain line ends.
std::string WithoutCarriageReturns(const std::string& text);

// "label:" padded with blanks to `valueColumn`, the value, a line end. A longer label is
// kept whole and the value follows it directly.
std::string LabelLine(const std::string& label, const std::string& value, std::size_t valueColumn);

}  // namespace kal::cli
