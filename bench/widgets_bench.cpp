// The widgets, offscreen: what a held step button costs the month sheet (a new sheet every
// 50 ms).

#include <benchmark/benchmark.h>

#include <QApplication>

#include "controls/month_sheet.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"

namespace {

const kal::LocalDateTime kToday{2026, 12, 15, 12, 0, 0, 0};

// Fills with every hint, alternating between two months so that no label keeps its text;
// `painted` also paints the sheet once, as the window shows it.
void Fills(benchmark::State& state, bool painted) {
  kal::ScopedClock clock(kToday);
  kal::TMoCal sheet;
  sheet.show();
  const int days[] = {kal::GregorianJD(2024, 12, 24), kal::GregorianJD(2025, 1, 24)};
  int i = 0;
  for (auto _ : state) {
    sheet.ShowMonth(days[i ^= 1], true, "D-NI");
    if (painted) {
      benchmark::DoNotOptimize(sheet.grab());
    } else {
      benchmark::DoNotOptimize(sheet.DayLabel(42));
    }
  }
}

void BM_ShowMonth(benchmark::State& state) {
  Fills(state, false);
  state.SetLabel("limit:3ms");
}
BENCHMARK(BM_ShowMonth)->Unit(benchmark::kMicrosecond);

void BM_ShowMonthPainted(benchmark::State& state) {
  Fills(state, true);
}
BENCHMARK(BM_ShowMonthPainted)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
