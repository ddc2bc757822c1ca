#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/calendar/day_numbers.hpp"

namespace {

const std::vector<std::string>& AllDates() {
  static const std::vector<std::string> dates = [] {
    std::vector<std::string> texts;
    texts.reserve(kal::kLastJD - kal::kFirstJD + 1);
    for (int jd = kal::kFirstJD; jd <= kal::kLastJD; ++jd) {
      texts.push_back(kal::JDToDateText(std::to_string(jd)));
    }
    return texts;
  }();
  return dates;
}

void BM_DateToJD_WholeRange(benchmark::State& state) {
  const auto& dates = AllDates();
  std::string jd;
  for (auto _ : state) {
    for (const std::string& date : dates) {
      benchmark::DoNotOptimize(kal::DateToJD(date, jd));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(dates.size()));
}
BENCHMARK(BM_DateToJD_WholeRange)->Unit(benchmark::kMillisecond);

void BM_JDToDate_WholeRange(benchmark::State& state) {
  std::string date;
  int dayOfYear = 0;
  for (auto _ : state) {
    for (int jd = kal::kFirstJD; jd <= kal::kLastJD; ++jd) {
      benchmark::DoNotOptimize(kal::JDToDate(std::to_string(jd), date, dayOfYear));
    }
  }
  state.SetItemsProcessed(state.iterations() * (kal::kLastJD - kal::kFirstJD + 1));
}
BENCHMARK(BM_JDToDate_WholeRange)->Unit(benchmark::kMillisecond);

}  // namespace
