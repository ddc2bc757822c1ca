#include "core/notation/month_names.hpp"

#include <array>
#include <cctype>

namespace kal {
namespace {

using Names = std::array<const char*, 12>;

constexpr Names kGerman = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                           "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr Names kEnglish = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
constexpr Names kFrench = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                           "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
constexpr Names kSpanish = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                            "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

std::string NameOf(const Names& names, int month) {
  if (month < 1 || month > 12) return {};
  return names[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::string GermanMonthName(int month) {
  return NameOf(kGerman, month);
}
std::string EnglishMonthName(int month) {
  return NameOf(kEnglish, month);
}
std::string FrenchMonthName(int month) {
  return NameOf(kFrench, month);
}
std::string SpanishMonthName(int month) {
  return NameOf(kSpanish, month);
}

std::string EnglishMonthShort(int month) {
  return EnglishMonthName(month).substr(0, 3);
}

std::string EnglishMonthShortLower(int month) {
  std::string text = EnglishMonthShort(month);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string GermanMonthShort(int month) {
  if (month == 3) return "Mrz";
  return GermanMonthName(month).substr(0, 3);
}

}  // namespace kal
