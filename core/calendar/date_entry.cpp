#include "core/calendar/date_entry.hpp"

#include <algorithm>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/periods.hpp"
#include "core/numbers/int_text.hpp"

namespace kal {
namespace {

constexpr char kOutOfRange[] = "Außerhalb des Kalenderbereiches";
constexpr char kInvalidDate[] = "Ungültiges Datum";
constexpr char kInvalidWeek[] = "Ungültige Woche";

constexpr char kRangeGregorian[] =
    "Der Kalenderbereich dieser software ist auf den Zeitraum vom 01.01.01 bis 31.12.3000 des "
    "Gregorianischen Kalenders begrenzt. Die Jahreszahl wird jetzt auf 3000 (Greg.) gesetzt.";
constexpr char kRangeJulian[] =
    "Der Kalenderbereich dieser software ist auf den Zeitraum vom 03.01.01 bis 31.12.2999 des "
    "Julianischen Kalenders begrenzt. Die Jahreszahl wird jetzt auf 2999 (Jul.) gesetzt.";
constexpr char kM1[] =
    "Der Kalenderbereich des Julianischen Kalenders beginnt am 03.01.01. Das Datum wird jetzt "
    "auf den 03.01.01 (Jul.) gesetzt.";
constexpr char kM2[] =
    "Das von Ihnen ausgewählte Datum existiert im Kalender nicht. Es wird jetzt auf das nächst "
    "frühere gültige Datum zurückgesetzt.";
constexpr char kM3[] =
    "Der Kalenderbereich des Julianischen Kalenders beginnt am 03.01.01. Die Tageszahl wird "
    "jetzt auf 3 gesetzt.";
constexpr char kM4[] =
    "Das von Ihnen ausgewählte Jahr hat nur 365 Tage, die fortlaufende Tages-Nr. wird jetzt auf "
    "365 zurückgesetzt.";
constexpr char kM5[] =
    "Das von Ihnen ausgewählte Jahr hat nur 366 Tage, die fortlaufende Tages-Nr. wird jetzt auf "
    "366 zurückgesetzt.";
constexpr char kM6[] =
    "Die Tageszählung beginnt immer mit dem Tag 1, die fortlaufende Tages-Nr. wird jetzt auf 1 "
    "gesetzt.";
constexpr char kM7[] =
    "Im Jahre 1 des Julianischen Kalenders ist eine Suche nach der Kalenderwoche nicht möglich. "
    "Die Woche wird jetzt auf auf die 1. Woche des Jahres 2 gesetzt.";
constexpr char kM8[] =
    "Das von Ihnen ausgewählte Jahr besitzt die ausgewählte Woche nicht, die fortlaufende "
    "Wochen-Nr. wird jetzt auf die nächst frühere gültige Woche zurückgesetzt.";
constexpr char kM9[] =
    "Das von Ihnen ausgewählte Julianische Datum liegt vor dem 01.01.01 (Greg.). Es wird jetzt "
    "auf den 01.01.01 (Greg.) gesetzt.";
constexpr char kM10[] =
    "Das von Ihnen ausgewählte Julianische Datum liegt vor dem 03.01.01 (Jul.). Es wird jetzt "
    "auf den 03.01.01 (Jul.) gesetzt.";
constexpr char kM11[] =
    "Das von Ihnen ausgewählte Julianische Datum liegt nach dem 31.12.3000 (Greg.). Es wird "
    "jetzt auf den 31.12.3000 (Greg.) gesetzt.";
constexpr char kM12[] =
    "Das von Ihnen ausgewählte Julianische Datum liegt nach dem 31.12.2999 (Jul.). Es wird jetzt "
    "auf den 31.12.2999 (Jul.) gesetzt.";

int ValueOf(std::string_view piece) {
  return ReadIntOrZero(piece);
}

std::string Padded(int value, int width) {
  return ZeroPadded(value, width);
}

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pieces of a date string whose day, month and year are digits, else nothing.
bool SplitDate(const std::string& date, EntryPieces& pieces) {
  if (date.size() != 10 || date[2] != '.' || date[5] != '.') return false;
  EntryPieces split{date.substr(0, 2), date.substr(3, 2), date.substr(6, 4)};
  if (!IsDigits(split.first) || !IsDigits(split.middle) || !IsDigits(split.year)) return false;
  pieces = split;
  return true;
}

class Entry {
 public:
  explicit Entry(bool gregorian) : gregorian_(gregorian) {}

