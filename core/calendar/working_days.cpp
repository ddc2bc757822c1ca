#include "core/calendar/working_days.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/numbers/int_text.hpp"

namespace kal {
namespace {

struct DayKind {
  int weekDay = 0;
  bool holiday = false;
};

// Nothing when the day's information cannot be built (outside the range).
std::optional<DayKind> KindOf(int jd, std::string_view region) {
  DayInfo info;
  if (DayInfoOfJD(std::to_string(jd), region, info) != 1) return std::nullopt;
  return DayKind{info.WeekDay, info.HolidayFlag == 1};
}

bool Working(const DayKind& kind) {
  return kind.weekDay != 6 && kind.weekDay != 7 && !kind.holiday;
}

bool WorkingSat(const DayKind& kind) {
  return kind.weekDay != 7 && !kind.holiday;
}

// The search ends at the first day whose information cannot be built, which is the day
// after the last of the range at the latest.
std::string NextDay(int jd, std::string_view region, bool (*passes)(const DayKind&)) {
  if (JDInRange(jd) != 1) return {};
  for (int day = jd; day <= kLastJD; ++day) {
    const std::optional<DayKind> kind = KindOf(day, region);
    if (!kind) return {};
    if (passes(*kind)) return std::to_string(day);
  }
  return {};
}

void Count(int firstJD, int days, std::string_view region, int& workingDays, int& holidays,
           int& workingDaysSat) {
  for (int jd = firstJD; jd < firstJD + days; ++jd) {
    const std::optional<DayKind> kind = KindOf(jd, region);
    if (!kind) continue;
    if (Working(*kind)) ++workingDays;
    if (kind->holiday && kind->weekDay != 7) ++holidays;
    if (WorkingSat(*kind)) ++workingDaysSat;
  }
}

// "W:YYYY" becomes "0W:YYYY" so that the pieces stand at fixed places.
std::string TwoDigitLead(std::string_view text, char separator) {
  std::string padded(text);
  if (padded.size() > 1 && padded[1] == separator) padded.insert(0, 1, '0');
  return padded;
}

std::optional<int> PieceAt(const std::string& text, std::size_t pos, std::size_t count) {
  if (pos >= text.size()) return std::nullopt;
  const std::string_view piece = std::string_view(text).substr(pos, count);
  for (char c : piece) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return ReadInt(piece);
}

}  // namespace

bool IsHoliday(int jd, std::string_view region) {
  const std::optional<DayKind> kind = KindOf(jd, region);
  return kind && kind->holiday;
}

bool IsWorkingDay(int jd, std::string_view region) {
  const std::optional<DayKind> kind = KindOf(jd, region);
  return kind && Working(*kind);
}

bool IsWorkingDaySat(int jd, std::string_view region) {
  const std::optional<DayKind> kind = KindOf(jd, region);
  return kind && WorkingSat(*kind);
}

std::string NextWorkingDay(int jd, std::string_view region) {
  return NextDay(jd, region, Working);
}

std::string NextWorkingDaySat(int jd, std::string_view region) {
  return NextDay(jd, region, WorkingSat);
}

std::string NextWorkingDate(std::string_view date, std::string_view region) {
  const std::string jdText = DateToJDText(date);
  if (jdText.empty()) return {};
  return JDToDateText(NextWorkingDay(ReadIntOrZero(jdText), region));
}

int WeekWorkCounts(std::string_view weekText, std::string_view region, int& workingDays,
                   int& holidays, int& workingDaysSat) {
  workingDays = holidays = workingDaysSat = 0;
  const std::string text = TwoDigitLead(weekText, ':');
  const std::optional<int> week = PieceAt(text, 0, 2);
  const std::optional<int> year = PieceAt(text, 3, 4);
  if (!week || !year) return 0;
  std::string mondayJD;
  const int status = MondayOfWeek(*week, *year, mondayJD);
  if (status != 1) return status;
  Count(ReadIntOrZero(mondayJD), 7, region, workingDays, holidays, workingDaysSat);
  return 0;
}

int MonthWorkCounts(std::string_view monthText, std::string_view region, int& workingDays,
                    int& holidays, int& workingDaysSat) {
  workingDays = holidays = workingDaysSat = 0;
  const std::string text = TwoDigitLead(monthText, '.');
  const std::string firstJD = DateToJDText("01." + text);
  const std::optional<int> month = PieceAt(text, 0, 2);
  const std::optional<int> year = PieceAt(text, 3, 4);
  if (firstJD.empty() || !month || !year) return 0;
  Count(ReadIntOrZero(firstJD), DaysInMonth(*month, *year), region, workingDays, holidays,
        workingDaysSat);
  return 0;
}

bool YearWorkCounts(int year, std::string_view region, int& workingDays, int& holidays,
                    int& workingDaysSat) {
  workingDays = holidays = workingDaysSat = 0;
  if (year < 1 || year > 3000) return false;
  const int first = GregorianJD(year, 1, 1);
  Count(first, GregorianJD(year + 1, 1, 1) - first, region, workingDays, holidays, workingDaysSat);
  return true;
}

namespace {

// The periods below count weekdays in closed form and subtract the legal holidays of each
// year they touch, so that a thousand years cost a thousand small lists, not 365,000 days.

int YearOfDay(int jd, int calendar) {
  int year = 0, dayOfYear = 0;
  bool leap = false;
  YearOfJD(jd, calendar, year, leap, dayOfYear);
  return year;
}

int FirstDayOfYear(int year, int calendar) {
  return calendar == kJulian ? JulianJD(year, 1, 1) : GregorianJD(year, 1, 1);
}

// The year's days that lie within the range.
std::pair<int, int> DaysOfYearInRange(int year, int calendar) {
  return {std::max(FirstDayOfYear(year, calendar), kFirstJD),
          std::min(FirstDayOfYear(year + 1, calendar) - 1, kLastJD)};
}

bool OnWorkingWeekday(int jd, bool saturdays) {
  return WeekDayOf(jd) <= (saturdays ? 6 : 5);
}

// Monday to Friday (or Saturday) from day number 0, a Monday, up to and including jd.
long long WeekdaysUpTo(int jd, bool saturdays) {
  const long long perWeek = saturdays ? 6 : 5;
  const long long days = static_cast<long long>(jd) + 1;
  return days / 7 * perWeek + std::min(days % 7, perWeek);
}

int WeekdaysIn(int firstJD, int lastJD, bool saturdays) {
  if (lastJD < firstJD) return 0;
  return static_cast<int>(WeekdaysUpTo(lastJD, saturdays) - WeekdaysUpTo(firstJD - 1, saturdays));
}

// The legal holidays of one year that are not Sundays, by day number in order, with how
// many of them fall on Monday to Friday and on Saturday.
struct YearHolidays {
  bool filled = false;
  std::vector<int> days;
  int mondayToFriday = 0;
  int saturdays = 0;
};

YearHolidays HolidaysOfCalendarYear(int year, std::string_view region, int calendar) {
  YearHolidays holidays;
  holidays.filled = true;
  for (const NamedDay& day : NamedDaysOfYear(year, region, calendar)) {
    if (!day.legal || day.weekDay == 7) continue;
    holidays.days.push_back(day.jd);
    ++(day.weekDay == 6 ? holidays.saturdays : holidays.mondayToFriday);
  }
  return holidays;
}

constexpr int kYears = 3001;  // index 1 to 3000

// The holiday lists are fixed by the rules, so one list per region, calendar and year is
// kept for the life of the process. Only regions of the region table are kept, which
// bounds the cache; any other code gets lists of its own for one call.
class YearLists {
 public:
  explicit YearLists(const WorkWeek& week) : week_(week) {
    if (!IsKnownRegion(week.region)) {
      own_.resize(kYears);
      years_ = &own_;
      return;
    }
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, std::vector<YearHolidays>> cache;
    lock_ = std::unique_lock<std::mutex>(mutex);
    std::vector<YearHolidays>& years = cache[{week.region, week.calendar}];
    if (years.empty()) years.resize(kYears);
    years_ = &years;
  }

