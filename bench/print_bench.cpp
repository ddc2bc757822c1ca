// The printed pages in process (offscreen): one year planner and one month page as a PDF
// file's bytes, and the year planner painted without writing a file.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "print/calendar_pages.hpp"

namespace {

void YearPlannerPdf(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::print::YearPlannerPdf(2025, "D-BY", false));
  }
}
BENCHMARK(YearPlannerPdf)->Unit(benchmark::kMillisecond);

void JulianYearPlannerPdf(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::print::YearPlannerPdf(1582, "D-BY", true));
  }
}
BENCHMARK(JulianYearPlannerPdf)->Unit(benchmark::kMillisecond);

void MonthPagePdf(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::print::MonthPagePdf(12, 2024, "D-NI", false));
  }
}
BENCHMARK(MonthPagePdf)->Unit(benchmark::kMillisecond);

// The drawing alone, on an image of the page at 100 dpi (what a print preview costs).
void YearPlannerPainted(benchmark::State& state) {
  QImage page(1169, 827, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&page);
    kal::print::PaintYearPlanner(painter, QRectF(page.rect()), 2025, "D-BY", false);
  }
}
BENCHMARK(YearPlannerPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
