#include "core/calendar/day_facts.hpp"

#include <cmath>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/moon.hpp"
#include "core/numbers/int_text.hpp"

namespace kal {

DayFacts DayFactsOf(const DayInfo& info, int jd, std::string_view date, std::string_view region,
                    bool gregorian) {
  DayFacts f;
  f.info = info;
  f.jd = jd;
  f.gregorian = gregorian;
  f.date = std::string(date);
  const std::string jdText = std::to_string(jd);
  f.otherDate = gregorian ? JDToJulDateText(jdText) : JDToDateText(jdText);
  f.year = date.size() >= 10 ? ReadIntOrZero(date.substr(6, 4)) : 0;
  f.moonPhase = MoonPhaseOfAge(info.MoonAge);
  const int calendar = gregorian ? kGregorian : kJulian;
  if (const int easter = EasterSundayJD(f.year, calendar); easter != 0) {
    f.easter = FormatDate(DateOfJD(easter, calendar));
  }
  f.holidayRules = HasHolidayRules(region);
  // A region without rules is marked in the holiday text; that mark is no name.
  if (!info.HolidayText.empty() && info.HolidayText[0] != kNoHolidayRules[0]) {
    f.holidayNames = info.HolidayText;
  }
  f.holidayFlag = info.HolidayFlag;
  return f;
}

int DayFactsOfJD(int jd, std::string_view region, bool gregorian, DayFacts& facts) {
  DayInfo info;
  const std::string jdText = std::to_string(jd);
  const int status =
      gregorian ? DayInfoOfJD(jdText, region, info) : JulDayInfoOfJD(jdText, region, info);
  if (status != 1) return status;
  facts = DayFactsOf(info, jd, info.ConvertedText, region, gregorian);
  return 1;
}

int MoonPhaseOfAge(int moonAge) {
  if (moonAge <= 0) return 0;
  const long double eighths = std::floor(moonAge * 8 / kSynodicMonth + 0.5L);
  return static_cast<int>(eighths) % 8;
}

}  // namespace kal
