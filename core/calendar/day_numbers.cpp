#include "core/calendar/day_numbers.hpp"

#include <array>
#include <cstdlib>

#include "core/numbers/int_text.hpp"
#include "core/services/clock.hpp"

namespace kal {
namespace {

struct Piece {
  int status = -1;
  int value = 0;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Characters [pos, pos + count) as far as the text reaches.
std::string_view Chars(std::string_view text, std::size_t pos, std::size_t count) {
  if (pos >= text.size()) return {};
  return text.substr(pos, count);
}

// Day and month pieces differ only in the highest value and in the digits that may still
// be followed by a second one ("3" could become "31", "1" could become "12").
Piece CheckDayMonthPiece(std::string_view text, int highest, char lastIncompleteDigit) {
  if (text.empty()) return {};
  if (text.size() == 1) {
    if (!IsDigit(text[0])) return {};
    const int digit = text[0] - '0';
    if (text[0] <= lastIncompleteDigit) return {0, digit};
    return {1, digit};
  }
  if (!IsDigit(text[1])) return {};
  const auto value = ReadInt(text);
  if (!value || *value < 1 || *value > highest) return {};
  return {1, *value};
}

Piece CheckDayPiece(std::string_view text) {
  return CheckDayMonthPiece(text, 31, '3');
}
Piece CheckMonthPiece(std::string_view text) {
  return CheckDayMonthPiece(text, 12, '1');
}

int NormaliseDayMonth(std::string_view text, Piece piece, std::string& normalised) {
  if (piece.status == 1 && text.size() == 1) {
    normalised.assign(1, '0');
    normalised.push_back(text[0]);
  } else if (piece.status >= 0) {
    normalised.assign(text);
  } else {
    normalised.clear();
  }
  return piece.status;
}

// The year piece: an optional "-", then digits. Only the first four characters after the
// sign are read when there is a sign; without one, a longer text must be all digits.
Piece CheckYearPiece(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text = Chars(text, 1, 4);
  }
  if (text.empty() || text.size() > 9) return {};
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return {};
    value = value * 10 + (c - '0');
  }
  if (value == 0) return {-2, 0};
  return {1, negative ? -value : value};
}

// Century years up to 2900 that drop their leap day; later ones are not counted.
int DroppedCenturyLeapDays(int year) {
  if (year <= 1) return 0;
  int centuries = (year - 1) / 100;
  if (centuries > 29) centuries = 29;
  return centuries - centuries / 4;
}

constexpr std::array<int, 13> kDaysBeforeMonth = {0,   0,   31,  59,  90,  120, 151,
                                                  181, 212, 243, 273, 304, 334};

// Months outside 1 to 12 count no days before them, so unchecked callers stay in bounds.
int DayOfYear(int day, int month, bool leap) {
  const int before = (month >= 1 && month <= 12) ? kDaysBeforeMonth[month] : 0;
  return day + before + ((month > 2 && leap) ? 1 : 0);
}

struct ParsedDate {
  int status = 0;
  int day = 0;
  int month = 0;
  int year = 0;
};

// Steps shared by both conversions: the three pieces and the day against the month.
ParsedDate ParseDatePieces(std::string_view date) {
  const Piece day = CheckDayPiece(Chars(date, 0, 2));
  const Piece month = CheckMonthPiece(Chars(date, 3, 2));
  if (day.status != 1 || month.status != 1) return {0};
  const Piece year = CheckYearPiece(Chars(date, 6, 4));
  if (year.status == -2) return {-2};
  if (year.status != 1) return {0};
  if (month.value == 2
          ? day.value >= 30
          : (month.value == 4 || month.value == 6 || month.value == 9 || month.value == 11) &&
                day.value > 30) {
    return {0};
  }
  return {1, day.value, month.value, year.value};
}

// Richards' integer conversions; the day number is first moved by whole cycles so that
// the divisions never see a negative operand.
CivilDate CivilFromJD(long long jd, bool gregorian) {
  const long long cycleDays = gregorian ? 146097 : 1461;
  const long long cycleYears = gregorian ? 400 : 4;
  long long shift = 0;
  if (jd < 0) shift = -FloorDiv(jd, cycleDays);
  jd += shift * cycleDays;
  long long c;
  long long centuryYears = 0;
  if (gregorian) {
    const long long a = jd + 32044;
    const long long b = (4 * a + 3) / 146097;
    c = a - 146097 * b / 4;
    centuryYears = 100 * b;
  } else {
    c = jd + 32082;
  }
  const long long d = (4 * c + 3) / 1461;
  const long long e = c - 1461 * d / 4;
  const long long m = (5 * e + 2) / 153;
  CivilDate date;
  date.day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  date.month = static_cast<int>(m + 3 - 12 * (m / 10));
  date.year = static_cast<int>(centuryYears + d - 4800 + m / 10 - shift * cycleYears);
  return date;
}

int JulianJDOfYearStart(int year) {
  const long long e = static_cast<long long>(year) - 1;
  return static_cast<int>(1721058 + 365 + 365 * e + FloorDiv(e, 4) + 1);
}

int GregorianJDOfYearStart(int year) {
  const long long e = static_cast<long long>(year) - 1;
  return static_cast<int>(1721060 + 365 + 365 * e + FloorDiv(e, 4) - FloorDiv(e, 100) +
                          FloorDiv(e, 400) + 1);
}

int ConvertJD(std::string_view jdText, bool gregorian, std::string& date, int& dayOfYear) {
  date.clear();
  const int jd = ReadIntOrZero(jdText);
  if (JDInRange(jd) != 1) return -1;
  int year = 0;
  bool leap = false;
  YearOfJD(jd, gregorian ? kGregorian : kJulian, year, leap, dayOfYear);
  int day = 0;
  int month = 0;
  DayOfYearToDate(dayOfYear, leap, day, month);
  date = FormatDate(day, month, year);
  return 1;
}

}  // namespace

