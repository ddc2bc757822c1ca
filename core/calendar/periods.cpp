#include "core/calendar/periods.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/calendar/calendar_facts.hpp"
#include "core/numbers/int_text.hpp"

namespace kal {
namespace {

constexpr int kLastWritableYear = 9999;

struct Day {
  int jd = 0;
  int day = 0;
  int month = 0;
  int year = 0;
};

Day DayOf(int jd) {
  const CivilDate date = GregorianDateOfJD(jd);
  return {jd, date.day, date.month, date.year};
}

std::optional<Day> ReadDay(std::string_view text) {
  CivilDate date;
  int jd = 0;
  if (!ReadPeriodDate(text, date, jd)) return std::nullopt;
  return Day{jd, date.day, date.month, date.year};
}

// The day lowered to the length of its month, as CompleteDate does with a date text, but
// also in the proleptic year 0 that a shifted 01.01.0001 reaches.
Day DayClampedToMonth(int day, int month, int year) {
  const int clamped = std::min(day, DaysInMonth(month, year));
  return {GregorianJD(year, month, clamped), clamped, month, year};
}

int DayOfCivilYear(const Day& d) {
  return d.jd - GregorianJD(d.year, 1, 1) + 1;
}

// A date seen in one year system: calendar years, or Roman years from 1 March.
struct YearView {
  int day = 0;
  int month = 0;
  int year = 0;
};

class YearSystem {
 public:
  explicit YearSystem(bool roman) : roman_(roman) {}

  YearView View(const Day& d) const {
    if (!roman_) return {d.day, d.month, d.year};
    if (d.month > 2) return {d.day, d.month - 2, d.year};
    return {d.day, d.month + 10, d.year - 1};
  }

  bool Leap(int year) const { return IsLeapYear(roman_ ? year + 1 : year); }
  int Length(int year) const { return Leap(year) ? 366 : 365; }

  int MonthLength(int month, int year) const {
    if (!roman_) return DaysInMonth(month, year);
    if (month == 12) return Leap(year) ? 29 : 28;
    // March to January: the civil months 3 to 12 and 1 have no February among them.
    return DaysInMonth(month <= 10 ? month + 2 : 1, 2001);
  }

  int DayOfYear(const Day& d) const {
    const int n = DayOfCivilYear(d);
    if (!roman_) return n;
    if (d.month > 2) return n - 60 + (IsLeapYear(d.year) ? 0 : 1);
    return n + 306;
  }

