#include "core/texts/deadlines.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/easter.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/periods.hpp"
#include "core/calendar/regions.hpp"
#include "core/calendar/working_days.hpp"
#include "core/numbers/int_text.hpp"
#include "core/numbers/number_text.hpp"
#include "core/texts/tool_programs.hpp"

namespace kal {
namespace {

constexpr int kHintWidth = 70;
constexpr const char* kLineEnd = "\r\n";

enum class Unit { Days, Months, Years };
struct Period {
  const char* name;
  Unit unit;
  int n;
};

constexpr std::array<Period, kDeadlineCount> kPeriods = {{
    {"1 Woche", Unit::Days, 7},
    {"2 Wochen", Unit::Days, 14},
    {"3 Wochen", Unit::Days, 21},
    {"4 Wochen", Unit::Days, 28},
    {"1/2 Monat", Unit::Days, 15},  // § 189: half a month is 15 days
    {"1 Monat", Unit::Months, 1},
    {"2 Monate", Unit::Months, 2},
    {"3 Monate", Unit::Months, 3},
    {"6 Monate", Unit::Months, 6},
    {"9 Monate", Unit::Months, 9},
    {"1/4 Jahr", Unit::Months, 3},
    {"1/2 Jahr", Unit::Months, 6},
    {"1 Jahr", Unit::Years, 1},
}};

// A heading line, then the paragraphs, each wrapped, with an empty line between them.
std::string Statute(std::string_view heading, const std::vector<std::string_view>& paragraphs) {
  std::string text(heading);
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    text += i == 0 ? kLineEnd : "\r\n\r\n";
    text += WrapLines(paragraphs[i], kHintWidth);
  }
  return text;
}

constexpr std::string_view k187[] = {
    "(1) Ist für den Anfang einer Frist ein Ereignis oder ein in den Lauf eines Tages fallender "
    "Zeitpunkt maßgebend, so wird bei der Berechnung der Frist der Tag nicht mitgerechnet, in "
    "welchen das Ereignis oder der Zeitpunkt fällt.",
    "(2) Ist der Beginn eines Tages der für den Anfang einer Frist maßgebende Zeitpunkt, so wird "
    "dieser Tag bei der Berechnung der Frist mitgerechnet. Das Gleiche gilt von dem Tage der "
    "Geburt bei der Berechnung des Lebensalters.",
};

constexpr std::string_view k188[] = {
    "(1) Eine nach Tagen bestimmte Frist endigt mit dem Ablauf des letzten Tages der Frist.",
    "(2) Eine Frist, die nach Wochen, nach Monaten oder nach einem mehrere Monate umfassenden "
    "Zeitraum - Jahr, halbes Jahr, Vierteljahr - bestimmt ist, endigt im Falle des § 187 Abs. 1 "
    "mit dem Ablauf desjenigen Tages der letzten Woche oder des letzten Monats, welcher durch "
    "seine Benennung oder seine Zahl dem Tage entspricht, in den das Ereignis oder der "
    "Zeitpunkt fällt, im Falle des § 187 Abs. 2 mit dem Ablauf desjenigen Tages der letzten "
    "Woche oder des letzten Monats, welcher dem Tage vorhergeht, der durch seine Benennung oder "
    "seine Zahl dem Anfangstag der Frist entspricht.",
    "(3) Fehlt bei einer nach Monaten bestimmten Frist in dem letzten Monat der für ihren Ablauf "
    "maßgebende Tag, so endigt die Frist mit dem Ablauf des letzten Tages dieses Monats.",
};

constexpr std::string_view k193 =
    "Ist an einem bestimmten Tage oder innerhalb einer Frist eine Willenserklärung abzugeben "
    "oder eine Leistung zu bewirken und fällt der bestimmte Tag oder der letzte Tag der Frist "
    "auf einen Sonntag, einen am Erklärungs- oder Leistungsort staatlich anerkannten "
    "allgemeinen Feiertag oder einen Sonnabend, so tritt an die Stelle eines solchen Tages der "
    "nächste Werktag.";

constexpr std::string_view k189[] = {
    "(1) Unter einer Frist von einem halben Jahr wird eine Frist von sechs Monaten, unter einer "
    "Frist von einem Vierteljahr eine Frist von drei Monaten, unter einer Frist von einem "
    "halben Monat eine Frist von 15 Tagen verstanden.",
    "(2) Ist eine Frist auf einen oder mehrere ganze Monate und einen halben Monat gestellt, so "
    "sind die 15 Tage zuletzt zu zählen.",
};

std::string EndBefore193(std::string_view eventDay, const Period& period) {
  switch (period.unit) {
    case Unit::Days:
      return AddDays(eventDay, period.n);
    case Unit::Months:
      return AddMonths(eventDay, period.n);
    case Unit::Years:
      return AddYears(eventDay, period.n);
  }
  return "";
}

bool IsGoodFriday(const std::string& date) {
  const int jd = ReadIntOrZero(DateToJDText(date));
  const int year = ReadIntOrZero(std::string_view(date).substr(6, 4));
  return jd != 0 && jd == EasterSundayJD(year, kGregorian) - 2;
}

// The end moved to the next working day of the region. An Austrian end moves past Good
// Friday too, a working day there: periods ending on a Saturday or on Good Friday end on the
// next working day by the federal law of 1961, and by § 126 ZPO and the European convention
// on the calculation of time-limits since it was repealed.
std::string MovedEnd(const std::string& unmovedEnd, std::string_view region) {
  std::string end = NextWorkingDate(unmovedEnd, region);
  if (!RegionBelongsTo(region, "A")) return end;
  while (!end.empty() && IsGoodFriday(end)) end = NextWorkingDate(AddDays(end, 1), region);
  return end;
}

std::string TwoLetterWeekday(std::string_view date) {
  return WeekDayNameOfDate(date).substr(0, 2);
}

// The days between an unmoved and a moved end are Saturdays, Sundays or holidays of the
// whole region, so only the moved end itself can be a working day that some places keep.
std::optional<LocalDeadlineNote> LocalNoteOf(const std::string& end, std::string_view region) {
  const int endJD = ReadIntOrZero(DateToJDText(end));
  const std::optional<LocalHoliday> local = LocalHolidayOf(endJD, region);
  if (!local) return std::nullopt;
  int jd = endJD + 1;
  while (JDInRange(jd) == 1 && (!IsWorkingDay(jd, region) || LocalHolidayOf(jd, region))) ++jd;
  const std::string localEnd = JDInRange(jd) == 1 ? JDToDateText(std::to_string(jd)) : "";
  if (localEnd.empty()) return std::nullopt;
  return LocalDeadlineNote{
      end, local->name, local->where, localEnd,
      end + ": " + local->where + " gesetzlicher Feiertag; dort endet die Frist am " + localEnd};
}

void AddLocalNote(const std::string& end, std::string_view region,
                  std::vector<LocalDeadlineNote>& notes) {
  if (end.empty()) return;
  for (const LocalDeadlineNote& note : notes) {
    if (note.day == end) return;
  }
  if (std::optional<LocalDeadlineNote> note = LocalNoteOf(end, region)) {
    notes.push_back(std::move(*note));
  }
}

}  // namespace