long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int CheckDayText(std::string_view day, std::string& normalised) {
  return NormaliseDayMonth(day, CheckDayPiece(day), normalised);
}

int CheckMonthText(std::string_view month, std::string& normalised) {
  return NormaliseDayMonth(month, CheckMonthPiece(month), normalised);
}

int CheckYearText(std::string_view year, std::string& normalised) {
  const Piece piece = CheckYearPiece(year);
  if (piece.status != 1) {
    normalised.clear();
    return piece.status;
  }
  normalised = ZeroPadded(piece.value, 4);
  return 1;
}

int CheckDayOfMonth(std::string_view day, std::string_view month) {
  const int d = ReadIntOrZero(day);
  const int m = ReadIntOrZero(month);
  if (m == 2 && d >= 30) return -1;
  if ((m == 4 || m == 6 || m == 9 || m == 11) && d > 30) return -1;
  return 1;
}

namespace {
int FormatPiece(std::string_view text, std::string& twoDigits, bool day) {
  if (text.empty() || text.size() > 2) {
    twoDigits.clear();
    return -1;
  }
  std::string padded(text);
  if (padded.size() == 1) padded.insert(0, 1, '0');
  return day ? CheckDayText(padded, twoDigits) : CheckMonthText(padded, twoDigits);
}
}  // namespace

int FormatDayText(std::string_view day, std::string& twoDigits) {
  return FormatPiece(day, twoDigits, true);
}

int FormatMonthText(std::string_view month, std::string& twoDigits) {
  return FormatPiece(month, twoDigits, false);
}

int DateToJD(std::string_view date, std::string& jdText) {
  jdText.clear();
  jdText.push_back('0');  // assign("0") trips a false -Wrestrict in g++ 12 at -O2
  if (date.size() < 6 || date[2] != '.' || date[5] != '.') return -2;
  const ParsedDate parsed = ParseDatePieces(date);
  if (parsed.status != 1) return parsed.status;
  const bool leap = IsLeapYear(parsed.year);
  if (parsed.day == 29 && parsed.month == 2 && !leap) return 0;
  const int d = DayOfYear(parsed.day, parsed.month, leap);
  const int e = parsed.year - 1;
  const int jd = 1721060 + 365 + 365 * e + e / 4 + d - DroppedCenturyLeapDays(parsed.year);
  jdText = std::to_string(jd);
  return 1;
}

int JulDateToJD(std::string_view date, std::string& jdText) {
  jdText.clear();
  jdText.push_back('0');  // assign("0") trips a false -Wrestrict in g++ 12 at -O2
  const ParsedDate parsed = ParseDatePieces(date);
  if (parsed.status != 1) return parsed.status;
  const bool leap = IsJulLeapYear(parsed.year);
  if (parsed.day == 29 && parsed.month == 2 && !leap) return 0;
  const int d = DayOfYear(parsed.day, parsed.month, leap);
  const int e = parsed.year - 1;
  const int jd = 1721058 + 365 + 365 * e + e / 4 + d;
  jdText = std::to_string(jd);
  return JDInRange(jd);
}

int JDToDate(std::string_view jdText, std::string& date, int& dayOfYear) {
  return ConvertJD(jdText, true, date, dayOfYear);
}

int JDToJulDate(std::string_view jdText, std::string& date, int& dayOfYear) {
  return ConvertJD(jdText, false, date, dayOfYear);
}

