#include "core/texts/value_date.hpp"

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/int_text.hpp"
#include "core/texts/interest_lists.hpp"

namespace kal {

std::string ValueDate(const std::string& dueDate, const std::string& regionCode, int kind) {
  std::string jdText;
  if (DateToJD(dueDate, jdText) != 1) return "";
  const int jd = ReadIntOrZero(jdText);
  if (jd == 0) return "";
  switch (kind) {
    case 0:
      return JDToDateText(NextWorkingDay(jd, regionCode));
    case 1:
      return JDToDateText(NextWorkingDaySat(jd, regionCode));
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
  return {"Die Summe wäre am " + dueDate + " fällig; dieser Tag ist",
          "aber kein " + ValutaKindCaption(kind) + " in " + regionName + ",",
          "deshalb ist das Fälligkeitsdatum der " + valueDate + "."};
}

}  // namespace kal
