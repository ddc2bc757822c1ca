#pragma once

// Statutory deadlines from an event day: the thirteen periods of the deadline program with
// their ends under §§ 187 I, 188 II and III, 189 and 193 BGB, the statute texts shown as
// hints, and the block the program copies.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

inline constexpr int kDeadlineCount = 13;

struct DeadlineRow {
  std::string period;      // "1 Monat", padded with blanks to 9 characters
  std::string unmovedEnd;  // the end before § 193; "" when it cannot be computed
  std::string end;         // moved to the next working day of the region; "" likewise
  std::string weekday;     // two letters of the end's weekday ("Do"); "" without an end
  std::string label;       // "29.02.2024, Do"; ", " without an end
};

// An end that falls on a holiday kept in part of the region only: there the deadline ends
// on a later day.
struct LocalDeadlineNote {
  std::string day;    // the end, DD.MM.YYYY
  std::string name;   // of the local holiday
  std::string where;  // "in Gemeinden mit überwiegend katholischer Bevölkerung"
  std::string end;    // the end in those places
  std::string line;   // "15.08.2024: in Gemeinden ... gesetzlicher Feiertag; dort endet die
                      // Frist am 16.08.2024"
};

struct Deadlines {
  std::string eventDay;      // the date as given
  std::string eventWeekday;  // "Mi"
  std::string region;        // the region code
  std::array<DeadlineRow, kDeadlineCount> rows;
  std::vector<LocalDeadlineNote> localNotes;  // one per end day, in the order of the rows
};

// The periods of the table, in their order, unpadded.
const std::array<const char*, kDeadlineCount>& DeadlinePeriods();

// The ends of the thirteen periods from the event day (a Gregorian date string) in the
// region. A date that cannot be read gives rows without ends.
Deadlines DeadlinesOf(std::string_view eventDay, std::string_view region);

// The same from a date key: the date in characters 1 to 10, the region code after it.
Deadlines DeadlinesOfKey(std::string_view dateKey);

// The statute texts in lines of at most 70 characters joined by "\r\n".
const std::string& Section187Hint();        // § 187 with the note on paragraph 1
const std::string& Section188And193Hint();  // § 188 and § 193
const std::string& Section189Hint();        // § 189

// The result block "CT": title, event day, region, the thirteen rows, the local notes, the
// statute texts.
std::string DeadlineBlock(const Deadlines& deadlines);

// Breaks a paragraph at blanks into lines of at most `width` characters (UTF-8 counted as
// characters), joined by "\r\n"; a word longer than the width stands on its own line.
std::string WrapLines(std::string_view paragraph, int width);

}  // namespace kal
