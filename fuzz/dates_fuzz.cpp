// Date pieces, date strings and day number texts in both calendars.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/date_entry.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/moon.hpp"
#include "core/numbers/int_text.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

bool IsPlainDate(const std::string& text) {
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

void CheckPieces(const std::string& text) {
  std::string out;
  if (kal::CheckDayText(text, out) == 1) {
    const int day = kal::ReadIntOrZero(out);
    FUZZ_CHECK(day >= 1 && day <= 31, text);
  }
  if (kal::CheckMonthText(text, out) == 1) {
    const int month = kal::ReadIntOrZero(out);
    FUZZ_CHECK(month >= 1 && month <= 12, text);
  }
  const int yearStatus = kal::CheckYearText(text, out);
  FUZZ_CHECK(yearStatus == 1 || out.empty(), text);
  kal::FormatDayText(text, out);
  kal::FormatMonthText(text, out);
}

// A date the conversion accepts within the range comes back as the same day number, and
// a plainly written one as the same text.
void CheckRoundTrip(const std::string& text, bool julian) {
  std::string jd;
  const int status = julian ? kal::JulDateToJD(text, jd) : kal::DateToJD(text, jd);
  FUZZ_CHECK(status >= -2 && status <= 1, text);
  if (status != 1 || kal::JDInRange(kal::ReadIntOrZero(jd)) != 1) return;
  std::string back;
  int dayOfYear = 0;
  const int backStatus =
      julian ? kal::JDToJulDate(jd, back, dayOfYear) : kal::JDToDate(jd, back, dayOfYear);
  FUZZ_CHECK(backStatus == 1 && back.size() == 10, text);
  std::string again;
  if (julian) {
    kal::JulDateToJD(back, again);
  } else {
    kal::DateToJD(back, again);
  }
  FUZZ_CHECK(again == jd, text);
  if (IsPlainDate(text)) FUZZ_CHECK(back == text, text);
  int week = 0, weekYear = 0;
  const int weekStatus =
      julian ? kal::JulWeekOfYear(text, week, weekYear) : kal::WeekOfYear(text, week, weekYear);
  FUZZ_CHECK(weekStatus == 1 && week >= 1 && week <= 53, text);
}

// Pieces "first|middle|year" as any field of a date control may hand them on: an accepted
// day lies in the range, and every field's correction says why.
void CheckEntry(const std::string& text) {
  const std::size_t a = text.find('|');
  const std::size_t b = a == std::string::npos ? a : text.find('|', a + 1);
  if (b == std::string::npos) return;
  const kal::EntryPieces pieces{text.substr(0, a), text.substr(a + 1, b - a - 1),
                                text.substr(b + 1)};
  for (const kal::EntryField field : {kal::EntryField::kDate, kal::EntryField::kDayOfYear,
                                      kal::EntryField::kWeek, kal::EntryField::kDayNumber}) {
    for (const bool gregorian : {true, false}) {
      const kal::DateEntry entry = kal::EvaluateEntry(field, pieces, gregorian);
      if (entry.status == 1) FUZZ_CHECK(kal::JDInRange(entry.jd) == 1, text);
      FUZZ_CHECK(entry.messages.size() <= 4, text);
    }
  }
  for (const char* modus : {"D", "A", "W", "J", "T", "TM"}) {
    for (int piece = 0; piece < 3; ++piece) kal::NormalizedPiece(modus, piece, pieces.first);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckPieces(text);
  CheckRoundTrip(text, false);
  CheckRoundTrip(text, true);
  CheckEntry(text);
  std::string date;
  int dayOfYear = 0;
  if (kal::JDToDate(text, date, dayOfYear) == 1) FUZZ_CHECK(kal::IsValidDate(date), text);
  kal::JDToJulDate(text, date, dayOfYear);
  kal::GregToJulDate(text);
  kal::JulToGregDate(text);
  kal::DayOfYearOf(text);
  kal::JulDayOfYearOf(text);
  kal::WeekDayNameOfDate(text);
  std::string moon;
  const int age = kal::MoonOfDay(text, moon);
  FUZZ_CHECK(age >= 0 && age <= 30, text);
  return 0;
}
