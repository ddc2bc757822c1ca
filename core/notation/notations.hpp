#pragma once

// A moment, given as a local date, time and UTC offset, written in the notations of the
// date format panels, and the XML Schema dateTime read back.
//
// Inputs: the date DD.MM.YYYY; the time HH:MM:SS, optionally with "." and one to three
// fraction digits (".000"); the zone "+HH:MM" or "-HH:MM" (zone_offsets.hpp). A zone that is
// no offset counts as no zone: the local notations then carry none, and the UTC notations
// take the time as UTC.
//
// Two kinds of functions:
// - local notations copy the texts by position, as the date patterns do, without checking
//   them (FormatXSDateTime, the "...Zone" texts, the local timestamp);
// - notations of the moment (everything in UTC, the Julian and Modified Julian dates, Unix
//   time, the day serial, the date-time groups) need a date of the years 1 to 9999 and a
//   valid time, and give "" otherwise. So do moments whose UTC day leaves those years.
//
// Julian, Modified Julian and serial texts use DecimalSeparator().

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kal {

// What the Modified Julian date and the day serial show for a moment before their day 0.
inline constexpr const char* kBeforeMjdMark = "<<<17.11.1858, 00:00 UTC";
inline constexpr const char* kBeforeSerialMark = "<<<30.12.1899, 00:00 UTC";

// HH:MM:SS with hours 00 to 23 and minutes and seconds 00 to 59, optionally followed by "."
// and one to three digits (".5" is half a second).
bool IsNotationTime(std::string_view time);

// The time with ".000" appended when it has no fraction: the input of the "MSec" notations.
std::string WithMilliseconds(std::string_view time);

// UTC date, UTC time (the fraction of the time kept as written) and "DD.MM.YYYY, HH:MM:SS
// UTC 00:00". False with all outputs empty when the moment cannot be read.
bool ZoneToUTC(std::string_view date, std::string_view time, std::string_view zone,
               std::string& utcDate, std::string& utcTime, std::string& combined);

// 2026-03-05T13:07:09+01:00 and 2026-03-05T12:07:09Z.
std::string FormatXSDateTime(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatXSDateTimeUTC(std::string_view date, std::string_view time,
                                std::string_view zone);

// Julian date "2461105,00497" (the fraction of day rounded to five decimals, "math"), its
// day number with the seconds since noon ("2461105s429"), and the same seconds followed by
// the three millisecond digits ("2461105m429000"; at noon "2461105m0000").
std::string FormatJD(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatJDSec(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatJDMSec(std::string_view date, std::string_view time, std::string_view zone);

// Modified Julian date "61104,50497" (kBeforeMjdMark when negative), and its day with the
// seconds or milliseconds since midnight ("61104s43629", "61104m43629000").
std::string FormatMJD(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatMJDSec(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatMJDMSec(std::string_view date, std::string_view time, std::string_view zone);

// Whole seconds since 01.01.1970 00:00:00 UTC, negative before.
std::string FormatUnixTime(std::string_view date, std::string_view time, std::string_view zone);

// The day serial (days since 30.12.1899, 00:00) of the local date and time: the serial of
// the UTC moment plus the zone, rounded to five decimals ("math"). -1 for a moment before
// day 0 and for a moment that cannot be read.
long double ZoneDateTimeToSerial(std::string_view date, std::string_view time,
                                 std::string_view zone);
// Its text as the panels show it: the shortest decimal form, kBeforeSerialMark for -1, ""
// when the moment cannot be read.
std::string ZoneDateTimeToSerialText(std::string_view date, std::string_view time,
                                     std::string_view zone);
// The serial of the UTC moment ("46086,50497"), kBeforeSerialMark before day 0.
std::string FormatSerialUTC(std::string_view date, std::string_view time, std::string_view zone);

// 20260305130709000p0100 (the zone's sign as "p" or "m"; nothing after the milliseconds
// without a zone) and 20260305120709000z. The time is expected with its milliseconds.
std::string ZoneDateTimeMToYYYYMMDD_HHMMSSMMM(std::string_view date, std::string_view time,
                                              std::string_view zone);
std::string ZoneDateTimeMToUTCYYYYMMDD_HHMMSSMMM(std::string_view date, std::string_view time,
                                                 std::string_view zone);

// Date-time group: DD, HHMM, military zone letter, "mar", YY ("051307Amar26"); the UTC form
// with "Z" ("051207Zmar26").
std::string FormatDTG(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatDTGUTC(std::string_view date, std::string_view time, std::string_view zone);

// Day-month-year, year-month-day and month-day-year texts with time and zone.
std::string FormatDMYZone(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatDMonYZone(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatDMYUTC(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatYMDZone(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatYMonDZone(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatYMDUTC(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatMDYZone(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatMonDYZone(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatMDYUTC(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatMDY12hZone(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatMonDY12hZone(std::string_view date, std::string_view time, std::string_view zone);
std::string FormatMDY12hUTC(std::string_view date, std::string_view time, std::string_view zone);

// "DD.MM.YYYY" of the first ten characters YYYY-MM-DD; "" unless they are a date of the
// years 1 to 9999.
std::string XSDateToDate(std::string_view text);

// Reads "2026-03-05T13:07:09+01:00" (or "...Z", or an offset "+0100") into 05.03.2026,
// 13:07:09, +01:00 and "05.03.2026, 13:07:09 UTC+01:00"; UTC reads as the zone "00:00" and
// "05.03.2026, 12:07:09 UTC 00:00". The date is set whenever the first ten characters are a
// date; time, zone and the combined text only when the rest is a valid time followed by "Z"
// or an offset of "+HH:MM", "-HH:MM", "+HHMM" or "-HHMM". True when all four are set.
bool ReadXSDateTime(std::string_view text, std::string& date, std::string& time, std::string& zone,
                    std::string& combined);

// Every notation of the panels as (name, value), in the panels' order: the numeric date
// patterns (named by their pattern), the alphanumeric ones ("German D. Month YYYY"), the
// date-time notations ("XSDateTime", ..., "DTG UTC") and the day-month-year texts (named by
// their function, "FormatDMYZone", ...). The "MSec" notations and the timestamps add
// ".000" to a time without fraction.
std::vector<std::pair<std::string, std::string>> AllNotations(std::string_view date,
                                                              std::string_view time,
                                                              std::string_view zone);

}  // namespace kal
