#include <benchmark/benchmark.h>

#include "core/texts/clock_rows.hpp"
#include "core/texts/format_panels.hpp"

namespace {

// The clock recomputes on every piece typed into a time field.
void BM_ClockOf(benchmark::State& state) {
  const kal::ClockInput input{"15.12.2026", "D-NI", "12:00:00", kal::ClockTimeKind::Legal, true};
  for (auto _ : state) {
    const kal::ClockView view = kal::ClockOf(input);
    benchmark::DoNotOptimize(view.resultText.data());
  }
  state.SetLabel("limit:1ms");
}
BENCHMARK(BM_ClockOf)->Unit(benchmark::kMicrosecond);

// All rows of the three IT panels and their 29 blocks: one edit of the IT inputs.
void BM_ITPanelsOf(benchmark::State& state) {
  for (auto _ : state) {
    const kal::ITPanels panels = kal::ITPanelsOf("05.03.2026", "13:07:09", "+01:00");
    benchmark::DoNotOptimize(panels.resultText.data());
  }
  state.SetLabel("limit:1ms");
}
BENCHMARK(BM_ITPanelsOf)->Unit(benchmark::kMicrosecond);

void BM_DatePatternPanels(benchmark::State& state) {
  for (auto _ : state) {
    const kal::DatePanel numeric = kal::NumericFormatsOf("05.03.2026");
    const kal::DatePanel alphanumeric = kal::AlphanumericFormatsOf("05.03.2026");
    benchmark::DoNotOptimize(numeric.resultText.data());
    benchmark::DoNotOptimize(alphanumeric.resultText.data());
  }
}
BENCHMARK(BM_DatePatternPanels)->Unit(benchmark::kMicrosecond);

}  // namespace
