#pragma once

// The web addresses of the month sheet and its day and year menus, built from the base
// addresses of the settings table. The paths, query words and file names are fixed here;
// only the bases are settings.

#include <string>
#include <string_view>

namespace kal {

// The encyclopedia article of that name, escaped for a web address.
std::string ArticleAddress(std::string_view name);

// The article of a year label's text: leading zeros and blanks dropped ("0044" gives "44").
std::string YearArticleAddress(std::string_view yearText);

// The encyclopedia article of the calendar day of a date string: "7._M%E4rz".
std::string CalendarDayArticle(std::string_view date);

// The address a double click on a day cell opens: the travel calendar of the day when the
// day `jd` lies after today and the tour code is not "no", else the calendar day's article.
// "" without a date.
std::string DayLinkOf(int jd, std::string_view date, std::string_view tourCode);

// A query at the knowledge engine; the query text is appended as it is.
std::string EngineQuery(std::string_view query);

// The news magazine's index of week `week` of the week year `weekYear`.
std::string NewsArchiveIndex(int week, int weekYear);

// The school-holiday calendars of the school years (year - 1)/year and year/(year + 1).
std::string SchoolYearLinkEnding(int year);
std::string SchoolYearLinkStarting(int year);

// The capital as the engine queries name it: lower case, blanks and letters kept.
std::string QueryPlaceName(std::string_view capital);

// The web map at the region's capital: "/maps?ll=LAT,LON&spn=0.1,1&q=LAT,LON" on the map
// service, each degree with 6 decimals and a decimal point; "" for an unknown region.
std::string RegionMapAddress(std::string_view region);

}  // namespace kal
