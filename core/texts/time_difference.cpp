#include "core/texts/time_difference.hpp"

#include "core/services/time_of_day.hpp"
#include "core/texts/tool_programs.hpp"

namespace kal {

std::string WorkingHours(std::string_view begin, std::string_view end) {
  std::string hours;
  TimeDifference(begin, end, hours);
  return hours;
}

std::string EndOfWorkingHours(std::string_view begin, std::string_view hours) {
  std::string end;
  TimeSum(begin, hours, end);
  return end;
}

std::string TimeDiffBlock(std::string_view begin, std::string_view end, std::string_view hours) {
  const bool short_form = end.size() == 5;
  const std::string b(begin);
  const std::string e(end);
  const std::string h(hours);
  return std::string(ProgramShown(3).title) + "\r\n\r\n" + b + " Uhrzeit Beginn\r\n" + e +
         " Uhrzeit Ende\r\n" + (short_form ? "-----" : "--------") + "\r\n" + h +
         " Anzahl der Stunden\r\n" + (short_form ? "=====" : "========") + "\r\n";
}

std::string DateDiffBlock(std::string_view memo) {
  return std::string(ProgramShown(6).title) + "\r\n\r\n" + std::string(memo);
}

std::string FlippedInclusion(std::string_view text) {
  return text == kInclusive ? kExclusive : kInclusive;
}

}  // namespace kal
