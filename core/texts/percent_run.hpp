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
  std::string amount;            // the 100 % amount, as typed
  std::string percentage;        // as typed
  int roundingEntry = 0;         // position in RoundingCaptions
  int percentDecimals = 3;       // d
  int intermediateDecimals = 5;  // Y
  int finalDecimals = 2;         // Z
  bool coupledDecimals = true;   // "gesamt"; "einzeln" when false
  bool finalResult = false;      // started by "Endergebnis"
};

// Why a percent run did not compute: an input is no number, or an amount lies beyond the
// rounding's limit. The six fields then stay as they were.
enum class PercentStop { kNone, kAmount, kPercentage, kOverflow };

// The three rows of the view as shown, each text right-aligned to 18 characters: 100 % of
// the amount, the percentage of it, and the rest.
struct PercentFields {
  std::string hundred, amount;
  std::string percentage, percentageAmount;
  std::string restPercentage, restAmount;
};

struct PercentRun {
  PercentStop stop = PercentStop::kNone;
  // What the reading of the stopping field found ("Gemeint ist 1000 oder 1,000? ..."); empty
  // when it is missing or the run did not stop on it.
  std::string problem;
  int intermediateDecimals = 5;  // after the coupling
  int finalDecimals = 2;
  std::vector<std::string> finalDecimalsList;
  int amountDecimals = 5;  // the decimals the amounts were rounded to
  PercentFields fields;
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
