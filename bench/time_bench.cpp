#include <benchmark/benchmark.h>

#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/legal_time.hpp"
#include "core/calendar/sun_times.hpp"

namespace {

// One call per day over the given years, in one region.
void LegalTimeOverYears(benchmark::State& state, const char* region, int firstYear, int lastYear) {
  const int first = kal::GregorianJD(firstYear, 1, 1);
  const int last = kal::GregorianJD(lastYear, 12, 31);
  std::string zone, text;
  for (auto _ : state) {
    for (int jd = first; jd <= last; ++jd) {
      benchmark::DoNotOptimize(kal::LegalTime(jd, region, zone, text));
    }
  }
  state.SetItemsProcessed(state.iterations() * (last - first + 1));
}

void BM_LegalTime_1891To3000_Berlin(benchmark::State& state) {
  LegalTimeOverYears(state, "D-BE", 1891, 3000);
}
BENCHMARK(BM_LegalTime_1891To3000_Berlin)->Unit(benchmark::kMillisecond);

void BM_LegalTime_1916To1949_Austria(benchmark::State& state) {
  LegalTimeOverYears(state, "A", 1916, 1949);
}
BENCHMARK(BM_LegalTime_1916To1949_Austria)->Unit(benchmark::kMicrosecond);

void BM_LegalTimeOfDay_2000To2100(benchmark::State& state) {
  const int first = kal::GregorianJD(2000, 1, 1), last = kal::GregorianJD(2100, 12, 31);
  for (auto _ : state) {
    for (int jd = first; jd <= last; ++jd) benchmark::DoNotOptimize(kal::LegalTimeOfDay(jd));
  }
  state.SetItemsProcessed(state.iterations() * (last - first + 1));
}
BENCHMARK(BM_LegalTimeOfDay_2000To2100)->Unit(benchmark::kMicrosecond);

// Everything the day description needs of the sun: equation of time, declination, civil
// dawn, sunrise, sunset and civil dusk in Hannover.
void BM_SunTimesOfOneDay(benchmark::State& state) {
  const int jd = kal::GregorianJD(2021, 6, 21);
  const long double latitude = kal::CoordinateDegrees(" 52 22 46");
  const long double longitude = kal::CoordinateDegrees("  9 44 30");
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::EquationOfTime(jd));
    benchmark::DoNotOptimize(kal::SolarDeclination(jd));
    benchmark::DoNotOptimize(kal::SunRise(jd, kal::kCivilTwilight, longitude, latitude));
    benchmark::DoNotOptimize(kal::SunRise(jd, kal::kSunRiseSet, longitude, latitude));
    benchmark::DoNotOptimize(kal::SunSet(jd, kal::kSunRiseSet, longitude, latitude));
    benchmark::DoNotOptimize(kal::SunSet(jd, kal::kCivilTwilight, longitude, latitude));
  }
  state.SetLabel("limit:5us");
}
BENCHMARK(BM_SunTimesOfOneDay)->Unit(benchmark::kMicrosecond);

// The same six values from one noon position, as the day description takes them.
void BM_SunDayOf(benchmark::State& state) {
  const int jd = kal::GregorianJD(2021, 6, 21);
  const long double latitude = kal::CoordinateDegrees(" 52 22 46");
  const long double longitude = kal::CoordinateDegrees("  9 44 30");
  for (auto _ : state) benchmark::DoNotOptimize(kal::SunDayOf(jd, longitude, latitude));
}
BENCHMARK(BM_SunDayOf)->Unit(benchmark::kMicrosecond);

}  // namespace
