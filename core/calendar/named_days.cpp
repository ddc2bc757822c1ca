#include "core/calendar/named_days.hpp"

#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"

namespace kal {

std::vector<NamedDay> NamedDaysOfYear(int year, std::string_view region, int calendar) {
  std::vector<NamedDay> days;
  if (!HasHolidayRules(region) || year < 1 || year > 3000) return days;
  const bool julian = calendar == kJulian;
  const int first = julian ? JulianJD(year, 1, 1) : GregorianJD(year, 1, 1);
  const int last = julian ? JulianJD(year, 12, 31) : GregorianJD(year, 12, 31);
  DayInfo info;
  for (int jd = first; jd <= last; ++jd) {
    const std::string jdText = std::to_string(jd);
    const int status =
        julian ? JulDayInfoOfJD(jdText, region, info) : DayInfoOfJD(jdText, region, info);
    if (status != 1 || info.HolidayText.empty()) continue;
    days.push_back({jd, info.ConvertedText, info.WeekDay, info.HolidayText, info.HolidayFlag == 1});
  }
  return days;
}

}  // namespace kal
