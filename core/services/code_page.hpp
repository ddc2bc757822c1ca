#pragma once

// Windows-1252, the single-byte character set in which web-address escaping and the
// digit-coded texts count their codes, against the UTF-8 that the rest of the core holds.

#include <string>
#include <string_view>
#include <vector>

namespace kal {

// The text as Windows-1252 codes, one byte per character. A character the set cannot hold
// keeps its UTF-8 bytes, and a byte that is not part of valid UTF-8 stays as it is.
std::string ToWindows1252(std::string_view utf8);

// The character of a Windows-1252 code as UTF-8 (code 0 gives one zero byte).
std::string Utf8OfWindows1252(unsigned char code);

// The text cut into its characters; a byte that is not valid UTF-8 is a character of its own.
std::vector<std::string_view> Utf8Characters(std::string_view text);

}  // namespace kal
