#pragma once

// The named days of one year of one region, in order: every day whose day information
// carries a holiday text.

#include <string>

#include <string_view>
#include <vector>
#include "holidays.hpp"

namespace kal {

struct NamedDay {
  int jd = 0;
  std::string date;  // DD.MM.YYYY in the calendar asked for
  int weekDay = 0;
  std::string names;
  bool legal = false;   // the day's holiday flag: true exactly for HolidayKind::kLegal
  std::string legalIn;  // for a holiday in part of the region only: where it holds
  HolidayKind kind = HolidayKind::kNamed;
};

// "gesetzl.", "gesetzl. in ...", "Landesfeiertag", "Bankfeiertag" or empty.
std::string KindMarkOf(const NamedDay& day);

// calendar is kGregorian or kJulian; days of the year outside the valid range are left
// out, and so is every day of a region without holiday rules.
std::vector<NamedDay> NamedDaysOfYear(int year, std::string_view region, int calendar);

}  // namespace kal
