#include "core/texts/interest_lists.hpp"

#include <algorithm>

#include "core/calendar/interest_days.hpp"
#include "core/numbers/rounding.hpp"

namespace kal {

const std::vector<std::string>& InterestMethodCaptions() {
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> list;
    for (int entry = 0; InterestMethodOfListEntry(entry) >= 0; ++entry) {
      list.push_back(InterestMethodCaption(InterestMethodOfListEntry(entry)));
    }
    return list;
  }();
  return captions;
}

const std::vector<std::string>& RoundingCaptions() {
  static const std::vector<std::string> captions = {"kaufm.", "mathe."};
  return captions;
}

const std::vector<std::string>& CountedCaptions() {
  static const std::vector<std::string> captions = {"incl.", "excl."};
  return captions;
}

const std::vector<std::string>& ValutaKindCaptions() {
  static const std::vector<std::string> captions = {"Werktag ohne Samstag", "Werktag", "jeder Tag"};
  return captions;
}

std::vector<std::string> DecimalsList(int highest) {
  std::vector<std::string> list;
  for (int d = 0; d <= highest; ++d) list.push_back(std::to_string(d));
  return list;
}

const std::string& CountedCaption(bool counts) {
  return CountedCaptions()[counts ? 0 : 1];
}

std::string ValutaKindCaption(int kind) {
  const std::vector<std::string>& kinds = ValutaKindCaptions();
  if (kind < 0 || kind >= static_cast<int>(kinds.size())) return "";
  return kinds[static_cast<std::size_t>(kind)];
}

void CoupleDecimals(bool coupled, int& Y, int& Z, std::vector<std::string>& finalList) {
  Y = std::clamp(Y, 0, kMostListDecimals);
  Z = std::clamp(Z, 0, kMostListDecimals);
  if (coupled) {
    Z = std::min(Z, Y);
    finalList = DecimalsList(Y);
  } else {
    Y = std::max(Y, Z);
    finalList = DecimalsList(kMostListDecimals);
  }
}

int RoundingMethodOfEntry(int entry) {
  switch (entry) {
    case 0:
      return kRoundGerman;
    case 1:
      return kRoundMath;
    case 2:
      return kRoundIEEE;
    default:
      return kRoundCut;
  }
}

}  // namespace kal
