#pragma once

// The model of the printed year planner: twelve columns (months) by 31 rows (days), each
// cell with its weekday, its class as the month sheet colours it, the ISO week on Mondays
// and the names of a legal holiday. The drawing layer only paints it.

#include <array>
#include <string>
#include <string_view>

#include "core/texts/month_sheet.hpp"

namespace kal {

struct PlannerDay {
  bool exists = false;  // false for 30.02., and for 05.-14.10.1582 in the Gregorian year 1582
  int jd = 0;
  int day = 0;
  int weekDay = 0;           // 1 Monday to 7 Sunday
  std::string weekDayShort;  // "Mo"
  CellClass cls = CellClass::kPlain;
  int week = 0;             // ISO week number on a Monday, 0 on other days
  std::string names;        // names of a legal holiday, also of one in part of the region
  bool partly = false;      // a holiday in part of the region, a state or a bank day
  bool julianDate = false;  // the Gregorian year 1582 before its 15th October
};

struct YearPlanner {
  int year = 0;
  bool julian = false;
  std::string region;
  std::string title;   // "Kalender 2025 – Bayern", with the calendar where it is not the usual
  std::string footer;  // "Feiertage nach dem Stand ..."
  std::string note;    // what a reader must know about the year's calendar; often empty
  std::array<std::string, 12> monthNames;
  std::array<std::array<PlannerDay, 31>, 12> days;  // [month - 1][day - 1]
};

// The planner of `year` (1 to 3000) in the Gregorian or Julian calendar; false (planner
// empty) for any other year. The Gregorian 1582 is drawn as it was lived: Julian dates up to
// Thursday 04.10., then Friday 15.10.; other years before it are proleptic, as in the sheet.
bool YearPlannerOf(int year, std::string_view region, bool julian, YearPlanner& planner);

// "Feiertage nach dem Stand 2026 (Feiertagstabellen 4.020)".
std::string HolidayTablesFooter();

// "Bayern" for "D-BY"; the code itself where the region table has no name.
std::string RegionTitleName(std::string_view region);

}  // namespace kal
