#include "core/texts/interest_report.hpp"

#include <utility>

#include "core/calendar/periods.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/services/text_services.hpp"

namespace kal {
namespace {

constexpr int kFieldWidth = 18;

// The 30/360 methods that know no 31st.
bool WithoutThe31st(int methodCode) {
  return methodCode >= 0 && methodCode <= 2;
}

bool OnThe31st(const std::string& date) {
  return date.compare(0, 2, "31") == 0;
}

std::string Rule(std::size_t indent, std::size_t length, char c) {
  return std::string(indent, ' ') + std::string(length, c);
}

std::string Quantity(int n, const char* one, const char* many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

class ReportWriter {
 public:
  ReportWriter(const InterestInput& in, const InterestRun& run)
      : in_(in),
        run_(run),
        cur_(" " + in.currency),
        b_(CountedCaption(in.startCounts)),
        e_(CountedCaption(in.endCounts)),
        p_(TrimZeros(TrimBlanks(in.rate))) {}

  std::vector<std::string> Lines() {
    const InterestFields& f = run_.fields;
    add("");
    Head(f.capital, f.interestSum, f.total, cur_, Case31());
    add("");
    Breakdown();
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
    return CountsAsThe30th(run_.methodCode, run_.start) ||
           CountsAsThe30th(run_.methodCode, run_.end);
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

  // The interest by years and days with the unrounded total of the parts.
  void Breakdown() {
    const InterestFields& f = run_.fields;
    add(f.rate + " % Zinsen auf " + std::string(TrimBlanks(f.capital)) + cur_);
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
    add(std::string(13, ' ') + "Zinsen insgesamt:         " + FieldText(total.text) + cur_);
    add(Rule(13 + 30, 18, '='));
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
  const std::string b_, e_, p_;
  std::vector<std::string> lines_;
};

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
  const std::string& b = CountedCaption(startCounts);
  const std::string& e = CountedCaption(endCounts);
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

}  // namespace

std::string FieldText(const std::string& text) {
  return PadLeft(text, kFieldWidth);
}

bool CountsAsThe30th(int methodCode, const std::string& date) {
  return WithoutThe31st(methodCode) && OnThe31st(date);
}

std::string As30th(const std::string& date) {
  return date + " = 30." + date.substr(3, 7);
}

std::vector<std::string> InterestReport(const InterestInput& input, const InterestRun& run) {
  return ReportWriter(input, run).Lines();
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

// The year breakdowns are the costly part of the period texts: one count serves both.
PeriodTexts PeriodTextsOf(const std::string& start, const std::string& end, bool startCounts,
                          bool endCounts) {
  const PeriodUnits c = PeriodInEveryUnit(start, end, startCounts, endCounts);
  return {PeriodLineOf(c), PeriodLinesOf(start, end, startCounts, endCounts, c)};
}

std::string PeriodLine(const std::string& start, const std::string& end, bool startCounts,
                       bool endCounts) {
  return PeriodLineOf(PeriodInEveryUnit(start, end, startCounts, endCounts));
}

std::vector<std::string> PeriodLines(const std::string& start, const std::string& end,
                                     bool startCounts, bool endCounts) {
  return PeriodLinesOf(start, end, startCounts, endCounts,
                       PeriodInEveryUnit(start, end, startCounts, endCounts));
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace kal
