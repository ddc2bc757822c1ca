#include "core/kalender.hpp"

#include <algorithm>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/date_reading.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/legal_time.hpp"
#include "core/calendar/named_days.hpp"
#include "core/calendar/periods.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/sun_times.hpp"
#include "core/calendar/working_days.hpp"
#include "core/services/time_of_day.hpp"
#include "core/texts/deadlines.hpp"
#include "core/texts/securities.hpp"

#ifndef KAL_VERSION
#define KAL_VERSION "0"
#endif

namespace kalender {
namespace {

int CalendarCode(Calendar calendar) {
  return calendar == Calendar::kJulian ? kal::kJulian : kal::kGregorian;
}

int CheckedDayNumber(const std::string& typed, Calendar calendar) {
  const kal::DateReading reading = kal::ReadDate(typed, calendar == Calendar::kJulian);
  if (!reading.ok()) throw InputError(reading.error);
  return reading.jd;
}

std::string OutOfRangeText(int day_number) {
  return "Außerhalb des Kalenderbereiches: der Tag " + std::to_string(day_number) +
         " liegt nicht zwischen 01.01.0001 und 31.12.3000.";
}

DayKind KindOf(kal::HolidayKind kind) {
  switch (kind) {
    case kal::HolidayKind::kLegal:
      return DayKind::kLegal;
    case kal::HolidayKind::kLegalInPart:
      return DayKind::kLegalInPart;
    case kal::HolidayKind::kStateDay:
      return DayKind::kStateDay;
    case kal::HolidayKind::kBankDay:
      return DayKind::kBankDay;
    case kal::HolidayKind::kNamed:
      break;
  }
  return DayKind::kNamed;
}

kal::HolidayKind CoreKind(DayKind kind) {
  switch (kind) {
    case DayKind::kLegal:
      return kal::HolidayKind::kLegal;
    case DayKind::kLegalInPart:
      return kal::HolidayKind::kLegalInPart;
    case DayKind::kStateDay:
      return kal::HolidayKind::kStateDay;
    case DayKind::kBankDay:
      return kal::HolidayKind::kBankDay;
    case DayKind::kNamed:
      break;
  }
  return kal::HolidayKind::kNamed;
}

// A date text of the core ("DD.MM.YYYY", Gregorian) as a date; none for an empty text or
// a day beyond the range.
std::optional<Date> DateOfCoreText(const std::string& text) {
  const kal::DateReading reading = kal::ReadDate(text, false);
  if (!reading.ok()) return std::nullopt;
  return Date::FromDayNumber(reading.jd);
}

}  // namespace

std::string Version() {
  return KAL_VERSION;
}

Date::Date(int year, int month, int day, Calendar calendar)
    : Date(FromDayNumber(CheckedDayNumber(kal::FormatDate(day, month, year), calendar), calendar)) {
}

Date Date::FromDayNumber(int day_number, Calendar calendar) {
  const int last = calendar == Calendar::kJulian ? kal::kLastJulianJD : kal::kLastJD;
  if (day_number < kal::kFirstJD || day_number > last) {
    throw InputError(OutOfRangeText(day_number));
  }
  const kal::CivilDate civil = kal::DateOfJD(day_number, CalendarCode(calendar));
  Date date;
  date.year_ = civil.year;
  date.month_ = civil.month;
  date.day_ = civil.day;
  date.calendar_ = calendar;
  date.day_number_ = day_number;
  return date;
}

Date Date::Parse(std::string_view text, Calendar calendar) {
  return FromDayNumber(CheckedDayNumber(std::string(text), calendar), calendar);
}

int Date::weekday() const {
  return kal::WeekDayOf(day_number_);
}

std::string Date::weekday_name() const {
  return kal::WeekDayNameOf(weekday());
}

std::string Date::iso() const {
  const std::string german_text = german();
  return german_text.substr(6) + "-" + german_text.substr(3, 2) + "-" + german_text.substr(0, 2);
}

std::string Date::german() const {
  return kal::FormatDate(day_, month_, year_);
}

Date Date::plus_days(int days) const {
  const long long target = static_cast<long long>(day_number_) + days;
  if (target < kal::kFirstJD || target > kal::kLastJD) {
    throw InputError(OutOfRangeText(
        static_cast<int>(target < kal::kFirstJD ? kal::kFirstJD - 1 : kal::kLastJD + 1)));
  }
  return FromDayNumber(static_cast<int>(target), calendar_);
}

Region::Region(std::string code, std::string name)
    : code_(std::move(code)), name_(std::move(name)) {}

Region Region::Of(std::string_view text) {
  const kal::RegionReading reading = kal::ReadRegion(text);
  if (!reading.ok()) throw InputError(reading.error);
  for (const kal::KnownRegion& known : kal::KnownRegions()) {
    if (known.code == reading.code) return Region(known.code, known.name);
  }
  return Region(reading.code, reading.code);
}

std::string Region::iso_code() const {
  return kal::RegionIsoCode(code_);
}

bool Region::has_holiday_rules() const {
  return kal::HasHolidayRules(code_);
}

std::vector<Region> Regions() {
  std::vector<Region> regions;
  for (const kal::KnownRegion& known : kal::KnownRegions()) {
    regions.push_back(Region::Of(known.code));
  }
  return regions;
}

std::string KindCode(DayKind kind) {
  return kal::HolidayKindCode(CoreKind(kind));
}

std::vector<NamedDay> NamedDays(int year, const Region& region, Calendar calendar) {
  if (year < 1 || year > 3000) {
    throw InputError("Ungültiges Jahr „" + std::to_string(year) +
                     "“: erwartet wird eine Jahreszahl von 1 bis 3000.");
  }
  std::vector<NamedDay> days;
  for (const kal::NamedDay& day :
       kal::NamedDaysOfYear(year, region.code(), CalendarCode(calendar))) {
    days.push_back(
        {Date::FromDayNumber(day.jd, calendar), day.names, KindOf(day.kind), day.legalIn});
  }
  return days;
}

bool IsWorkingDay(Date date, const Region& region) {
  return kal::IsWorkingDay(date.day_number(), region.code());
}

int WorkingDays(Date from, Date to, const Region& region) {
  const kal::WorkWeek week{region.code(), kal::kGregorian, false};
  // Both dates lie in the range, so the count exists.
  return kal::WorkingDaysIn(std::min(from, to).day_number(), std::max(from, to).day_number(), week)
      .value_or(0);
}

Date AddWorkingDays(Date date, int n, const Region& region) {
  const kal::WorkWeek week{region.code(), kal::kGregorian, false};
  const std::optional<int> day = kal::NthWorkingDay(date.day_number(), n, week);
  if (!day) {
    throw InputError("Außerhalb des Kalenderbereiches: " + std::to_string(n) +
                     " Arbeitstage ab dem " + date.german() +
                     " führen über 01.01.0001 bis 31.12.3000 hinaus.");
  }
  return Date::FromDayNumber(*day, date.calendar());
}

std::vector<Deadline> Deadlines(Date event, const Region& region) {
  const Date gregorian = Date::FromDayNumber(event.day_number());
  const kal::Deadlines table = kal::DeadlinesOf(gregorian.german(), region.code());
  std::vector<Deadline> deadlines;
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    deadlines.push_back({kal::DeadlinePeriods()[i], DateOfCoreText(table.rows[i].unmovedEnd),
                         DateOfCoreText(table.rows[i].end)});
  }
  return deadlines;
}

