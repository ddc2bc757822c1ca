// The interest and the percent run on whatever the window's fields might hold: the input is
// split at "|" into capital, rate, start, end and due date; its first bytes also choose the
// list positions. After every run that computed, the total is the capital plus the interest.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/services/clock.hpp"
#include "core/texts/interest_report.hpp"
#include "core/texts/interest_run.hpp"
#include "core/texts/percent_run.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

std::vector<std::string> Pieces(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (pieces.size() < 5) {
    const std::size_t end = text.find('|', start);
    pieces.push_back(
        text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  pieces.resize(5);
  return pieces;
}

int Byte(const std::string& text, std::size_t i) {
  return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

void CheckInterest(const std::string& text) {
  const std::vector<std::string> p = Pieces(text);
  kal::InterestInput in;
  in.capital = p[0].substr(0, 12);
  in.rate = p[1];
  in.start = p[2];
  in.end = p[3];
  in.dueDate = p[4];
  in.methodEntry = Byte(text, 0) % 12;
  in.roundingEntry = Byte(text, 1) % 3;
  in.intermediateDecimals = Byte(text, 2) % 10;
  in.finalDecimals = Byte(text, 3) % 10;
  in.coupledDecimals = Byte(text, 4) % 2 == 0;
  in.valutaKind = Byte(text, 5) % 4;
  in.currency = Byte(text, 6) % 2 == 0 ? "DEM" : "USD";
  const kal::InterestRun run = kal::RunInterest(in);
  if (run.stop != kal::InterestStop::kNone) {
    FUZZ_CHECK(run.fields.total.empty() && run.report.empty(), text);
    return;
  }
  if (run.overflow) {
    FUZZ_CHECK(run.report == kal::OverflowReport(), text);
    return;
  }
  long double K = 0, R = 0, S = 0;
  FUZZ_CHECK(kal::ReadDecimal(run.fields.capital, K), text);
  FUZZ_CHECK(kal::ReadDecimal(run.fields.interestSum, R), text);
  FUZZ_CHECK(kal::ReadDecimal(run.fields.total, S), text);
  std::string expected, shown;
  long double ignored = 0;
  kal::RoundDecimal(K + R, run.finalDecimals, "german", expected, ignored);
  kal::RoundDecimal(S, run.finalDecimals, "german", shown, ignored);
  FUZZ_CHECK(shown == expected, text);
}

void CheckPercent(const std::string& text) {
  const std::vector<std::string> p = Pieces(text);
  kal::PercentInput in;
  in.amount = p[0];
  in.percentage = p[1];
  in.roundingEntry = Byte(text, 1) % 3;
  in.percentDecimals = Byte(text, 2) % 10;
  in.intermediateDecimals = Byte(text, 3) % 10;
  in.finalDecimals = Byte(text, 4) % 10;
  kal::PercentRun last;
  const std::vector<std::string> report = kal::PercentReport(in, last);
  // Both tables, or the rounding lines and why there is no result.
  FUZZ_CHECK(report.size() == 15 || (report.size() == 7 && last.stop != kal::PercentStop::kNone),
             text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kal::ScopedClock fixedToday({2026, 12, 15, 12, 0, 0, 0});
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckInterest(text);
  CheckPercent(text);
  return 0;
}
