#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar/day_numbers.hpp"

// Every day of the valid range through the core's conversions, and a baseline that does the
// same work with the standard library: std::from_chars reads the texts, std::chrono converts
// (sys_days / year_month_day) and snprintf writes the result into the same kind of string.
// std::chrono knows no Julian calendar, so the Julian pair is set against the same baseline.
// scripts/bench reads the "baseline:" label to print the ratios.

namespace {

namespace chr = std::chrono;

constexpr int kUnixEpochJD = 2440588;  // 01.01.1970
constexpr int kDays = kal::kLastJD - kal::kFirstJD + 1;

std::vector<std::string> TextsOfRange(std::string (*text)(std::string_view)) {
  std::vector<std::string> texts;
  texts.reserve(kDays);
  for (int jd = kal::kFirstJD; jd <= kal::kLastJD; ++jd) {
    texts.push_back(text(std::to_string(jd)));
  }
  return texts;
}

const std::vector<std::string>& GregorianDates() {
  static const std::vector<std::string> dates = TextsOfRange(kal::JDToDateText);
  return dates;
}

const std::vector<std::string>& JulianDates() {
  static const std::vector<std::string> dates = TextsOfRange(kal::JDToJulDateText);
  return dates;
}

const std::vector<std::string>& DayNumbers() {
  static const std::vector<std::string> numbers = [] {
    std::vector<std::string> texts;
    texts.reserve(kDays);
    for (int jd = kal::kFirstJD; jd <= kal::kLastJD; ++jd) texts.push_back(std::to_string(jd));
    return texts;
  }();
  return numbers;
}

bool ReadNumber(std::string_view text, std::size_t pos, std::size_t count, int& value) {
  const char* first = text.data() + pos;
  const char* last = first + count;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

// DD.MM.YYYY to the day number text; 1 when the date exists.
int BaselineDateToJD(std::string_view date, std::string& jdText) {
  int day = 0, month = 0, year = 0;
  if (date.size() != 10 || date[2] != '.' || date[5] != '.' || !ReadNumber(date, 0, 2, day) ||
      !ReadNumber(date, 3, 2, month) || !ReadNumber(date, 6, 4, year)) {
    return -1;
  }
  const chr::year_month_day ymd{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                chr::day{static_cast<unsigned>(day)}};
  if (!ymd.ok()) return 0;
  const int jd = static_cast<int>(chr::sys_days{ymd}.time_since_epoch().count()) + kUnixEpochJD;
  char buffer[16];
  const int length = std::snprintf(buffer, sizeof buffer, "%d", jd);
  jdText.assign(buffer, static_cast<std::size_t>(length));
  return 1;
}

// Day number text to DD.MM.YYYY and the day of the year.
int BaselineJDToDate(std::string_view jdText, std::string& date, int& dayOfYear) {
  int jd = 0;
  if (!ReadNumber(jdText, 0, jdText.size(), jd) || jd < kal::kFirstJD || jd > kal::kLastJD) {
    return -1;
  }
  const chr::sys_days days{chr::days{jd - kUnixEpochJD}};
  const chr::year_month_day ymd{days};
  dayOfYear = static_cast<int>((days - chr::sys_days{ymd.year() / chr::January / 1}).count()) + 1;
  char buffer[24];
  const int length =
      std::snprintf(buffer, sizeof buffer, "%02u.%02u.%04d", static_cast<unsigned>(ymd.day()),
                    static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
  date.assign(buffer, static_cast<std::size_t>(length));
  return 1;
}

// The baseline must give the core's answers, or the comparison means nothing.
bool BaselineAgrees() {
  static const bool agrees = [] {
    std::string core, base;
    int coreDay = 0, baseDay = 0;
    for (const std::string& date : GregorianDates()) {
      if (kal::DateToJD(date, core) != BaselineDateToJD(date, base) || core != base) return false;
    }
    for (const std::string& jd : DayNumbers()) {
      if (kal::JDToDate(jd, core, coreDay) != BaselineJDToDate(jd, base, baseDay) || core != base ||
          coreDay != baseDay) {
        return false;
      }
    }
    return true;
  }();
  return agrees;
}

template <typename Convert>
void DatesToNumbers(benchmark::State& state, const std::vector<std::string>& dates,
                    Convert convert) {
  std::string jd;
  for (auto _ : state) {
    for (const std::string& date : dates) benchmark::DoNotOptimize(convert(date, jd));
    benchmark::DoNotOptimize(jd.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(dates.size()));
}

template <typename Convert>
void NumbersToDates(benchmark::State& state, Convert convert) {
  const std::vector<std::string>& numbers = DayNumbers();
  std::string date;
  int dayOfYear = 0;
  for (auto _ : state) {
    for (const std::string& jd : numbers) benchmark::DoNotOptimize(convert(jd, date, dayOfYear));
    benchmark::DoNotOptimize(date.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(numbers.size()));
}

void BM_Baseline_DateToJD_WholeRange(benchmark::State& state) {
  if (!BaselineAgrees()) state.SkipWithError("the baseline differs from the core");
  DatesToNumbers(state, GregorianDates(), BaselineDateToJD);
}
BENCHMARK(BM_Baseline_DateToJD_WholeRange)->Unit(benchmark::kMillisecond);

void BM_DateToJD_WholeRange(benchmark::State& state) {
  DatesToNumbers(state, GregorianDates(), kal::DateToJD);
  state.SetLabel("baseline:BM_Baseline_DateToJD_WholeRange goal:2");
}
BENCHMARK(BM_DateToJD_WholeRange)->Unit(benchmark::kMillisecond);

void BM_JulDateToJD_WholeRange(benchmark::State& state) {
  DatesToNumbers(state, JulianDates(), kal::JulDateToJD);
  state.SetLabel("baseline:BM_Baseline_DateToJD_WholeRange goal:2");
}
BENCHMARK(BM_JulDateToJD_WholeRange)->Unit(benchmark::kMillisecond);

void BM_Baseline_JDToDate_WholeRange(benchmark::State& state) {
  if (!BaselineAgrees()) state.SkipWithError("the baseline differs from the core");
  NumbersToDates(state, BaselineJDToDate);
}
BENCHMARK(BM_Baseline_JDToDate_WholeRange)->Unit(benchmark::kMillisecond);

void BM_JDToDate_WholeRange(benchmark::State& state) {
  NumbersToDates(state, kal::JDToDate);
  state.SetLabel("baseline:BM_Baseline_JDToDate_WholeRange goal:2");
}
BENCHMARK(BM_JDToDate_WholeRange)->Unit(benchmark::kMillisecond);

void BM_JDToJulDate_WholeRange(benchmark::State& state) {
  NumbersToDates(state, kal::JDToJulDate);
  state.SetLabel("baseline:BM_Baseline_JDToDate_WholeRange goal:2");
}
BENCHMARK(BM_JDToJulDate_WholeRange)->Unit(benchmark::kMillisecond);

}  // namespace
