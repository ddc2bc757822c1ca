// Prints the core's sun facts for the comparison with an astronomical library
// (sun_times_against_ephem.py): the same calls and the same legal clock the displays use.
//
//   sun_times_of_days --regions    one line per row of the region table:
//                                  code latitude longitude (degrees as the core reads them)
//   sun_times_of_days              reads lines "DD.MM.YYYY CODE" and prints per line
//                                  "offset declination equation dawn rise set dusk": the
//                                  legal offset in hours, the declination in degrees, the
//                                  equation of time in minutes, and the four events as
//                                  seconds of the legal clock ("-" where there is none)

#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/legal_time.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/sun_times.hpp"

namespace {

struct Place {
  long double latitude = 0;
  long double longitude = 0;
};

Place PlaceOf(const std::string& code) {
  std::string latitude, longitude, capital;
  kal::RegionPlace(code, latitude, longitude, capital);
  return {kal::CoordinateDegrees(latitude), kal::CoordinateDegrees(longitude)};
}

std::string ClockText(std::optional<long double> hours, long double equation, int offset) {
  return hours ? std::to_string(kal::LegalClockSeconds(*hours, equation, offset)) : "-";
}

void PrintRegions() {
  for (const kal::RegionRow& row : kal::RegionTable()) {
    const Place place = PlaceOf(row.code);
    std::printf("%s %.9Lf %.9Lf\n", row.code.c_str(), place.latitude, place.longitude);
  }
}

// False for a line that is not a date and a region of the table.
bool PrintDay(const std::string& line) {
  std::istringstream in(line);
  std::string date, code;
  int day = 0, month = 0, year = 0;
  if (!(in >> date >> code) || std::sscanf(date.c_str(), "%d.%d.%d", &day, &month, &year) != 3 ||
      kal::RegionNameOfCode(code).empty()) {
    return false;
  }
  const int jd = kal::GregorianJD(year, month, day);
  if (kal::JDInRange(jd) != 1) return false;
  std::string zone, switchText;
  const int offset = kal::LegalTime(jd, code, zone, switchText);
  const Place p = PlaceOf(code);
  const long double equation = kal::EquationOfTime(jd);
  const auto clock = [&](auto sunFunction, int type) {
    return ClockText(sunFunction(jd, type, p.longitude, p.latitude), equation, offset);
  };
  std::printf("%d %.6Lf %.4Lf %s %s %s %s\n", offset, kal::SolarDeclination(jd) * 180 / kal::kPi,
              equation, clock(kal::SunRise, kal::kCivilTwilight).c_str(),
              clock(kal::SunRise, kal::kSunRiseSet).c_str(),
              clock(kal::SunSet, kal::kSunRiseSet).c_str(),
              clock(kal::SunSet, kal::kCivilTwilight).c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--regions") {
    PrintRegions();
    return 0;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!PrintDay(line)) {
      std::fprintf(stderr, "not a day and region: %s\n", line.c_str());
      return 2;
    }
  }
  return 0;
}
