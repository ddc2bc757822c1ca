#include "core/calendar/named_days.hpp"

#include <optional>
#include <utility>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/holidays.hpp"

namespace kal {

std::vector<NamedDay> NamedDaysOfYear(int year, std::string_view region, int calendar) {
  std::vector<NamedDay> days;
  if (!HasHolidayRules(region) || year < 1 || year > 3000) return days;
  const bool julian = calendar == kJulian;
  const int leap = (julian ? IsJulLeapYear(year) : IsLeapYear(year)) ? 1 : 0;
  const int easter = julian ? JulEasterDay(year) : EasterDay(year);
  const int first = julian ? JulianJD(year, 1, 1) : GregorianJD(year, 1, 1);
  const std::vector<DayHolidays> lookups = HolidaysOfYear(easter, year, region, leap);
  for (std::size_t i = 0; i < lookups.size(); ++i) {
    const int jd = first + static_cast<int>(i);
    const DayHolidays& day = lookups[i];
    std::string names = JoinHolidayNames(day.legalName, day.otherName);
    if (names.empty() || JDInRange(jd) != 1) continue;
    const HolidayKind kind = HolidayKindOf(day.kind, jd, region);
    std::string legalIn;
    if (kind == HolidayKind::kLegalInPart) {
      if (const std::optional<LocalHoliday> local = LocalHolidayOf(jd, region)) {
        legalIn = local->where;
      }
    }
    days.push_back({jd, FormatDate(DateOfJD(jd, calendar)), WeekDayOf(jd), std::move(names),
                    kind == HolidayKind::kLegal, std::move(legalIn), kind});
  }
  return days;
}

std::string KindMarkOf(const NamedDay& day) {
  return HolidayKindMark(day.kind, day.legalIn);
}

}  // namespace kal
