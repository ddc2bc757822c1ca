#pragma once

// The holidays of one year in a region as the date control lists them: the lines of the
// list box, the rows of the hidden holiday grid, and the year holiday text
// (`K_slHolidayText`) with the legal holidays first from 1871 on.

#include <string>
#include <string_view>
#include <vector>

namespace kal {

// One row of the holiday grid; the members are its columns 0 to 5.
struct HolidayGridRow {
  std::string weekDay;  // "Mo."
  std::string date;     // DD.MM.YYYY in the listed calendar
  std::string names;
  std::string legal;     // "gesetzl. Feiertag", "Feiertag" (Julian) or empty
  std::string calendar;  // "greg." or "jul."
  std::string region;
};

struct YearHolidays {
  std::string K_HolidayText;  // the text form of the lines below, as the result gives it
  std::vector<std::string> K_slHolidayText;
  std::vector<HolidayGridRow> grid;
  std::vector<std::string> boxLines;  // the names of each day, in date order
};

// The first year from which the legal holidays are listed apart.
inline constexpr int kFirstLegalHolidayYear = 1871;

// Returns the year holiday text: the lines of `K_slHolidayText`, each ended by "\r\n". A
// year text that is no year gives "Fehler: " + year text + "ist kein gültiges
// Kalenderjahr!" and leaves `holidays` alone; otherwise all of it is replaced. Years
// outside 1 to 3000 list only their headings, as does a region without holiday rules.
std::string ListYearHolidays(std::string_view yearText, std::string_view region, bool gregorian,
                             YearHolidays& holidays);

}  // namespace kal
