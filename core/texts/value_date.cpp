#include "core/texts/value_date.hpp"

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/int_text.hpp"
#include "core/texts/interest_lists.hpp"

namespace kal {
namespace {

using NextDay = std::string (*)(int, std::string_view);

// The first day from jd that `next` accepts and on which the region's banks are open.
std::string NextPaymentDay(int jd, std::string_view region, NextDay next) {
  std::string day = next(jd, region);
  while (!day.empty()) {
    const int found = ReadIntOrZero(day);
    if (HolidayKindOfJD(found, region, kGregorian) != HolidayKind::kBankDay) return day;
    day = next(found + 1, region);
  }
  return day;
}

}  // namespace

std::string ValueDate(const std::string& dueDate, const std::string& regionCode, int kind) {
  std::string jdText;
  if (DateToJD(dueDate, jdText) != 1) return "";
  const int jd = ReadIntOrZero(jdText);
  if (jd == 0) return "";
  switch (kind) {
    case 0:
      return JDToDateText(NextPaymentDay(jd, regionCode, NextWorkingDay));
    case 1:
      return JDToDateText(NextPaymentDay(jd, regionCode, NextWorkingDaySat));
    case 2:
      return dueDate;
    default:
      return "";
  }
}

std::vector<std::string> ValueDateExplanation(const std::string& dueDate,
                                              const std::string& valueDate, int kind,
                                              const std::string& regionName) {
  if (valueDate.empty() || valueDate == dueDate) return {};
  std::string jdText;
  const bool read = DateToJD(dueDate, jdText) == 1;
  const int jd = read ? ReadIntOrZero(jdText) : 0;
  const bool bankDay = read && HolidayKindOfJD(jd, RegionCodeOfName(regionName), kGregorian) ==
                                   HolidayKind::kBankDay;
  // A bank day is a working day: it is named for what it is.
  const std::string why =
      bankDay ? "aber ein Bankfeiertag in " : "aber kein " + ValutaKindCaption(kind) + " in ";
  return {"Die Summe wäre am " + dueDate + " fällig; dieser Tag ist", why + regionName + ",",
          "deshalb ist das Fälligkeitsdatum der " + valueDate + "."};
}

}  // namespace kal
