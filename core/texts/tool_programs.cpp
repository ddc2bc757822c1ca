#include "core/texts/tool_programs.hpp"

#include "core/calendar/day_numbers.hpp"
#include "core/calendar/regions.hpp"

namespace kal {
namespace {

constexpr std::array<ToolProgram, 12> kPrograms = {{
    {0, 11, "Kalender", "P", "Calendar", "", "CK", "Calendar"},
    {1, 1, "Fristenberechnung nach § 187 I BGB", "PTerm", "calcDate", "Fristenberechnung", "CT",
     "Term"},
    {2, 0, "Uhrzeit", "PClock", "Time", "Uhrzeit", "CC", "Clock"},
    {3, 2, "Zeitdifferenz (Arbeitsstunden)", "PTimeDiff", "Hours", "Zeitdifferenz (Stunden)",
     "CTimeDiff", "Hours"},
    // The securities program shares the hours program's tag.
    {4, 5, "WKN nach ISIN / Kurs abfragen", "PTimeDiff", "WKN", "WKN", "CISIN", "ISIN"},
    {5, 4, "Windows Info", "PWinInfo", "Computer", "Computer", "CWinInfo", "WinInfo"},
    {6, 3, "Zeitdifferenz", "PDblDateDiff", "DateDiff", "Zeitdifferenz (Tage)", "CDbl", "DateDiff"},
    {7, 6, "Datumsformate (numerisch)", "P7", "NumDateForm", "Datumsformate (numerisch)", "P7",
     "NumDateForm"},
    {8, 7, "Datumsformate (alphanumerisch)", "P8", "ANumDateForm", "Datumsformate (alphanumerisch)",
     "P8", "ANumDateForm"},
    {9, 8, "Datumsformate (IT-1)", "P9", "ITDateForm", "Datumsformate (IT-1)", "P9", "ITDateForm1"},
    {10, 9, "Datumsformate (IT-2)", "P10", "SearchDateForm", "Datumsformate (IT-2)", "P9",
     "ITDateForm2"},
    {11, 10, "Datumsformate (IT-3)", "P11", "", "Datumsformate (IT-3)", "P9", "ITDateForm3"},
}};

// Shown-program numbers in cycle order.
constexpr std::array<int, kProgramCount> kShownAtCycle = {2, 1, 3, 6, 5, 4, 7, 8, 9, 10, 11};

}  // namespace

const std::array<ToolProgram, 12>& ToolPrograms() {
  return kPrograms;
}

const ToolProgram& ProgramAtCycle(int cycle) {
  if (cycle < 0 || cycle >= kProgramCount) return kPrograms[0];
  return kPrograms[kShownAtCycle[cycle]];
}

const ToolProgram& ProgramShown(int shown) {
  if (shown < 0 || shown >= static_cast<int>(kPrograms.size())) return kPrograms[0];
  return kPrograms[shown];
}

int CycleOfShowProgName(std::string_view name) {
  if (name == "Calendar" || name == "New") return kCalendarCycle;
  for (const ToolProgram& program : kPrograms) {
    if (program.shown != 0 && name == program.showProgName && *program.showProgName) {
      return program.cycle;
    }
  }
  return -1;
}

std::string ShowProgNameOfNext(int nextIndex) {
  // The next-program index is one past the program on display.
  if (nextIndex == 0) return "Calendar";
  if (nextIndex == kProgramCount) return "New";
  if (nextIndex < 0 || nextIndex > kProgramCount + 1) return "";
  if (nextIndex == kProgramCount + 1) return "Calendar";
  return ProgramAtCycle(nextIndex - 1).showProgName;
}

bool DeadlineOffered(std::string_view region) {
  return RegionBelongsTo(region, "D");
}

std::string UnitWord(std::string_view unit, bool plural) {
  const char first = unit.empty() ? 'M' : unit[0];
  switch (first) {
    case 'T':
      return plural ? "Tage" : "Tag";
    case 'W':
      return plural ? "Wochen" : "Woche";
    case 'J':
      return plural ? "Jahre" : "Jahr";
    default:
      return plural ? "Monate" : "Monat";
  }
}

std::string NextUnit(std::string_view unit, bool gregorian) {
  const char first = unit.empty() ? 'M' : unit[0];
  switch (first) {
    case 'T':
      return "Woche";
    case 'W':
      return gregorian ? "Monat" : "Tag";
    case 'M':
      return "Jahr";
    default:
      return "Tag";
  }
}

std::string JulianUnit(std::string_view unit) {
  if (!unit.empty() && (unit[0] == 'M' || unit[0] == 'J')) return "Tag";
  return std::string(unit);
}

std::string StepTag(bool forward, std::string_view unit, bool gregorian) {
  const char first = unit.empty() ? ' ' : unit[0];
  const char* what = first == 'T'   ? "Day"
                     : first == 'W' ? "Week"
                     : first == 'M' ? "Month"
                     : first == 'J' ? "Year"
                                    : nullptr;
  if (!what) return "";
  if (!gregorian && first == 'M') return "";
  return std::string(forward ? "forw" : "back") + what;
}

}  // namespace kal
