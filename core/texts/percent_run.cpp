#include "core/texts/percent_run.hpp"

#include <algorithm>
#include <cmath>

#include "core/numbers/interest.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/numbers/typed_number.hpp"
#include "core/texts/interest_lists.hpp"

namespace kal {
namespace {

constexpr int kFieldWidth = 18;

bool BeyondLimit(long double value) {
  return std::fabs(value) > kRoundingLimit;
}

long double ValueOf(const std::string& text) {
  long double value = 0;
  ReadDecimal(text, value);
  return value;
}

// The rounded amount and percentage and the two products of them must all stay within the
// rounding's limit, else a field would show the rounding's failure mark as a number.
bool Overflows(int method, int amountDecimals, int d, long double amount, long double percentage) {
  if (BeyondLimit(amount) || BeyondLimit(percentage) || BeyondLimit(100 - percentage)) {
    return true;
  }
  std::string text;
  long double a = 0, q = 0;
  RoundByMethod(method, amountDecimals, amount, text, a);
  RoundByMethod(method, d, percentage, text, q);
  const long double g = a * q * 0.01L;
  return BeyondLimit(g) || BeyondLimit(a - g);
}

// The report's last line when a run gave no result.
std::string NoResultLine(const PercentRun& run, const std::string& amount) {
  const std::string why = run.problem.empty() ? "" : " " + run.problem;
  switch (run.stop) {
    case PercentStop::kAmount:
      return amount.find_first_not_of(' ') == std::string::npos
                 ? "Kein Ergebnis: Der Betrag (100 %) fehlt."
                 : "Kein Ergebnis: Der Betrag (100 %) ist keine Zahl." + why;
    case PercentStop::kPercentage:
      return "Kein Ergebnis: Der Prozentsatz ist keine Zahl." + why;
    case PercentStop::kOverflow:
      return "Kein Ergebnis: Die Beträge sind für die Rundung zu groß.";
    case PercentStop::kNone:
      break;
  }
  return {};
}

std::string PercentLine(const std::string& percent, const std::string& amount) {
  return PadLeft(percent, 15) + " % = " + PadLeft(amount, 15);
}

}  // namespace

PercentRun RunPercent(const PercentInput& in) {
  PercentRun run;
  run.intermediateDecimals = in.intermediateDecimals;
  run.finalDecimals = in.finalDecimals;
  CoupleDecimals(in.coupledDecimals, run.intermediateDecimals, run.finalDecimals,
                 run.finalDecimalsList);
  const int method = RoundingMethodOfEntry(in.roundingEntry);
  const int d = std::clamp(in.percentDecimals, 0, kMostListDecimals);
  const std::string percentageText =
      in.percentage.find_first_not_of(' ') == std::string::npos ? "0" : in.percentage;
  const TypedNumber amountRead = ReadTypedNumber(in.amount, TypedNumberUse::kAmount);
  const TypedNumber percentageRead = ReadTypedNumber(percentageText, TypedNumberUse::kDecimal);
  if (!amountRead.ok() || !percentageRead.ok()) {
    const bool amountFails = !amountRead.ok();
    run.stop = amountFails ? PercentStop::kAmount : PercentStop::kPercentage;
    const TypedNumber& failed = amountFails ? amountRead : percentageRead;
    if (failed.status != TypedNumberStatus::kEmpty) run.problem = failed.problem;
    return run;
  }
  const long double amount = amountRead.value, percentage = percentageRead.value;
  run.amountDecimals = in.finalResult ? run.finalDecimals : run.intermediateDecimals;
  if (Overflows(method, run.amountDecimals, d, amount, percentage)) {
    run.stop = PercentStop::kOverflow;
    return run;
  }
  std::string hundred, amountText, percentText, percentAmount, restPercent, restAmount;
  PercentTable(method, run.amountDecimals, d, percentage, amount, hundred, amountText, percentText,
               percentAmount, restPercent, restAmount);
  run.fields.hundred = PadLeft(hundred, kFieldWidth);
  run.fields.amount = PadLeft(amountText, kFieldWidth);
  run.fields.percentage = PadLeft(percentText, kFieldWidth);
  run.fields.percentageAmount = PadLeft(percentAmount, kFieldWidth);
  run.fields.restPercentage = PadLeft(restPercent, kFieldWidth);
  run.fields.restAmount = PadLeft(restAmount, kFieldWidth);
  run.amount = ValueOf(amountText);
  run.percentage = ValueOf(percentText);
  run.percentageAmount = ValueOf(percentAmount);
  run.restPercentage = ValueOf(restPercent);
  run.restAmount = ValueOf(restAmount);
  return run;
}

std::vector<std::string> PercentReport(const PercentInput& in, PercentRun& last) {
  PercentInput step = in;
  step.finalResult = false;
  const PercentRun intermediate = RunPercent(step);
  const std::string rule(52, '-');
  std::vector<std::string> lines = {
      "",
      "Rundung: " + (in.roundingEntry == 1 ? RoundingCaptions()[1] : RoundingCaptions()[0]),
      std::string(kPercentDecimalsHint) + " = " +
          std::to_string(std::clamp(in.percentDecimals, 0, kMostListDecimals)),
      std::string(kIntermediateDecimalsHint) + " = " +
          std::to_string(intermediate.intermediateDecimals),
      std::string(kFinalDecimalsHint) + " = " + std::to_string(intermediate.finalDecimals),
      rule};
  const auto table = [&lines](const char* title, const PercentRun& run) {
    lines.push_back(title);
    lines.push_back(PercentLine(run.fields.hundred, run.fields.amount));
    lines.push_back(PercentLine(run.fields.percentage, run.fields.percentageAmount));
    lines.push_back(PercentLine(run.fields.restPercentage, run.fields.restAmount));
  };
  last = intermediate;
  if (intermediate.stop != PercentStop::kNone) {
    lines.push_back(NoResultLine(intermediate, in.amount));
    return lines;
  }
  table("Zwischenergebnis:", intermediate);
  lines.push_back(rule);
  // The second run reads the fields the first one wrote, as the view does.
  step.amount = intermediate.fields.amount;
  step.percentage = intermediate.fields.percentage;
  step.finalResult = true;
  last = RunPercent(step);
  table("Endergebnis:", last);
  return lines;
}

}  // namespace kal