DayFacts DayFactsOf(Date date, const Region& region) {
  const bool julian = date.calendar() == Calendar::kJulian;
  int year = 0, day_of_year = 0, week = 0, week_year = 0;
  bool leap = false;
  kal::YearOfJD(date.day_number(), CalendarCode(date.calendar()), year, leap, day_of_year);
  if (julian) {
    kal::JulWeekOfYear(date.german(), week, week_year);
  } else {
    kal::WeekOfYear(date.german(), week, week_year);
  }
  DayFacts facts{date,        date.weekday(), date.weekday_name(), week, week_year,
                 day_of_year, leap,           std::nullopt};
  for (NamedDay& day : NamedDays(year, region, date.calendar())) {
    if (day.date == date) facts.named_day = std::move(day);
  }
  return facts;
}

int DaysBetween(Date from, Date to, bool first_counts, bool last_counts) {
  const Date first = Date::FromDayNumber(std::min(from, to).day_number());
  const Date last = Date::FromDayNumber(std::max(from, to).day_number());
  return kal::DayDifference(first.german(), last.german(), first_counts, last_counts);
}

LegalTime LegalTimeOn(Date date, const Region& region) {
  LegalTime legal;
  std::string switch_text;
  legal.utc_offset_hours =
      kal::LegalTime(date.day_number(), region.code(), legal.zone, switch_text);
  std::size_t start = 0;
  while (start < switch_text.size()) {
    const std::size_t end = std::min(switch_text.find("\n\r", start), switch_text.size());
    if (end > start) legal.switch_lines.push_back(switch_text.substr(start, end - start));
    start = end + 2;
  }
  return legal;
}

namespace {

// Universal hours of an event as seconds after midnight of the legal clock, wrapped into
// the day as kal shows them.
std::optional<int> ClockSeconds(std::optional<long double> hours, long double equation,
                                int offset) {
  if (!hours) return std::nullopt;
  std::string carry, signed_time;  // "+HH:MM:SS"
  kal::SecondsToText(kal::LegalClockSeconds(*hours, equation, offset), carry, signed_time);
  return std::stoi(signed_time.substr(1, 2)) * 3600 + std::stoi(signed_time.substr(4, 2)) * 60 +
         std::stoi(signed_time.substr(7, 2));
}

}  // namespace

SunTimes SunTimesOn(Date date, const Region& region) {
  const kal::RegionReading place = kal::ReadRegionWithCapital(region.code());
  if (!place.ok()) throw InputError(place.error);
  std::string zone, switch_text, latitude, longitude;
  SunTimes times;
  const int offset = kal::LegalTime(date.day_number(), place.code, zone, switch_text);
  kal::RegionPlace(place.code, latitude, longitude, times.capital);
  const long double north = kal::CoordinateDegrees(latitude);
  const long double east = kal::CoordinateDegrees(longitude);
  const kal::SunDay sun = kal::SunDayOf(date.day_number(), east, north);
  times.latitude = static_cast<double>(north);
  times.longitude = static_cast<double>(east);
  times.civil_dawn = ClockSeconds(sun.civilDawn, sun.equation, offset);
  times.sunrise = ClockSeconds(sun.sunrise, sun.equation, offset);
  times.sunset = ClockSeconds(sun.sunset, sun.equation, offset);
  times.civil_dusk = ClockSeconds(sun.civilDusk, sun.equation, offset);
  times.zone = zone == "MOZ" || zone == "WOZ" ? "MEZ" : zone;
  return times;
}

std::string IsinOfWkn(std::string_view wkn) {
  const kal::WknIsin result = kal::IsinOfWkn(wkn);
  if (result.isin.empty()) throw InputError(kal::InvalidWknText(wkn, result.wkn));
  return result.isin;
}

}  // namespace kalender
