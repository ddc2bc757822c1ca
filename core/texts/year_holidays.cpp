#include "core/texts/year_holidays.hpp"

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/named_days.hpp"
#include "core/calendar/regions.hpp"
#include "core/numbers/int_text.hpp"

namespace kal {
namespace {

// Every holiday line ends in "," while more follow; the last one of a section keeps none.
void DropFinalComma(std::vector<std::string>& lines) {
  if (!lines.empty() && !lines.back().empty() && lines.back().back() == ',') {
    lines.back().pop_back();
  }
}

std::string ShortWeekDay(int weekDay) {
  return WeekDayNameOf(weekDay).substr(0, 2) + ".";
}

HolidayGridRow RowOf(const NamedDay& day, std::string_view region, bool gregorian) {
  HolidayGridRow row;
  row.weekDay = ShortWeekDay(day.weekDay);
  row.date = day.date;
  row.names = day.names;
  if (day.legal) row.legal = gregorian ? "gesetzl. Feiertag" : "Feiertag";
  row.calendar = gregorian ? "greg." : "jul.";
  row.region = std::string(region);
  return row;
}

std::string TextForm(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace

std::string ListYearHolidays(std::string_view yearText, std::string_view region, bool gregorian,
                             YearHolidays& holidays) {
  std::string normalised;
  if (CheckYearText(yearText, normalised) != 1) {
    return "Fehler: " + std::string(yearText) + "ist kein gültiges Kalenderjahr!";
  }
  const int year = ReadIntOrZero(normalised);
  const std::string yearLine = std::to_string(year);
  const std::string regionName = RegionNameOfCode(region);
  const bool legalApart = gregorian && year >= kFirstLegalHolidayYear;

  std::vector<std::string> legal;
  std::vector<std::string> all;
  if (!gregorian) {
    all = {yearLine + " Julianischer Kalender", "Feiertage in " + regionName + ":"};
  } else if (legalApart) {
    legal = {yearLine, "gesetzliche Feiertage in " + regionName + ":"};
    all = {std::string(47, '-'), yearLine, "alle Feiertage in " + regionName + ":"};
  } else {
    all = {yearLine, "Feiertage in " + regionName + ":"};
  }

  holidays.grid.clear();
  holidays.boxLines.clear();
  for (const NamedDay& day : NamedDaysOfYear(year, region, gregorian ? kGregorian : kJulian)) {
    const HolidayGridRow& row = holidays.grid.emplace_back(RowOf(day, region, gregorian));
    holidays.boxLines.push_back(row.names);
    const std::string line = row.weekDay + row.date + " " + row.names;
    if (legalApart && day.legal) {
      legal.push_back(line + ",");
      all.push_back(line + " (gesetzl.),");
    } else {
      all.push_back(line + ",");
    }
  }

  DropFinalComma(legal);
  legal.insert(legal.end(), all.begin(), all.end());
  DropFinalComma(legal);
  holidays.K_slHolidayText = std::move(legal);
  holidays.K_HolidayText = TextForm(holidays.K_slHolidayText);
  return holidays.K_HolidayText;
}

}  // namespace kal