 private:
  bool roman_;
};

// The dates in order with their flags, and the shifted first and last day.
struct Period {
  Day first;
  Day last;
  bool f1 = false;
  bool f2 = false;
  int shiftedFirst = 0;
  int shiftedLast = 0;
};

Period OrderedPeriod(Day a, Day b, bool f1, bool f2) {
  if (b.jd < a.jd) {
    std::swap(a, b);
    std::swap(f1, f2);
  }
  return {a, b, f1, f2, f1 ? a.jd - 1 : a.jd, f2 ? b.jd : b.jd - 1};
}

void BreakdownAcrossYears(const YearSystem& system, const YearView& s, const YearView& e,
                          PeriodBreakdown& r) {
  r.MonthsFirst = 12 - s.month;
  r.DaysFirstMonth = system.MonthLength(s.month, s.year) - s.day;
  r.MonthsLast = e.month - 1;
  r.DaysLastMonth = e.day;
  if (e.day == system.MonthLength(e.month, e.year)) {
    ++r.MonthsLast;
    r.DaysLastMonth = 0;
  }
  if (system.Leap(e.year)) r.LeapLast = 1;
  if (r.DaysLastYear == system.Length(e.year)) {
    r.DaysLastYear = 0;
    r.MonthsLast = 0;
    r.DaysLastMonth = 0;
    ++r.Years;
  }
  r.Months = r.MonthsFirst + r.MonthsLast;
  r.Days = r.DaysFirstMonth + r.DaysLastMonth;
  r.DaysOutside = r.DaysFirstYear + r.DaysLastYear;
}

void BreakdownWithinYear(const YearSystem& system, const YearView& s, const YearView& e,
                         PeriodBreakdown& r) {
  r.LeapLast = r.LeapFirst;
  r.Years = 0;
  r.DaysOutside = r.DaysFirstYear + r.DaysLastYear;
  if (s.month == e.month) {
    r.DaysFirstMonth = 0;
    r.DaysLastMonth = 0;
    r.Days = e.day - s.day;
    r.Months = 0;
    return;
  }
  r.DaysFirstMonth = system.MonthLength(s.month, s.year) - s.day;
  r.DaysLastMonth = e.day;
  r.Months = e.month - s.month - 1;
  if (e.day == system.MonthLength(e.month, e.year)) {
    r.Months = e.month - s.month;
    r.DaysLastMonth = 0;
  }
  r.Days = r.DaysFirstMonth + r.DaysLastMonth;
  r.Months = std::max(r.Months, 0);
}

bool Breakdown(std::string_view text1, std::string_view text2, bool f1, bool f2, bool roman,
               PeriodBreakdown& r) {
  r = PeriodBreakdown{};
  const std::optional<Day> a = ReadDay(text1);
  const std::optional<Day> b = ReadDay(text2);
  if (!a || !b) return false;
  r.LeapFirst = IsLeapYear(a->year) ? 1 : 0;
  r.LeapLast = IsLeapYear(b->year) ? 1 : 0;
  const Period period = OrderedPeriod(*a, *b, f1, f2);
  // Equal dates with neither flag: the period is empty and has nothing to break down.
  if (period.shiftedLast < period.shiftedFirst) return true;

  const YearSystem system(roman);
  const Day first = DayOf(period.shiftedFirst);
  const Day last = DayOf(period.shiftedLast);
  const int civilFirstYear = first.year;
  const int civilLastYear = last.year;
  const YearView s = system.View(first);
  const YearView e = system.View(last);
  if (system.Leap(s.year)) r.LeapFirst = 1;

  r.DaysLastYear = system.DayOfYear(last);
  if (s.year != e.year) {
    r.DaysFirstYear = system.Length(s.year) - system.DayOfYear(first);
    r.Years = std::max(e.year - s.year - 1, 0);
    BreakdownAcrossYears(system, s, e, r);
  } else {
    r.DaysFirstYear = -system.DayOfYear(first);
    BreakdownWithinYear(system, s, e, r);
  }

  if (IsLeapYear(civilFirstYear)) r.LeapFirst = 1;
  if (IsLeapYear(civilLastYear)) r.LeapLast = 1;
  const bool oneCivilYear = civilFirstYear == civilLastYear;
  if (r.DaysFirstYear < 0) {
    if (oneCivilYear) {
      r.DaysLastYear = std::max(r.DaysLastYear + r.DaysFirstYear, 0);
      r.DaysFirstYear = 0;
    } else {
      // One Roman year holding both dates across two civil years.
      r.DaysFirstYear = r.DaysLastYear + r.DaysFirstYear;
      r.DaysLastYear = 0;
    }
  }
  if (oneCivilYear) {
    r.DaysFirstMonth = 0;
    r.MonthsFirst = 0;
    r.DaysOutside = std::max(r.DaysOutside, 0);
    r.Days = std::max(r.Days, 0);
    r.DaysLastMonth = r.Days;
    r.MonthsLast = r.Months;
  }
  return true;
}

std::string DateInMonth(int day, int month, long long year) {
  if (year < 1 || year > kLastWritableYear) return "";
  const int y = static_cast<int>(year);
  const std::string text = FormatDate(std::min(day, DaysInMonth(month, y)), month, y);
  std::string jd;
  return DateToJD(text, jd) == 1 ? text : "";
}

// A date before the year 1 is no period date, even where the shift would reach the range.
std::string ShiftDays(std::string_view date, long long n) {
  const std::optional<Day> d = ReadDay(date);
  if (!d) return "";
  const long long jd = d->jd + n;
  if (jd < kFirstJD || jd > kLastJD) return "";
  return JDToDateText(std::to_string(jd));
}

// Months counted from the year 0: month m of year y is y * 12 + m - 1.
std::string ShiftMonths(std::string_view date, long long months) {
  const std::optional<Day> d = ReadDay(date);
  if (!d) return "";
  const long long index = static_cast<long long>(d->year) * 12 + d->month - 1 + months;
  const long long year = index >= 0 ? index / 12 : -1;
  return DateInMonth(d->day, static_cast<int>(index - year * 12) + 1, year);
}

// Reads 1 or 2 characters the way a typed piece is read; nothing when it is no number.
std::optional<int> ReadTypedPiece(std::string_view piece) {
  if (piece.size() == 2 && piece[1] == ' ') piece = piece.substr(0, 1);
  const std::optional<int> value = ReadInt(piece);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

}  // namespace

bool ReadPeriodDate(std::string_view text, CivilDate& date, int& jd) {
  std::string jdText;
  if (DateToJD(text, jdText) != 1) return false;
  std::string year;
  if (CheckYearText(text.substr(6, 4), year) != 1) return false;
  const std::optional<int> y = ReadInt(year);
  const std::optional<int> m = ReadInt(text.substr(3, 2));
  const std::optional<int> d = ReadInt(text.substr(0, 2));
  if (!y || !m || !d || *y < 1) return false;
  date = {*y, *m, *d};
  jd = GregorianJD(*y, *m, *d);
  return true;
}

int DayDifference(std::string_view d1, std::string_view d2, bool f1, bool f2) {
  const std::optional<Day> a = ReadDay(d1);
  const std::optional<Day> b = ReadDay(d2);
  if (!a || !b) return 0;
  if (a->jd == b->jd) return (f1 && f2) ? 1 : 0;
  const Period p = OrderedPeriod(*a, *b, f1, f2);
  return p.shiftedLast - p.shiftedFirst;
}

void WeeksAndDays(std::string_view d1, std::string_view d2, bool f1, bool f2, int& weeks,
                  int& days) {
  const int count = DayDifference(d1, d2, f1, f2);
  weeks = count / 7;
  days = count % 7;
}

namespace {

bool Converts(std::string_view date) {
  std::string jd;
  return DateToJD(date, jd) == 1;
}

}  // namespace

std::string DayOfDateText(std::string_view date) {
  return Converts(date) ? std::string(date.substr(0, 2)) : "";
}

std::string MonthOfDateText(std::string_view date) {
  return Converts(date) ? std::string(date.substr(3, 2)) : "";
}

std::string YearOfDateText(std::string_view date) {
  if (!Converts(date)) return "";
  std::string year;
  for (const char c : date.substr(6)) {
    if (c != ' ') year.push_back(c);
  }
  return year;
}

std::string AddDays(std::string_view date, int n) {
  return ShiftDays(date, n);
}
std::string SubDays(std::string_view date, int n) {
  return ShiftDays(date, -static_cast<long long>(n));
}
std::string AddWeeks(std::string_view date, int n) {
  return ShiftDays(date, 7LL * n);
}
std::string SubWeeks(std::string_view date, int n) {
  return ShiftDays(date, -7LL * n);
}

std::string AddMonths(std::string_view date, int n) {
  const std::optional<Day> d = ReadDay(date);
  if (!d || d->month + static_cast<long long>(n) < 1) return "";
  return ShiftMonths(date, n);
}

std::string SubMonths(std::string_view date, int n) {
  const std::optional<Day> d = ReadDay(date);
  if (!d || d->month - static_cast<long long>(n) > 12) return "";
  return ShiftMonths(date, -static_cast<long long>(n));
}

std::string AddYears(std::string_view date, int n) {
  const std::optional<Day> d = ReadDay(date);
  if (!d) return "";
  const long long year =
      std::min<long long>(d->year + static_cast<long long>(n), kLastWritableYear);
  return DateInMonth(d->day, d->month, year);
}

std::string SubYears(std::string_view date, int n) {
  const std::optional<Day> d = ReadDay(date);
  if (!d) return "";
  return DateInMonth(d->day, d->month, d->year - static_cast<long long>(n));
}

bool CompleteDate(std::string_view text, std::string& completed) {
  std::string s(text);
  if (s.size() < 10) {
    do {
      s.push_back(' ');
    } while (s.size() < 8);
  }
  if (s[2] != '.') s = s.substr(0, 2) + '.' + s.substr(3, 7);
  if (s[5] != '.') s = s.substr(0, 5) + '.' + s.substr(6, 4);

  const std::string_view dayPiece = std::string_view(s).substr(0, 2);
  const std::string_view monthPiece = std::string_view(s).substr(3, 2);
  int day = dayPiece == "  " ? 1 : ReadTypedPiece(dayPiece).value_or(1);
  const int month =
      monthPiece == "  " ? 1 : std::clamp(ReadTypedPiece(monthPiece).value_or(1), 1, 12);
  std::string year = s.substr(6, 4);
  if (!ReadInt(year)) year = "2000";

  std::string jd;
  for (;;) {
    completed = ZeroPadded(day, 2) + '.' + ZeroPadded(month, 2) + '.' + year;
    if (DateToJD(completed, jd) == 1) break;
    if (day == 1) {
      completed = "01.01.0001";
      return false;
    }
    day = std::max(day - 1, 1);
  }
  return completed == text;
}

std::string RomanDate(std::string_view date) {
  const std::optional<Day> d = ReadDay(date);
  if (!d) return "";
  const YearView view = YearSystem(true).View(*d);
  return ZeroPadded(view.day, 2) + '.' + ZeroPadded(view.month, 2) + '.' +
         std::to_string(view.year);
}

std::string RomanToCivilDate(std::string_view romanDate) {
  const std::size_t dot1 = romanDate.find('.');
  const std::size_t dot2 = dot1 == std::string_view::npos ? dot1 : romanDate.find('.', dot1 + 1);
  if (dot2 == std::string_view::npos) return "";
  const std::optional<int> day = ReadInt(romanDate.substr(0, dot1));
  const std::optional<int> month = ReadInt(romanDate.substr(dot1 + 1, dot2 - dot1 - 1));
  const std::optional<int> year = ReadInt(romanDate.substr(dot2 + 1));
  if (!day || !month || !year || *day < 1 || *day > 31 || *month < 1 || *month > 12) return "";
  long long civilYear = *year;
  int civilMonth = *month + 2;
  if (civilMonth > 12) {
    civilMonth -= 12;
    ++civilYear;
  }
  if (civilYear < 1 || civilYear > kLastWritableYear) return "";
  const std::string text = FormatDate(*day, civilMonth, static_cast<int>(civilYear));
  return Converts(text) ? text : "";
}

bool CalendarYearBreakdown(std::string_view d1, std::string_view d2, bool f1, bool f2,
                           PeriodBreakdown& breakdown) {
  return Breakdown(d1, d2, f1, f2, false, breakdown);
}

bool RomanYearBreakdown(std::string_view d1, std::string_view d2, bool f1, bool f2,
                        PeriodBreakdown& breakdown) {
  return Breakdown(d1, d2, f1, f2, true, breakdown);
}

bool TimeYearBreakdown(std::string_view d1, std::string_view d2, bool f1, bool f2, int& years,
                       int& months, int& days, int& daysAfterAnniversary) {
  years = months = days = daysAfterAnniversary = 0;
  const std::optional<Day> a = ReadDay(d1);
  const std::optional<Day> b = ReadDay(d2);
  if (!a || !b) return false;
  if (a->jd == b->jd) {
    if (f1 && f2) days = daysAfterAnniversary = 1;
    return false;
  }
  const Period p = OrderedPeriod(*a, *b, f1, f2);
  const bool fromFirstOfMonth = p.f1 && p.first.day == 1;
  // 01.01.0001 counted from its start shifts to 31.12.0000, the proleptic year 0, which
  // the arithmetic below handles like any other year.
  const Day s = DayOf(p.shiftedFirst);
  const Day e = DayOf(p.shiftedLast);

  const int mmddFirst = s.month * 100 + s.day;
  const int mmddLast = e.month * 100 + e.day;
  years = e.year - s.year - (mmddLast < mmddFirst ? 1 : 0);
  if (s.month == 2 && s.day == 29 && e.month == 2 && e.day == 28 && !IsLeapYear(e.year)) {
    years = e.year - s.year;
  }

  const int anniversaryYear = s.year + years;
  int anniversaryDay = s.day;
  if (s.month == 2 && s.day == 29 && !IsLeapYear(anniversaryYear)) anniversaryDay = 28;
  daysAfterAnniversary = e.jd - GregorianJD(anniversaryYear, s.month, anniversaryDay);

  if (fromFirstOfMonth) anniversaryDay = 31;
  Day monthStart = DayClampedToMonth(anniversaryDay, e.month, e.year);
  if (monthStart.jd > e.jd) {
    const int month = e.month == 1 ? 12 : e.month - 1;
    const int year = e.month == 1 ? e.year - 1 : e.year;
    monthStart = DayClampedToMonth(anniversaryDay, month, year);
  }
  months = monthStart.month - s.month;
  if (months < 0) months += 12;
  days = e.jd - monthStart.jd;
  return true;
}

PeriodUnits PeriodInEveryUnit(std::string_view d1, std::string_view d2, bool f1, bool f2) {
  PeriodUnits u;
  u.days = DayDifference(d1, d2, f1, f2);
  WeeksAndDays(d1, d2, f1, f2, u.weeks, u.weekDays);
  TimeYearBreakdown(d1, d2, f1, f2, u.timeYears, u.timeMonths, u.timeDays, u.daysAfterAnniversary);
  CalendarYearBreakdown(d1, d2, f1, f2, u.calendar);
  RomanYearBreakdown(d1, d2, f1, f2, u.roman);
  return u;
}

}  // namespace kal
