#include "core/texts/interest_run.hpp"

#include <algorithm>
#include <utility>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/interest_days.hpp"
#include "core/calendar/regions.hpp"
#include "core/numbers/currencies.hpp"
#include "core/numbers/int_text.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/numbers/separators.hpp"
#include "core/numbers/typed_number.hpp"
#include "core/services/text_services.hpp"
#include "core/texts/day_description.hpp"
#include "core/texts/interest_report.hpp"
#include "core/texts/value_date.hpp"

namespace kal {
namespace {

constexpr const char* kHintBreak = "\n\r";

enum class Family { kActAct, kAct365, kAct360, k30360 };

Family FamilyOf(int methodCode) {
  switch (methodCode) {
    case 3:
    case 4:
      return Family::kActAct;
    case 7:
    case 8:
      return Family::kAct365;
    case 5:
    case 6:
      return Family::kAct360;
    default:
      return Family::k30360;
  }
}

// The failure mark of the rounding, which the sums show after an overflow.
const Amount kOverflowSum{"0", -1};

int DayNumberOf(const std::string& date) {
  std::string jdText;
  return DateToJD(date, jdText) == 1 ? ReadIntOrZero(jdText) : 0;
}

std::string DayHint(const std::string& date, const std::string& region) {
  const int jd = DayNumberOf(date);
  DayDescription description;
  if (jd == 0 || DescribeDayOfJD(jd, region, true, description) != 1) return "";
  return description.K_DateText;
}

void FillDayCounts(const InterestInput& in, InterestRun& run) {
  InterestDays(run.methodCode, run.start, run.end, in.startCounts, in.endCounts, run.days,
               run.years, run.daysNormal, run.daysLeap, run.dayLabel, run.leapDayLabel);
  run.leapRowShown = FamilyOf(run.methodCode) == Family::kActAct;
  InterestFields& f = run.fields;
  f.interestYears = std::to_string(run.years);
  f.interestDays = std::to_string(run.leapRowShown ? run.daysNormal : run.days);
  if (run.leapRowShown) f.leapInterestDays = std::to_string(run.daysLeap);
}

void ComputeAmounts(InterestRun& run) {
  const int m = run.roundingMethod;
  const int Y = run.intermediateDecimals;
  const int Z = run.finalDecimals;
  const long double K = run.capital.value;
  const long double p = run.rate.value;
  switch (FamilyOf(run.methodCode)) {
    case Family::kActAct:
      InterestActAct(m, Y, Z, K, p, run.years, run.daysNormal, run.daysLeap, run.amounts);
      break;
    case Family::kAct365:
      InterestAct365(m, Y, Z, K, p, run.years, run.days, run.amounts);
      break;
    case Family::kAct360:
      InterestAct360(m, Y, Z, K, p, run.years, run.days, run.amounts);
      break;
    case Family::k30360:
      Interest30360(m, Y, Z, K, p, run.years, run.days, run.amounts);
      break;
  }
  // A step beyond the rounding's limit gives its failure mark, and every later step built
  // on it would be wrong: the sums then stand as "0".
  const InterestAmounts& a = run.amounts;
  run.overflow = IsRoundingFailure(a.perYear) || IsRoundingFailure(a.yearsPart) ||
                 IsRoundingFailure(a.perDay) || IsRoundingFailure(a.daysPart) ||
                 IsRoundingFailure(a.perLeapDay) || IsRoundingFailure(a.leapDaysPart) ||
                 IsRoundingFailure(a.sum) || IsRoundingFailure(a.total);
  if (run.overflow) run.amounts.sum = run.amounts.total = kOverflowSum;
}

// Converted before the report is written, so that its euro block has the amounts.
void ConvertToEuro(const InterestInput& in, InterestRun& run) {
  if (!run.euro) return;
  const int Z = run.finalDecimals;
  ToEuro(in.currency, Z, run.capital.value, run.capitalEur.text, run.capitalEur.value);
  ToEuro(in.currency, Z, run.amounts.sum.value, run.rentSumEur.text, run.rentSumEur.value);
  RoundDecimal(run.capitalEur.value + run.rentSumEur.value, Z, "german", run.sumEur.text,
               run.sumEur.value);
  // A euro amount can overflow on its own: 1 EUR is less than 1 IEP.
  const bool euroOverflow = IsRoundingFailure(run.capitalEur) ||
                            IsRoundingFailure(run.rentSumEur) || IsRoundingFailure(run.sumEur);
  if (run.overflow || euroOverflow) run.rentSumEur = run.sumEur = kOverflowSum;
  run.overflow = run.overflow || euroOverflow;
}

void FillAmountFields(InterestRun& run) {
  const InterestAmounts& a = run.amounts;
  InterestFields& f = run.fields;
  f.interestPerYear = FieldText(a.perYear.text);
  f.yearsPart = FieldText(a.yearsPart.text);
  f.interestPerDay = FieldText(a.perDay.text);
  f.daysPart = FieldText(a.daysPart.text);
  if (run.leapRowShown) {
    f.interestPerLeapDay = FieldText(a.perLeapDay.text);
    f.leapDaysPart = FieldText(a.leapDaysPart.text);
  } else {
    f.leapDaysPart = FieldText("0");
  }
  f.interestSum = FieldText(a.sum.text);
  f.total = FieldText(a.total.text);
  if (run.euro) {
    f.capitalEur = FieldText(run.capitalEur.text);
    f.interestSumEur = FieldText(run.rentSumEur.text);
    f.totalEur = FieldText(run.sumEur.text);
  }
}

std::string FinalDecimalsText(int Z) {
  return "(auf " + std::to_string(Z) + " Dezimalstellen gerundet)";
}

// The hints of the amounts: what each is and to how many decimals it was rounded.
void FillAmountHints(InterestRun& run) {
  InterestHints& h = run.hints;
  const std::string intermediate = std::string(kHintBreak) + "(auf " +
                                   std::to_string(run.intermediateDecimals) +
                                   " Dezimalstellen gerundet)";
  const std::string perDay =
      "Zins pro Tag" + run.dayLabel.substr(std::min<std::size_t>(8, run.dayLabel.size()));
  const std::string perLeapDay =
      "Zins pro Tag " + run.leapDayLabel.substr(std::min<std::size_t>(8, run.leapDayLabel.size()));
  h.interestPerYear = "Zins pro Jahr" + intermediate;
  h.yearsPart = "Zinsjahre x Zins pro Jahr" + intermediate;
  h.interestPerDay = perDay + intermediate;
  h.interestPerLeapDay = perLeapDay + intermediate;
  h.daysPart = run.dayLabel + " x " + perDay + intermediate;
  h.leapDaysPart = run.leapDayLabel + " x " + perLeapDay + intermediate;
  h.interestDays = run.dayLabel;
  h.leapInterestDays = run.leapDayLabel;
}

// The hints of the inputs and the sums.
void FillHints(const InterestInput& in, InterestRun& run) {
  FillAmountHints(run);
  InterestHints& h = run.hints;
  const std::string final = FinalDecimalsText(run.finalDecimals);
  h.startCounting = in.startCounts ? "Anfangstag wird verzinst" : "Anfangstag wird NICHT verzinst";
  h.endCounting = in.endCounts ? "Endtag wird verzinst" : "Endtag wird NICHT verzinst";
  h.rate = "Zinssatz pro Jahr (auf 3 Dezimalstellen gerundet)";
  h.capital = "zu verzinsendes Kapital " + final;
  h.interestSum = "Summe der Zinsbeträge " + final + kHintBreak +
                  "= Zinsjahre x Zins pro Jahr + Zinstage x Zins pro Tag";
  const std::string euroTail = std::string(kHintBreak) + "( 1 EUR = " + run.euroRate + " " +
                               in.currency + " )" + kHintBreak + "und " +
                               final.substr(1, final.size() - 2);
  h.capitalEur = "zu verzinsendes Kapital umgerechnet in EUR" + euroTail;
  h.interestSumEur = "Summe der Zinsbeträge umgerechnet in EUR" + euroTail;
}

// The "= 30." marker beside a date on the 31st.
void Mark31st(const std::string& date, std::string& marker, std::string& hint) {
  marker = "= 30.";
  hint = As30th(date) + kHintBreak + "weil in dieser Zinsmethode" + kHintBreak +
         "der 31. nicht existiert.";
}

void FillDateHints(InterestRun& run) {
  InterestHints& h = run.hints;
  h.start = DayHint(run.start, run.payRegionCode);
  h.end = DayHint(run.end, run.payRegionCode);
  h.dueDate = DayHint(run.dueDate, run.payRegionCode);
  h.valueDate = DayHint(run.valuta, run.payRegionCode);
}

// The due date the run goes on with: the end date while that is edited, and in place of
// an earlier due date unless the user said Yes.
std::string SettledDueDate(const InterestInput& in) {
  if (in.edited == EditedDate::kEnd) return in.end;
  if (DueDateQuestionNeeded(in) && !in.earlyDueConfirmed) return in.end;
  return in.dueDate;
}

// Why the run cannot compute: a hint for the field to correct, with what the reading found.
std::string CorrectionHint(const char* what, const TypedNumber& read) {
  const char sep = DecimalSeparator();
  if (read.status == TypedNumberStatus::kAmbiguous)
    return std::string(what) + kHintBreak + read.problem;
  if (read.status == TypedNumberStatus::kMalformed) {
    return std::string(what) + kHintBreak + read.problem +
           " Bitte eine Zahl eingeben, zum Beispiel 1000" + sep + "50.";
  }
  return std::string(what) + kHintBreak + "Bitte eine Zahl eingeben, zum Beispiel 1000" + sep +
         "50.";
}

void Stop(InterestRun& run, InterestStop why, const InterestInput& in,
          const TypedNumber& read = {}) {
  run.stop = why;
  InterestFields kept;
  kept.capital = in.capital;
  kept.rate = in.rate;
  kept.valueDate = run.fields.valueDate;
  run.fields = kept;
  run.dayLabel.clear();
  run.leapDayLabel.clear();
  if (why == InterestStop::kCapital)
    run.hints.capital = CorrectionHint("zu verzinsendes Kapital", read);
  if (why == InterestStop::kRate) run.hints.rate = CorrectionHint("Zinssatz pro Jahr", read);
}

// A capital or rate beyond the rounding's limit: nothing can be computed on it.
void StopOnOverflow(InterestRun& run) {
  run.overflow = true;
  run.amounts = InterestAmounts{};
  run.amounts.sum = run.amounts.total = kOverflowSum;
  run.fields.interestSum = FieldText("0");
  run.fields.total = FieldText("0");
  if (run.euro) {
    run.fields.interestSumEur = run.fields.totalEur = FieldText("0");
    run.rentSumEur = run.sumEur = kOverflowSum;
  }
  run.report = OverflowReport();
}

// The due date, the value date and the two dates in order; false when a date is unreadable.
bool SettleDates(const InterestInput& in, InterestRun& run) {
  run.dueDate = SettledDueDate(in);
  run.payRegionCode = RegionCodeOfName(in.payRegion);
  run.valuta = ValueDate(run.dueDate, run.payRegionCode, in.valutaKind);
  run.fields.valueDate = run.valuta;
  run.valutaExplanation =
      ValueDateExplanation(run.dueDate, run.valuta, in.valutaKind, in.payRegion);
  const int startJD = DayNumberOf(in.start);
  const int endJD = DayNumberOf(in.end);
  run.datesSwapped = endJD < startJD;
  run.start = run.datesSwapped ? in.end : in.start;
  run.end = run.datesSwapped ? in.start : in.end;
  FillDateHints(run);
  return startJD != 0 && endJD != 0;
}

// The method, the rounding with its coupled decimals and the currency of the list positions.
void SettleListChoices(const InterestInput& in, InterestRun& run) {
  run.methodCode = InterestMethodOfListEntry(in.methodEntry);
  run.methodCaption = InterestMethodCaption(run.methodCode);
  run.roundingMethod = RoundingMethodOfEntry(in.roundingEntry);
  run.intermediateDecimals = in.intermediateDecimals;
  run.finalDecimals = in.finalDecimals;
  CoupleDecimals(in.coupledDecimals, run.intermediateDecimals, run.finalDecimals,
                 run.finalDecimalsList);
  run.currencyLabel = in.currency;
  run.euroRate = EuroRate(in.currency);
  run.euro = IsEuroCurrency(in.currency);
}

// Capital and rate as read and rounded; false when the run stopped on one of them.
bool SettleCapitalAndRate(const InterestInput& typed, InterestRun& run) {
  const TypedNumber capital = ReadTypedNumber(typed.capital, TypedNumberUse::kAmount);
  if (!capital.ok()) {
    Stop(run, InterestStop::kCapital, typed, capital);
    return false;
  }
  const TypedNumber rate = ReadTypedNumber(typed.rate, TypedNumberUse::kDecimal);
  if (!rate.ok()) {
    Stop(run, InterestStop::kRate, typed, rate);
    return false;
  }
  const long double K = capital.value, p = rate.value;
  run.capital = RoundAmount(run.roundingMethod, run.finalDecimals, K);
  run.rate = RoundAmount(run.roundingMethod, 3, p);
  FillHints(typed, run);
  if (run.euro) run.euroCurrencyLabel = typed.currency + "   =";
  return true;
}

void Compute(const InterestInput& typed, InterestRun& run) {
  run.fields.capital = FieldText(run.capital.text);
  run.fields.rate = run.rate.text;
  ComputeAmounts(run);
  if (CountsAsThe30th(run.methodCode, run.start)) {
    Mark31st(run.start, run.startMarker, run.hints.startMarker);
  }
  if (CountsAsThe30th(run.methodCode, run.end)) {
    Mark31st(run.end, run.endMarker, run.hints.endMarker);
  }
  ConvertToEuro(typed, run);
  FillAmountFields(run);
  run.report = run.overflow ? OverflowReport() : InterestReport(typed, run);
}

}  // namespace

bool DueDateQuestionNeeded(const InterestInput& input) {
  if (input.edited == EditedDate::kEnd) return false;
  const int end = DayNumberOf(input.end);
  const int due = DayNumberOf(input.dueDate);
  return end != 0 && due != 0 && end > due;
}

InterestRun RunInterest(const InterestInput& in) {
  InterestRun run;
  const bool datesRead = SettleDates(in, run);
  InterestInput typed = in;
  if (TrimBlanks(typed.capital).empty()) typed.capital = "0";
  if (TrimBlanks(typed.rate).empty()) typed.rate = "0";
  SettleListChoices(in, run);
  if (!datesRead || run.methodCode < 0) {
    Stop(run, InterestStop::kDates, typed);
    return run;
  }
  FillDayCounts(in, run);
  if (!SettleCapitalAndRate(typed, run)) return run;
  if (IsRoundingFailure(run.capital) || IsRoundingFailure(run.rate)) {
    run.fields.capital = FieldText(std::string(TrimBlanks(typed.capital)));
    run.fields.rate = std::string(TrimBlanks(typed.rate));
    StopOnOverflow(run);
  } else {
    Compute(typed, run);
  }
  PeriodTexts period = PeriodTextsOf(run.start, run.end, in.startCounts, in.endCounts);
  run.periodLine = std::move(period.line);
  run.periodText = std::move(period.lines);
  return run;
}

}  // namespace kal
