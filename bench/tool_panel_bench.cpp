#include <benchmark/benchmark.h>

#include <string>

#include "core/texts/deadlines.hpp"
#include "core/texts/securities.hpp"

namespace {

// The deadline program recomputes on every date change, also while a step button is held
// (a new day every 50 ms): the thirteen ends with their working-day search and the block.
void BM_DeadlinesWithBlock(benchmark::State& state) {
  for (auto _ : state) {
    const kal::Deadlines deadlines = kal::DeadlinesOf("19.12.2024", "D-BY");
    benchmark::DoNotOptimize(kal::DeadlineBlock(deadlines).data());
  }
  state.SetLabel("limit:1ms");
}
BENCHMARK(BM_DeadlinesWithBlock)->Unit(benchmark::kMicrosecond);

void BM_IsinOfWkn(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kal::IsinOfWkn("555750").isin.data());
}
BENCHMARK(BM_IsinOfWkn)->Unit(benchmark::kMicrosecond);

}  // namespace
