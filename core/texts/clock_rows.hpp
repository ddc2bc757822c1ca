#pragma once

// The clock of the tool panel: one moment of a day in seven time scales (Moscow summer
// time, Moscow time, Central European summer and standard time, UTC, and the mean and true
// local time of the region's capital), with the captions, hints and article links of its
// labels and the text it copies. The widget and `kal uhr` only show what ClockOf gives.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

inline constexpr int kClockFields = 7;
inline constexpr int kClockLabels = 28;
inline constexpr int kMeanLocalField = 5;
inline constexpr int kTrueLocalField = 6;
inline constexpr const char* kClockTitle = "Uhrzeit";

// Field n's caption label and the label continuing it on the same line (0: none).
inline constexpr int kClockCaptionLabel[kClockFields] = {8, 10, 12, 14, 16, 18, 20};
inline constexpr int kClockSecondCaptionLabel[kClockFields] = {0, 22, 24, 26, 28, 0, 0};

// Which time of day the input names.
enum class ClockTimeKind { Legal, Utc };

struct ClockInput {
  std::string date;    // DD.MM.YYYY, Gregorian: the day of the legal time
  std::string region;  // region code; blanks around it are ignored
  std::string time;    // HH:MM:SS or HH:MM
  ClockTimeKind kind = ClockTimeKind::Legal;
  bool secondsShown = false;
};

struct ClockLabel {
  std::string caption;
  std::string hint;                    // lines broken by "\r\n" (and "\n\r" before a switch text)
  std::vector<std::string> leftLinks;  // addresses the left mouse button opens
  std::string otherLink;               // the address any other button opens, or ""
  bool red = false;
};

struct ClockView {
  bool ok = false;  // false: the date is no day of the calendar or the time no time
  int legalCode = 0;
  std::string zone;        // "MEZ", "MESZ", "MEHSZ", "MOZ" or "WOZ"
  std::string switchText;  // the switch or zone-time note without its line break
  std::string zoneName;    // the zone the hints count from
  // On the day the clocks change, a time of the hour that comes twice or not at all names
  // it: "02:00–03:00 zweimal: 02:30 hier zum ersten Mal (MESZ)", "02:00–03:00 fällt aus:
  // 02:30 gilt als MEZ". Otherwise "".
  std::string hourNote;
  int legalField = -1;    // the field whose time is the legal time: 1, 2, 3, 5 or 6
  std::string legalTime;  // HH:MM:SS, always with seconds
  std::string utcDate;    // the date of the moment in UTC
  std::string utcTime;    // HH:MM:SS
  std::array<std::string, kClockFields> times;    // HH:MM:SS, or HH:MM with seconds hidden
  std::array<std::string, kClockFields> dates;    // the day each time belongs to, DD.MM.YYYY
  std::array<long long, kClockFields> offsets{};  // seconds east of UTC
  // Mean and true local time against the legal time, in seconds.
  long long meanToLegal = 0;
  long long trueToLegal = 0;
  std::array<ClockLabel, kClockLabels + 1> labels;  // numbers 1 to 28; [0] is unused
  std::string resultText;                           // the copied block ("CC")

  const ClockLabel& Label(int number) const { return labels.at(number); }
};

ClockView ClockOf(const ClockInput& input);

// The caption of a field's row with its continuation ("Moskauer Zeit = Ost. Sommerzeit").
std::string ClockRowCaption(const ClockView& view, int field);

// The UTC time of an edited field 0 to 4: the time less the field's whole hours, within
// the day. "" for another field or a text that is no time.
std::string UtcTimeOfField(int field, std::string_view time);

// The offset of the capital's mean local time from UTC in whole seconds: the longitude's
// seconds of arc divided by 15, cut toward zero. The longitude is the region table's
// " DDD MM SS"; a "-" before the degrees makes the whole value west.
long long MeanLocalOffsetSeconds(std::string_view longitude);

// "+01:00:00", "-00:21:02": a signed offset of whole seconds.
std::string SignedOffsetText(long long seconds);

}  // namespace kal
