#pragma once

// The length of the period between two Gregorian date strings in every unit the core
// counts, one line per way of counting, each line ended by "\r\n".

#include <string>
#include <string_view>

namespace kal {

inline constexpr const char* kReversedPeriodNotice =
    "Das Enddatum liegt vor dem Anfangsdatum: bitte zuerst das frühere Datum angeben.";

// Empty when the end date is empty or a date cannot be read; only the notice (with its
// line end) when the end lies before the start.
std::string PeriodText(std::string_view start, std::string_view end, bool startCounts,
                       bool endCounts);

// The date-difference program's text: PeriodText, then one line with the working days
// (Monday to Friday without the legal holidays of the region) counted with the same flags,
// "20 Arbeitstage (Mo–Fr) in D-NI"; the line is left out where PeriodText gives no period.
std::string DateDifferenceText(std::string_view start, std::string_view end, bool startCounts,
                               bool endCounts, std::string_view region);

}  // namespace kal
