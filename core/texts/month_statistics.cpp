#include "core/texts/month_statistics.hpp"

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_info.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/text_services.hpp"
#include "core/texts/day_description.hpp"

namespace kal {
namespace {

constexpr const char* kBreak = "\r\n";
constexpr int kLastYearWithoutLegalHolidays = 1870;
// The spoken name of a cell that shows no day of the calendar's range.
constexpr const char* kOutsideRange = "außerhalb des Kalenderbereiches";

std::string Counts(int workingDaysSat, int workingDays, int holidays, const char* saturdays,
                   int sheetYear) {
  std::string text = CountedNounE(workingDaysSat, " ", "Werktag") + kBreak +
                     CountedNounE(workingDays, " ", "Werktag") + saturdays;
  if (sheetYear > kLastYearWithoutLegalHolidays) {
    text += kBreak + CountedNounE(holidays, " ", "Feiertag") + " nicht auf Sonntag fallend";
  }
  return text;
}

int InfoOf(int jd, bool gregorian, std::string_view region, DayInfo& info) {
  const std::string jdText = std::to_string(jd);
  return gregorian ? DayInfoOfJD(jdText, region, info) : JulDayInfoOfJD(jdText, region, info);
}

// The weeks after the range still have numbers: a week belongs to the year of its Thursday.
int WeekOfMonday(int mondayJD, bool gregorian) {
  int year = 0, dayOfYear = 0;
  bool leap = false;
  YearOfJD(mondayJD + 3, gregorian ? kGregorian : kJulian, year, leap, dayOfYear);
  return (dayOfYear - 1) / 7 + 1;
}

}  // namespace

std::string MonthStatisticsText(int month, int year, std::string_view region) {
  int workingDays = 0, holidays = 0, workingDaysSat = 0;
  MonthWorkCounts(std::to_string(month) + "." + ZeroPadded(year, 4), region, workingDays, holidays,
                  workingDaysSat);
  return MonthNameOf(month) + " " + std::to_string(year) + ":" + kBreak +
         std::to_string(DaysInMonth(month, year)) + " Tage" + kBreak +
         Counts(workingDaysSat, workingDays, holidays, " ohne die Samstage", year);
}

std::string WeekStatisticsText(int week, int weekYear, int sheetYear, std::string_view region) {
  int workingDays = 0, holidays = 0, workingDaysSat = 0;
  WeekWorkCounts(std::to_string(week) + ":" + ZeroPadded(weekYear, 4), region, workingDays,
                 holidays, workingDaysSat);
  return std::to_string(week) + ". Kalenderwoche " + std::to_string(weekYear) + ":" + kBreak +
         Counts(workingDaysSat, workingDays, holidays, " ohne den Samstag", sheetYear);
}

std::string YearStatisticsText(int year, std::string_view region) {
  if (GregorianJD(year, 1, 1) < kGregorianStartJD) return "Vor-Gregorianischer Kalender";
  int workingDays = 0, holidays = 0, workingDaysSat = 0;
  YearWorkCounts(year, region, workingDays, holidays, workingDaysSat);
  const int days = GregorianJD(year + 1, 1, 1) - GregorianJD(year, 1, 1);
  return std::to_string(year) + ":" + kBreak + std::to_string(days) + " Tage" + kBreak +
         Counts(workingDaysSat, workingDays, holidays, " ohne die Samstage", year);
}

bool MonthSheetTextsOf(int selectedJD, bool gregorian, std::string_view region,
                       MonthSheetTexts& texts) {
  texts = MonthSheetTexts{};
  if (JDInRange(selectedJD) != 1) return false;
  const CivilDate selected = DateOfJD(selectedJD, gregorian ? kGregorian : kJulian);
  const int firstOfMonth = gregorian ? GregorianJD(selected.year, selected.month, 1)
                                     : JulianJD(selected.year, selected.month, 1);
  const bool statistics = gregorian && selectedJD >= kGregorianStartJD;
  if (statistics) {
    texts.monthHint = MonthStatisticsText(selected.month, selected.year, region);
  } else {
    texts.monthHint = gregorian ? "Vor-Gregorianischer Kalender" : "Julianischer Kalender";
  }

  texts.firstCellJD = firstOfMonth - WeekDayOf(firstOfMonth) + 1;
  DayInfo info;
  for (int n = 0; n < kSheetCells; ++n) {
    int jd = texts.firstCellJD + n;
    // The Julian calendar's first day stands in for the days before it.
    const bool standIn = !gregorian && jd < kFirstJD;
    if (standIn) {
      jd = kFirstJD;
      texts.calendarStartReached = true;
    }
    const bool known = InfoOf(jd, gregorian, region, info) == 1;
    texts.cellNames[n] = known && !standIn ? SpokenDayName(info, jd, gregorian) : kOutsideRange;
    if (n % 7 == 0) {
      texts.weekHints[n / 7] =
          statistics && known ? WeekStatisticsText(info.Week, info.WeekYear, selected.year, region)
                              : "Kalenderwoche";
    }
    if (n % 7 == 0) texts.weekNumbers[n / 7] = known ? info.Week : WeekOfMonday(jd, gregorian);
    if (!known) continue;
    texts.cellHolidayFlags[n] = info.HolidayFlag;
    texts.cellDates[n] = info.ConvertedText;
    texts.cellHints[n] = DayHintText(info, jd, info.ConvertedText, region, gregorian);
  }
  if (texts.calendarStartReached) {
    for (int n = 0; n < 7; ++n) texts.cellHints[n].clear();
  }
  return true;
}

}  // namespace kal
