#include "core/texts/month_sheet.hpp"

#include "core/calendar/calendar_facts.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/numbers/int_text.hpp"
#include "core/services/sheet_addresses.hpp"
#include "core/services/time_of_day.hpp"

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

void SetColour(int row, int holidayFlag, SheetCell& cell) {
  cell.colour = ColourOfDay(row + 1, holidayFlag);
  cell.bold = cell.colour == DayColour::kSunday || cell.colour == DayColour::kLegalHoliday;
}

}  // namespace

CellClass ClassOfCell(const SheetCell& cell) {
  if (cell.otherMonth) return CellClass::kOtherMonth;
  switch (cell.colour) {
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
  }
  for (int c = 0; c < kSheetWeeks; ++c) {
    sheet.weekCaptions[c] = TwoPlaces(texts.weekNumbers[c]);
    sheet.weekHints[c] = texts.weekHints[c];
  }
  if (texts.calendarStartReached) sheet.weekCaptions[0].clear();
  return true;
}

}  // namespace kal
