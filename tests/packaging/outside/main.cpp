// A program of someone else's, built only against the installed core.
#include <iostream>
#include <kalender/calendar/day_numbers.hpp>
#include <kalender/calendar/easter.hpp>
#include <kalender/calendar/named_days.hpp>
#include <kalender/calendar/working_days.hpp>

int main() {
  const int easter = kal::EasterSundayJD(2024, kal::kGregorian);
  std::cout << "Ostersonntag 2024: " << kal::FormatDate(kal::GregorianDateOfJD(easter)) << "\n";
  int legal = 0;
  for (const kal::NamedDay& day : kal::NamedDaysOfYear(2024, "D-BY", kal::kGregorian)) {
    if (day.legal) ++legal;
  }
  std::cout << "Gesetzliche Feiertage D-BY 2024: " << legal << "\n";
  const int jd = kal::GregorianJD(2024, 10, 31);
  for (const char* region : {"D-NI", "D-BY"}) {
    std::cout << "Werktag ab 31.10.2024 in " << region << ": "
              << kal::JDToDateText(kal::NextWorkingDay(jd, region)) << "\n";
  }
}
