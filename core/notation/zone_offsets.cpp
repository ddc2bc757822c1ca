#include "core/notation/zone_offsets.hpp"

#include <algorithm>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/legal_time.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/time_of_day.hpp"

namespace kal {
namespace {

struct StoredOffsets {
  std::string current;
  std::string now;
};

StoredOffsets& Stored() {
  static StoredOffsets offsets;
  return offsets;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int TwoDigitValue(std::string_view text, std::size_t pos) {
  return (text[pos] - '0') * 10 + (text[pos + 1] - '0');
}

// -1 when the characters are not two digits.
int TwoDigitsAt(std::string_view text, std::size_t pos) {
  if (pos + 2 > text.size() || !IsDigit(text[pos]) || !IsDigit(text[pos + 1])) return -1;
  return TwoDigitValue(text, pos);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string OffsetOfLegalTime(int legalTime) {
  return "+0" + std::to_string(legalTime) + ":00";
}

// The letter of whole hours east (positive) or west (negative) of UTC.
std::string LetterOfHours(int hours) {
  if (hours == 0) return "Z";
  if (hours >= 1 && hours <= 9) return std::string(1, static_cast<char>('A' + hours - 1));
  if (hours == 10 || hours == 11) return std::string(1, static_cast<char>('K' + hours - 10));
  if (hours >= 12) return "M";
  return std::string(1, static_cast<char>('N' - hours - 1));
}

}  // namespace

bool IsZoneOffset(std::string_view zone) {
  if (zone.size() < 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return false;
  const int hours = TwoDigitsAt(zone, 1);
  const int minutes = TwoDigitsAt(zone, 4);
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return false;
  return !NormalizeTimeText(zone).empty();
}

std::string ZoneOffsetHead(std::string_view zone) {
  if (!IsZoneOffset(zone)) return {};
  return std::string(zone.substr(0, 6));
}

bool ZoneOffsetSeconds(std::string_view zone, long long& seconds) {
  seconds = 0;
  if (!IsZoneOffset(zone)) return false;
  const long long amount = TwoDigitValue(zone, 1) * 3600LL + TwoDigitValue(zone, 4) * 60LL;
  seconds = zone[0] == '-' ? -amount : amount;
  return true;
}

std::string MilitaryZoneLetter(std::string_view zone) {
  const std::string_view text = Trimmed(zone.substr(0, std::min<std::size_t>(zone.size(), 6)));
  if (text.size() < 6 || text[3] != ':' || (text[0] != '+' && text[0] != '-')) return "J";
  const int amount = TwoDigitsAt(text, 1);
  const int minutes = TwoDigitsAt(text, 4);
  if (amount < 0 || minutes < 0) return "J";
  const int hours = text[0] == '-' ? -amount : amount;
  if (hours == 12 && minutes == 30) return "J";
  if (hours < -12 || hours > 14) return "J";
  if (minutes != 0 && minutes != 30 && minutes != 45) return "J";
  if ((hours == -12 || hours == 14) && minutes > 0) return "J";
  if (hours == 13) return "M*";
  if (hours == 14) return "M+";
  const char* suffix = minutes == 30 ? "*" : minutes == 45 ? "#" : "";
  return LetterOfHours(hours) + suffix;
}

std::string CurrentUtcOffset() {
  return Stored().current;
}

std::string UtcOffsetNow() {
  return Stored().now;
}

bool StoreUtcOffset(std::string_view zone) {
  if (!IsZoneOffset(zone)) return false;
  Stored().current = zone.substr(0, 6);
  return true;
}

std::string LegalZoneOffset(std::string_view date, std::string_view region) {
  std::string jdText;
  const int jd = DateToJD(date, jdText) == 1 ? ReadIntOrZero(jdText) : 0;
  std::string zone, switchText;
  const std::string offset = OffsetOfLegalTime(LegalTime(jd, region, zone, switchText));
  StoreUtcOffset(offset);
  return offset;
}

std::string SystemZoneOffset() {
  const std::string offset = OffsetOfLegalTime(LegalTimeOfDay(TodayJD()));
  Stored().now = offset;
  return offset;
}

void ResetStoredOffsets() {
  Stored() = StoredOffsets{};
}

}  // namespace kal
