#pragma once

// The lists of the interest and percent views, in list order, and what a position in them
// means: the day-count methods, the roundings, the counting of a period's ends, the kinds of
// value day, the decimals and their coupling, which both calculators share.

#include <string>
#include <vector>

namespace kal {

inline constexpr int kMostListDecimals = 8;
inline constexpr const char* kPresetPayRegion = "Niedersachsen";

const std::vector<std::string>& InterestMethodCaptions();  // the eleven day-count methods
const std::vector<std::string>& RoundingCaptions();        // "kaufm.", "mathe."
const std::vector<std::string>& CountedCaptions();         // "incl.", "excl."
const std::vector<std::string>& ValutaKindCaptions();      // "Werktag ohne Samstag", ...
std::vector<std::string> DecimalsList(int highest);        // "0" to highest

// "incl." for a counted end of a period, "excl." else.
const std::string& CountedCaption(bool counts);
// The caption of a kind of value day; "" for no kind of the list.
std::string ValutaKindCaption(int kind);

// The decimals coupling of both calculators, clamping Y and Z to 0 to 8 first: with "gesamt"
// (coupled) the final results never have more decimals than the intermediate ones and the
// final list ends at Y; with "einzeln" Y follows Z upwards and both lists reach 8.
void CoupleDecimals(bool coupled, int& Y, int& Z, std::vector<std::string>& finalList);

// The rounding method code of a rounding list position (0 german, 1 math, 2 IEEE); the
// cut for any other position.
int RoundingMethodOfEntry(int entry);

}  // namespace kal
