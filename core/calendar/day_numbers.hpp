#pragma once

// Date strings (DD.MM.YYYY) and day numbers (Julian day numbers of civil days) in the
// Gregorian and the Julian calendar.
//
// Conventions of the whole core: the result of a function is its status (or its value),
// outputs are reference parameters in a fixed order. A function whose only output is one
// text and that has no status returns that text. The `...Text` twins return the empty
// text unless their status would be 1. Status values of the date functions:
//    1 valid, outputs set
//    0 not a date (piece out of range, day missing in the month, piece incomplete)
//   -1 a character that is not a digit, or a day number out of range or not a number
//   -2 year 0, or (Gregorian date string only) a wrong separator

#include <string>
#include <string_view>

namespace kal {

inline constexpr int kFirstJD = 1721426;           // 01.01.0001 Gregorian
inline constexpr int kLastJD = 2817152;            // 31.12.3000 Gregorian
inline constexpr int kLastJulianJD = 2816807;      // 31.12.2999 Julian
inline constexpr int kGregorianStartJD = 2299161;  // 15.10.1582, first Gregorian day
inline constexpr int kSerialZeroJD = 2415019;      // 30.12.1899, day serial 0 of the system
inline constexpr int kGregorian = 1;               // calendar codes of YearOfJD
inline constexpr int kJulian = 0;

// Pieces of a date string. The normalised text is cleared when the status is -1 or -2.
int CheckDayText(std::string_view day, std::string& normalised);
int CheckMonthText(std::string_view month, std::string& normalised);
int CheckYearText(std::string_view year, std::string& normalised);
int CheckDayOfMonth(std::string_view day, std::string_view month);
int FormatDayText(std::string_view day, std::string& twoDigits);
int FormatMonthText(std::string_view month, std::string& twoDigits);

// Conversions. DateToJD and JulDateToJD set the day number text to "0" first. DateToJD
// makes no range check (years beyond 3000 give status 1); JulDateToJD gives -1 outside
// the valid range but leaves the number text set.
int DateToJD(std::string_view date, std::string& jdText);
int JulDateToJD(std::string_view date, std::string& jdText);
int JDToDate(std::string_view jdText, std::string& date, int& dayOfYear);
int JDToJulDate(std::string_view jdText, std::string& date, int& dayOfYear);

int JDInRange(int jd);
bool IsLeapYear(int year);
bool IsJulLeapYear(int year);

// Year, its leap flag and the day of the year of a day number; calendar kGregorian or
// kJulian. Always 1.
int YearOfJD(int jd, int calendar, int& year, bool& leap, int& dayOfYear);
int DayOfYearToDate(int dayOfYear, bool leap, int& day, int& month);

int TodayJD();
std::string TodayDate();
std::string TodayJulDate();

std::string GregToJulDate(std::string_view gregorianDate);
std::string JulToGregDate(std::string_view julianDate);
bool IsValidDate(std::string_view gregorianDate);

// The form DD.MM.YYYY of an ISO date YYYY-MM-DD (both front ends accept it); any other text
// unchanged. Only the shape is checked, the day itself is the reader's to judge.
std::string DateTextOfIso(std::string_view text);

std::string DateToJDText(std::string_view date);
std::string JDToDateText(std::string_view jdText);
std::string JulDateToJDText(std::string_view date);
std::string JDToJulDateText(std::string_view jdText);

// Integer forms for the rest of the core; they do no validation.
struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// a / b rounded toward minus infinity (b not 0).
long long FloorDiv(long long a, long long b);

// Day number of a day; equal to DateToJD / JulDateToJD for the years 1 to 3000.
int GregorianJD(int year, int month, int day);
int JulianJD(int year, int month, int day);
CivilDate GregorianDateOfJD(int jd);
CivilDate JulianDateOfJD(int jd);
CivilDate DateOfJD(int jd, int calendar);

// "DD.MM.YYYY" with a four-digit year (a leading "-" for years before 1).
std::string FormatDate(int day, int month, int year);
std::string FormatDate(const CivilDate& date);

}  // namespace kal
