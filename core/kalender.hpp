#pragma once

// The core as values for other programs: dates, regions, named days, working days and
// deadlines as plain types, without date strings, status numbers or output parameters.
// Every function checks its input and throws InputError, whose what() is the German message
// that kal gives for the same input. Free functions and types are named LikeThis, accessors
// and struct fields like_this.

#include <compare>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalender {

// Bad input: an impossible date, an unknown region, a year out of range.
class InputError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The version of the library, "0.1.0".
std::string Version();

enum class Calendar { kGregorian, kJulian };

// A day from 01.01.0001 to 31.12.3000 (Gregorian; Julian to 31.12.2999). Two dates are
// equal when they are the same day, whatever calendar names them.
class Date {
 public:
  // Throws InputError for a day that does not exist in the calendar or lies out of range.
  Date(int year, int month, int day, Calendar calendar = Calendar::kGregorian);
  // The day of a Julian day number, named in the given calendar.
  static Date FromDayNumber(int day_number, Calendar calendar = Calendar::kGregorian);
  // "YYYY-MM-DD" or "DD.MM.YYYY"; throws InputError for anything else.
  static Date Parse(std::string_view text, Calendar calendar = Calendar::kGregorian);

  int year() const { return year_; }
  int month() const { return month_; }
  int day() const { return day_; }
  Calendar calendar() const { return calendar_; }
  int day_number() const { return day_number_; }  // Julian day number
  int weekday() const;                            // ISO: 1 Monday to 7 Sunday
  std::string weekday_name() const;               // "Montag"
  std::string iso() const;                        // "2024-10-31" in its own calendar
  std::string german() const;                     // "31.10.2024"

  Date plus_days(int days) const;  // throws InputError when the result leaves the range

  friend bool operator==(const Date& a, const Date& b) { return a.day_number_ == b.day_number_; }
  friend std::strong_ordering operator<=>(const Date& a, const Date& b) {
    return a.day_number_ <=> b.day_number_;
  }

 private:
  Date() = default;
  int year_ = 1;
  int month_ = 1;
  int day_ = 1;
  Calendar calendar_ = Calendar::kGregorian;
  int day_number_ = 0;
};

// A known country or state. Valid once made.
class Region {
 public:
  // From a code ("D-BY", "d-by", "A-NOE"), a German name ("Bayern", "Niederösterreich") or
  // an ISO 3166 code ("DE-BY", "AT-9", "DE"); throws InputError for anything else.
  static Region Of(std::string_view text);

  const std::string& code() const { return code_; }  // "D-BY"
  const std::string& name() const { return name_; }  // "Bayern"
  std::string iso_code() const;                      // "DE-BY"; "" where ISO has none
  bool has_holiday_rules() const;

  friend bool operator==(const Region& a, const Region& b) { return a.code_ == b.code_; }

 private:
  Region(std::string code, std::string name);
  std::string code_;
  std::string name_;
};

// Every known region in the order kal regionen lists them.
std::vector<Region> Regions();

enum class DayKind {
  kLegal,        // a legal holiday of the whole region
  kLegalInPart,  // a legal holiday in some places or for some people only (see legal_in)
  kStateDay,     // schools and state offices closed, no legal holiday
  kBankDay,      // banks closed, no legal holiday
  kNamed,        // a name only
};

// "legal", "legal_in_part", "state_day", "bank_day", "named" (as kal --json writes them).
std::string KindCode(DayKind kind);

struct NamedDay {
  Date date;
  std::string name;  // several names of one day joined with ", "
  DayKind kind;
  std::string legal_in;  // where a kLegalInPart day holds; "" otherwise
};

// The named days of a year (1 to 3000) of the region, in date order; none for a region
// without holiday rules.
std::vector<NamedDay> NamedDays(int year, const Region& region,
                                Calendar calendar = Calendar::kGregorian);

// Monday to Friday that is no legal holiday of the whole region.
bool IsWorkingDay(Date date, const Region& region);

// Working days from `from` to `to`, both counted, in either order (as kal arbeitstage).
int WorkingDays(Date from, Date to, const Region& region);

// The n-th working day after the date (n > 0) or before it (n < 0), the date itself not
// counted; the date itself for n = 0. Throws InputError when the result leaves the range.
Date AddWorkingDays(Date date, int n, const Region& region);

struct Deadline {
  std::string period;           // "1 Woche", "3 Monate", ...
  std::optional<Date> unmoved;  // the end before § 193 BGB; none beyond the range
  std::optional<Date> end;      // moved past weekends and legal holidays; none likewise
};

// The thirteen periods of the deadline table from an event day, under §§ 187 I, 188 II
// and III, 189 and 193 BGB.
std::vector<Deadline> Deadlines(Date event, const Region& region);

// The facts of a day in its own calendar and, where it has one, its named day in the region.
struct DayFacts {
  Date date;
  int weekday;  // ISO: 1 Monday to 7 Sunday
  std::string weekday_name;
  int week;       // ISO week (the Julian calendar's weeks for a Julian date)
  int week_year;  // the year the week belongs to
  int day_of_year;
  bool leap_year;
  std::optional<NamedDay> named_day;
};
DayFacts DayFactsOf(Date date, const Region& region);

// Days from the earlier to the later date, in either order, as kal zeitraum counts them: the
// earlier day counts only with first_counts, the later one unless last_counts is false.
int DaysBetween(Date from, Date to, bool first_counts = false, bool last_counts = true);

// The legal time of a day in a region: the zone ("MEZ", "MESZ"; before zone time "MOZ" or
// "WOZ"), its offset from UTC in whole hours, and the lines kal zeit shows: how the clocks
// were changed that day, or before zone time the day it began.
struct LegalTime {
  std::string zone;
  int utc_offset_hours = 0;
  std::vector<std::string> switch_lines;  // "Sommerzeit: 02:00 MEZ = 03:00 MESZ"; mostly none
};
LegalTime LegalTimeOn(Date date, const Region& region);

// Sun times at the capital of a German or Austrian region in the legal clock time of the
// day, as seconds after midnight; none where the sun does not reach the altitude. Before zone
// time the clock is that of MEZ. Throws InputError for a region without a capital.
struct SunTimes {
  std::string capital;
  double latitude = 0;   // degrees north
  double longitude = 0;  // degrees east
  std::optional<int> civil_dawn, sunrise, sunset, civil_dusk;
  std::string zone;  // of the clock times
};
SunTimes SunTimesOn(Date date, const Region& region);

// The ISIN of a German securities number (WKN, six letters A-Z or digits, any case):
// "DE000" + WKN + check digit. Throws InputError for anything else.
std::string IsinOfWkn(std::string_view wkn);

}  // namespace kalender
