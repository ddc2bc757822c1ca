#include "core/texts/year_planner.hpp"

#include <map>
#include <vector>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/named_days.hpp"
#include "core/calendar/regions.hpp"
#include "core/texts/day_description.hpp"

namespace kal {
namespace {

constexpr int kReformYear = 1582;

struct DayNames {
  std::string names;
  bool partly = false;
};

// Legal holidays by day number; the days of the other kinds (in part of the region, state
// days, bank days) count, marked as partial days.
void AddLegalNames(int year, std::string_view region, int calendar, std::map<int, DayNames>& out) {
  for (const NamedDay& day : NamedDaysOfYear(year, region, calendar)) {
    if (day.kind != HolidayKind::kNamed) out[day.jd] = {day.names, !day.legal};
  }
}

// The calendar a date of the planner belongs to: Julian for a Julian planner and for the
// reform year up to 04.10.1582.
bool JulianDateIn(int year, bool julian, int month, int day) {
  if (julian) return true;
  return year == kReformYear && (month < 10 || (month == 10 && day <= 4));
}

bool SkippedByReform(int year, bool julian, int month, int day) {
  return !julian && year == kReformYear && month == 10 && day >= 5 && day <= 14;
}

std::string TitleOf(int year, std::string_view region, bool julian) {
  std::string title = "Kalender " + std::to_string(year) + " – " + RegionTitleName(region);
  if (julian) return title + " (Julianischer Kalender)";
  if (year < kReformYear) return title + " (Vor-Gregorianischer Kalender)";
  return title;
}

}  // namespace

std::string RegionTitleName(std::string_view region) {
  const std::string name = RegionNameOfCode(region);
  return name.empty() ? std::string(region) : name;
}

std::string HolidayTablesFooter() {
  const std::string version = HolidayTablesVersion();  // "4.020 Stand 2026"
  const std::string::size_type stand = version.find(" Stand ");
  if (stand == std::string::npos) {
    return "Feiertage nach dem Stand der Feiertagstabellen " + version;
  }
  return "Feiertage nach dem Stand " + version.substr(stand + 7) + " (Feiertagstabellen " +
         version.substr(0, stand) + ")";
}

bool YearPlannerOf(int year, std::string_view region, bool julian, YearPlanner& planner) {
  planner = YearPlanner{};
  if (year < 1 || year > 3000) return false;
  planner.year = year;
  planner.julian = julian;
  planner.region = std::string(region);
  planner.title = TitleOf(year, region, julian);
  planner.footer = HolidayTablesFooter();
  if (!julian && year == kReformYear) {
    planner.note =
        "Bis Donnerstag, 4. Oktober 1582 julianische Daten; auf ihn folgte Freitag, "
        "15. Oktober 1582 (gregorianisch).";
  } else if (!julian && year < kReformYear) {
    planner.note = "Der Gregorianische Kalender ist hier proleptisch gerechnet.";
  }

  std::map<int, DayNames> legalNames;
  AddLegalNames(year, region, julian || year == kReformYear ? kJulian : kGregorian, legalNames);
  if (!julian && year == kReformYear) AddLegalNames(year, region, kGregorian, legalNames);

  DayInfo info;
  for (int month = 1; month <= 12; ++month) {
    planner.monthNames[month - 1] = MonthNameOf(month);
    const int length = julian ? (month == 2 && IsJulLeapYear(year) ? 29 : DaysInMonth(month, year))
                              : DaysInMonth(month, year);
    for (int day = 1; day <= length; ++day) {
      if (SkippedByReform(year, julian, month, day)) continue;
      const bool julianDate = JulianDateIn(year, julian, month, day);
      const int jd = julianDate ? JulianJD(year, month, day) : GregorianJD(year, month, day);
      const std::string jdText = std::to_string(jd);
      // The first Julian days lie before the range; they stay empty.
      const int status =
          julianDate ? JulDayInfoOfJD(jdText, region, info) : DayInfoOfJD(jdText, region, info);
      if (status != 1) continue;
      PlannerDay& cell = planner.days[month - 1][day - 1];
      cell.exists = true;
      cell.jd = jd;
      cell.day = day;
      cell.weekDay = info.WeekDay;
      cell.weekDayShort = WeekDayAbbreviation(info.WeekDay);
      cell.cls = ClassOfColour(ColourOfDay(info.WeekDay, info.HolidayFlag));
      cell.week = info.WeekDay == 1 ? info.Week : 0;
      cell.julianDate = julianDate && !julian;
      if (const auto found = legalNames.find(jd); found != legalNames.end()) {
        cell.names = found->second.names;
        cell.partly = found->second.partly;
      }
    }
  }
  return true;
}

}  // namespace kal
