#include "core/calendar/interest_days.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/periods.hpp"

namespace kal {
namespace {

constexpr std::array<const char*, kInterestMethodCount> kCaptions = {
    "30/360 im Kalenderjahr",
    "30/360 im Röm. Kalenderjahr",
    "",
    "actual/actual im Kalenderjahr",
    "actual/actual im Röm. Kalenderjahr",
    "actual/360 im Kalenderjahr",
    "actual/360 im Röm. Kalenderjahr",
    "actual/365 im Kalenderjahr",
    "actual/365 im Röm. Kalenderjahr",
    "30/360 im Kalenderjahr (mit 31.)",
    "30/360 im Röm. Kalenderjahr (mit 31.)",
    "30/360 im Zeitjahr (mit 31.)",
};

constexpr std::array<int, 11> kListOrder = {3, 4, 7, 8, 5, 6, 9, 10, 11, 0, 1};

struct Dated {
  std::string_view text;
  CivilDate date;
  int jd = 0;
};

struct Counts {
  int days = 0;
  int years = 0;
  int daysNormal = 0;
  int daysLeap = 0;
  int basisFirst = 0;  // 365 or 366, actual/actual only
  int basisLast = 0;
};

bool Breakdown(bool roman, std::string_view d1, std::string_view d2, bool f1, bool f2,
               PeriodBreakdown& b) {
  return roman ? RomanYearBreakdown(d1, d2, f1, f2, b) : CalendarYearBreakdown(d1, d2, f1, f2, b);
}

// Thirty-day months: the first month on its own, the rest from the 1st of the next month.
bool ThirtyDayMonths(bool roman, const Dated& a, const Dated& b, bool f1, bool f2, Counts& c) {
  const int d1 = a.date.day;
  const int d2 = b.date.day;
  if (a.date.year == b.date.year && a.date.month == b.date.month) {
    int days = (d2 == 31 ? 30 : d2) - d1 + (f1 ? 1 : 0) - (f2 ? 0 : 1);
    days = std::clamp(days, 0, 30);
    if ((a.jd == b.jd || (d1 == 30 && d2 == 31)) && (f1 || f2)) days = 1;
    c.days = days;
    return true;
  }
  int first = f1 ? std::min(31 - d1, 30) : 30 - d1;
  if (d1 == 31 && f1) first = 1;
  first = std::max(first, 0);
  const bool december = a.date.month == 12;
  const std::string nextMonth =
      FormatDate(1, december ? 1 : a.date.month + 1, a.date.year + (december ? 1 : 0));
  PeriodBreakdown rest;
  const bool ok = Breakdown(roman, nextMonth, b.text, true, f2, rest);
  int restDays = std::max(rest.Days, 0);
  if (d2 == 1 && !f2) restDays = 0;
  c.days = first + rest.Months * 30 + restDays;
  c.years = rest.Years;
  return ok;
}

bool SameRomanYear(std::string_view d1, std::string_view d2) {
  const std::string r1 = RomanDate(d1);
  const std::string r2 = RomanDate(d2);
  return r1.substr(6) == r2.substr(6);
}

bool CappedAt360(bool roman, const Dated& a, const Dated& b, bool f1, bool f2, Counts& c) {
  PeriodBreakdown r;
  const bool ok = Breakdown(roman, a.text, b.text, f1, f2, r);
  c.years = r.Years;
  const bool sameYear = roman ? SameRomanYear(a.text, b.text) : a.date.year == b.date.year;
  if (r.DaysFirstYear + r.DaysLastYear > 360 && sameYear) {
    c.days = 360;
  } else {
    c.days = std::min(r.DaysFirstYear, 360) + std::min(r.DaysLastYear, 360);
  }
  return ok;
}

bool SplitByLeapYears(bool roman, const Dated& a, const Dated& b, bool f1, bool f2, Counts& c) {
  PeriodBreakdown r;
  const bool ok = Breakdown(roman, a.text, b.text, f1, f2, r);
  c.years = r.Years;
  const int first = r.DaysFirstYear;
  const int last = r.DaysLastYear;
  if (r.LeapFirst && r.LeapLast) {
    c.daysLeap = first + last;
  } else if (!r.LeapFirst && !r.LeapLast) {
    c.daysNormal = first + last;
  } else if (r.LeapFirst) {
    c.daysLeap = first;
    c.daysNormal = last;
  } else {
    c.daysNormal = first;
    c.daysLeap = last;
  }
  c.basisFirst = r.LeapFirst ? 366 : 365;
  c.basisLast = r.LeapLast ? 366 : 365;
  c.days = c.daysNormal + c.daysLeap;
  return ok;
}

bool Actual365(bool roman, const Dated& a, const Dated& b, bool f1, bool f2, Counts& c) {
  PeriodBreakdown r;
  const bool ok = Breakdown(roman, a.text, b.text, f1, f2, r);
  c.years = r.Years;
  c.days = r.DaysFirstYear + r.DaysLastYear;
  return ok;
}

bool ThirtyDaysWith31(bool roman, const Dated& a, const Dated& b, bool f1, bool f2, Counts& c) {
  PeriodBreakdown r;
  const bool ok = Breakdown(roman, a.text, b.text, f1, f2, r);
  c.years = r.Years;
  c.days = r.Months * 30 + r.Days;
  return ok;
}

bool TimeYears(const Dated& a, const Dated& b, bool f1, bool f2, Counts& c) {
  int months = 0;
  int days = 0;
  int afterAnniversary = 0;
  const bool ok =
      TimeYearBreakdown(a.text, b.text, f1, f2, c.years, months, days, afterAnniversary);
  c.days = months * 30 + days;
  return ok;
}

// The part of a date string after its second ".".
std::string YearText(std::string_view date) {
  const std::size_t dot = date.find('.', 3);
  return dot == std::string_view::npos ? "" : std::string(date.substr(dot + 1));
}

// "Zinstage im Normaljahr 2019", "... 2019 und 2020", or without a year when neither
// year has the basis.
std::string YearLabel(const std::string& prefix, int basis, const Counts& c, const std::string& y1,
                      const std::string& y2) {
  std::string label = prefix;
  const bool first = c.basisFirst == basis;
  const bool last = c.basisLast == basis;
  if (first) label = prefix + " " + y1;
  if (last) label = prefix + " " + y2;
  if (first && last && y1 != y2) label = prefix + " " + y1 + " und " + y2;
  return label;
}

}  // namespace

std::string InterestMethodCaption(int method) {
  if (method < 0 || method >= kInterestMethodCount) return "";
  return kCaptions[static_cast<std::size_t>(method)];
}

int InterestMethodOfListEntry(int entry) {
  if (entry < 0 || entry >= static_cast<int>(kListOrder.size())) return -1;
  return kListOrder[static_cast<std::size_t>(entry)];
}

bool InterestDays(int method, std::string_view d1, std::string_view d2, bool f1, bool f2, int& days,
                  int& years, int& daysNormal, int& daysLeap, std::string& label,
                  std::string& labelLeap) {
  days = years = daysNormal = daysLeap = 0;
  label.clear();
  labelLeap.clear();
  Dated a{d1, {}, 0};
  Dated b{d2, {}, 0};
  if (!ReadPeriodDate(d1, a.date, a.jd) || !ReadPeriodDate(d2, b.date, b.jd)) return false;
  if (b.jd < a.jd) {
    std::swap(a, b);
    std::swap(f1, f2);
  }
  Counts c;
  bool ok = false;
  switch (method) {
    case 0:
    case 1:
      ok = ThirtyDayMonths(method == 1, a, b, f1, f2, c);
      break;
    case 3:
    case 4:
      ok = SplitByLeapYears(method == 4, a, b, f1, f2, c);
      break;
    case 5:
    case 6:
      ok = CappedAt360(method == 6, a, b, f1, f2, c);
      break;
    case 7:
    case 8:
      ok = Actual365(method == 8, a, b, f1, f2, c);
      break;
    case 9:
    case 10:
      ok = ThirtyDaysWith31(method == 10, a, b, f1, f2, c);
      break;
    case 11:
      ok = TimeYears(a, b, f1, f2, c);
      break;
    default:
      return false;
  }
  days = c.days;
  years = c.years;
  daysNormal = c.daysNormal;
  daysLeap = c.daysLeap;
  if (method == 3 || method == 4) {
    const std::string y1 = YearText(a.text);
    const std::string y2 = YearText(b.text);
    label = YearLabel(daysNormal == 1 ? "Zinstag im Normaljahr" : "Zinstage im Normaljahr", 365, c,
                      y1, y2);
    labelLeap = YearLabel(daysLeap == 1 ? "Zinstag im Schaltjahr" : "Zinstage im Schaltjahr", 366,
                          c, y1, y2);
  } else {
    label = days == 1 ? "Zinstag" : "Zinstage";
  }
  return ok;
}

}  // namespace kal