std::string WrapLines(std::string_view paragraph, int width) {
  std::string text;
  std::string line;
  std::size_t start = 0;
  while (start < paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && CharCount(line) + 1 + CharCount(word) > width) {
      text += line + kLineEnd;
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  return text + line;
}

const std::array<const char*, kDeadlineCount>& DeadlinePeriods() {
  static const std::array<const char*, kDeadlineCount> names = [] {
    std::array<const char*, kDeadlineCount> result{};
    for (int i = 0; i < kDeadlineCount; ++i) result[i] = kPeriods[i].name;
    return result;
  }();
  return names;
}

Deadlines DeadlinesOf(std::string_view eventDay, std::string_view region) {
  Deadlines deadlines;
  deadlines.eventDay = std::string(eventDay);
  deadlines.eventWeekday = TwoLetterWeekday(eventDay);
  deadlines.region = std::string(region);
  for (int i = 0; i < kDeadlineCount; ++i) {
    DeadlineRow& row = deadlines.rows[i];
    row.period = PadRight(kPeriods[i].name, 9);
    row.unmovedEnd = EndBefore193(eventDay, kPeriods[i]);
    row.end = row.unmovedEnd.empty() ? "" : MovedEnd(row.unmovedEnd, region);
    row.weekday = TwoLetterWeekday(row.end);
    row.label = row.end + ", " + row.weekday;
    AddLocalNote(row.end, region, deadlines.localNotes);
  }
  return deadlines;
}

Deadlines DeadlinesOfKey(std::string_view dateKey) {
  const std::string_view date = dateKey.substr(0, 10);
  const std::string_view region = dateKey.size() > 10 ? dateKey.substr(10) : std::string_view();
  return DeadlinesOf(date, region);
}

const std::string& Section187Hint() {
  static const std::string text = Statute("§ 187 BGB Fristbeginn", {k187[0], k187[1]}) +
                                  "\r\n\r\nAchtung!\r\nHier wird nach Absatz 1 gerechnet!";
  return text;
}

const std::string& Section188And193Hint() {
  static const std::string text = Statute("§ 188 BGB Fristende", {k188[0], k188[1], k188[2]}) +
                                  "\r\n\r\n" +
                                  Statute("§ 193 BGB Sonn- und Feiertag; Sonnabend", {k193});
  return text;
}

const std::string& Section189Hint() {
  static const std::string text =
      Statute("§ 189 BGB Berechnung einzelner Fristen", {k189[0], k189[1]});
  return text;
}

std::string DeadlineBlock(const Deadlines& deadlines) {
  std::string block = std::string(ProgramShown(1).title) + kLineEnd;
  block += "Fristbeginn: " + deadlines.eventDay + ", " + deadlines.eventWeekday + kLineEnd;
  block += RegionNameOfCode(deadlines.region) + kLineEnd;
  block += std::string("Frist      Fristende") + kLineEnd;
  for (const DeadlineRow& row : deadlines.rows) block += row.period + "  " + row.label + kLineEnd;
  for (const LocalDeadlineNote& note : deadlines.localNotes) block += note.line + kLineEnd;
  block += kLineEnd + Section187Hint() + "\r\n\r\n" + Section188And193Hint() + "\r\n\r\n" +
           Section189Hint() + kLineEnd;
  return block;
}

}  // namespace kal
