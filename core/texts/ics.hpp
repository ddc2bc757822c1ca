#pragma once

// The named days of a region as an iCalendar file (RFC 5545), so that any calendar program
// can import them: one all-day event per named day, lines ended by CRLF and folded at 75
// octets, texts escaped. A second import of the same days replaces them, because every
// event's UID is made of its date, region and name.

#include <string>
#include <string_view>

#include "../calendar/holidays.hpp"
#include "../services/clock.hpp"

namespace kal {

// The longest range of years one file holds.
inline constexpr int kMaxIcsYears = 200;

inline constexpr const char* kIcsProductId = "-//Kalender//kal Feiertage 1.0//DE";
inline constexpr const char* kIcsLegalCategory = "Gesetzlicher Feiertag";
inline constexpr const char* kIcsOtherCategory = "Gedenktag";

// The CATEGORIES value of a named day of the kind: the two above for legal and plain named
// days, the kind's own name for the others.
std::string IcsCategoryOf(HolidayKind kind);

struct HolidayIcsRequest {
  int firstYear = 0;
  int lastYear = 0;
  std::string region;
  int calendar = 0;        // kGregorian or kJulian: the years are of this calendar
  bool legalOnly = false;  // only the days that are legal holidays in the region
};

// The whole file. Days of Julian years are written with their Gregorian dates. DTSTAMP is
// the time of the replaceable clock in UTC.
std::string HolidayIcs(const HolidayIcsRequest& request);

// "Feiertage Niedersachsen 1990-2030", the calendar's name (also the basis of file names).
std::string HolidayIcsTitle(const HolidayIcsRequest& request);

// A suggested file name: "Feiertage_D-NI_2024.ics", "Feiertage_D-BE_1990-2030.ics".
std::string HolidayIcsFileName(const HolidayIcsRequest& request);

// The pieces, for tests and other exports.
std::string IcsEscapeText(std::string_view text);
// One content line with its CRLF, folded at 75 octets without splitting a UTF-8 character.
std::string IcsContentLine(std::string_view line);
// "YYYYMMDDTHHMMSSZ": the local time less its UTC offset.
std::string IcsStampOf(const LocalDateTime& local);

}  // namespace kal
