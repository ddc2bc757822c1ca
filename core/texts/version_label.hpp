#pragma once

// The texts and pages of the version label: its caption, its hint (the maker's rights notice
// brought up to the current year) and the page each mouse button opens.

#include <string>
#include <string_view>

namespace kal {

// "version: " + the version text.
std::string VersionCaption(std::string_view version);

// The notice with its year range ending in `year` (four digits): "© 2024-2026 X" in 2031
// gives "© 2024-2031 X", and a single year "© 2024 X" becomes the range "© 2024-2031 X".
// A notice without a year, a `year` that is not four digits or not after the notice's first
// year (a clock set back) leave the notice as it is.
std::string RightsNoticeUpTo(std::string_view notice, std::string_view year);

// The page a mouse button opens: the left one the maker's host (`host`, without scheme,
// behind "http://"), any other the maker's home page of the settings.
std::string VersionLabelPage(bool leftButton, std::string_view host);

}  // namespace kal
