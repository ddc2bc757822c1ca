#include "core/calendar/working_days.hpp"

#include <optional>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/numbers/int_text.hpp"

namespace kal {
namespace {

struct DayKind {
  int weekDay = 0;
  bool holiday = false;
};

// Nothing when the day's information cannot be built (outside the range).
std::optional<DayKind> KindOf(int jd, std::string_view region) {
  DayInfo info;
  if (DayInfoOfJD(std::to_string(jd), region, info) != 1) return std::nullopt;
  return DayKind{info.WeekDay, info.HolidayFlag == 1};
}

bool Working(const DayKind& kind) {
  return kind.weekDay != 6 && kind.weekDay != 7 && !kind.holiday;
}

bool WorkingSat(const DayKind& kind) {
  return kind.weekDay != 7 && !kind.holiday;
}

// The search ends at the first day whose information cannot be built, which is the day
// after the last of the range at the latest.
std::string NextDay(int jd, std::string_view region, bool (*passes)(const DayKind&)) {
  if (JDInRange(jd) != 1) return {};
  for (int day = jd; day <= kLastJD; ++day) {
    const std::optional<DayKind> kind = KindOf(day, region);
    if (!kind) return {};
    if (passes(*kind)) return std::to_string(day);
  }
  return {};
}

void Count(int firstJD, int days, std::string_view region, int& workingDays, int& holidays,
           int& workingDaysSat) {
  for (int jd = firstJD; jd < firstJD + days; ++jd) {
    const std::optional<DayKind> kind = KindOf(jd, region);
    if (!kind) continue;
    if (Working(*kind)) ++workingDays;
    if (kind->holiday && kind->weekDay != 7) ++holidays;
    if (WorkingSat(*kind)) ++workingDaysSat;
  }
}

// "W:YYYY" becomes "0W:YYYY" so that the pieces stand at fixed places.
std::string TwoDigitLead(std::string_view text, char separator) {
  std::string padded(text);
  if (padded.size() > 1 && padded[1] == separator) padded.insert(0, 1, '0');
  return padded;
}

std::optional<int> PieceAt(const std::string& text, std::size_t pos, std::size_t count) {
  if (pos >= text.size()) return std::nullopt;
  const std::string_view piece = std::string_view(text).substr(pos, count);
  for (char c : piece) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return ReadInt(piece);
}

}  // namespace

bool IsHoliday(int jd, std::string_view region) {
  const std::optional<DayKind> kind = KindOf(jd, region);
  return kind && kind->holiday;
}

bool IsWorkingDay(int jd, std::string_view region) {
  const std::optional<DayKind> kind = KindOf(jd, region);
  return kind && Working(*kind);
}

bool IsWorkingDaySat(int jd, std::string_view region) {
  const std::optional<DayKind> kind = KindOf(jd, region);
  return kind && WorkingSat(*kind);
}

std::string NextWorkingDay(int jd, std::string_view region) {
  return NextDay(jd, region, Working);
}

std::string NextWorkingDaySat(int jd, std::string_view region) {
  return NextDay(jd, region, WorkingSat);
}

std::string NextWorkingDate(std::string_view date, std::string_view region) {
  const std::string jdText = DateToJDText(date);
  if (jdText.empty()) return {};
  return JDToDateText(NextWorkingDay(ReadIntOrZero(jdText), region));
}

int WeekWorkCounts(std::string_view weekText, std::string_view region, int& workingDays,
                   int& holidays, int& workingDaysSat) {
  workingDays = holidays = workingDaysSat = 0;
  const std::string text = TwoDigitLead(weekText, ':');
  const std::optional<int> week = PieceAt(text, 0, 2);
  const std::optional<int> year = PieceAt(text, 3, 4);
  if (!week || !year) return 0;
  std::string mondayJD;
  const int status = MondayOfWeek(*week, *year, mondayJD);
  if (status != 1) return status;
  Count(ReadIntOrZero(mondayJD), 7, region, workingDays, holidays, workingDaysSat);
  return 0;
}

int MonthWorkCounts(std::string_view monthText, std::string_view region, int& workingDays,
                    int& holidays, int& workingDaysSat) {
  workingDays = holidays = workingDaysSat = 0;
  const std::string text = TwoDigitLead(monthText, '.');
  const std::string firstJD = DateToJDText("01." + text);
  const std::optional<int> month = PieceAt(text, 0, 2);
  const std::optional<int> year = PieceAt(text, 3, 4);
  if (firstJD.empty() || !month || !year) return 0;
  Count(ReadIntOrZero(firstJD), DaysInMonth(*month, *year), region, workingDays, holidays,
        workingDaysSat);
  return 0;
}

bool YearWorkCounts(int year, std::string_view region, int& workingDays, int& holidays,
                    int& workingDaysSat) {
  workingDays = holidays = workingDaysSat = 0;
  if (year < 1 || year > 3000) return false;
  const int first = GregorianJD(year, 1, 1);
  Count(first, GregorianJD(year + 1, 1, 1) - first, region, workingDays, holidays, workingDaysSat);
  return true;
}

}  // namespace kal