  const YearHolidays& Of(int year) {
    YearHolidays& holidays = (*years_)[static_cast<std::size_t>(year)];
    if (!holidays.filled) holidays = HolidaysOfCalendarYear(year, week_.region, week_.calendar);
    return holidays;
  }

 private:
  const WorkWeek& week_;
  std::unique_lock<std::mutex> lock_;
  std::vector<YearHolidays>* years_ = nullptr;
  std::vector<YearHolidays> own_;
};

int HolidaysBetween(const YearHolidays& holidays, int firstJD, int lastJD, bool saturdays) {
  int count = 0;
  for (const int jd : holidays.days) {
    if (jd >= firstJD && jd <= lastJD && OnWorkingWeekday(jd, saturdays)) ++count;
  }
  return count;
}

int WholeYearHolidays(const YearHolidays& holidays, bool saturdays) {
  return holidays.mondayToFriday + (saturdays ? holidays.saturdays : 0);
}

// Working days from firstJD to lastJD within one year.
int WorkingDaysOfYearPart(const YearHolidays& holidays, int firstJD, int lastJD, bool saturdays) {
  return WeekdaysIn(firstJD, lastJD, saturdays) -
         HolidaysBetween(holidays, firstJD, lastJD, saturdays);
}

int WorkingDaysInRange(int firstJD, int lastJD, const WorkWeek& week, YearLists& lists) {
  if (lastJD < firstJD) return 0;
  const int firstYear = YearOfDay(firstJD, week.calendar);
  const int lastYear = YearOfDay(lastJD, week.calendar);
  int holidays = HolidaysBetween(lists.Of(firstYear), firstJD, lastJD, week.saturdays);
  if (lastYear != firstYear) {
    holidays += HolidaysBetween(lists.Of(lastYear), firstJD, lastJD, week.saturdays);
  }
  for (int year = firstYear + 1; year < lastYear; ++year) {
    holidays += WholeYearHolidays(lists.Of(year), week.saturdays);
  }
  return WeekdaysIn(firstJD, lastJD, week.saturdays) - holidays;
}

bool InRange(int jd) {
  return JDInRange(jd) == 1;
}

// The n-th working day (n >= 1) from firstJD on, firstJD counted, skipping whole years.
std::optional<int> NthFrom(int firstJD, int n, const WorkWeek& week, YearLists& lists) {
  int start = firstJD;
  for (int year = YearOfDay(start, week.calendar); InRange(start); ++year) {
    const YearHolidays& holidays = lists.Of(year);
    const int yearEnd = DaysOfYearInRange(year, week.calendar).second;
    const int inYear = WorkingDaysOfYearPart(holidays, start, yearEnd, week.saturdays);
    if (inYear >= n) {
      // The first day on which the count reaches n.
      int low = start, high = yearEnd;
      while (low < high) {
        const int middle = low + (high - low) / 2;
        if (WorkingDaysOfYearPart(holidays, start, middle, week.saturdays) >= n) {
          high = middle;
        } else {
          low = middle + 1;
        }
      }
      return low;
    }
    n -= inYear;
    start = yearEnd + 1;
  }
  return std::nullopt;
}

// The n-th working day (n >= 1) from lastJD back, lastJD counted.
std::optional<int> NthBack(int lastJD, int n, const WorkWeek& week, YearLists& lists) {
  int end = lastJD;
  for (int year = YearOfDay(end, week.calendar); InRange(end); --year) {
    const YearHolidays& holidays = lists.Of(year);
    const int yearStart = DaysOfYearInRange(year, week.calendar).first;
    const int inYear = WorkingDaysOfYearPart(holidays, yearStart, end, week.saturdays);
    if (inYear >= n) {
      // The last day from which the count up to `end` reaches n.
      int low = yearStart, high = end;
      while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (WorkingDaysOfYearPart(holidays, middle, end, week.saturdays) >= n) {
          low = middle;
        } else {
          high = middle - 1;
        }
      }
      return low;
    }
    n -= inYear;
    end = yearStart - 1;
  }
  return std::nullopt;
}

// The named days from firstJD to lastJD on working weekdays that pass the test.
template <typename Test>
std::vector<NamedDay> NamedDaysOnWorkingDays(int firstJD, int lastJD, const WorkWeek& week,
                                             Test passes) {
  std::vector<NamedDay> found;
  if (!InRange(firstJD) || !InRange(lastJD) || lastJD < firstJD) return found;
  const int lastYear = YearOfDay(lastJD, week.calendar);
  for (int year = YearOfDay(firstJD, week.calendar); year <= lastYear; ++year) {
    for (NamedDay& day : NamedDaysOfYear(year, week.region, week.calendar)) {
      if (day.jd >= firstJD && day.jd <= lastJD && OnWorkingWeekday(day.jd, week.saturdays) &&
          passes(day)) {
        found.push_back(std::move(day));
      }
    }
  }
  return found;
}

}  // namespace

