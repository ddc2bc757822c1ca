#pragma once

// Holidays and observance days of a region: the days that move with Easter or Advent, the
// days with a fixed date, and the years from which each country's rules apply. Germany and
// Austria carry their history (1933 to 1945, the Soviet zone and the GDR); Croatia and
// Denmark have short lists; every other region is marked with the name "x".
//
// A day is given by its day of the year d, the day of the year E of Easter Sunday of its
// year (-1 when none is known), the year Y, the leap flag L (1 or 0) and the region code.
// Lookup results: 1 legal holiday in the region, 0 no holiday or a named day that is none
// there, -1 no Easter date (movable lookup only).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

// What a named day is in its region. Only a legal holiday counts as a day off in working-day
// counts and moves deadline ends; the others are named so that nobody takes them for one.
enum class HolidayKind {
  kNamed,        // a name only
  kBankDay,      // banks are closed, no legal holiday
  kStateDay,     // a state's day: schools and state offices closed, no legal holiday
  kLegalInPart,  // a legal holiday in some places or for some people of the region only
  kLegal,        // a legal holiday of the whole region
};

// "legal", "legal_in_part", "state_day", "bank_day" or "named".
const char* HolidayKindCode(HolidayKind kind);

// The mark of a region without holiday rules.
inline constexpr const char* kNoHolidayRules = "x";

// Version text of the holiday tables.
std::string HolidayTablesVersion();

// 4: 1933-1945; 8/9: Soviet zone 1945-1949 / GDR 1950-1990 in the six eastern regions;
// 5/10: the same years elsewhere; 0: any other year.
int HolidayEra(std::string_view region, int year);
bool IsEastEra(int era);

int MovableHoliday(int d, int easter, int year, std::string_view region, int leap,
                   std::string& name);
int FixedHoliday(int d, int year, int leap, std::string_view region, std::string& name);

// The lookup result, or 0 before the first year of the region's country or for a region
// of no known country.
int CountryHolidayYears(std::string_view region, int year, int result);

int LegalHolidayLookup(int d, int easter, int year, std::string_view region, int leap,
                       std::string& name);
int OtherHolidayLookup(int d, int year, int leap, std::string_view region, std::string& name);

// What the two lookups give for one day.
struct DayHolidays {
  int legal = 0;  // LegalHolidayLookup
  std::string legalName;
  int other = 0;  // OtherHolidayLookup
  std::string otherName;
  HolidayKind kind = HolidayKind::kNamed;  // HolidayKindLookup
};

// The kind the rules give the day: kLegal exactly when either lookup gives 1. Holidays kept
// in part of the region only are not known here; HolidayKindOf adds them.
HolidayKind HolidayKindLookup(int d, int easter, int year, std::string_view region, int leap);

// Both lookups for every day of one year at once (element d - 1 for day d, 365 + L days):
// each rule is placed on its day once instead of being asked about every day.
std::vector<DayHolidays> HolidaysOfYear(int easter, int year, std::string_view region, int leap);

// The day's names as the day information shows them: the legal name first.
inline std::string JoinHolidayNames(const std::string& legalName, const std::string& otherName) {
  if (otherName.empty()) return legalName;
  return legalName.empty() ? otherName : legalName + ", " + otherName;
}

// A day is a legal holiday when either lookup says so.
inline bool IsLegalHoliday(int legal, int other) {
  return legal > 0 || other > 0;
}

// A legal holiday in part of a region only: in some of its communities or in one city. The
// lookups above rightly do not count it for the whole state, but a deadline that ends there
// ends a working day later in those places.
struct LocalHoliday {
  std::string name;   // "Mariä Himmelfahrt"
  std::string where;  // "in Gemeinden mit überwiegend katholischer Bevölkerung"
};

// The local holiday on the day in the region, if there is one.
std::optional<LocalHoliday> LocalHolidayOf(int jd, std::string_view region);

// The kind of a day with the rules' kind `rulesKind`: a day that is no legal holiday of the
// whole region but one in part of it (LocalHolidayOf) is kLegalInPart.
HolidayKind HolidayKindOf(HolidayKind rulesKind, int jd, std::string_view region);
// The same from the day number alone, the day counted in the calendar (kGregorian or kJulian)
// as the day information counts it; kNamed outside the range.
HolidayKind HolidayKindOfJD(int jd, std::string_view region, int calendar);

// The short mark of a kind beside a day's names: "gesetzl." (with " " and the place for a
// holiday in part of the region), "Landesfeiertag", "Bankfeiertag"; empty for a plain name.
std::string HolidayKindMark(HolidayKind kind, std::string_view where);

// True for the regions in a country with holiday rules (Germany, Austria, Croatia,
// Denmark); every other region gets the name "x" on every day.
bool HasHolidayRules(std::string_view region);

// A region code the system knows: a row of the region table or a country with holiday
// years ("HR", "CH", ...).
bool IsKnownRegion(std::string_view region);

}  // namespace kal
