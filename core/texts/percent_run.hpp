#pragma once

// The percent run of the calculator's percent view and its report: from the view's inputs
// (texts and list positions) to the six fields it shows. The window and `kal prozent` both
// call these.

#include <string>
#include <vector>

namespace kal {

inline constexpr const char* kPercentDecimalsHint = "Anzahl der Dezimalstellen des Prozentsatzes";
inline constexpr const char* kIntermediateDecimalsHint =
    "Anzahl der Dezimalstellen der Zwischenergebnisse";
inline constexpr const char* kFinalDecimalsHint = "Anzahl der Dezimalstellen der Endergebnisse";

struct PercentInput {
  std::string amount;            // Edt_Cap1, the 100 % amount
  std::string percentage;        // Edt_Perc2
  int roundingEntry = 0;         // CB_RoundP position
  int percentDecimals = 3;       // CB_RoundDeciPerP, d
  int intermediateDecimals = 5;  // CB_RoundDeciIntP
  int finalDecimals = 2;         // CB_RoundDeciExtP
  bool coupledDecimals = true;   // CB_RoundModusP "gesamt"
  bool finalResult = false;      // started by "Endergebnis"
};

// Why a percent run did not compute: an input is no number, or an amount lies beyond the
// rounding's limit. The six fields then stay as they were.
enum class PercentStop { kNone, kAmount, kPercentage, kOverflow };

struct PercentRun {
  PercentStop stop = PercentStop::kNone;
  int intermediateDecimals = 5;  // after the coupling
  int finalDecimals = 2;
  std::vector<std::string> finalDecimalsList;
  int amountDecimals = 5;  // the decimals the amounts were rounded to
  // The six fields as shown, each right-aligned to 18 characters.
  std::string Edt_Perc1, Edt_Cap1, Edt_Perc2, Edt_Cap2, Edt_Perc3, Edt_Cap3;
  long double amount = 0, percentageAmount = 0, restAmount = 0;  // as the fields show them
  long double percentage = 0, restPercentage = 0;
};

PercentRun RunPercent(const PercentInput& input);

// The report of both roundings: a run with the intermediate decimals, then one with the
// final decimals on the fields the first one left, as the view does it. `last` receives the
// second run (the fields the view shows afterwards). Without a result the report gives the
// rounding lines and a line that says why.
std::vector<std::string> PercentReport(const PercentInput& input, PercentRun& last);

}  // namespace kal
