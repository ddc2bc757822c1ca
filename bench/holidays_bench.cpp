#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/named_days.hpp"

namespace {

// One day with a name and a legal holiday in a region with history: Whit Monday 2024.
void BM_DayInfoOfJD_OneDay(benchmark::State& state) {
  const std::string jdText = std::to_string(kal::GregorianJD(2024, 5, 20));
  kal::DayInfo info;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::DayInfoOfJD(jdText, "D-BY", info));
    benchmark::DoNotOptimize(info.HolidayFlag);
  }
}
BENCHMARK(BM_DayInfoOfJD_OneDay);

// The day information of every day of one year in one region, as a year sheet needs it.
void BM_DayInfoOfJD_Year2024_Bavaria(benchmark::State& state) {
  std::vector<std::string> days;
  for (int jd = kal::GregorianJD(2024, 1, 1); jd <= kal::GregorianJD(2024, 12, 31); ++jd) {
    days.push_back(std::to_string(jd));
  }
  kal::DayInfo info;
  for (auto _ : state) {
    for (const std::string& jd : days) {
      benchmark::DoNotOptimize(kal::DayInfoOfJD(jd, "D-BY", info));
      benchmark::DoNotOptimize(info.HolidayFlag);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(days.size()));
}
BENCHMARK(BM_DayInfoOfJD_Year2024_Bavaria)->Unit(benchmark::kMicrosecond);

// The named days of a whole year of one region, as kal feiertage lists them.
void BM_NamedDaysOfYear(benchmark::State& state) {
  for (auto _ : state) {
    auto days = kal::NamedDaysOfYear(2024, "D-BY", kal::kGregorian);
    benchmark::DoNotOptimize(days.data());
  }
  state.SetLabel("limit:20us");
}
BENCHMARK(BM_NamedDaysOfYear)->Unit(benchmark::kMicrosecond);

// A year of the GDR in the Julian calendar, for comparison.
void BM_NamedDaysOfYear_JulianGdr(benchmark::State& state) {
  for (auto _ : state) {
    auto days = kal::NamedDaysOfYear(1970, "D-MV", kal::kJulian);
    benchmark::DoNotOptimize(days.data());
  }
  state.SetLabel("limit:20us");
}
BENCHMARK(BM_NamedDaysOfYear_JulianGdr)->Unit(benchmark::kMicrosecond);

}  // namespace
