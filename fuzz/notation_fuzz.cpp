// XML Schema dateTimes, zone offsets and the moment notations.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/notation/notations.hpp"
#include "core/notation/zone_offsets.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

// A read dateTime is a moment: written again it reads as the same texts, and it stands for
// the same second as the text it came from.
void CheckRead(const std::string& text) {
  std::string date, time, zone, combined;
  const bool read = kal::ReadXSDateTime(text, date, time, zone, combined);
  if (!read) {
    FUZZ_CHECK(time.empty() && zone.empty() && combined.empty(), text);
    if (!date.empty()) FUZZ_CHECK(kal::XSDateToDate(text) == date, text);
    return;
  }
  FUZZ_CHECK(kal::IsNotationTime(time), text);
  FUZZ_CHECK(zone == "00:00" || kal::IsZoneOffset(zone), text);
  const std::string offset = zone == "00:00" ? "+00:00" : zone;
  const std::string written = kal::FormatXSDateTime(date, time, offset);
  std::string date2, time2, zone2, combined2;
  FUZZ_CHECK(kal::ReadXSDateTime(written, date2, time2, zone2, combined2), text);
  FUZZ_CHECK(date2 == date && time2 == time && zone2 == zone && combined2 == combined, text);
  // The UTC text of the moment, read as a moment at +00:00, is the same second.
  const std::string utc = kal::FormatXSDateTimeUTC(date, time, offset);
  if (utc.empty()) return;  // the UTC day left the years 1 to 9999
  std::string utcDate, utcTime, utcZone, utcCombined;
  FUZZ_CHECK(kal::ReadXSDateTime(utc, utcDate, utcTime, utcZone, utcCombined), text);
  FUZZ_CHECK(
      kal::FormatUnixTime(utcDate, utcTime, "+00:00") == kal::FormatUnixTime(date, time, offset),
      text);
  FUZZ_CHECK(!kal::FormatDTG(date, time, offset).empty(), text);
}

void CheckZone(const std::string& text) {
  const std::string letter = kal::MilitaryZoneLetter(text);
  FUZZ_CHECK(!letter.empty() && letter.size() <= 2 && letter[0] >= 'A' && letter[0] <= 'Z', text);
  FUZZ_CHECK(letter.size() == 1 || letter[1] == '*' || letter[1] == '#' || letter[1] == '+', text);
  long long seconds = 0;
  const bool valid = kal::ZoneOffsetSeconds(text, seconds);
  FUZZ_CHECK(valid == kal::IsZoneOffset(text), text);
  FUZZ_CHECK(valid ? seconds > -86400 && seconds < 86400 : seconds == 0, text);
  const std::string before = kal::CurrentUtcOffset();
  FUZZ_CHECK(kal::StoreUtcOffset(text) == valid, text);
  FUZZ_CHECK(kal::CurrentUtcOffset() == (valid ? text.substr(0, 6) : before), text);
}

// Date, time and zone from fixed pieces of the input: every notation copes, and a moment
// that can be read gives a DTG and a dateTime that reads back.
void CheckMoment(const std::string& text) {
  const std::string date = text.substr(0, 10);
  const std::string time = text.size() > 10 ? text.substr(10, 12) : "";
  const std::string zone = text.size() > 22 ? text.substr(22) : "";
  for (const auto& [name, value] : kal::AllNotations(date, time, zone)) {
    FUZZ_CHECK(value.size() < 200, name);
  }
  const std::string dtg = kal::FormatDTG(date, time, zone);
  std::string utcDate, utcTime, combined;
  const bool utc = kal::ZoneToUTC(date, time, zone, utcDate, utcTime, combined);
  if (!utc) return;
  FUZZ_CHECK(!dtg.empty() && dtg.substr(0, 2) == date.substr(0, 2), text);
  FUZZ_CHECK(!kal::FormatUnixTime(date, time, zone).empty(), text);
  const std::string offset = kal::IsZoneOffset(zone) ? zone.substr(0, 6) : "+00:00";
  std::string readDate, readTime, readZone, readCombined;
  FUZZ_CHECK(kal::ReadXSDateTime(kal::FormatXSDateTime(date, time, offset), readDate, readTime,
                                 readZone, readCombined),
             text);
  FUZZ_CHECK(readDate == date && readTime == time, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckRead(text);
  CheckZone(text);
  CheckMoment(text);
  return 0;
}
