#include "core/texts/month_sheet.hpp"

#include <algorithm>
#include <optional>

#include "core/calendar/bridge_days.hpp"
#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/sheet_addresses.hpp"
#include "core/services/time_of_day.hpp"
#include "core/texts/bridge_days_text.hpp"

namespace kal {
namespace {

constexpr const char* kBreak = "\n\r";
constexpr const char* kPreGregorian =
    "Vor-Gregorianischer Kalender\n\rDer Gregorianische Kalender ist ausdrücklich nicht "
    "proleptisch!\n\rNur zu Vergleichszwecken wird hier proleptisch gerechnet.";
// Rome was founded 753 BC: the year ab urbe condita.
constexpr int kFoundingOfRome = 753;

std::string TwoPlaces(int number) {
  std::string text = std::to_string(number);
  if (text.size() < 2) text.insert(text.begin(), ' ');
  return text;
}

std::string MouseLines(int year) {
  return std::string(kBreak) + "linke Maustaste = Jahr " + std::to_string(year) + kBreak +
         "rechte Maustaste = Auswahl";
}

std::string AucLine(int year) {
  return std::string(kBreak) + "a.u.c. " + std::to_string(year + kFoundingOfRome);
}

// Caption, hints, background and article of the three calendar looks.
void SetLook(int selectedJD, bool gregorian, MonthSheet& sheet) {
  const int year = sheet.year;
  if (!gregorian) {
    sheet.calendarCaption = "(Jul.)";
    sheet.calendarHint = "Julianischer Kalender";
    sheet.calendarArticle = ArticleAddress("Julianischer_Kalender");
    sheet.background = SheetBackground::kYellow;
    sheet.yearHint = sheet.calendarHint +
                     (selectedJD < kGregorianStartJD ? AucLine(year) : std::string()) +
                     MouseLines(year);
  } else if (selectedJD >= kGregorianStartJD) {
    sheet.calendarCaption = std::string(22, ' ');  // keeps the label's place, shows nothing
    sheet.calendarHint = "Gregorianischer Kalender";
    sheet.calendarArticle = ArticleAddress("Gregorianischer_Kalender");
    sheet.background = SheetBackground::kWindow;
    sheet.yearHint = sheet.calendarHint + AucLine(year) + MouseLines(year);
  } else {
    sheet.calendarCaption = "(V-G.)";
    sheet.calendarHint = kPreGregorian;
    sheet.calendarArticle = ArticleAddress("Proleptisch");
    sheet.background = SheetBackground::kSilver;
    sheet.yearHint = sheet.calendarHint + std::string(kBreak) + MouseLines(year);
  }
}

std::string SpokenTitle(const MonthSheet& sheet) {
  std::string title = "Monatsblatt " + sheet.monthCaption + " " + std::to_string(sheet.year);
  if (sheet.background == SheetBackground::kYellow) title += ", Julianischer Kalender";
  if (sheet.background == SheetBackground::kSilver) title += ", Vor-Gregorianischer Kalender";
  return title;
}

int FirstOfMonthJD(int year, int month, bool gregorian) {
  return gregorian ? GregorianJD(year, month, 1) : JulianJD(year, month, 1);
}

// The day `day` of the month `months` months after (or before) the month of `date`, or the
// last day of that month when it is shorter.
int DayOfMonthMoved(const CivilDate& date, int months, int day, bool gregorian) {
  const int index = date.year * 12 + (date.month - 1) + months;
  const int year = static_cast<int>(FloorDiv(index, 12));
  const int month = index - year * 12 + 1;
  const int first = FirstOfMonthJD(year, month, gregorian);
  const int length = (month == 12 ? FirstOfMonthJD(year + 1, 1, gregorian)
                                  : FirstOfMonthJD(year, month + 1, gregorian)) -
                     first;
  return first + std::min(day, length) - 1;
}

void SetColour(int row, int holidayFlag, SheetCell& cell) {
  cell.colour = ColourOfDay(row + 1, holidayFlag);
  cell.bold = cell.colour == DayColour::kSunday || cell.colour == DayColour::kLegalHoliday;
}

}  // namespace

CellClass ClassOfCell(const SheetCell& cell) {
  return cell.otherMonth ? CellClass::kOtherMonth : ClassOfColour(cell.colour);
}

CellClass ClassOfColour(DayColour colour) {
  switch (colour) {
    case DayColour::kLegalHoliday:
      return CellClass::kHoliday;
    case DayColour::kSunday:
      return CellClass::kSunday;
    case DayColour::kSaturday:
      return CellClass::kSaturday;
    case DayColour::kNormal:
      break;
  }
  return CellClass::kPlain;
}

int SheetMoveTarget(int jd, bool gregorian, SheetMove move) {
  const CivilDate date = DateOfJD(jd, gregorian ? kGregorian : kJulian);
  constexpr int kLongest = 31;
  int target = jd;
  switch (move) {
    case SheetMove::kWeekBack:
      target = jd - 7;
      break;
    case SheetMove::kWeekOn:
      target = jd + 7;
      break;
    case SheetMove::kDayBack:
      target = jd - 1;
      break;
    case SheetMove::kDayOn:
      target = jd + 1;
      break;
    case SheetMove::kMonthBack:
      target = DayOfMonthMoved(date, -1, date.day, gregorian);
      break;
    case SheetMove::kMonthOn:
      target = DayOfMonthMoved(date, 1, date.day, gregorian);
      break;
    case SheetMove::kMonthStart:
      target = DayOfMonthMoved(date, 0, 1, gregorian);
      break;
    case SheetMove::kMonthEnd:
      target = DayOfMonthMoved(date, 0, kLongest, gregorian);
      break;
  }
  return std::clamp(target, kFirstJD, kLastJD);
}

std::string CornerHintText() {
  return "aktuelles Datum: " + TodayDate() + ", " + NowText() +
         "\r\nlinke Maustaste = in das Datumsfeld\r\nrechte Maustaste = auf das Kalenderblatt";
}

std::string SheetDayInformation(const MonthSheet& sheet, int selectedJD,
                                std::string_view informationHint) {
  const std::string rule(20, '-');
  int index = 0;
  while (index < kSheetCells &&
         !(sheet.cells[index].selected && sheet.cells[index].jd == selectedJD))
    ++index;
  if (index == kSheetCells) return {};
  std::string text = sheet.cells[index].hint + "\r\n" + rule + "\r\n" + sheet.weekHints[index / 7] +
                     "\r\n" + rule + "\r\n" + std::string(informationHint);
  for (std::size_t at = text.find("\n\r"); at != std::string::npos;
       at = text.find("\n\r", at + 2)) {
    text.replace(at, 2, "\r\n");
  }
  text += "\r\n";
  // The title's hint ends without a line break; the rule keeps a line of its own.
  std::string title = sheet.monthHint.substr(0, sheet.monthHint.find('-'));
  if (!title.empty() && title.back() != '\n') title += "\r\n";
  return text + rule + "\r\n" + title + rule + "\r\n";
}

namespace {

// A leave day of a bridge says so in its hint and to a screen reader; the sheet's cells may
// reach into a second year.
void MarkBridgeDays(std::string_view region, MonthSheet& sheet) {
  const int firstJD = sheet.cells.front().jd;
  const int firstYear = GregorianDateOfJD(firstJD).year;
  const int lastYear = GregorianDateOfJD(sheet.cells.back().jd).year;
  for (int year = firstYear; year <= lastYear; ++year) {
    const std::optional<BridgeYear> found =
        BridgesOfYear(year, {std::string(region), false, false});
    if (!found) continue;
    for (const Bridge& bridge : found->bridges) {
      for (const int jd : bridge.leave) {
        const int n = jd - firstJD;
        if (n < 0 || n >= kSheetCells || sheet.cells[n].jd != jd) continue;
        sheet.cells[n].hint += "\r\nBrückentag: " + BridgeSummary(bridge);
        if (sheet.cells[n].spokenNote.empty()) sheet.cells[n].spokenNote = "Brückentag";
      }
    }
  }
}

}  // namespace

std::string WeekDayAbbreviation(int weekDay) {
  return WeekDayNameOf(weekDay).substr(0, 2);
}

bool MonthSheetOf(int selectedJD, bool gregorian, std::string_view region,
                  std::string_view tourCode, MonthSheet& sheet) {
  sheet = MonthSheet{};
  MonthSheetTexts texts;
  if (!MonthSheetTextsOf(selectedJD, gregorian, region, texts)) return false;
  const int calendar = gregorian ? kGregorian : kJulian;
  const CivilDate selected = DateOfJD(selectedJD, calendar);
  sheet.month = selected.month;
  sheet.year = selected.year;
  sheet.monthCaption = MonthNameOf(selected.month);
  sheet.yearCaption = ZeroPadded(selected.year, 4);
  sheet.monthHint = texts.monthHint;
  SetLook(selectedJD, gregorian, sheet);

  for (int n = 0; n < kSheetCells; ++n) {
    const int jd = texts.firstCellJD + n;
    const CivilDate date = DateOfJD(jd, calendar);
    SheetCell& cell = sheet.cells[n];
    cell.jd = texts.calendarStartReached && jd < kFirstJD ? kFirstJD : jd;
    cell.caption = TwoPlaces(date.day);
    cell.date = texts.cellDates[n];
    cell.hint = texts.cellHints[n];
    cell.link = DayLinkOf(cell.jd, cell.date, tourCode);
    SetColour(n % 7, texts.cellHolidayFlags[n], cell);
    cell.otherMonth = date.month != selected.month;
    cell.selected = jd == selectedJD;
    cell.spokenName = texts.cellNames[n];
    if (cell.colour == DayColour::kLegalHoliday) cell.spokenNote = "gesetzlicher Feiertag";
  }
  for (int c = 0; c < kSheetWeeks; ++c) {
    sheet.weekCaptions[c] = TwoPlaces(texts.weekNumbers[c]);
    sheet.weekHints[c] = texts.weekHints[c];
    sheet.weekNames[c] = "Kalenderwoche " + std::to_string(texts.weekNumbers[c]);
  }
  if (texts.calendarStartReached) {
    sheet.weekCaptions[0].clear();
    sheet.weekNames[0] = "Kalenderwoche";
  }
  if (gregorian) MarkBridgeDays(region, sheet);
  sheet.spokenTitle = SpokenTitle(sheet);
  return true;
}

}  // namespace kal