  DateEntry Run(EntryField field, const EntryPieces& typed) {
    result_.entered = typed;
    std::string date;
    switch (field) {
      case EntryField::kDate:
        result_.date = typed;
        EvaluateDate();
        result_.entered = result_.date;
        return result_;
      case EntryField::kDayOfYear:
        date = DateOfDayOfYear();
        break;
      case EntryField::kWeek:
        date = DateOfWeek();
        break;
      case EntryField::kDayNumber:
        date = DateOfDayNumber();
        break;
    }
    if (!SplitDate(date, result_.date)) {
      result_.status = date.empty() ? 0 : -1;
      return result_;
    }
    EvaluateDate();
    return result_;
  }

 private:
  void Announce(const char* title, const char* text) { result_.messages.push_back({title, text}); }

  // Holds a year piece to the calendar's range.
  void LimitYear(std::string& year) {
    const int value = ValueOf(year);
    if (!gregorian_ && value >= 3000) {
      result_.messages.push_back(YearRangeMessage(false));
      year = "2999";
    } else if (gregorian_ && value > 3000) {
      result_.messages.push_back(YearRangeMessage(true));
      year = "3000";
    } else {
      return;
    }
    result_.yearLimited = true;
  }

  int Convert(const std::string& date, std::string& jdText) const {
    return gregorian_ ? DateToJD(date, jdText) : JulDateToJD(date, jdText);
  }

  void EvaluateDate() {
    EntryPieces& d = result_.date;
    LimitYear(d.year);
    if (!gregorian_ && (result_.DateText() == "01.01.0001" || result_.DateText() == "02.01.0001")) {
      Announce(kOutOfRange, kM1);
      d.first = "03";
    }
    std::string jdText;
    int status = Convert(result_.DateText(), jdText);
    if (status == 0) {
      Announce(kInvalidDate, kM2);
      // Back to the last existing day of the month; day 01 is the floor, and no month has
      // more than 31 days, so this ends within 31 steps.
      for (int day = std::min(ValueOf(d.first), 32); status != 1 && day > 1;) {
        --day;
        d.first = Padded(day, 2);
        status = Convert(result_.DateText(), jdText);
      }
    }
    // The conversion reads any four-digit year; a day beyond the calendar's range is no
    // accepted day, whatever form the pieces came in.
    if (status == 1 && JDInRange(ValueOf(jdText)) != 1) status = -1;
    result_.status = status;
    result_.jd = status == 1 ? ValueOf(jdText) : 0;
  }

  std::string DateOfDayOfYear() {
    EntryPieces& p = result_.entered;
    LimitYear(p.year);
    int dayOfYear = ValueOf(p.middle);
    const int year = ValueOf(p.year);
    if (!gregorian_ && (dayOfYear == 1 || dayOfYear == 2) && year == 1) {
      Announce(kOutOfRange, kM3);
      dayOfYear = 3;
      p.middle = "003";
    }
    const bool leap = gregorian_ ? IsLeapYear(year) : IsJulLeapYear(year);
    if (dayOfYear > 365 && !leap) {
      Announce(kInvalidDate, kM4);
      p.middle = "365";
    }
    if (dayOfYear > 366 && leap) {
      Announce(kInvalidDate, kM5);
      p.middle = "366";
    }
    if (dayOfYear <= 0) {
      Announce(kInvalidDate, kM6);
      p.middle = "001";
    }
    int day = 0;
    int month = 0;
    DayOfYearToDate(ValueOf(p.middle), leap, day, month);
    return FormatDate(day, month, year);
  }

  int Monday(int week, int year, std::string& jdText) const {
    return gregorian_ ? MondayOfWeek(week, year, jdText) : JulMondayOfWeek(week, year, jdText);
  }

  std::string DateOfWeek() {
    EntryPieces& p = result_.entered;
    LimitYear(p.year);
    int week = ValueOf(p.middle);
    int weekYear = ValueOf(p.year);
    if (!gregorian_ && weekYear == 1) {
      Announce(kOutOfRange, kM7);
      week = 1;
      weekYear = 2;
      p.middle = "01";
      p.year = "0002";
    }
    std::string jdText;
    if (Monday(week, weekYear, jdText) != 1) {
      Announce(kInvalidWeek, kM8);
      week = std::min(week, 54);
      while (week > 1 && Monday(week, weekYear, jdText) != 1) {
        --week;
        p.middle = Padded(week, 2);
      }
      if (Monday(week, weekYear, jdText) != 1) return "";
    }
    std::string date;
    int dayOfYear = 0;
    if (gregorian_) {
      JDToDate(jdText, date, dayOfYear);
    } else {
      JDToJulDate(jdText, date, dayOfYear);
    }
    return date;
  }

  std::string DateOfDayNumber() {
    EntryPieces& p = result_.entered;
    int jd = ValueOf(p.year);
    if (jd < kFirstJD) {
      Announce(kOutOfRange, gregorian_ ? kM9 : kM10);
      jd = kFirstJD;
    } else if (gregorian_ && jd > kLastJD) {
      Announce(kOutOfRange, kM11);
      jd = kLastJD;
    } else if (!gregorian_ && jd > kLastJulianJD) {
      Announce(kOutOfRange, kM12);
      jd = kLastJulianJD;
    }
    p.year = Padded(jd, 7);
    return FormatDate(DateOfJD(jd, gregorian_ ? kGregorian : kJulian));
  }

