#include "core/texts/interest_run.hpp"

#include <algorithm>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/interest_days.hpp"
#include "core/calendar/periods.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/currencies.hpp"
#include "core/numbers/int_text.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/numbers/separators.hpp"
#include "core/services/text_services.hpp"
#include "core/texts/day_description.hpp"

namespace kal {
namespace {

constexpr int kFieldWidth = 18;
constexpr int kMaxListDecimals = 8;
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

// The 30/360 methods that know no 31st.
bool WithoutThe31st(int methodCode) {
  return methodCode >= 0 && methodCode <= 2;
}

bool OnThe31st(const std::string& date) {
  return date.compare(0, 2, "31") == 0;
}

// "31.01.2021 = 30.01.2021"
std::string As30th(const std::string& date) {
  return date + " = 30." + date.substr(3, 7);
}

std::string Field(const std::string& text) {
  return PadLeft(text, kFieldWidth);
}

// The failure mark of the rounding, which the sums show after an overflow.
const Amount kOverflowSum{"0", -1};

std::string Quantity(int n, const char* one, const char* many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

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

std::string ListEntry(const std::vector<std::string>& list, int entry) {
  if (entry < 0 || entry >= static_cast<int>(list.size())) return "";
  return list[static_cast<std::size_t>(entry)];
}

std::string Rule(std::size_t indent, std::size_t length, char c) {
  return std::string(indent, ' ') + std::string(length, c);
}

class ReportWriter {
 public:
  ReportWriter(const InterestInput& in, const InterestRun& run)
      : in_(in), run_(run), cur_(" " + in.currency) {
    b_ = CountedCaptions()[in.startCounts ? 0 : 1];
    e_ = CountedCaptions()[in.endCounts ? 0 : 1];
    p_ = TrimZeros(TrimBlanks(in.rate));
  }

  std::vector<std::string> Lines() {
    const InterestFields& f = run_.fields;
    add("");
    Head(f.capital, f.interestSum, f.total, cur_, Case31());
    add("");
    add(run_.fields.rate + " % Zinsen auf " + std::string(TrimBlanks(f.capital)) + cur_);
    add(run_.methodCaption);
    PeriodWithout(Case31());
    Row(f.interestYears, "Zinsjahre", f.interestPerYear, f.yearsPart);
    Row(f.interestDays, run_.dayLabel, f.interestPerDay, f.daysPart);
    if (!run_.leapDayLabel.empty()) {
      Row(f.leapInterestDays, run_.leapDayLabel, f.interestPerLeapDay, f.leapDaysPart);
    }
    const InterestAmounts& a = run_.amounts;
    const Amount total = RoundAmount(run_.roundingMethod, run_.intermediateDecimals,
                                     a.yearsPart.value + a.daysPart.value + a.leapDaysPart.value);
    add(Rule(13 + 30, 18, '-'));
    add(std::string(13, ' ') + "Zinsen insgesamt:         " + Field(total.text) + cur_);
    add(Rule(13 + 30, 18, '='));
    add("");
    for (const std::string& line : run_.valutaExplanation) add(line);
    if (run_.euro) {
      add("");
      add("Kapital und Zinsbetrag jeweils einzeln umgerechnet von " + in_.currency + " in EUR");
      add("zum Kurs von 1 EUR = " + run_.euroRate + cur_ + " und dann addiert:");
      add("");
      Head(f.capitalEur, f.interestSumEur, f.totalEur, " EUR", false);
    }
    return std::move(lines_);
  }

 private:
  bool Case31() const {
    return WithoutThe31st(run_.methodCode) && (OnThe31st(run_.start) || OnThe31st(run_.end));
  }
  std::string StartOf31Case() const {
    return OnThe31st(run_.start) ? As30th(run_.start) : run_.start;
  }
  std::string EndOf31Case() const { return OnThe31st(run_.end) ? As30th(run_.end) : run_.end; }
  std::string OneLinePeriod() const {
    return "vom " + run_.start + " (" + b_ + ") bis " + run_.end + " (" + e_ + ")";
  }

  // Report lines 2 to 8: capital, rate, method, period with the interest sum, due sum.
  void Head(const std::string& K, const std::string& R, const std::string& S,
            const std::string& cur, bool case31) {
    add(std::string(38, ' ') + "Kapital " + K + cur);
    add(p_ + " % Zinsen");
    add(run_.methodCaption);
    PeriodWithout(case31);
    // The sum stands at the end of the period's last line.
    const std::size_t gap = !case31 ? 1 : OnThe31st(run_.end) ? 11 : 24;
    lines_.back() += std::string(gap, ' ') + R + cur;
    add(Rule(46, 22, '-'));
    add("Fällig am " + run_.fields.valueDate + ":                 Summe   " + S + cur);
    add(Rule(46, 22, '='));
  }

  void PeriodWithout(bool case31) {
    if (!case31) {
      add(OneLinePeriod());
      return;
    }
    add("vom " + StartOf31Case() + " (" + b_ + ")");
    add("bis " + EndOf31Case() + " (" + e_ + ")");
  }

  void Row(const std::string& count, const std::string& label, const std::string& rate,
           const std::string& part) {
    add(count + " " + label + " mit");
    add("   jeweils   " + rate + cur_ + "  = " + part + cur_);
  }

  void add(const std::string& line) { lines_.push_back(line); }

  const InterestInput& in_;
  const InterestRun& run_;
  const std::string cur_;
  std::string b_, e_, p_;
  std::vector<std::string> lines_;
};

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
  f.interestPerYear = Field(a.perYear.text);
  f.yearsPart = Field(a.yearsPart.text);
  f.interestPerDay = Field(a.perDay.text);
  f.daysPart = Field(a.daysPart.text);
  if (run.leapRowShown) {
    f.interestPerLeapDay = Field(a.perLeapDay.text);
    f.leapDaysPart = Field(a.leapDaysPart.text);
  } else {
    f.leapDaysPart = Field("0");
  }
  f.interestSum = Field(a.sum.text);
  f.total = Field(a.total.text);
  if (run.euro) {
    f.capitalEur = Field(run.capitalEur.text);
    f.interestSumEur = Field(run.rentSumEur.text);
    f.totalEur = Field(run.sumEur.text);
  }
}

std::string FinalDecimalsText(int Z) {
  return "(auf " + std::to_string(Z) + " Dezimalstellen gerundet)";
}

// The hints the run sets on the result fields and the inputs.
void FillHints(const InterestInput& in, InterestRun& run) {
  InterestHints& h = run.hints;
  const std::string intermediate = std::string(kHintBreak) + "(auf " +
                                   std::to_string(run.intermediateDecimals) +
                                   " Dezimalstellen gerundet)";
  const std::string final = FinalDecimalsText(run.finalDecimals);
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
void Mark31st(const std::string& date, std::string& label, std::string& hint) {
  label = "= 30.";
  hint = date + " = 30." + date.substr(3, 7) + kHintBreak + "weil in dieser Zinsmethode" +
         kHintBreak + "der 31. nicht existiert.";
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

// Why the run cannot compute: a hint for the field to correct.
std::string CorrectionHint(const char* what) {
  const char sep = DecimalSeparator();
  return std::string(what) + kHintBreak + "Bitte eine Zahl eingeben, zum Beispiel 1000" + sep +
         "50.";
}

void Stop(InterestRun& run, InterestStop why, const InterestInput& in) {
  run.stop = why;
  InterestFields kept;
  kept.capital = in.capital;
  kept.rate = in.rate;
  kept.valueDate = run.fields.valueDate;
  run.fields = kept;
  run.dayLabel.clear();
  run.leapDayLabel.clear();
  if (why == InterestStop::kCapital) run.hints.capital = CorrectionHint("zu verzinsendes Kapital");
  if (why == InterestStop::kRate) run.hints.rate = CorrectionHint("Zinssatz pro Jahr");
}

// A capital or rate beyond the rounding's limit: nothing can be computed on it.
void StopOnOverflow(InterestRun& run) {
  run.overflow = true;
  run.amounts = InterestAmounts{};
  run.amounts.sum = run.amounts.total = kOverflowSum;
  run.fields.interestSum = Field("0");
  run.fields.total = Field("0");
  if (run.euro) {
    run.fields.interestSumEur = run.fields.totalEur = Field("0");
    run.rentSumEur = run.sumEur = kOverflowSum;
  }
  run.report = OverflowReport();
}

}  // namespace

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

void CoupleDecimals(bool coupled, int& Y, int& Z, std::vector<std::string>& finalList) {
  Y = std::clamp(Y, 0, kMaxListDecimals);
  Z = std::clamp(Z, 0, kMaxListDecimals);
  if (coupled) {
    Z = std::min(Z, Y);
    finalList = DecimalsList(Y);
  } else {
    Y = std::max(Y, Z);
    finalList = DecimalsList(kMaxListDecimals);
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

bool DueDateQuestionNeeded(const InterestInput& input) {
  if (input.edited == EditedDate::kEnd) return false;
  const int end = DayNumberOf(input.end);
  const int due = DayNumberOf(input.dueDate);
  return end != 0 && due != 0 && end > due;
}

std::string ValueDate(const std::string& dueDate, const std::string& regionCode, int kind) {
  const int jd = DayNumberOf(dueDate);
  if (jd == 0) return "";
  switch (kind) {
    case 0:
      return JDToDateText(NextWorkingDay(jd, regionCode));
    case 1:
      return JDToDateText(NextWorkingDaySat(jd, regionCode));
    case 2:
      return dueDate;
    default:
      return "";
  }
}

std::vector<std::string> ValueDateExplanation(const std::string& dueDate,
                                              const std::string& valueDate, int kind,
                                              const std::string& regionName) {
  if (valueDate.empty() || valueDate == dueDate) return {};
  return {"Die Summe wäre am " + dueDate + " fällig; dieser Tag ist",
          "aber kein " + ListEntry(ValutaKindCaptions(), kind) + " in " + regionName + ",",
          "deshalb ist das Fälligkeitsdatum der " + valueDate + "."};
}

namespace {

std::string Days(int n) {
  return Quantity(n, " Tag", " Tage");
}

std::string TimeYearsText(const PeriodUnits& c) {
  return Quantity(c.timeYears, " Zeitjahr, ", " Zeitjahre, ") + Days(c.daysAfterAnniversary);
}
std::string CalendarYearsText(const PeriodUnits& c) {
  return Quantity(c.calendar.Years, " Kalenderjahr, ", " Kalenderjahre, ") +
         Days(c.calendar.DaysOutside);
}
std::string RomanYearsText(const PeriodUnits& c) {
  return Quantity(c.roman.Years, " Röm. Kalenderjahr, ", " Röm. Kalenderjahre, ") +
         Days(c.roman.DaysOutside);
}

std::string PeriodLineOf(const PeriodUnits& c) {
  return TimeYearsText(c) + "  oder  " + CalendarYearsText(c) + "  oder  " + RomanYearsText(c);
}

std::vector<std::string> PeriodLinesOf(const std::string& start, const std::string& end,
                                       bool startCounts, bool endCounts, const PeriodUnits& c) {
  const std::string b = CountedCaptions()[startCounts ? 0 : 1];
  const std::string e = CountedCaptions()[endCounts ? 0 : 1];
  return {"",
          "Vom " + start + " (" + b + ") bis zum " + end + " (" + e + ") sind vergangen:",
          "",
          Days(c.days),
          "",
          Quantity(c.weeks, " Zeitwoche", " Zeitwochen") + ", " +
              Quantity(c.weekDays, " Tag ", " Tage "),
          "",
          TimeYearsText(c),
          "",
          "",
          CalendarYearsText(c),
          "",
          "",
          RomanYearsText(c)};
}

// Both period texts share one count: the year breakdowns are the costly part.
void FillPeriodTexts(InterestRun& run, bool startCounts, bool endCounts) {
  const PeriodUnits c = PeriodInEveryUnit(run.start, run.end, startCounts, endCounts);
  run.periodLine = PeriodLineOf(c);
  run.periodText = PeriodLinesOf(run.start, run.end, startCounts, endCounts, c);
}

}  // namespace

std::string PeriodLine(const std::string& start, const std::string& end, bool startCounts,
                       bool endCounts) {
  return PeriodLineOf(PeriodInEveryUnit(start, end, startCounts, endCounts));
}

std::vector<std::string> PeriodLines(const std::string& start, const std::string& end,
                                     bool startCounts, bool endCounts) {
  return PeriodLinesOf(start, end, startCounts, endCounts,
                       PeriodInEveryUnit(start, end, startCounts, endCounts));
}

const std::vector<std::string>& OverflowReport() {
  static const std::vector<std::string> lines = {
      "",
      "",
      "",
      "          Datenüberlauf!",
      "",
      "              Die von Ihnen eingegebene Summe ist für den angegebenen",
      "              Zeitraum zu hoch bzw. der Zeitraum ist zu lang."};
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

InterestRun RunInterest(const InterestInput& in) {
  InterestRun run;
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

  InterestInput typed = in;
  if (TrimBlanks(typed.capital).empty()) typed.capital = "0";
  if (TrimBlanks(typed.rate).empty()) typed.rate = "0";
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
  if (startJD == 0 || endJD == 0 || run.methodCode < 0) {
    Stop(run, InterestStop::kDates, typed);
    return run;
  }
  FillDayCounts(in, run);

  // An unreadable capital or rate ends the run before anything is computed on it.
  long double K = 0, p = 0;
  if (!ReadDecimal(typed.capital, K)) {
    Stop(run, InterestStop::kCapital, typed);
    return run;
  }
  if (!ReadDecimal(typed.rate, p)) {
    Stop(run, InterestStop::kRate, typed);
    return run;
  }
  run.capital = RoundAmount(run.roundingMethod, run.finalDecimals, K);
  run.rate = RoundAmount(run.roundingMethod, 3, p);
  FillHints(typed, run);
  if (run.euro) run.euroCurrencyLabel = in.currency + "   =";
  if (IsRoundingFailure(run.capital) || IsRoundingFailure(run.rate)) {
    run.fields.capital = Field(std::string(TrimBlanks(typed.capital)));
    run.fields.rate = std::string(TrimBlanks(typed.rate));
    StopOnOverflow(run);
    FillPeriodTexts(run, in.startCounts, in.endCounts);
    return run;
  }
  run.fields.capital = Field(run.capital.text);
  run.fields.rate = run.rate.text;

  ComputeAmounts(run);
  if (WithoutThe31st(run.methodCode)) {
    if (OnThe31st(run.start)) Mark31st(run.start, run.startMarker, run.hints.startMarker);
    if (OnThe31st(run.end)) Mark31st(run.end, run.endMarker, run.hints.endMarker);
  }
  ConvertToEuro(typed, run);
  FillAmountFields(run);
  run.report = run.overflow ? OverflowReport() : ReportWriter(typed, run).Lines();
  FillPeriodTexts(run, in.startCounts, in.endCounts);
  return run;
}

}  // namespace kal
