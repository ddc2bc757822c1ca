#include "core/numbers/typed_number.hpp"

#include <vector>

#include "core/numbers/number_text.hpp"
#include "core/numbers/separators.hpp"

namespace kal {
namespace {

constexpr const char* kMalformedNote =
    "Das Komma trennt die Dezimalen, ein Punkt vor genau drei Ziffern gliedert Tausender "
    "(1.000,50), jeder andere Punkt trennt die Dezimalen (3.5).";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

std::vector<std::string_view> SplitAtPoints(std::string_view text, char point) {
  std::vector<std::string_view> groups;
  std::size_t start = 0;
  for (std::size_t at = text.find(point); at != std::string_view::npos;
       at = text.find(point, start)) {
    groups.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  groups.push_back(text.substr(start));
  return groups;
}

// "1.234.567": a first group of one to three digits without a leading zero, then groups of
// exactly three.
bool IsGrouped(const std::vector<std::string_view>& groups) {
  if (groups.size() < 2) return false;
  const std::string_view first = groups.front();
  if (first.empty() || first.size() > 3 || first.front() == '0') return false;
  for (std::size_t i = 1; i < groups.size(); ++i) {
    if (groups[i].size() != 3) return false;
  }
  return true;
}

std::string Joined(const std::vector<std::string_view>& groups) {
  std::string digits;
  for (const std::string_view group : groups) digits += group;
  return digits;
}

TypedNumber Refused(TypedNumberStatus status, std::string problem) {
  TypedNumber refused;
  refused.status = status;
  refused.problem = std::move(problem);
  return refused;
}

TypedNumber Read(const std::string& sign, const std::string& integer, const std::string& fraction) {
  if (integer.empty() && fraction.empty()) {
    return Refused(TypedNumberStatus::kMalformed, "Es fehlen die Ziffern.");
  }
  std::string text = sign;
  if (integer.empty()) text.push_back('0');
  text.append(integer);
  if (!fraction.empty()) text.append(1, DecimalSeparator()).append(fraction);
  TypedNumber read;
  if (!ReadDecimal(text, read.value)) {
    return Refused(TypedNumberStatus::kMalformed, "Die Zahl ist zu groß.");
  }
  read.status = TypedNumberStatus::kNumber;
  read.text = text;
  return read;
}

std::string AmbiguityNote(std::string_view integer, std::string_view fraction, char comma) {
  std::string grouped(integer);
  grouped.append(fraction);
  std::string decimal(integer);
  decimal.append(1, comma).append(fraction);
  std::string note = "Gemeint ist ";
  note.append(grouped).append(" oder ").append(decimal).append("? Bitte „").append(grouped);
  note.append("“ oder „").append(decimal).append("“ schreiben.");
  return note;
}

}  // namespace

TypedNumber ReadTypedNumber(std::string_view typed, TypedNumberUse use) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  if (typed.empty()) return Refused(TypedNumberStatus::kEmpty, "Es fehlt die Zahl.");
  std::string sign;
  if (typed.front() == '+' || typed.front() == '-') {
    if (typed.front() == '-') sign = "-";
    typed.remove_prefix(1);
  }
  for (const char c : typed) {
    if (!IsDigit(c) && c != ',' && c != '.') {
      return Refused(TypedNumberStatus::kMalformed,
                     "Erlaubt sind nur Ziffern, ein Komma und Tausenderpunkte.");
    }
  }
  // Where the core writes "." for decimals, "," and "." swap their parts.
  const char comma = DecimalSeparator() == '.' ? '.' : ',';
  const char point = comma == ',' ? '.' : ',';
  const std::size_t at = typed.find(comma);
  if (at != std::string_view::npos) {
    const std::string_view fraction = typed.substr(at + 1);
    const std::vector<std::string_view> groups = SplitAtPoints(typed.substr(0, at), point);
    if (!AllDigits(fraction) || (groups.size() > 1 && !IsGrouped(groups))) {
      return Refused(TypedNumberStatus::kMalformed, kMalformedNote);
    }
    return Read(sign, Joined(groups), std::string(fraction));
  }
  const std::vector<std::string_view> groups = SplitAtPoints(typed, point);
  if (groups.size() == 1) return Read(sign, std::string(typed), "");
  if (IsGrouped(groups)) {
    if (groups.size() == 2 && use == TypedNumberUse::kDecimal) {
      return Refused(TypedNumberStatus::kAmbiguous, AmbiguityNote(groups[0], groups[1], comma));
    }
    return Read(sign, Joined(groups), "");
  }
  if (groups.size() == 2) return Read(sign, std::string(groups[0]), std::string(groups[1]));
  return Refused(TypedNumberStatus::kMalformed, kMalformedNote);
}

std::string TypedNumberChars(std::string_view typed) {
  std::string kept;
  for (const char c : typed) {
    if (IsDigit(c) || c == ',' || c == '.') kept.push_back(c);
  }
  return kept.empty() ? "0" : kept;
}

}  // namespace kal
