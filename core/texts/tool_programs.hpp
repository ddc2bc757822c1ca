#pragma once

// The programs of the tool panel as data: their places in the cycle, titles, tags and the
// names the owner's ShowProgr property reads and writes; the unit word of the step row and
// the date step the owner takes for a step tag.

#include <array>
#include <string>
#include <string_view>

#include "core/calendar/date_entry.hpp"  // SteppedJD, which the step tags drive

namespace kal {

struct ToolProgram {
  int shown;                 // shown-program number, 0 the calendar state
  int cycle;                 // position in the program cycle (the calendar state: 11)
  const char* title;         // "Uhrzeit"
  const char* programTag;    // "PClock"
  const char* showProgName;  // "Time"; "" where the program has no name of its own
  const char* menuCaption;   // "Uhrzeit"; "" for the calendar state
  const char* resultTag;     // "CC"
  const char* objectName;    // the program widget's name
};

inline constexpr int kProgramCount = 11;   // programs in the cycle, positions 0 to 10
inline constexpr int kCalendarCycle = 11;  // positions 11 and 12 open the calendar state

// Indexed by the shown-program number (0 the calendar state, then 1 to 11).
const std::array<ToolProgram, 12>& ToolPrograms();
// The program at a cycle position 0 to 10; the calendar state for any other position.
const ToolProgram& ProgramAtCycle(int cycle);
const ToolProgram& ProgramShown(int shown);

// The cycle position a ShowProgr name selects ("Calendar" and "New" the calendar state);
// -1 for any other text.
int CycleOfShowProgName(std::string_view name);
// The name ShowProgr reads for a next-program index 0 to 12: the program on display, "New"
// for the IT-3 panel; "" outside that range.
std::string ShowProgNameOfNext(int nextIndex);

// Whether the choice menu offers the deadline program: German regions only.
bool DeadlineOffered(std::string_view region);

// The step row's unit word ("Tag", "Woche", "Monat", "Jahr") with its plural ending when
// the count is not 1 ("Tage", "Wochen", "Monate", "Jahre").
std::string UnitWord(std::string_view unit, bool plural);
// The unit after the given one (read by its first letter): Tag, Woche, Monat, Jahr, Tag;
// under the Julian calendar Woche goes back to Tag.
std::string NextUnit(std::string_view unit, bool gregorian);
// The unit the Julian calendar leaves: Monat and Jahr become Tag.
std::string JulianUnit(std::string_view unit);

// "backDay" .. "forwYear" for the first letter of the unit; "" for a month under the
// Julian calendar (months are not stepped there) and for an unknown unit.
std::string StepTag(bool forward, std::string_view unit, bool gregorian);

}  // namespace kal
