#include <benchmark/benchmark.h>

#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"
#include "core/texts/day_description.hpp"
#include "core/texts/month_statistics.hpp"
#include "core/texts/period_text.hpp"
#include "core/texts/year_holidays.hpp"

namespace {

// "Today" stays fixed so that every run builds the same period block.
const kal::LocalDateTime kToday{2026, 12, 15, 12, 0, 0, 0};

// The description of a legal holiday in summer time, with the period to today: what the
// date field builds for every accepted day.
void BM_DescribeDay(benchmark::State& state) {
  kal::ScopedClock clock(kToday);
  const int jd = kal::GregorianJD(2024, 5, 20);
  kal::DayDescription description;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::DescribeDayOfJD(jd, "D-BY", true, description));
    benchmark::DoNotOptimize(description.K_DateText.data());
  }
}
BENCHMARK(BM_DescribeDay)->Unit(benchmark::kMicrosecond);

// Every text of one month sheet: 42 cell hints, six week hints and the month statistics.
// A held step button asks for a new sheet every 50 ms.
void BM_MonthSheetTexts(benchmark::State& state) {
  kal::ScopedClock clock(kToday);
  const int jd = kal::GregorianJD(2024, 12, 24);
  kal::MonthSheetTexts texts;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::MonthSheetTextsOf(jd, true, "D-NI", texts));
    benchmark::DoNotOptimize(texts.cellHints[41].data());
  }
  state.SetLabel("limit:1ms");
}
BENCHMARK(BM_MonthSheetTexts)->Unit(benchmark::kMicrosecond);

void BM_ListYearHolidays(benchmark::State& state) {
  kal::YearHolidays holidays;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::ListYearHolidays("2024", "D-BY", true, holidays));
  }
}
BENCHMARK(BM_ListYearHolidays)->Unit(benchmark::kMicrosecond);

void BM_PeriodText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::PeriodText("15.03.2019", "10.06.2021", false, true));
  }
}
BENCHMARK(BM_PeriodText)->Unit(benchmark::kMicrosecond);

}  // namespace
