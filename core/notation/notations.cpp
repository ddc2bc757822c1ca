#include "core/notation/notations.hpp"

#include <optional>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/periods.hpp"
#include "core/notation/date_patterns.hpp"
#include "core/notation/month_names.hpp"
#include "core/notation/zone_offsets.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/numbers/separators.hpp"
#include "core/services/time_of_day.hpp"

namespace kal {
namespace {

constexpr long long kHalfDay = kSecondsPerDay / 2;
constexpr long long kFifthDecimals = 100000;           // units of 1e-5 day
constexpr long long kMjdZeroJD5 = 240000050000;        // JD 2400000,5 in 1e-5 day
constexpr long long kSerialZeroMjd5 = 15018 * 100000;  // MJD of 30.12.1899
constexpr int kUnixZeroJD = 2440587;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int Digits2(std::string_view text, std::size_t pos) {
  return (text[pos] - '0') * 10 + (text[pos + 1] - '0');
}

// A day and a time of that day; the fraction is the time's ".d" part as written.
struct Moment {
  int jd = 0;
  long long seconds = 0;  // since midnight
  std::string fraction;
};

std::optional<int> ReadDateJD(std::string_view date) {
  CivilDate civil;
  int jd = 0;
  if (date.size() != 10 || !ReadPeriodDate(date, civil, jd)) return std::nullopt;
  if (civil.year > 9999 || FormatDate(civil) != date) return std::nullopt;
  return jd;
}

std::optional<Moment> LocalMoment(std::string_view date, std::string_view time) {
  const std::optional<int> jd = ReadDateJD(date);
  if (!jd || !IsNotationTime(time)) return std::nullopt;
  const long long seconds = Digits2(time, 0) * 3600LL + Digits2(time, 3) * 60LL + Digits2(time, 6);
  return Moment{*jd, seconds, std::string(time.substr(8))};
}

bool InYears1To9999(int jd) {
  const int year = GregorianDateOfJD(jd).year;
  return year >= 1 && year <= 9999;
}

// The moment in UTC; a zone that is no offset counts as UTC.
std::optional<Moment> UtcMoment(std::string_view date, std::string_view time,
                                std::string_view zone) {
  std::optional<Moment> moment = LocalMoment(date, time);
  if (!moment) return std::nullopt;
  long long offset = 0;
  ZoneOffsetSeconds(zone, offset);
  moment->seconds -= offset;
  if (moment->seconds < 0) {
    moment->seconds += kSecondsPerDay;
    --moment->jd;
  } else if (moment->seconds >= kSecondsPerDay) {
    moment->seconds -= kSecondsPerDay;
    ++moment->jd;
  }
  if (!InYears1To9999(moment->jd)) return std::nullopt;
  return moment;
}

std::string Padded(long long value, int width) {
  return PadDigits(std::to_string(value), width);
}

std::string ClockText(long long seconds) {
  return Padded(seconds / 3600, 2) + ":" + Padded(seconds / 60 % 60, 2) + ":" +
         Padded(seconds % 60, 2);
}

std::string DateText(int jd) {
  return FormatDate(GregorianDateOfJD(jd));
}

std::string TimeText(const Moment& m) {
  return ClockText(m.seconds) + m.fraction;
}

// ".5" is 500 ms, ".05" 50 ms.
long long MillisecondsOf(const Moment& m) {
  if (m.fraction.size() < 2) return 0;
  std::string digits = m.fraction.substr(1);
  digits.resize(3, '0');
  return std::stoll(digits);
}

// The Julian day number counted from noon and the fraction of the day rounded to five
// decimals: the Julian date in units of 1e-5 day.
struct JulianDate {
  int dayNumber = 0;          // the day whose noon began the Julian day
  long long noonSeconds = 0;  // seconds since that noon
  long long jd5 = 0;
};

JulianDate JulianDateOf(const Moment& utc) {
  JulianDate j;
  j.dayNumber = utc.seconds >= kHalfDay ? utc.jd : utc.jd - 1;
  j.noonSeconds = NoonSeconds(utc.seconds);
  const long double shifted = static_cast<long double>(utc.seconds) / kSecondsPerDay + 0.5L;
  std::string text;
  long double rounded = 0;
  RoundMath(5, shifted, text, rounded);
  const long long fraction = std::stoll(text.substr(text.size() - 5));
  j.jd5 = j.dayNumber * kFifthDecimals + fraction;
  return j;
}

// A non-negative value in 1e-5 units: integer part, separator, fraction without trailing
// zeros; a whole number gets "0" after the separator when `keepZero`, else no separator.
std::string FifthsText(long long value5, bool keepZero) {
  std::string fraction = Padded(value5 % kFifthDecimals, 5);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (fraction.empty() && keepZero) fraction = "0";
  std::string text = std::to_string(value5 / kFifthDecimals);
  if (!fraction.empty()) text += DecimalSeparator() + fraction;
  return text;
}

// The Modified Julian date in 1e-5 day; nothing before its day 0.
std::optional<long long> Mjd5Of(const Moment& utc) {
  const long long mjd5 = JulianDateOf(utc).jd5 - kMjdZeroJD5;
  if (mjd5 < 0) return std::nullopt;
  return mjd5;
}

int MjdDayOf(const Moment& utc) {
  return utc.jd - 2400001;
}

using Notation = std::string (*)(std::string_view, std::string_view, std::string_view);

std::string Pattern(std::string_view date, std::string_view pattern,
                    Language language = Language::English) {
  return FormatDatePattern(date, pattern, language);
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::string WithoutChars(std::string_view text, std::string_view drop) {
  std::string kept;
  for (const char c : text) {
    if (drop.find(c) == std::string_view::npos) kept += c;
  }
  return kept;
}

// The UTC date and time as the UTC texts want them, or nothing.
struct UtcTexts {
  std::string date;
  std::string time;
};
std::optional<UtcTexts> UtcTextsOf(std::string_view date, std::string_view time,
                                   std::string_view zone) {
  const std::optional<Moment> utc = UtcMoment(date, time, zone);
  if (!utc) return std::nullopt;
  return UtcTexts{DateText(utc->jd), TimeText(*utc)};
}

}  // namespace

bool IsNotationTime(std::string_view time) {
  if (time.size() < 8 || time[2] != ':' || time[5] != ':') return false;
  for (const std::size_t pos : {0, 1, 3, 4, 6, 7}) {
    if (!IsDigit(time[pos])) return false;
  }
  if (Digits2(time, 0) > 23 || Digits2(time, 3) > 59 || Digits2(time, 6) > 59) return false;
  if (time.size() == 8) return true;
  if (time[8] != '.' || time.size() < 10 || time.size() > 12) return false;
  for (std::size_t pos = 9; pos < time.size(); ++pos) {
    if (!IsDigit(time[pos])) return false;
  }
  return true;
}

std::string WithMilliseconds(std::string_view time) {
  std::string text(time);
  if (text.size() == 8) text += ".000";
  return text;
}

bool ZoneToUTC(std::string_view date, std::string_view time, std::string_view zone,
               std::string& utcDate, std::string& utcTime, std::string& combined) {
  utcDate.clear();
  utcTime.clear();
  combined.clear();
  const std::optional<UtcTexts> utc = UtcTextsOf(date, time, zone);
  if (!utc) return false;
  utcDate = utc->date;
  utcTime = utc->time;
  combined = utcDate + ", " + utcTime + " UTC 00:00";
  return true;
}

std::string FormatXSDateTime(std::string_view date, std::string_view time, std::string_view zone) {
  return Pattern(date, "YYYY-MM-DD") + "T" + std::string(time) + ZoneOffsetHead(zone);
}

std::string FormatXSDateTimeUTC(std::string_view date, std::string_view time,
                                std::string_view zone) {
  const std::optional<UtcTexts> utc = UtcTextsOf(date, time, zone);
  if (!utc) return {};
  return Pattern(utc->date, "YYYY-MM-DD") + "T" + utc->time + "Z";
}

std::string FormatJD(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<Moment> utc = UtcMoment(date, time, zone);
  if (!utc) return {};
  return FifthsText(JulianDateOf(*utc).jd5, true);
}

std::string FormatJDSec(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<Moment> utc = UtcMoment(date, time, zone);
  if (!utc) return {};
  const JulianDate j = JulianDateOf(*utc);
  return std::to_string(j.dayNumber) + "s" + std::to_string(j.noonSeconds);
}

std::string FormatJDMSec(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<Moment> utc = UtcMoment(date, time, zone);
  if (!utc) return {};
  const JulianDate j = JulianDateOf(*utc);
  return std::to_string(j.dayNumber) + "m" + std::to_string(j.noonSeconds) +
         Padded(MillisecondsOf(*utc), 3);
}

std::string FormatMJD(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<Moment> utc = UtcMoment(date, time, zone);
  if (!utc) return {};
  const std::optional<long long> mjd5 = Mjd5Of(*utc);
  return mjd5 ? FifthsText(*mjd5, true) : kBeforeMjdMark;
}

std::string FormatMJDSec(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<Moment> utc = UtcMoment(date, time, zone);
  if (!utc) return {};
  return std::to_string(MjdDayOf(*utc)) + "s" + std::to_string(utc->seconds);
}

std::string FormatMJDMSec(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<Moment> utc = UtcMoment(date, time, zone);
  if (!utc) return {};
  return std::to_string(MjdDayOf(*utc)) + "m" + std::to_string(utc->seconds) +
         Padded(MillisecondsOf(*utc), 3);
}

std::string FormatUnixTime(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<Moment> utc = UtcMoment(date, time, zone);
  if (!utc) return {};
  const JulianDate j = JulianDateOf(*utc);
  const long long seconds = (static_cast<long long>(j.dayNumber) - kUnixZeroJD) * kSecondsPerDay -
                            kHalfDay + j.noonSeconds;
  return std::to_string(seconds);
}

long double ZoneDateTimeToSerial(std::string_view date, std::string_view time,
                                 std::string_view zone) {
  const std::optional<Moment> utc = UtcMoment(date, time, zone);
  if (!utc) return -1;
  const std::optional<long long> mjd5 = Mjd5Of(*utc);
  const long double mjd = mjd5 ? static_cast<long double>(*mjd5) / kFifthDecimals : -1.0L;
  long long offset = 0;
  ZoneOffsetSeconds(zone, offset);
  const long double serial =
      mjd - 15018 + static_cast<long double>(offset) / static_cast<long double>(kSecondsPerDay);
  std::string text;
  long double rounded = 0;
  RoundMath(5, serial, text, rounded);
  return rounded < 0 ? -1 : rounded;
}

std::string ZoneDateTimeToSerialText(std::string_view date, std::string_view time,
                                     std::string_view zone) {
  if (!UtcMoment(date, time, zone)) return {};
  const long double serial = ZoneDateTimeToSerial(date, time, zone);
  return serial < 0 ? kBeforeSerialMark : GeneralNumberText(serial);
}

std::string FormatSerialUTC(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<Moment> utc = UtcMoment(date, time, zone);
  if (!utc) return {};
  const std::optional<long long> mjd5 = Mjd5Of(*utc);
  if (!mjd5 || *mjd5 < kSerialZeroMjd5) return kBeforeSerialMark;
  return FifthsText(*mjd5 - kSerialZeroMjd5, false);
}

std::string ZoneDateTimeMToYYYYMMDD_HHMMSSMMM(std::string_view date, std::string_view time,
                                              std::string_view zone) {
  std::string text = FormatXSDateTime(date, time, zone);
  const std::size_t t = text.find('T');
  if (t != std::string::npos) {
    for (std::size_t i = t; i < text.size(); ++i) {
      if (text[i] == '+') text[i] = 'p';
      if (text[i] == '-') text[i] = 'm';
    }
  }
  return Trimmed(WithoutChars(text, "-:.T"));
}

std::string ZoneDateTimeMToUTCYYYYMMDD_HHMMSSMMM(std::string_view date, std::string_view time,
                                                 std::string_view zone) {
  const std::string text = FormatXSDateTimeUTC(date, time, zone);
  if (text.empty()) return {};
  return Trimmed(WithoutChars(text, "-:.TZ")) + "z";
}

std::string FormatDTG(std::string_view date, std::string_view time, std::string_view zone) {
  if (!LocalMoment(date, time)) return {};
  return std::string(date.substr(0, 2)) + std::string(time.substr(0, 2)) +
         std::string(time.substr(3, 2)) + MilitaryZoneLetter(ZoneOffsetHead(zone)) +
         EnglishMonthShortLower(Digits2(date, 3)) + std::string(date.substr(8, 2));
}

std::string FormatDTGUTC(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<UtcTexts> utc = UtcTextsOf(date, time, zone);
  if (!utc) return {};
  return FormatDTG(utc->date, utc->time, "+00:00");
}

std::string FormatDMYZone(std::string_view date, std::string_view time, std::string_view zone) {
  return Pattern(date, "DD.MM.YYYY") + ", " + std::string(time) + ", UTC" + ZoneOffsetHead(zone);
}

std::string FormatDMonYZone(std::string_view date, std::string_view time, std::string_view zone) {
  return Pattern(date, "DD Mon YYYY", Language::German) + " " + std::string(time) + " UTC" +
         ZoneOffsetHead(zone);
}

std::string FormatDMYUTC(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<UtcTexts> utc = UtcTextsOf(date, time, zone);
  if (!utc) return {};
  return utc->date + ", " + utc->time + ", UTC";
}

std::string FormatYMDZone(std::string_view date, std::string_view time, std::string_view zone) {
  return Pattern(date, "YYYY-MM-DD") + " " + std::string(time) + " UTC" + ZoneOffsetHead(zone);
}

std::string FormatYMonDZone(std::string_view date, std::string_view time, std::string_view zone) {
  return Pattern(date, "YYYY Mon DD") + " " + std::string(time) + " UTC" + ZoneOffsetHead(zone);
}

std::string FormatYMDUTC(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<UtcTexts> utc = UtcTextsOf(date, time, zone);
  if (!utc) return {};
  return Pattern(utc->date, "YYYY-MM-DD") + " " + utc->time + " UTC";
}

std::string FormatMDYZone(std::string_view date, std::string_view time, std::string_view zone) {
  return Pattern(date, "MM-DD-YYYY") + " " + std::string(time) + " UTC" + ZoneOffsetHead(zone);
}

std::string FormatMonDYZone(std::string_view date, std::string_view time, std::string_view zone) {
  return Pattern(date, "Mon DD YYYY") + " " + std::string(time) + " UTC" + ZoneOffsetHead(zone);
}

std::string FormatMDYUTC(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<UtcTexts> utc = UtcTextsOf(date, time, zone);
  if (!utc) return {};
  return Pattern(utc->date, "MM-DD-YYYY") + " " + utc->time + " UTC";
}

std::string FormatMDY12hZone(std::string_view date, std::string_view time, std::string_view zone) {
  return Pattern(date, "MM/DD/YYYY") + " " + Time12h(time) + " UTC" + ZoneOffsetHead(zone);
}

std::string FormatMonDY12hZone(std::string_view date, std::string_view time,
                               std::string_view zone) {
  return Pattern(date, "Mon DD YYYY") + " " + Time12h(time) + " UTC" + ZoneOffsetHead(zone);
}

std::string FormatMDY12hUTC(std::string_view date, std::string_view time, std::string_view zone) {
  const std::optional<UtcTexts> utc = UtcTextsOf(date, time, zone);
  if (!utc) return {};
  return Pattern(utc->date, "MM/DD/YYYY") + " " + Time12h(utc->time) + " UTC";
}

std::string XSDateToDate(std::string_view text) {
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return {};
  for (const std::size_t pos : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!IsDigit(text[pos])) return {};
  }
  const std::string date = std::string(text.substr(8, 2)) + "." + std::string(text.substr(5, 2)) +
                           "." + std::string(text.substr(0, 4));
  return ReadDateJD(date) ? date : std::string();
}

bool ReadXSDateTime(std::string_view text, std::string& date, std::string& time, std::string& zone,
                    std::string& combined) {
  date.clear();
  time.clear();
  zone.clear();
  combined.clear();
  if (text.size() < 12 || text[10] != 'T' || text[4] != '-' || text[7] != '-') return false;
  date = XSDateToDate(text);
  if (date.empty()) return false;
  const std::string_view rest = text.substr(11);
  std::string readTime, readZone;
  const std::size_t z = rest.find('Z');
  if (z == std::string_view::npos) {
    std::size_t sign = rest.find('-');
    if (sign == std::string_view::npos) sign = rest.find('+');
    if (sign == std::string_view::npos) return false;
    readTime = Trimmed(rest.substr(0, sign));
    readZone = Trimmed(rest.substr(sign));
  } else {
    if (!Trimmed(rest.substr(z + 1)).empty()) return false;
    readTime = Trimmed(rest.substr(0, z));
    readZone = "00:00";
  }
  if (readZone.find(':') == std::string::npos) {
    readZone =
        readZone.substr(0, 3) + ":" + readZone.substr(std::min<std::size_t>(3, readZone.size()), 3);
  }
  if (readZone.size() == 6 && readZone.substr(1) == "00:00") readZone = "00:00";
  const bool zoneOk = readZone == "00:00" || (readZone.size() == 6 && IsZoneOffset(readZone));
  if (!zoneOk || !IsNotationTime(readTime)) return false;
  time = readTime;
  zone = readZone;
  combined = date + ", " + time + " UTC" + (zone == "00:00" ? " 00:00" : zone);
  return true;
}

std::vector<std::pair<std::string, std::string>> AllNotations(std::string_view date,
                                                              std::string_view time,
                                                              std::string_view zone) {
  std::vector<std::pair<std::string, std::string>> all;
  all.reserve(68);
  for (const std::string_view pattern : NumericDatePatterns()) {
    all.emplace_back(pattern, FormatDatePattern(date, pattern));
  }
  for (const DatePattern& p : AlphanumericDatePatterns()) {
    all.emplace_back(std::string(LanguageName(p.language)) + " " + std::string(p.pattern),
                     FormatDatePattern(date, p.pattern, p.language));
  }
  const std::string ms = WithMilliseconds(time);
  const auto add = [&](const char* name, Notation notation, std::string_view t) {
    all.emplace_back(name, notation(date, t, zone));
  };
  add("XSDateTime", FormatXSDateTime, time);
  add("XSDateTimeMSec", FormatXSDateTime, ms);
  add("XSDateTime UTC", FormatXSDateTimeUTC, time);
  add("XSDateTimeMSec UTC", FormatXSDateTimeUTC, ms);
  add("Julianisches Datum", FormatJD, time);
  add("JD Sec", FormatJDSec, time);
  add("JD MSec", FormatJDMSec, ms);
  add("Modifiziertes Julianisches Datum", FormatMJD, time);
  add("MJD Sec", FormatMJDSec, time);
  add("MJD MSec", FormatMJDMSec, ms);
  add("UNIX Zeit", FormatUnixTime, time);
  add("TDateTime Zonetime", ZoneDateTimeToSerialText, time);
  add("TDateTime UTC", FormatSerialUTC, time);
  add("Timestamp YYYYMMDDHHMMSSMMM Zone", ZoneDateTimeMToYYYYMMDD_HHMMSSMMM, ms);
  add("Timestamp YYYYMMDDHHMMSSMMM UTC", ZoneDateTimeMToUTCYYYYMMDD_HHMMSSMMM, ms);
  add("DTG Zone", FormatDTG, time);
  add("DTG UTC", FormatDTGUTC, time);
  add("FormatDMYZone", FormatDMYZone, time);
  add("FormatDMonYZone", FormatDMonYZone, time);
  add("FormatDMYUTC", FormatDMYUTC, time);
  add("FormatYMDZone", FormatYMDZone, time);
  add("FormatYMonDZone", FormatYMonDZone, time);
  add("FormatYMDUTC", FormatYMDUTC, time);
  add("FormatMDYZone", FormatMDYZone, time);
  add("FormatMonDYZone", FormatMonDYZone, time);
  add("FormatMDYUTC", FormatMDYUTC, time);
  add("FormatMDY12hZone", FormatMDY12hZone, time);
  add("FormatMonDY12hZone", FormatMonDY12hZone, time);
  add("FormatMDY12hUTC", FormatMDY12hUTC, time);
  return all;
}

}  // namespace kal
