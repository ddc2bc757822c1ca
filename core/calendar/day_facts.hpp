#pragma once

// Every fact of one day in a calendar and a region, gathered once: the date field publishes
// them as its K_ values and `kal tag` prints them, so the two cannot differ.

#include <string>
#include <string_view>

#include "core/calendar/day_info.hpp"

namespace kal {

struct DayFacts {
  DayInfo info;  // day and week of the year, weekday, moon, holidays
  int jd = 0;
  bool gregorian = true;
  std::string date;       // DD.MM.YYYY in the day's calendar
  std::string otherDate;  // the same day in the other calendar; empty outside its range
  int year = 0;
  int moonPhase = 0;          // 0 new moon, 2 first quarter, 4 full moon, 6 last quarter
  std::string easter;         // Easter Sunday of the year in the day's calendar, or empty
  bool holidayRules = false;  // the region keeps holidays at all
  std::string holidayNames;   // the day's named days; empty without rules
  int holidayFlag = 0;        // 1 on a legal holiday
};

// The facts of the day `jd` whose day information `info` was built for `date`.
DayFacts DayFactsOf(const DayInfo& info, int jd, std::string_view date, std::string_view region,
                    bool gregorian);

// The same after building the day information; the result is its status, and the facts are
// left alone unless it is 1.
int DayFactsOfJD(int jd, std::string_view region, bool gregorian, DayFacts& facts);

// The moon age (0 to 30 days) as one of eight phases, rounded to the nearest.
int MoonPhaseOfAge(int moonAge);

}  // namespace kal
