#include <benchmark/benchmark.h>

#include <optional>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/working_days.hpp"

namespace {

const kal::WorkWeek kBavaria{"D-BY", kal::kGregorian, false};

int Years100First() {
  return kal::GregorianJD(1950, 1, 1);
}
int Years100Last() {
  return kal::GregorianJD(2049, 12, 31);
}

// The literal way: ask every day of the period whether it is a working day.
void BM_WorkingDays_DayByDay_100Years(benchmark::State& state) {
  for (auto _ : state) {
    int count = 0;
    for (int jd = Years100First(); jd <= Years100Last(); ++jd) {
      count += kal::IsWorkingDay(jd, kBavaria.region) ? 1 : 0;
    }
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_WorkingDays_DayByDay_100Years)->Unit(benchmark::kMillisecond);

// Weekdays in closed form less the holidays of each year, from the lists kept per year.
void BM_WorkingDays_100Years(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::WorkingDaysIn(Years100First(), Years100Last(), kBavaria));
  }
  state.SetLabel("baseline:BM_WorkingDays_DayByDay_100Years limit:50us");
}
BENCHMARK(BM_WorkingDays_100Years)->Unit(benchmark::kMicrosecond);

// The whole range, 3000 years.
void BM_WorkingDays_WholeRange(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::WorkingDaysIn(kal::kFirstJD, kal::kLastJD, kBavaria));
  }
}
BENCHMARK(BM_WorkingDays_WholeRange)->Unit(benchmark::kMicrosecond);

// 25,000 working days (about 100 years) after a day.
void BM_NthWorkingDay_100Years(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::NthWorkingDay(Years100First(), 25000, kBavaria));
  }
  state.SetLabel("limit:50us");
}
BENCHMARK(BM_NthWorkingDay_100Years)->Unit(benchmark::kMicrosecond);

// The first count of a region and calendar builds the lists of the years it touches: each
// round counts a hundred years not counted before (for five repetitions).
void BM_WorkingDays_100Years_FirstCall(benchmark::State& state) {
  const char* regions[] = {"D-HE", "D-SH", "D-RP", "D-SL", "D-HB"};
  static int round = 0;
  for (auto _ : state) {
    const int century = round % 30;
    const kal::WorkWeek week{regions[round / 30 % 5], kal::kGregorian, false};
    benchmark::DoNotOptimize(kal::WorkingDaysIn(kal::GregorianJD(century * 100 + 1, 1, 1),
                                                kal::GregorianJD(century * 100 + 100, 12, 31),
                                                week));
    ++round;
  }
}
BENCHMARK(BM_WorkingDays_100Years_FirstCall)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
