#include <benchmark/benchmark.h>

#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"
#include "core/texts/ics.hpp"

namespace {

// A century of one state's named days as one iCalendar file, as `kal feiertage 2000-2100
// --land D-BY --ics` writes it (4 394 events, 0.97 MB).
void BM_HolidayIcs_2000_2100(benchmark::State& state) {
  const kal::ScopedClock clock({2026, 12, 15, 12, 0, 0, 0});
  const kal::HolidayIcsRequest request{2000, 2100, "D-BY", kal::kGregorian, false};
  std::size_t octets = 0;
  for (auto _ : state) {
    const std::string ics = kal::HolidayIcs(request);
    octets = ics.size();
    benchmark::DoNotOptimize(ics.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(octets));
  state.SetLabel("limit:5ms");
}
BENCHMARK(BM_HolidayIcs_2000_2100)->Unit(benchmark::kMillisecond);

}  // namespace
