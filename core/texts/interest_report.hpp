#pragma once

// The texts of an interest run besides its fields: the calculation report line by line, the
// overflow text in its place, and the period between the two dates in every unit, on one line
// and at length.

#include <string>
#include <vector>

#include "interest_run.hpp"

namespace kal {

// A text right-aligned to the 18 characters of a result field.
std::string FieldText(const std::string& text);

// A 31st counts as the 30th in the 30/360 methods that know no 31st.
bool CountsAsThe30th(int methodCode, const std::string& date);
// "31.01.2021" gives "31.01.2021 = 30.01.2021".
std::string As30th(const std::string& date);

// The report of a finished run: the due sum, the interest by years and days, the value date's
// explanation and, for a former euro currency, the sums in euro.
std::vector<std::string> InterestReport(const InterestInput& input, const InterestRun& run);

const std::vector<std::string>& OverflowReport();

struct PeriodTexts {
  std::string line;                // time, calendar and Roman years with their days
  std::vector<std::string> lines;  // every unit, line by line
};

// The period texts of two ordered dates and their counting flags; both come from one count.
PeriodTexts PeriodTextsOf(const std::string& start, const std::string& end, bool startCounts,
                          bool endCounts);
std::string PeriodLine(const std::string& start, const std::string& end, bool startCounts,
                       bool endCounts);
std::vector<std::string> PeriodLines(const std::string& start, const std::string& end,
                                     bool startCounts, bool endCounts);

// Lines joined, each ended by "\n" (the clipboard and the terminal).
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace kal
