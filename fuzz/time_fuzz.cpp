// Times of day: the input is split at its first newline into a time and a second time
// (the offset of a shift, the other operand of a sum or difference).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/services/time_of_day.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// HH:MM:SS.mmm with digits in their places; the fields no higher than the limits.
bool IsClockText(std::string_view text, int highestHour) {
  if (text.size() != 12 || text[2] != ':' || text[5] != ':' || text[8] != '.') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 9, 10, 11}) {
    if (!IsDigit(text[i])) return false;
  }
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  return hours <= highestHour && text[3] <= '5' && text[6] <= '5';
}

long long SecondsOf(std::string_view clock) {
  return ((clock[0] - '0') * 10 + (clock[1] - '0')) * 3600LL +
         ((clock[3] - '0') * 10 + (clock[4] - '0')) * 60LL + (clock[6] - '0') * 10 +
         (clock[7] - '0');
}

void CheckOneTime(const std::string& text) {
  std::string checked;
  if (kal::CheckTimeText(text, checked)) {
    FUZZ_CHECK(IsClockText(checked, 24), text);
  } else {
    FUZZ_CHECK(checked.empty(), text);
  }
  const std::string normal = kal::NormalizeTimeText(text);
  if (!normal.empty()) {
    const std::string_view time = (normal[0] == '+' || normal[0] == '-')
                                      ? std::string_view(normal).substr(1)
                                      : std::string_view(normal);
    FUZZ_CHECK(IsClockText(time, 23), text);
    FUZZ_CHECK(kal::NormalizeTimeText(normal) == normal, text);
  }
  long long seconds = 0;
  const bool signedValid = kal::SignedSeconds(text, seconds);
  FUZZ_CHECK(signedValid == !normal.empty(), text);
  FUZZ_CHECK(seconds > -kal::kSecondsPerDay && seconds < kal::kSecondsPerDay, text);
  const std::string twelve = kal::Time12h(text);
  FUZZ_CHECK(twelve.empty() || twelve.size() == 8 || twelve.size() == 11 || twelve.size() == 15,
             text);
  int h = 0, m = 0, s = 0, ms = 0;
  kal::TimeParts(text, h, m, s, ms);
  FUZZ_CHECK(h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59 && ms >= 0 && ms <= 999,
             text);
  std::string fraction;
  const long double dayPart = kal::DayFraction(h, m, s, ms, fraction);
  FUZZ_CHECK(dayPart >= 0 && dayPart < 1 && !fraction.empty(), text);
  kal::OffsetHead(text);
  for (auto shift : {kal::PlusHours1, kal::PlusHours4, kal::MinusHours1, kal::MinusHours4}) {
    const std::string shifted = shift(text);
    FUZZ_CHECK(shifted.empty() || shifted[0] == '+', text);
  }
}

// The carry and the signed time of a shift together give the shifted seconds: a carry of
// "-1" names the previous day, where the time without its sign is the time of that day.
void CheckShift(const std::string& time, const std::string& offset, const std::string& input) {
  std::string carry, shifted;
  if (!kal::ShiftTime(time, offset, carry, shifted)) {
    FUZZ_CHECK(carry.empty() && shifted.empty(), input);
    return;
  }
  FUZZ_CHECK(carry == "-1" || carry == "0" || carry == "1", input);
  FUZZ_CHECK(shifted.size() >= 9 && (shifted[0] == '+' || shifted[0] == '-'), input);
  const std::string normalTime = kal::NormalizeTimeText(
      time[0] == '+' || time[0] == '-' ? std::string_view(time).substr(1) : std::string_view(time));
  const std::string normalOffset = kal::NormalizeTimeText(offset);
  const long long start = SecondsOf(normalTime);
  const bool signedOffset = normalOffset[0] == '+' || normalOffset[0] == '-';
  const long long by = SecondsOf(std::string_view(normalOffset).substr(signedOffset ? 1 : 0));
  const long long expected = normalOffset[0] == '-' ? start - by : start + by;
  const long long shown = SecondsOf(std::string_view(shifted).substr(1));
  if (carry == "-1") {
    FUZZ_CHECK(shifted[0] == '-' && shown == expected + kal::kSecondsPerDay, input);
  } else {
    FUZZ_CHECK(shifted[0] == '+' && std::stoll(carry) * kal::kSecondsPerDay + shown == expected,
               input);
  }
}

// a + (b - a) is b on the clock.
void CheckSumOfDifference(const std::string& a, const std::string& b, const std::string& input) {
  std::string difference, sum, plainB;
  const int status = kal::TimeDifference(a, b, difference);
  FUZZ_CHECK(status == kal::TimeSum(a, b, sum), input);
  if (status != 1) return;
  FUZZ_CHECK(kal::TimeSum(a, difference, sum) == 1, input);
  FUZZ_CHECK(kal::TimeSum(b, "00:00:00", plainB) == 1 && sum == plainB, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string first = input.substr(0, newline);
  const std::string second = newline == std::string::npos ? "" : input.substr(newline + 1);
  CheckOneTime(first);
  CheckOneTime(second);
  CheckShift(first, second, input);
  CheckSumOfDifference(first, second, input);
  return 0;
}
