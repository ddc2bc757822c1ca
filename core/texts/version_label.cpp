#include "core/texts/version_label.hpp"

#include <cstddef>

#include "core/services/settings.hpp"

namespace kal {
namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// Four digits at `at` with no digit on either side.
bool YearAt(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return false;
  for (std::size_t i = at; i < at + 4; ++i) {
    if (!Digit(text[i])) return false;
  }
  return (at == 0 || !Digit(text[at - 1])) && (at + 4 == text.size() || !Digit(text[at + 4]));
}

std::size_t FirstYear(std::string_view text) {
  for (std::size_t at = 0; at + 4 <= text.size(); ++at) {
    if (YearAt(text, at)) return at;
  }
  return std::string_view::npos;
}

}  // namespace

std::string VersionCaption(std::string_view version) {
  return "version: " + std::string(version);
}

std::string RightsNoticeUpTo(std::string_view notice, std::string_view year) {
  const std::size_t start = FirstYear(notice);
  if (start == std::string_view::npos || !YearAt(year, 0) || year.size() != 4) {
    return std::string(notice);
  }
  // Years of four digits compare as texts.
  if (year <= notice.substr(start, 4)) return std::string(notice);
  const bool range =
      start + 9 <= notice.size() && notice[start + 4] == '-' && YearAt(notice, start + 5);
  const std::size_t rangeEnd = start + (range ? 9 : 4);
  return std::string(notice.substr(0, start + 4)) + "-" + std::string(year) +
         std::string(notice.substr(rangeEnd));
}

std::string VersionLabelPage(bool leftButton, std::string_view host) {
  if (leftButton) return "http://" + std::string(host);
  return SettingValue(Setting::MakerHomePage);
}

}  // namespace kal
