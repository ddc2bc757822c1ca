#pragma once

// The two popup menus of the month sheet: the day menu of a cell (knowledge-engine queries,
// the calendar day's articles, the news magazine of the day's week) and the year menu of the
// year label (the year, a.u.c., school holidays and the school-year calendars).

#include <array>
#include <string>
#include <string_view>

namespace kal {

struct SheetMenuItem {
  std::string caption;
  std::string address;  // opened when the item is chosen; "" opens nothing
  bool visible = true;
};

inline constexpr int kDayMenuItems = 8;
inline constexpr int kYearMenuItems = 6;

// Items "DayMenu0" to "DayMenu7" for the cell with the date string `cellDate` (in the sheet's
// calendar). `hour` and `minute` are the clock time the sheet was created with.
std::array<SheetMenuItem, kDayMenuItems> DayMenuOf(std::string_view cellDate, bool gregorian,
                                                   std::string_view region, int hour, int minute);

// Items "YearMenu0" to "YearMenu5" after a fill for the selected day. `schoolYearsSet` is
// false where a fill leaves the captions of the two school-year items as they were.
struct YearMenu {
  std::array<SheetMenuItem, kYearMenuItems> items;
  bool schoolYearsSet = false;
};
YearMenu YearMenuOf(int selectedJD, bool gregorian, std::string_view region);

// The first news magazine issue in the archive: 04.01.1947.
inline constexpr int kFirstNewsIssueJD = 2432190;

}  // namespace kal
