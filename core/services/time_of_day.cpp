#include "core/services/time_of_day.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/numbers/number_text.hpp"
#include "core/services/clock.hpp"

namespace kal {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view WithoutSign(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return text;
}

// Characters [pos, pos + count) as far as the text reaches.
std::string_view Piece(std::string_view text, std::size_t pos, std::size_t count) {
  if (pos >= text.size()) return {};
  return text.substr(pos, count);
}

// A field of a fixed position: blanks removed, then only digits; nothing when empty.
std::optional<int> ReadField(std::string_view field) {
  int value = 0;
  bool any = false;
  for (const char c : field) {
    if (c == ' ') continue;
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    any = true;
  }
  if (!any) return std::nullopt;
  return value;
}

std::string Padded(long long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
  return buffer;
}

std::string ClockText(long long hours, long long minutes, long long seconds) {
  return Padded(hours, 2) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
}

long long PositiveModulo(long long value, long long divisor) {
  const long long rest = value % divisor;
  return rest < 0 ? rest + divisor : rest;
}

// Cut toward zero; 0 for values no integer can hold.
long long CutToWhole(long double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18L) return 0;
  return static_cast<long long>(value);
}

// The normalised time without its one sign; empty for a second sign ("+-12:00"), which
// would put the sign where the fields are read.
std::string UnsignedNormal(std::string_view text) {
  const std::string normal = NormalizeTimeText(WithoutSign(text));
  if (!normal.empty() && (normal[0] == '+' || normal[0] == '-')) return {};
  return normal;
}

std::string ShiftedBy(std::string_view time, const char* offset) {
  std::string carry, shifted;
  ShiftTime(time, offset, carry, shifted);
  return shifted;
}

// Back by `back` hours; when that falls into the previous day, forward by the rest of
// the day instead, which gives the same time of day.
std::string BackWithinDay(std::string_view time, const char* back, const char* forward) {
  const std::string shifted = ShiftedBy(time, back);
  if (!shifted.empty() && shifted[0] == '-') return ShiftedBy(time, forward);
  return shifted;
}

}  // namespace

long long SecondsOfNormalised(std::string_view text) {
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  const int seconds = (text[6] - '0') * 10 + (text[7] - '0');
  return hours * 3600LL + minutes * 60LL + seconds;
}

std::string ClockTextOfDaySeconds(long long seconds) {
  const long long s = PositiveModulo(seconds, kSecondsPerDay);
  return ClockText(s / 3600, s / 60 % 60, s % 60);
}

std::string NowText() {
  const LocalDateTime now = LocalNow();
  return ClockText(now.hour, now.minute, now.second);
}

std::string NowTextMs() {
  const LocalDateTime now = LocalNow();
  return NowText() + "." + Padded(now.millisecond, 3);
}

bool CheckTimeText(std::string_view text, std::string& normalised) {
  normalised.clear();
  std::string time(Piece(WithoutSign(text), 0, 12));
  if (time.size() < 8) time += ":00";
  if (time.size() < 12) time += ".000";
  for (const std::size_t pos : {0, 1, 3, 4, 6, 7, 9, 10, 11}) {
    if (pos >= time.size() || !IsDigit(time[pos])) return false;
  }
  std::string hours = time.substr(0, 2);
  std::string minutes = time.substr(3, 2);
  std::string seconds = time.substr(6, 2);
  if (hours > "24") hours = "24";
  if (hours == "24") minutes = seconds = "00";
  if (minutes >= "60") minutes = "59";
  if (seconds >= "60") seconds = "59";
  normalised = hours + ":" + minutes + ":" + seconds + "." + time.substr(9, 3);
  return true;
}

std::string NormalizeTimeText(std::string_view text) {
  const std::string sign(text.substr(0, text.size() - WithoutSign(text).size()));
  std::string time(Piece(WithoutSign(text), 0, 12));
  if (time.size() < 5) time += ":00";
  if (time.size() < 8) time += ":00";
  if (time.size() < 12) time += ".000";
  if (time[2] != ':') return {};
  const auto hours = ReadField(Piece(time, 0, 2));
  const auto minutes = ReadField(Piece(time, 3, 2));
  const auto seconds = ReadField(Piece(time, 6, 2));
  const auto millis = ReadField(Piece(time, 9, 3));
  if (!hours || !minutes || !seconds || !millis) return {};
  const std::string rebuilt =
      ClockText(std::min(*hours, 23), std::min(*minutes, 59), std::min(*seconds, 59)) + "." +
      Padded(std::min(*millis, 999), 3);
  std::string checked;
  if (!CheckTimeText(rebuilt, checked)) return {};
  return sign + checked;
}

std::string OffsetHead(std::string_view text) {
  if (NormalizeTimeText(text).empty()) return {};
  return std::string(text.substr(0, 6));
}

bool SplitSignedTime(std::string_view text, int& hours, int& minutes, int& seconds) {
  hours = minutes = seconds = 0;
  const std::string normal = NormalizeTimeText(text);
  if (normal.empty()) return false;
  const int sign = normal[0] == '-' ? -1 : 1;
  const std::string_view time = WithoutSign(normal);
  hours = sign * ((time[0] - '0') * 10 + (time[1] - '0'));
  minutes = sign * ((time[3] - '0') * 10 + (time[4] - '0'));
  seconds = sign * ((time[6] - '0') * 10 + (time[7] - '0'));
  return true;
}

bool SignedSeconds(std::string_view text, long long& seconds) {
  int h = 0, m = 0, s = 0;
  const bool valid = SplitSignedTime(text, h, m, s);
  seconds = h * 3600LL + m * 60LL + s;
  return valid;
}

