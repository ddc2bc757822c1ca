#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/rounding.hpp"

namespace {

struct Job {
  long double value;
  int decimals;
  const char* mode;
};

// Amounts of the kind the calculators round: up to 8 fraction digits, a few large values,
// some beyond the limit, every mode and 0 to 8 decimals.
const std::vector<Job>& Jobs() {
  static const std::vector<Job> jobs = [] {
    std::mt19937_64 random(42);
    std::uniform_int_distribution<long long> cents(0, 100000000000LL);
    std::uniform_int_distribution<int> decimals(0, 8);
    const char* modes[] = {"german", "math", "IEEE", ""};
    std::vector<Job> list;
    for (int i = 0; i < 4096; ++i) {
      long double value = static_cast<long double>(cents(random)) / 100000000.0L;
      if (i % 16 == 0) value *= 1000000;  // a few beyond the limit
      if (i % 3 == 0) value = -value;
      list.push_back({value, decimals(random), modes[i % 4]});
    }
    return list;
  }();
  return jobs;
}

void BM_RoundDecimal_Mix(benchmark::State& state) {
  const std::vector<Job>& jobs = Jobs();
  std::string text;
  long double rounded = 0;
  for (auto _ : state) {
    for (const Job& job : jobs) {
      kal::RoundDecimal(job.value, job.decimals, job.mode, text, rounded);
      benchmark::DoNotOptimize(rounded);
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(jobs.size()));
  state.SetLabel("baseline:BM_Baseline_RoundBinary_Mix");
}
BENCHMARK(BM_RoundDecimal_Mix);

// For scale, not for equal results: the C library rounds the binary value to the same
// count of decimals (half to even on the binary digits) and reads the text back.
void BM_Baseline_RoundBinary_Mix(benchmark::State& state) {
  const std::vector<Job>& jobs = Jobs();
  std::string text;
  long double rounded = 0;
  char buffer[64];
  for (auto _ : state) {
    for (const Job& job : jobs) {
      const int length = std::snprintf(buffer, sizeof buffer, "%.*Lf", job.decimals, job.value);
      text.assign(buffer, static_cast<std::size_t>(length));
      rounded = std::strtold(buffer, nullptr);
      benchmark::DoNotOptimize(rounded);
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(jobs.size()));
}
BENCHMARK(BM_Baseline_RoundBinary_Mix);

void BM_RoundGerman_Interest(benchmark::State& state) {
  std::string text;
  long double rounded = 0;
  for (auto _ : state) {
    kal::RoundGerman(5, 1000.0L * 5.5L * 0.01L / 365, text, rounded);
    benchmark::DoNotOptimize(rounded);
  }
}
BENCHMARK(BM_RoundGerman_Interest);

}  // namespace
