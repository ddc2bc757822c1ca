#include "core/texts/value_date.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kal {
namespace {

TEST(ValueDate, MovesToTheNextDayOfTheKind) {
  struct Case {
    const char* due;
    const char* region;
    int kind;
    const char* expected;
  };
  const Case cases[] = {
      {"08.05.2021", "D-NI", 2, "08.05.2021"},  // jeder Tag: a Saturday stays
      {"08.05.2021", "D-NI", 0, "10.05.2021"},  // Saturday: Monday without Saturdays
      {"08.05.2021", "D-NI", 1, "08.05.2021"},  //           kept with Saturdays
      {"06.01.2022", "D-BY", 0, "07.01.2022"},  // Heilige Drei Könige in Bavaria only
      {"06.01.2022", "D-NI", 0, "06.01.2022"},
      {"02.04.2021", "D-NI", 0, "06.04.2021"},  // Good Friday, weekend, Easter Monday
      {"02.04.2021", "D-NI", 1, "03.04.2021"},  // Holy Saturday is a working day
      {"25.12.2020", "D-NI", 0, "28.12.2020"},  // Christmas days and a Sunday
      // Austria: the banks close on 24 December, a working day; not in Germany.
      {"24.12.2027", "A-W", 0, "27.12.2027"},
      {"24.12.2027", "A-W", 1, "27.12.2027"},
      {"24.12.2027", "D-NI", 0, "24.12.2027"},
      {"23.12.2018", "A", 0, "27.12.2018"},    // Sunday, bank day, two Christmas days
      {"24.12.2010", "A", 0, "24.12.2010"},    // before the first list of bank days found
      {"15.11.2027", "A-W", 0, "15.11.2027"},  // a state day keeps banks open
      {"32.01.2021", "D-NI", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValueDate(c.due, c.region, c.kind), c.expected)
        << c.due << " " << c.region << " " << c.kind;
  }
}

TEST(ValueDate, ExplanationOnlyForAMovedDay) {
  struct Case {
    const char* due;
    const char* value;
    int kind;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"08.05.2021", "08.05.2021", 0, {}},
      {"08.05.2021", "", 0, {}},  // no value date at all
      {"08.05.2021",
       "10.05.2021",
       0,
       {"Die Summe wäre am 08.05.2021 fällig; dieser Tag ist",
        "aber kein Werktag ohne Samstag in Niedersachsen,",
        "deshalb ist das Fälligkeitsdatum der 10.05.2021."}},
      {"02.04.2021",
       "03.04.2021",
       1,
       {"Die Summe wäre am 02.04.2021 fällig; dieser Tag ist",
        "aber kein Werktag in Niedersachsen,", "deshalb ist das Fälligkeitsdatum der 03.04.2021."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValueDateExplanation(c.due, c.value, c.kind, "Niedersachsen"), c.expected)
        << c.due << " " << c.value << " " << c.kind;
  }
  EXPECT_EQ(ValueDateExplanation("24.12.2027", "27.12.2027", 0, "Wien"),
            (std::vector<std::string>{"Die Summe wäre am 24.12.2027 fällig; dieser Tag ist",
                                      "aber ein Bankfeiertag in Wien,",
                                      "deshalb ist das Fälligkeitsdatum der 27.12.2027."}));
}

}  // namespace
}  // namespace kal
