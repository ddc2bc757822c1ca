#pragma once

// Which control of the calculator window shows which field of the core's interest and percent
// runs. The core names a field by what it holds; the window's controls keep their published
// object names; this table is the only place where the two meet.

#include <span>
#include <string>

#include "core/texts/interest_run.hpp"
#include "core/texts/percent_run.hpp"

namespace kal {

template <class Record>
struct ShownIn {
  const char* objectName;
  std::string Record::*field;
};

// The edits that show the result texts of an interest run (all in the interest view).
std::span<const ShownIn<InterestFields>> InterestFieldControls();
// The controls whose hint a run sets (edits, lists and the "= 30." labels).
std::span<const ShownIn<InterestHints>> InterestHintControls();
// The six edits of the percent view.
std::span<const ShownIn<PercentFields>> PercentFieldControls();

}  // namespace kal
