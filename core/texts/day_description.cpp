#include "core/texts/day_description.hpp"

#include <cmath>
#include <optional>

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/calendar/holidays.hpp"
#include "core/calendar/legal_day.hpp"
#include "core/calendar/moon.hpp"
#include "core/calendar/periods.hpp"
#include "core/calendar/regions.hpp"
#include "core/numbers/int_text.hpp"
#include "core/numbers/number_text.hpp"
#include "core/numbers/rounding.hpp"
#include "core/services/time_of_day.hpp"

namespace kal {
namespace {

constexpr const char* kBreak = "\n\r";
constexpr const char* kLegalHolidayLine = "gesetzl. Feiertag";

// Everything the description and the lines are made of, each without its own line break
// unless noted.
struct DayPieces {
  std::string prefix;        // with its "\n\r", or empty
  std::string calendarLine;  // the list's heading line, or empty
  std::string regionName;
  std::string weekDayAndDate;
  std::string dayMonthYear;
  std::string holidayNames;  // empty for a region without holiday rules
  bool legal = false;
  std::string kindLine;  // "gesetzl. Feiertag in ...", "Landesfeiertag", "Bankfeiertag" or empty
  std::string dayOfYear;
  std::string daysLeft;
  std::string week;
  std::string yearKind;
  std::string jdLine;  // with its "\n\r", or empty
  std::string moonCycle;
  std::string moonText;
  std::string equation;
  std::string declination;  // with its "\n\r"
  std::string place;
  std::string changeNote;  // with its "\n\r", or empty
  std::string dawn, sunrise, sunset, dusk;
  std::string utc, moz, woz;
};

std::string_view Chars(std::string_view text, std::size_t pos, std::size_t count) {
  return pos < text.size() ? text.substr(pos, count) : std::string_view();
}

std::string operator+(std::string text, std::string_view more) {
  text.append(more);
  return text;
}

// The form "+HH:MM:SS" of a number of seconds, hours taken modulo 24.
std::string SignedClock(long long seconds) {
  std::string carry;
  std::string text;
  SecondsToText(seconds, carry, text);
  return text;
}

std::string SignedHoursMinutes(long long seconds) {
  return SignedClock(seconds).substr(0, 6);
}

// Rounded with "math" and written as short as the number allows, with the decimal
// separator setting: 0,04 gives "0", -3,14 gives "-3,1".
std::string ShortRoundedText(long double value, int decimals) {
  std::string text;
  long double rounded = 0;
  RoundDecimal(value, decimals, "math", text, rounded);
  return rounded == 0 ? std::string("0") : GeneralNumberText(rounded);
}

void FillCalendarPieces(int jd, bool gregorian, DayPieces& p) {
  if (!gregorian) {
    p.prefix = "Jul. Kalender:\n\r";
    p.calendarLine = "Julianischer Kalender:";
  } else if (jd < kGregorianStartJD) {
    p.prefix = "Vor-Greg. Kalender:\n\r";
    p.calendarLine = "Vor-Gregorianischer Kalender:";
  }
}

void FillDatePieces(const DayInfo& info, std::string_view date, std::string_view region,
                    DayPieces& p) {
  const std::string_view year = Chars(date, 6, 4);
  p.regionName = RegionNameOfCode(region);
  p.weekDayAndDate = info.WeekDayName + ", " + date;
  p.dayMonthYear = std::string(Chars(date, 0, 2)) + ". " +
                   MonthNameOf(ReadIntOrZero(Chars(date, 3, 2))) + " " + year;
  if (!info.HolidayText.empty() && info.HolidayText[0] != kNoHolidayRules[0]) {
    p.holidayNames = info.HolidayText;
    p.legal = info.HolidayFlag == 1;
  }
  p.dayOfYear = std::to_string(info.DayOfYear) + ". Tag des Jahres " + year;
  p.daysLeft = std::to_string(info.DaysInYear - info.DayOfYear) + " Tage bis Ende " + year;
  p.week = std::to_string(info.Week) + ". Woche des Jahres " + std::to_string(info.WeekYear);
  p.yearKind =
      std::string(year) + " ist ein " + (info.DaysInYear == 366 ? "Schaltjahr" : "Normaljahr");
  p.moonCycle = std::to_string(info.YearOfMoonCircle) + ". Jahr im Mondzyklus";
  p.moonText = info.MoonText;
}

const char* JDLineStart(const std::string& zone) {
  if (zone == "MEZ") return " ab 13:00 ";
  if (zone == "MESZ") return " ab 14:00 ";
  if (zone == "MEHSZ") return " ab 15:00 ";
  return nullptr;
}

void FillTimePieces(int jd, std::string_view region, DayPieces& p) {
  const LegalDay day = LegalDayOf(jd, region);
  const std::string& zone = day.clockZone;
  const int offset = day.legalTime;
  p.changeNote = day.switchText;
  if (const char* start = JDLineStart(zone)) {
    p.jdLine = "JD: " + std::to_string(jd) + start + zone + kBreak;
  }

  p.equation = std::string("Zeitgleichung ") + (day.equation > 0 ? "+" : "") +
               ShortRoundedText(day.equation, 1) + " min";
  p.declination = "Sonnendeklination: " + ShortRoundedText(day.declination, 4) + "°" + kBreak;
  p.place = "in " + day.capital + ":";

  // Where the sun does not reach the altitude there is no clock time to show.
  const auto clock = [&](const std::string& time) {
    return (time.empty() ? std::string("--:--") : time.substr(0, 5)) + " " + zone;
  };
  p.dawn = clock(day.civilDawn) + " bürgl. Dämmerung ";
  p.sunrise = clock(day.sunrise) + " Sonnenaufgang";
  p.sunset = clock(day.sunset) + " Sonnenuntergang";
  p.dusk = clock(day.civilDusk) + " bürgl. Dämmerung";

  const long long meanOffset = SecondsOfHours(day.longitude / 15 - offset);
  p.utc = "UTC = " + zone + " -0" + std::to_string(offset) + ":00";
  p.moz = "MOZ = " + zone + " " + SignedHoursMinutes(meanOffset);
  p.woz = "WOZ ~ " + zone + " " + SignedHoursMinutes(meanOffset + SecondsOfMinutes(day.equation));
}

// The line that names the kind of a named day that is no legal holiday of the whole region.
std::string KindLineOf(int jd, std::string_view region, bool gregorian) {
  const HolidayKind kind = HolidayKindOfJD(jd, region, gregorian ? kGregorian : kJulian);
  if (kind != HolidayKind::kLegalInPart) return HolidayKindMark(kind, "");
  const std::optional<LocalHoliday> local = LocalHolidayOf(jd, region);
  return local ? std::string(kLegalHolidayLine) + " " + local->where : std::string();
}

DayPieces PiecesOf(const DayInfo& info, int jd, std::string_view date, std::string_view region,
                   bool gregorian) {
  DayPieces p;
  FillCalendarPieces(jd, gregorian, p);
  FillDatePieces(info, date, region, p);
  if (!p.legal && !p.holidayNames.empty()) {
    p.kindLine = KindLineOf(jd, region, gregorian);
  }
  FillTimePieces(jd, region, p);
  return p;
}

std::string HolidayBlock(const DayPieces& p) {
  std::string block;
  if (!p.holidayNames.empty()) block = p.holidayNames + kBreak;
  if (p.legal) block = block + kLegalHolidayLine + kBreak;
  if (!p.kindLine.empty()) block = block + p.kindLine + kBreak;
  return block;
}

// Rows 1 to 18 of the description.
std::string DescriptionText(const DayPieces& p) {
  std::string text;
  text.reserve(640);
  for (const std::string_view piece :
       {std::string_view(p.prefix), std::string_view(p.regionName), std::string_view(kBreak),
        std::string_view(p.weekDayAndDate), std::string_view(kBreak),
        std::string_view(p.dayMonthYear), std::string_view(kBreak)}) {
    text += piece;
  }
  text += HolidayBlock(p);
  for (const std::string* line : {&p.dayOfYear, &p.daysLeft, &p.week, &p.yearKind}) {
    text += *line;
    text += kBreak;
  }
  text += p.jdLine;
  for (const std::string* line : {&p.moonCycle, &p.moonText, &p.equation}) {
    text += *line;
    text += kBreak;
  }
  text += p.declination;
  text += p.place;
  text += kBreak;
  text += p.changeNote;
  for (const std::string* line : {&p.dawn, &p.sunrise, &p.sunset, &p.dusk, &p.utc, &p.moz}) {
    text += *line;
    text += kBreak;
  }
  text += p.woz;
  return text;
}

std::vector<std::string> DescriptionLines(const DayPieces& p) {
  std::vector<std::string> lines;
  lines.reserve(24);
  if (!p.calendarLine.empty()) lines.push_back(p.calendarLine);
  lines.push_back(p.regionName);
  lines.push_back(p.weekDayAndDate);
  lines.push_back(p.dayMonthYear);
  if (!p.holidayNames.empty()) lines.push_back(p.holidayNames);
  if (p.legal) lines.push_back(kLegalHolidayLine);
  if (!p.kindLine.empty()) lines.push_back(p.kindLine);
  for (const std::string* line :
       {&p.dayOfYear, &p.daysLeft, &p.week, &p.yearKind, &p.jdLine, &p.moonCycle, &p.moonText,
        &p.equation, &p.declination, &p.place, &p.changeNote, &p.dawn, &p.sunrise, &p.sunset,
        &p.dusk, &p.utc, &p.moz, &p.woz}) {
    lines.push_back(*line);
  }
  return lines;
}

// The date field's K_ values, named as it publishes them.
PublishedDayFacts PublishedFactsOf(const DayFacts& facts) {
  const DayInfo& info = facts.info;
  PublishedDayFacts f;
  f.K_Date = facts.date;
  f.K_Day = ZeroPadded(info.DayOfYear, 3) + "." + Chars(facts.date, 6, 4);
  f.K_Week = ZeroPadded(info.Week, 2) + "." + ZeroPadded(info.WeekYear, 4);
  f.K_JD = std::to_string(facts.jd);
  f.K_iLeapYear = info.DaysInYear;
  f.K_iWeekDay = info.WeekDay;
  f.K_iYearOfMoonCircle = info.YearOfMoonCircle;
  f.K_iMoonAge = info.MoonAge;
  f.K_iMoonPhase = facts.moonPhase;
  f.K_iHoliday = facts.holidayFlag;
  f.K_dtWochentag = info.WeekDayName;
  f.K_Holiday = facts.holidayNames;
  f.K_MoonPhase = info.MoonText;
  return f;
}

std::string CountText(int n, const char* one, const char* many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

std::string PeriodLines(const std::string& from, const std::string& fromNote, const std::string& to,
                        const std::string& toNote, int days, bool f1, bool f2) {
  int years = 0, months = 0, monthDays = 0, afterAnniversary = 0;
  TimeYearBreakdown(from, to, f1, f2, years, months, monthDays, afterAnniversary);
  return "\n\rVom " + from + fromNote + kBreak + "bis " + to + toNote + kBreak +
         CountText(days, " Tag bzw.", " Tage bzw.") + kBreak +
         CountText(years, " Zeitjahr", " Zeitjahre") + " " +
         CountText(afterAnniversary, " Tag", " Tage");
}

}  // namespace

DayColour ColourOfDay(int weekDay, int holidayFlag) {
  if (holidayFlag == 1) return DayColour::kLegalHoliday;
  if (weekDay == 7) return DayColour::kSunday;
  if (weekDay == 6) return DayColour::kSaturday;
  return DayColour::kNormal;
}

DayBackground BackgroundOfDay(int jd, bool gregorian) {
  if (!gregorian) return DayBackground::kJulian;
  return jd < kGregorianStartJD ? DayBackground::kPreGregorian : DayBackground::kNormal;
}

std::string PeriodToTodayText(int jd) {
  const int today = TodayJD();
  if (jd == today || JDInRange(jd) != 1 || JDInRange(today) != 1) return {};
  const std::string day = FormatDate(GregorianDateOfJD(jd));
  const std::string todayDate = FormatDate(GregorianDateOfJD(today));
  if (jd < today) {
    return PeriodLines(day, " (incl.)", todayDate, " (heute, excl.):", today - jd, true, false);
  }
  return PeriodLines(todayDate, " (heute, incl.)", day, " (excl.):", jd - today, false, true);
}

void DescribeDay(const DayInfo& info, int jd, std::string_view date, std::string_view region,
                 bool gregorian, DayDescription& description) {
  const DayPieces pieces = PiecesOf(info, jd, date, region, gregorian);
  description.K_DateText = DescriptionText(pieces);
  if (gregorian) description.K_DateText += PeriodToTodayText(jd);
  description.K_slDateText = DescriptionLines(pieces);
  description.facts = PublishedFactsOf(DayFactsOf(info, jd, date, region, gregorian));
  description.colour = ColourOfDay(info.WeekDay, info.HolidayFlag);
  description.background = BackgroundOfDay(jd, gregorian);
}

int DescribeDayOfJD(int jd, std::string_view region, bool gregorian, DayDescription& description) {
  DayFacts facts;
  const int status = DayFactsOfJD(jd, region, gregorian, facts);
  if (status != 1) return status;
  DescribeDay(facts.info, jd, facts.date, region, gregorian, description);
  return 1;
}

std::string DayHintText(const DayInfo& info, int jd, std::string_view date, std::string_view region,
                        bool gregorian) {
  return DescriptionText(PiecesOf(info, jd, date, region, gregorian));
}

std::string SpokenDayName(const DayInfo& info, int jd, bool gregorian) {
  const CivilDate date = DateOfJD(jd, gregorian ? kGregorian : kJulian);
  std::string name = WeekDayNameOf(WeekDayOf(jd)) + ", " + std::to_string(date.day) + ". " +
                     MonthNameOf(date.month) + " " + std::to_string(date.year);
  if (!info.HolidayText.empty() && info.HolidayText != kNoHolidayRules) {
    name += ", " + info.HolidayText;
  }
  return name;
}

std::string SpokenDayNameOfJD(int jd, bool gregorian, std::string_view region) {
  DayInfo info;
  const std::string jdText = std::to_string(jd);
  const int status =
      gregorian ? DayInfoOfJD(jdText, region, info) : JulDayInfoOfJD(jdText, region, info);
  return status == 1 ? SpokenDayName(info, jd, gregorian) : std::string();
}

}  // namespace kal