void SecondsToText(long long seconds, std::string& dayCarry, std::string& signedTime) {
  dayCarry = seconds < 0 ? "-1" : std::to_string(seconds / kSecondsPerDay);
  signedTime = std::string(1, seconds < 0 ? '-' : '+');
  signedTime += ClockText(std::llabs(seconds / 3600 % 24), std::llabs(seconds / 60 % 60),
                          std::llabs(seconds % 60));
}

bool ShiftTime(std::string_view time, std::string_view offset, std::string& dayCarry,
               std::string& shifted) {
  dayCarry.clear();
  shifted.clear();
  const std::string_view unsignedTime = WithoutSign(time);
  const std::string normal = UnsignedNormal(time);
  const std::string normalOffset = NormalizeTimeText(offset);
  if (normal.empty() || normalOffset.empty()) return false;
  const long long start = SecondsOfNormalised(normal);
  const long long by = SecondsOfNormalised(WithoutSign(normalOffset));
  long long seconds = start + by;
  if (normalOffset[0] == '-') {
    seconds = start - by;
    if (seconds < 0) seconds = -(seconds + kSecondsPerDay);
  }
  SecondsToText(seconds, dayCarry, shifted);
  // The milliseconds stay with the time; only whole seconds move.
  if (unsignedTime.size() > 8) shifted += normal.substr(8, 4);
  return true;
}

std::string PlusHours1(std::string_view time) {
  return ShiftedBy(time, "+01:00:00");
}
std::string PlusHours2(std::string_view time) {
  return ShiftedBy(time, "+02:00:00");
}
std::string PlusHours3(std::string_view time) {
  return ShiftedBy(time, "+03:00:00");
}
std::string PlusHours4(std::string_view time) {
  return ShiftedBy(time, "+04:00:00");
}
std::string MinusHours1(std::string_view time) {
  return BackWithinDay(time, "-01:00:00", "+23:00:00");
}
std::string MinusHours2(std::string_view time) {
  return BackWithinDay(time, "-02:00:00", "+22:00:00");
}
std::string MinusHours3(std::string_view time) {
  return BackWithinDay(time, "-03:00:00", "+21:00:00");
}
std::string MinusHours4(std::string_view time) {
  return BackWithinDay(time, "-04:00:00", "+20:00:00");
}

// The field-wise borrows and carries of the clock come to arithmetic modulo one day.
int TimeDifference(std::string_view a, std::string_view b, std::string& difference) {
  difference.clear();
  long long first = 0, second = 0;
  if (!SignedSeconds(a, first) || !SignedSeconds(b, second)) return 0;
  difference = ClockTextOfDaySeconds(second - first);
  return 1;
}

int TimeSum(std::string_view a, std::string_view b, std::string& sum) {
  sum.clear();
  long long first = 0, second = 0;
  if (!SignedSeconds(a, first) || !SignedSeconds(b, second)) return 0;
  sum = ClockTextOfDaySeconds(first + second);
  return 1;
}

std::string Time12h(std::string_view text) {
  const std::string_view time = WithoutSign(text);
  const std::string normal = UnsignedNormal(text);
  const std::size_t length = time.size();
  if (normal.empty() || (length != 5 && length != 8 && length != 12)) return {};
  const int hours = (normal[0] - '0') * 10 + (normal[1] - '0');
  const int shown = hours % 12 == 0 ? 12 : hours % 12;
  return Padded(shown, 2) + normal.substr(2, length - 2) + (hours < 12 ? " AM" : " PM");
}

void TimeParts(std::string_view text, int& hours, int& minutes, int& seconds, int& milliseconds) {
  hours = minutes = seconds = milliseconds = 0;
  const std::string normal = UnsignedNormal(text);
  if (normal.empty()) return;
  hours = *ReadField(Piece(normal, 0, 2));
  minutes = *ReadField(Piece(normal, 3, 2));
  seconds = *ReadField(Piece(normal, 6, 2));
  milliseconds = *ReadField(Piece(normal, 9, 3));
}

long double DayFraction(int hours, int minutes, int seconds, int milliseconds, std::string& text) {
  const long long h = std::llabs(hours), m = std::llabs(minutes), s = std::llabs(seconds),
                  ms = std::llabs(milliseconds);
  text = std::string(1, '0');
  if (h > 23 || m >= 60 || s >= 60 || ms >= 1000) return 0;
  const long double fraction =
      static_cast<long double>(h * 3600000 + m * 60000 + s * 1000 + ms) / 86400000.0L;
  text = GeneralNumberText(fraction);
  return fraction;
}

long long SecondsOfHours(long double hours) {
  return CutToWhole(hours * 3600);
}

long long SecondsOfMinutes(long double minutes) {
  return CutToWhole(minutes * 60);
}

long double HoursOfSeconds(long double seconds) {
  return seconds / 3600;
}

long long NoonSeconds(long long secondsOfDay) {
  if (secondsOfDay < 0 || secondsOfDay >= kSecondsPerDay) return 0;
  const long long half = kSecondsPerDay / 2;
  return secondsOfDay < half ? secondsOfDay + half : secondsOfDay - half;
}

long double MjdToSerial(long double mjd) {
  return mjd - 15018;
}

std::string TwoDigits(std::string_view digits) {
  return PadDigits(digits, 2);
}

std::string PadDigits(std::string_view digits, int width) {
  std::string padded(digits);
  if (static_cast<int>(padded.size()) < width) {
    padded.insert(0, static_cast<std::size_t>(width) - padded.size(), '0');
  }
  return padded;
}

}  // namespace kal
