#include <benchmark/benchmark.h>

#include <string>

#include "core/services/text_services.hpp"

namespace {

// One blank in every two characters: the searching-again-from-the-start rule must stay
// linear in the number of occurrences.
void BM_ReplaceAll_ManyOccurrences(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < state.range(0); ++i) text += "x ";
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::ReplaceAll(text, " ", "_"));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReplaceAll_ManyOccurrences)->Range(1 << 8, 1 << 18);

void BM_EscapeForWeb_HolidayName(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(kal::EscapeForWeb("Buß- und Bettag, Mariä Himmelfahrt"));
  }
}
BENCHMARK(BM_EscapeForWeb_HolidayName);

}  // namespace
