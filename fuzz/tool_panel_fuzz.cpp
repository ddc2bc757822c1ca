// The typed input of the tool panel's programs: the date key of the deadline rows, the
// securities number as typed, two times of the working hours, and the wrapping of the
// statute texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/numbers/number_text.hpp"
#include "core/texts/deadlines.hpp"
#include "core/texts/securities.hpp"
#include "core/texts/time_difference.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

void CheckDeadlines(const std::string& key) {
  const kal::Deadlines deadlines = kal::DeadlinesOfKey(key);
  for (const kal::DeadlineRow& row : deadlines.rows) {
    FUZZ_CHECK(row.label == row.end + ", " + row.weekday, key);
    if (row.end.empty()) continue;
    const std::string unmoved = kal::DateToJDText(row.unmovedEnd);
    const std::string end = kal::DateToJDText(row.end);
    FUZZ_CHECK(!unmoved.empty() && !end.empty() && std::stoi(end) >= std::stoi(unmoved), key);
    FUZZ_CHECK(row.weekday != "Sa" && row.weekday != "So", key);
  }
  const std::string block = kal::DeadlineBlock(deadlines);
  FUZZ_CHECK(block.size() >= 2 && block.compare(block.size() - 2, 2, "\r\n") == 0, key);
}

void CheckIsin(const std::string& typed) {
  const kal::WknIsin result = kal::IsinOfWkn(typed);
  FUZZ_CHECK(result.wkn.size() <= 6, typed);
  for (const char c : result.wkn)
    FUZZ_CHECK((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'), typed);
  FUZZ_CHECK(kal::IsinOfWkn(result.wkn).wkn == result.wkn, typed);
  FUZZ_CHECK(result.isin.empty() == (result.wkn.size() != 6), typed);
  if (!result.isin.empty()) {
    FUZZ_CHECK(result.isin == "DE000" + result.wkn + result.checkDigit, typed);
    FUZZ_CHECK(
        result.checkDigit.size() == 1 && result.checkDigit[0] >= '0' && result.checkDigit[0] <= '9',
        typed);
  }
}

void CheckHours(const std::string& begin, const std::string& end) {
  const std::string hours = kal::WorkingHours(begin, end);
  if (hours.empty()) return;
  FUZZ_CHECK(hours.size() == 8 && hours[2] == ':' && hours[5] == ':' && hours < "24",
             begin + "|" + end);
  const std::string back = kal::EndOfWorkingHours(begin, hours);
  FUZZ_CHECK(back.size() == 8 && back < "24", begin + "|" + end);
}

void CheckWrap(const std::string& paragraph) {
  const std::string wrapped = kal::WrapLines(paragraph, 20);
  std::string words;
  std::size_t start = 0;
  while (start <= wrapped.size()) {
    std::size_t stop = wrapped.find("\r\n", start);
    if (stop == std::string::npos) stop = wrapped.size();
    const std::string line = wrapped.substr(start, stop - start);
    FUZZ_CHECK(kal::CharCount(line) <= 20 || line.find(' ') == std::string::npos, paragraph);
    words += line + " ";
    start = stop + 2;
  }
  // Nothing but the blanks between the words changes.
  std::string expected;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    if (paragraph[i] != ' ' || (!expected.empty() && expected.back() != ' '))
      expected += paragraph[i];
  }
  std::string got;
  for (const char c : words) {
    if (c != ' ' || (!got.empty() && got.back() != ' ')) got += c;
  }
  while (!expected.empty() && expected.back() == ' ') expected.pop_back();
  while (!got.empty() && got.back() == ' ') got.pop_back();
  FUZZ_CHECK(got == expected, paragraph);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckDeadlines(text.substr(0, 16));
  CheckIsin(text.substr(0, 12));
  const std::size_t half = text.size() / 2;
  CheckHours(text.substr(0, half).substr(0, 16), text.substr(half).substr(0, 16));
  if (text.find('\r') == std::string::npos && text.find('\n') == std::string::npos) {
    CheckWrap(text.substr(0, 400));
  }
  return 0;
}
