// Region lookups, holidays of any region text, and the week and month count texts. The
// input is split at its first newline into a region text and a date, week or month text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/int_text.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

void CheckLookups(const std::string& region, const std::string& input) {
  FUZZ_CHECK(kal::RegionBelongsTo(region, region), input);
  FUZZ_CHECK(kal::RegionBelongsTo(region + "-X", region), input);
  const std::string name = kal::RegionNameOfCode(region);
  if (!name.empty()) FUZZ_CHECK(kal::RegionCodeOfName(name) == region, input);
  const std::string code = kal::RegionCodeOfName(region);
  if (!code.empty()) FUZZ_CHECK(kal::RegionNameOfCode(code) == region, input);
  std::string latitude, longitude, capital;
  kal::RegionPlace(region, latitude, longitude, capital);
  FUZZ_CHECK(latitude.size() == 9 && longitude.size() == 9, input);
  const auto list = kal::RegionList(region);
  if (!region.empty() && region != kal::kAllCountries) {
    FUZZ_CHECK(list.size() >= 2 && list[1] == region, input);
  }
  kal::IsKnownRegion(region);
  kal::HasHolidayRules(region);
  const std::string spelled = kal::RegionCodeOfSpelling(region);
  if (!spelled.empty()) FUZZ_CHECK(kal::IsKnownRegion(spelled), input);
}

// A week holds at most five working days, six with Saturdays; a month at most 23 and 27.
void CheckCounts(const std::string& region, const std::string& text, const std::string& input) {
  int working = -1, holidays = -1, workingSat = -1;
  const int weekStatus = kal::WeekWorkCounts(text, region, working, holidays, workingSat);
  FUZZ_CHECK(weekStatus <= 0, input);
  FUZZ_CHECK(working >= 0 && working <= 5 && workingSat >= working && workingSat <= 6, input);
  FUZZ_CHECK(holidays >= 0 && holidays <= 6 && working + holidays <= 7, input);
  if (weekStatus != 0) FUZZ_CHECK(working == 0 && holidays == 0 && workingSat == 0, input);

  FUZZ_CHECK(kal::MonthWorkCounts(text, region, working, holidays, workingSat) == 0, input);
  FUZZ_CHECK(working >= 0 && working <= 23 && workingSat >= working && workingSat <= 27, input);
  FUZZ_CHECK(holidays >= 0 && holidays <= 27, input);
}

// The next working day lies on or after the day and is a working day.
void CheckWorkingDay(const std::string& region, const std::string& date, const std::string& input) {
  const std::string next = kal::NextWorkingDate(date, region);
  if (next.empty()) return;
  const int from = kal::ReadIntOrZero(kal::DateToJDText(date));
  const int found = kal::ReadIntOrZero(kal::DateToJDText(next));
  FUZZ_CHECK(found >= from && found - from < 60, input);
  FUZZ_CHECK(kal::IsWorkingDay(found, region) && !kal::IsHoliday(found, region), input);

  kal::DayInfo info;
  if (kal::DayInfoOfDate(date, region, info) == 1) {
    FUZZ_CHECK(info.HolidayFlag == 0 || info.HolidayFlag == 1, input);
    FUZZ_CHECK(info.WeekDay >= 1 && info.WeekDay <= 7, input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string region = input.substr(0, newline);
  const std::string text = newline == std::string::npos ? "" : input.substr(newline + 1);
  CheckLookups(region, input);
  CheckCounts(region, text, input);
  CheckWorkingDay(region, text, input);
  return 0;
}
