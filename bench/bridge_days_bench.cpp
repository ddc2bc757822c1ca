#include <benchmark/benchmark.h>

#include "core/calendar/bridge_days.hpp"

namespace {

// What `kal brueckentage --urlaub 30` computes: every bridge of a year and the plan.
void BM_BridgesAndPlan30(benchmark::State& state) {
  const kal::BridgeRules rules{"D-BY", false, false};
  for (auto _ : state) {
    const std::optional<kal::BridgeYear> year = kal::BridgesOfYear(2026, rules);
    benchmark::DoNotOptimize(kal::PlanLeave(*year, 30));
  }
  state.SetLabel("limit:1ms");
}
BENCHMARK(BM_BridgesAndPlan30)->Unit(benchmark::kMicrosecond);

}  // namespace