  bool gregorian_;
  DateEntry result_;
};

}  // namespace

std::string DateEntry::DateText() const {
  return date.first + "." + date.middle + "." + date.year;
}

DateEntry EvaluateEntry(EntryField field, const EntryPieces& typed, bool gregorian) {
  return Entry(gregorian).Run(field, typed);
}

EntryMessage YearRangeMessage(bool gregorian) {
  return {kOutOfRange, gregorian ? kRangeGregorian : kRangeJulian};
}

EntryMessage StepRangeMessage(bool gregorian, std::string_view shownDate) {
  // The range sentence is the year message's own, so both name the same bounds.
  const std::string range = gregorian ? kRangeGregorian : kRangeJulian;
  const std::size_t end = range.find("begrenzt.");
  std::string text = range.substr(0, end + std::string_view("begrenzt.").size());
  // Steps reach less far than the calendar; say how far, in the calendar in use.
  const int calendar = gregorian ? kGregorian : kJulian;
  const char* mark = gregorian ? " (Greg.)" : " (Jul.)";
  text += " Die Schritte des Kalenderblatts reichen vom " +
          FormatDate(DateOfJD(kLowestStepJD, calendar)) + " bis zum " +
          FormatDate(DateOfJD(kHighestStepJD, calendar)) + mark + "; das Datum bleibt beim ";
  text.append(shownDate);
  text += ".";
  return {kOutOfRange, text};
}

PieceLimits LimitsOfPiece(std::string_view modus, int piece) {
  const bool time = !modus.empty() && modus[0] == 'T';
  if (time) return piece == 0 ? PieceLimits{0, 23} : PieceLimits{0, 59};
  if (piece == 2) return modus == "J" ? PieceLimits{0, 9999999} : PieceLimits{1, 3001};
  if (piece == 0) return {1, 31};
  if (modus == "W") return {1, 53};
  if (modus == "A") return {1, 366};
  return {1, 12};
}

std::string NormalizedPiece(std::string_view modus, int piece, std::string_view typed) {
  const PieceLimits limits = LimitsOfPiece(modus, piece);
  const bool time = !modus.empty() && modus[0] == 'T';
  std::string text(typed);
  const auto pad = [&text](std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), '0');
  };
  if (piece == 2) {
    if (text.empty()) text.push_back('0');
    if (ValueOf(text) > limits.maximum) text = std::to_string(limits.maximum);
    if (modus == "J") {
      pad(7);
    } else if (time) {
      pad(2);
    } else {
      if (ValueOf(text) < limits.minimum) text = std::to_string(limits.minimum);
      pad(4);
    }
  } else {
    if (text.empty()) text.assign(2, '0');
    if (ValueOf(text) < limits.minimum) text = std::to_string(limits.minimum);
    pad(2);
    if (piece == 1 && modus == "A" && text.size() == 2) text.insert(0, 1, '0');
  }
  return text;
}

int SteppedJD(int jd, std::string_view stepTag, int count) {
  if (stepTag.size() < 5 || count < 0) return jd;
  const bool forward = stepTag.substr(0, 4) == "forw";
  if (!forward && stepTag.substr(0, 4) != "back") return jd;
  const std::string_view unit = stepTag.substr(4);
  long long days = 0;
  if (unit == "Day") {
    days = count;
  } else if (unit == "Week") {
    days = 7LL * count;
  } else if (unit == "Month" || unit == "Year") {
    const std::string date = JDToDateText(std::to_string(jd));
    const bool months = unit == "Month";
    const std::string moved = forward ? (months ? AddMonths(date, count) : AddYears(date, count))
                                      : (months ? SubMonths(date, count) : SubYears(date, count));
    const std::string movedJD = DateToJDText(moved);
    return movedJD.empty() ? jd : std::stoi(movedJD);
  } else {
    return jd;
  }
  const long long target = forward ? jd + days : jd - days;
  if (target < kFirstJD || target > kLastJD) return jd;
  return static_cast<int>(target);
}

DayStep StepInRange(int jd, std::string_view stepTag, int count) {
  const int last = kHighestStepJD;
  int target = SteppedJD(jd, stepTag, count);
  // SteppedJD keeps the day when the step leaves the range.
  if (target == jd && count > 0) {
    target = stepTag.substr(0, 4) == "forw" ? last + 1 : kLowestStepJD - 1;
  }
  if (target > last || target < kLowestStepJD) return {jd, true};
  return {target, false};
}

}  // namespace kal
