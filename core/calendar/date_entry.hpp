#pragma once

// Typed date entry: the pieces a date control's field holds (a date, a day of the year, a
// week or a day number) in; the pieces corrected to a day that exists in the calendar's
// range, its day number and the messages that announce each correction, in order, out. Also
// the limits every piece keeps while it is typed, and a step by days, weeks, months or years
// that reports when it would leave the range.

#include <string>
#include <string_view>
#include <vector>

#include "core/calendar/day_numbers.hpp"

namespace kal {

// The fields of a date control; each corrects its own pieces, then hands a date on.
enum class EntryField { kDate, kDayOfYear, kWeek, kDayNumber };

struct EntryMessage {
  std::string title;
  std::string text;
  friend bool operator==(const EntryMessage&, const EntryMessage&) = default;
};

// A field's three pieces, left to right, as its edits hold them: day, month and year; -, day
// of the year and year; -, week and year; -, - and the day number. The pieces are expected
// in their normalised form (NormalizedPiece).
struct EntryPieces {
  std::string first;
  std::string middle;
  std::string year;
  friend bool operator==(const EntryPieces&, const EntryPieces&) = default;
};

struct DateEntry {
  EntryPieces entered;  // the typed field's pieces after its own corrections
  EntryPieces date;     // the date it hands on (day, month, year); empty when it found none
  std::vector<EntryMessage> messages;
  bool yearLimited = false;  // a year was held to the calendar's range
  int status = 0;            // of the date: 1 accepted, else the conversion's status
  int jd = 0;                // the accepted day, 0 unless the status is 1

  // "DD.MM.YYYY" of `date`.
  std::string DateText() const;
};

DateEntry EvaluateEntry(EntryField field, const EntryPieces& typed, bool gregorian);

// The message for a year beyond the calendar's range.
EntryMessage YearRangeMessage(bool gregorian);
// The message for a step that would leave the steps' range: the range of the calendar in use,
// how far steps reach in it, and that the shown date (DD.MM.YYYY) stays.
EntryMessage StepRangeMessage(bool gregorian, std::string_view shownDate);

// The bounds of one piece (0 first, 1 middle, 2 year) of a field in a mode of the date field
// ("D", "A", "W", "J", "T", "TM"), and the form a piece takes when its edit is left: held to
// its bounds where the field cannot show it otherwise, and padded with zeros.
struct PieceLimits {
  int minimum = 0;
  int maximum = 0;
};
PieceLimits LimitsOfPiece(std::string_view modus, int piece);
std::string NormalizedPiece(std::string_view modus, int piece, std::string_view text);

// The day `count` days, weeks, months or years ("forwDay", "backMonth", ...) from `jd`; `jd`
// itself when the tag is none of these, the count negative, or the target outside the
// calendar's range.
int SteppedJD(int jd, std::string_view stepTag, int count);

// The range a step of the calendar panel may reach: 01.01.0001 to 30.12.2999 (Gregorian).
inline constexpr int kLowestStepJD = 1721426;
inline constexpr int kHighestStepJD = 2816786;

struct DayStep {
  int jd = 0;               // the target, or the start when it lies outside the range
  bool outOfRange = false;  // the step would leave the range: the range message is due
};
DayStep StepInRange(int jd, std::string_view stepTag, int count);

}  // namespace kal
