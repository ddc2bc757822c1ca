// The texts built from typed input: the year of the holiday list, the two dates of the
// period comparison text, and the description of whatever day and region they name; the
// holiday list's items read back into names, the rights notice of the version label, and the
// escaping and folding of iCalendar lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calendar/day_numbers.hpp"
#include "core/numbers/int_text.hpp"
#include "core/texts/day_description.hpp"
#include "core/texts/holiday_list_pages.hpp"
#include "core/texts/ics.hpp"
#include "core/texts/period_text.hpp"
#include "core/texts/version_label.hpp"
#include "core/texts/year_holidays.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void CheckYearList(const std::string& yearText) {
  kal::YearHolidays holidays;
  const std::string result = kal::ListYearHolidays(yearText, "D-NI", true, holidays);
  std::string normalised;
  if (kal::CheckYearText(yearText, normalised) != 1) {
    FUZZ_CHECK(result.rfind("Fehler: ", 0) == 0 && holidays.K_slHolidayText.empty(), yearText);
    return;
  }
  FUZZ_CHECK(holidays.K_slHolidayText.size() >= 2 && EndsWith(result, "\r\n"), yearText);
  FUZZ_CHECK(!EndsWith(holidays.K_slHolidayText.back(), ","), yearText);
}

void CheckPeriod(const std::string& start, const std::string& end) {
  const std::string text = kal::PeriodText(start, end, true, false);
  FUZZ_CHECK(text.empty() || EndsWith(text, "\r\n"), start + "|" + end);
  FUZZ_CHECK(text.empty() || text.rfind("Vom ", 0) == 0 ||
                 text == std::string(kal::kReversedPeriodNotice) + "\r\n",
             start + "|" + end);
}

// A name read from a list item carries no marker and no blanks at its ends.
bool CleanName(const std::string& name) {
  return name.find('$') == std::string::npos &&
         (name.empty() || (name.front() != ' ' && name.back() != ' '));
}

void CheckListItem(const std::string& item, int index) {
  FUZZ_CHECK(CleanName(kal::RegionNameOfItem(item)), item);
  const std::vector<kal::HolidayGridRow> grid = {{"Mo.", "01.01.2024", item, "", "greg.", ""}};
  FUZZ_CHECK(CleanName(kal::ArticleNameOfItem(index, item, grid, "01", "05")), item);
  FUZZ_CHECK(CleanName(kal::ArticleNameOfItem(index, item, grid, "15", "06")), item);
}

void CheckRightsNotice(const std::string& notice, const std::string& year) {
  const std::string once = kal::RightsNoticeUpTo(notice, year);
  FUZZ_CHECK(once.size() <= notice.size() + 5, notice + "|" + year);
  FUZZ_CHECK(kal::RightsNoticeUpTo(once, year) == once, notice + "|" + year);
}

// An escaped text holds no line break; folded, no line exceeds 75 octets, and unfolding
// gives the escaped text back.
void CheckIcsLine(const std::string& text) {
  const std::string escaped = kal::IcsEscapeText(text);
  FUZZ_CHECK(escaped.find_first_of("\r\n") == std::string::npos, text);
  const std::string folded = kal::IcsContentLine(escaped);
  FUZZ_CHECK(EndsWith(folded, "\r\n"), text);
  std::string unfolded;
  std::size_t start = 0;
  for (std::size_t end; (end = folded.find("\r\n", start)) != std::string::npos; start = end + 2) {
    FUZZ_CHECK(end - start <= 75, text);
    unfolded += folded.substr(start == 0 ? 0 : start + 1, end - start - (start == 0 ? 0 : 1));
  }
  FUZZ_CHECK(unfolded == escaped, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckYearList(text.substr(0, 12));
  const std::size_t half = text.size() / 2;
  CheckPeriod(text.substr(0, half), text.substr(half));
  CheckListItem(text, size > 0 ? data[0] % 4 : 0);
  CheckRightsNotice(text, "2031");
  if (text.size() >= 4) CheckRightsNotice(text.substr(4), text.substr(0, 4));
  CheckIcsLine(text);

  kal::DayDescription description;
  const int jd = kal::ReadIntOrZero(text.substr(0, 7));
  const std::string region = text.size() > 7 ? text.substr(7, 8) : std::string();
  for (const bool gregorian : {true, false}) {
    if (kal::DescribeDayOfJD(jd, region, gregorian, description) == 1) {
      FUZZ_CHECK(description.K_slDateText.size() >= 21, text);
      FUZZ_CHECK(description.K_DateText.find("\n\rx") == std::string::npos, text);
    }
  }
  return 0;
}
