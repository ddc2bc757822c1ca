#include <benchmark/benchmark.h>

#include <string>

#include "core/notation/notations.hpp"

namespace {

// What the three IT panels and the two date panels compute for one moment: every notation.
void BM_AllNotationsOfOneMoment(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::AllNotations("05.03.2026", "13:07:09", "+01:00"));
  }
  state.SetItemsProcessed(state.iterations() * 68);
}
BENCHMARK(BM_AllNotationsOfOneMoment);

void BM_FormatJD(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::FormatJD("05.03.2026", "13:07:09", "+01:00"));
  }
}
BENCHMARK(BM_FormatJD);

void BM_ReadXSDateTime(benchmark::State& state) {
  std::string date, time, zone, combined;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kal::ReadXSDateTime("2026-03-05T13:07:09.250+01:00", date, time, zone, combined));
  }
}
BENCHMARK(BM_ReadXSDateTime);

}  // namespace