int JDInRange(int jd) {
  return (jd >= kFirstJD && jd <= kLastJD) ? 1 : -1;
}

bool IsLeapYear(int year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

bool IsJulLeapYear(int year) {
  return year % 4 == 0;
}

int YearOfJD(int jd, int calendar, int& year, bool& leap, int& dayOfYear) {
  const bool gregorian = calendar == kGregorian;
  year = CivilFromJD(jd, gregorian).year;
  leap = gregorian ? IsLeapYear(year) : IsJulLeapYear(year);
  dayOfYear = jd - (gregorian ? GregorianJDOfYearStart(year) : JulianJDOfYearStart(year)) + 1;
  return 1;
}

int DayOfYearToDate(int dayOfYear, bool leap, int& day, int& month) {
  day = 0;
  month = 0;
  if (dayOfYear < 1 || dayOfYear > (leap ? 366 : 365)) return 0;
  int m = 12;
  while (DayOfYear(1, m, leap) > dayOfYear) --m;
  month = m;
  day = dayOfYear - DayOfYear(0, m, leap);
  return 1;
}

int TodayJD() {
  const LocalDateTime now = LocalNow();
  return GregorianJD(now.year, now.month, now.day);
}

std::string TodayDate() {
  return JDToDateText(std::to_string(TodayJD()));
}

std::string TodayJulDate() {
  return JDToJulDateText(std::to_string(TodayJD()));
}

std::string GregToJulDate(std::string_view gregorianDate) {
  return JDToJulDateText(DateToJDText(gregorianDate));
}

std::string DateTextOfIso(std::string_view text) {
  const bool iso = text.size() == 10 && text[4] == '-' && text[7] == '-' && IsDigit(text[0]) &&
                   IsDigit(text[1]) && IsDigit(text[2]) && IsDigit(text[3]) && IsDigit(text[5]) &&
                   IsDigit(text[6]) && IsDigit(text[8]) && IsDigit(text[9]);
  if (!iso) return std::string(text);
  std::string date;
  date.append(text.substr(8, 2)).append(".").append(text.substr(5, 2)).append(".");
  return date.append(text.substr(0, 4));
}

std::string JulToGregDate(std::string_view julianDate) {
  return JDToDateText(JulDateToJDText(julianDate));
}

bool IsValidDate(std::string_view gregorianDate) {
  const std::string jd = DateToJDText(gregorianDate);
  return !jd.empty() && !JDToDateText(jd).empty();
}

std::string DateToJDText(std::string_view date) {
  std::string jd;
  if (DateToJD(date, jd) != 1) jd.clear();
  return jd;
}

std::string JDToDateText(std::string_view jdText) {
  std::string date;
  int dayOfYear = 0;
  JDToDate(jdText, date, dayOfYear);
  return date;
}

std::string JulDateToJDText(std::string_view date) {
  std::string jd;
  if (JulDateToJD(date, jd) != 1) jd.clear();
  return jd;
}

std::string JDToJulDateText(std::string_view jdText) {
  std::string date;
  int dayOfYear = 0;
  JDToJulDate(jdText, date, dayOfYear);
  return date;
}

int GregorianJD(int year, int month, int day) {
  return GregorianJDOfYearStart(year) - 1 + DayOfYear(day, month, IsLeapYear(year));
}

int JulianJD(int year, int month, int day) {
  return JulianJDOfYearStart(year) - 1 + DayOfYear(day, month, IsJulLeapYear(year));
}

CivilDate GregorianDateOfJD(int jd) {
  return CivilFromJD(jd, true);
}

CivilDate JulianDateOfJD(int jd) {
  return CivilFromJD(jd, false);
}

CivilDate DateOfJD(int jd, int calendar) {
  return CivilFromJD(jd, calendar == kGregorian);
}

std::string FormatDate(int day, int month, int year) {
  std::string text(10, '0');
  text[0] = static_cast<char>('0' + day / 10 % 10);
  text[1] = static_cast<char>('0' + day % 10);
  text[2] = '.';
  text[3] = static_cast<char>('0' + month / 10 % 10);
  text[4] = static_cast<char>('0' + month % 10);
  text[5] = '.';
  if (year >= 0 && year <= 9999) {
    for (int i = 9, y = year; i >= 6; --i, y /= 10) text[i] = static_cast<char>('0' + y % 10);
  } else {
    text.replace(6, 4, ZeroPadded(year, 4));
  }
  return text;
}

std::string FormatDate(const CivilDate& date) {
  return FormatDate(date.day, date.month, date.year);
}

}  // namespace kal
