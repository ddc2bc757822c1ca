// The clock and the IT panels of any typed date, region and time: the rows stay on the
// clock, the legal row shows the legal time, an edited field gives back its own time, and
// the IT panels always copy 29 blocks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/texts/clock_rows.hpp"
#include "core/texts/format_panels.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

bool IsClockText(const std::string& t) {
  const auto digits = [&t](std::size_t at, char limit) {
    return t[at] >= '0' && t[at] <= limit && t[at + 1] >= '0' && t[at + 1] <= '9';
  };
  return t.size() == 8 && t[2] == ':' && t[5] == ':' && digits(0, '2') && digits(3, '5') &&
         digits(6, '5') && t.substr(0, 2) <= "23";
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

void CheckClock(const std::string& date, const std::string& region, const std::string& time) {
  const kal::ClockView view = kal::ClockOf({date, region, time, kal::ClockTimeKind::Legal, true});
  if (!view.ok) return;
  const std::string detail = date + "|" + region + "|" + time;
  for (const std::string& shown : view.times) FUZZ_CHECK(IsClockText(shown), detail);
  FUZZ_CHECK(IsClockText(view.legalTime) && IsClockText(view.utcTime), detail);
  FUZZ_CHECK(view.times[view.legalField] == view.legalTime, detail);
  FUZZ_CHECK(Count(view.resultText, "\r\n") == 11, detail);
  // The UTC time shown on that day's clock is the same moment.
  const kal::ClockView again =
      kal::ClockOf({date, region, view.utcTime, kal::ClockTimeKind::Utc, true});
  FUZZ_CHECK(again.ok && again.legalTime == view.legalTime && again.utcDate == view.utcDate,
             detail);
  for (int field = 0; field <= 4; ++field) {
    const std::string utc = kal::UtcTimeOfField(field, view.times[field]);
    FUZZ_CHECK(utc == view.utcTime, detail);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string date = text.substr(0, 10);
  const std::string time = text.size() > 10 ? text.substr(10, 8) : std::string();
  const std::string region = text.size() > 18 ? text.substr(18, 6) : std::string();
  CheckClock(date, region, time);
  const kal::ITPanels it = kal::ITPanelsOf(date, time, region);
  FUZZ_CHECK(Count(it.resultText, "--------------\r\n") == 29, text);
  FUZZ_CHECK(it.Panel(9).size() == 12 && it.Panel(10).size() == 5, text);
  return 0;
}