std::optional<int> WorkingDaysIn(int firstJD, int lastJD, const WorkWeek& week) {
  if (!InRange(firstJD) || !InRange(lastJD)) return std::nullopt;
  if (lastJD < firstJD) return 0;
  YearLists lists(week);
  return WorkingDaysInRange(firstJD, lastJD, week, lists);
}

std::optional<int> WorkingDaysBetween(int jd1, int jd2, bool firstCounts, bool lastCounts,
                                      const WorkWeek& week) {
  if (jd2 < jd1) {
    std::swap(jd1, jd2);
    std::swap(firstCounts, lastCounts);
  }
  if (!InRange(jd1) || !InRange(jd2)) return std::nullopt;
  const int first = firstCounts ? jd1 : jd1 + 1;
  const int last = lastCounts ? jd2 : jd2 - 1;
  if (last < first) return 0;
  return WorkingDaysIn(first, last, week);
}

std::optional<int> NthWorkingDay(int jd, int n, const WorkWeek& week) {
  if (!InRange(jd)) return std::nullopt;
  if (n == 0) return jd;
  // Further than the range is long, and -n stays representable.
  if (n > kLastJD - kFirstJD || n < kFirstJD - kLastJD) return std::nullopt;
  YearLists lists(week);
  return n > 0 ? NthFrom(jd + 1, n, week, lists) : NthBack(jd - 1, -n, week, lists);
}

std::vector<NamedDay> HolidaysOnWorkingDays(int firstJD, int lastJD, const WorkWeek& week) {
  return NamedDaysOnWorkingDays(firstJD, lastJD, week,
                                [](const NamedDay& day) { return day.legal; });
}

std::vector<NamedDay> LocalHolidaysOnWorkingDays(int firstJD, int lastJD, const WorkWeek& week) {
  return NamedDaysOnWorkingDays(firstJD, lastJD, week, [](const NamedDay& day) {
    return !day.legal && !day.legalIn.empty();
  });
}

std::string NthWorkingDayOutOfRangeText(int jd, int n, const WorkWeek& week) {
  return "Der " + std::to_string(n > 0 ? n : -n) + ". Werktag " + (n > 0 ? "nach" : "vor") +
         " dem " + FormatDate(DateOfJD(jd, week.calendar)) +
         (week.calendar == kJulian ? " (julianisch)" : "") + " läge " +
         (n > 0 ? "nach dem Ende" : "vor dem Anfang") +
         " des Kalenderbereiches (01.01.0001 bis 31.12.3000).";
}

}  // namespace kal
