// With high contrast on, every text the date field and the month sheet show stands out from
// its background: 4.5:1, and 3:1 for the bold names of legal holidays. Measured on the
// colours the widgets really carry, for months with holidays, weekends, days of the
// neighbouring months, a selected day of each kind, Julian and pre-Gregorian days.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <set>
#include <string>

#include "calendar_fixture.hpp"
#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/kalender.hpp"
#include "controls/month_sheet.hpp"
#include "tests/support/contrast.hpp"

namespace kal {
namespace {

using test_support::ContrastRatio;
using test_support::kTextContrast;

constexpr double kBoldHolidayContrast = 3.0;

// The colour a widget's text is drawn on: its own filled background or the next one behind.
QColor BackgroundOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (w == widget ? w->autoFillBackground() : (w->autoFillBackground() || w->isWindow())) {
      return w->palette().color(w->backgroundRole());
    }
  }
  return widget->palette().color(QPalette::Window);
}

QColor Colour(const Rgb& rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

class DayContrast : public CalendarTest {
 protected:
  DayContrast() { kalender_.SetHighContrast(true); }
  ~DayContrast() override { kalender_.SetHighContrast(false); }

  // One text on one background, with what it shows for the message.
  void Check(const QColor& text, const QColor& background, bool boldHoliday,
             const std::string& what) {
    inks_.insert(text.name().toStdString());
    papers_.insert(background.name().toStdString());
    const double needed = boldHoliday ? kBoldHolidayContrast : kTextContrast;
    EXPECT_GE(ContrastRatio(text, background), needed)
        << what << ": " << text.name().toStdString() << " on " << background.name().toStdString();
  }

  void CheckDateField(const std::string& state) {
    for (const auto piece : {TDate::First, TDate::Middle, TDate::Year}) {
      const QLineEdit* edit = kalender_.DateCal()->DateEdt()->DateField()->Edit(piece);
      Check(edit->palette().color(QPalette::Text), edit->palette().color(QPalette::Base), false,
            state + ", date piece " + edit->objectName().toStdString());
    }
  }

  void CheckSheet(const std::string& state) {
    const TMoCal* sheet = kalender_.DateCal()->MoCal();
    ASSERT_TRUE(sheet->isVisible()) << state;
    const QColor holiday = Colour(DayColoursOf(DayPalette::kHighContrast).holiday);
    for (int n = 1; n <= 42; ++n) {
      const QLabel* cell = sheet->DayLabel(n);
      const QColor text = cell->palette().color(QPalette::WindowText);
      Check(text, BackgroundOf(cell), cell->font().bold() && text == holiday,
            state + ", cell " + std::to_string(n) + " \"" + cell->text().toStdString() + "\"");
    }
    for (int k = 1; k <= 7; ++k) {
      const QLabel* label = sheet->WeekDayLabel(k);
      Check(label->palette().color(QPalette::WindowText), BackgroundOf(label), false,
            state + ", weekday " + label->text().toStdString());
    }
    for (int n = 1; n <= 6; ++n) {
      const QLabel* label = sheet->WeekLabel(n);
      Check(label->palette().color(QPalette::WindowText), BackgroundOf(label), false,
            state + ", week " + std::to_string(n));
    }
  }

  TKalender kalender_;
  std::set<std::string> inks_, papers_;
};

TEST_F(DayContrast, EveryTextOfTheDateFieldAndTheSheetReachesItsContrast) {
  struct Case {
    const char* calendar;
    const char* date;  // the selected day
    const char* what;
  };
  const Case cases[] = {
      {"G", "25.12.2024", "a legal holiday"},
      {"G", "29.12.2024", "a Sunday"},
      {"G", "28.12.2024", "a Saturday"},
      {"G", "03.10.1990", "a holiday of one year"},
      {"G", "01.04.2024", "Easter Monday, a month starting on Monday"},
      {"G", "04.10.1582", "the last pre-Gregorian day"},
      {"G", "15.10.1582", "the first Gregorian day"},
      {"G", "06.01.1500", "a pre-Gregorian Epiphany"},
      {"J", "25.12.2024", "a Julian Christmas"},
      {"J", "10.03.1200", "a Julian weekday"},
  };
  kalender_.SetLand("D-BY");
  for (const Case& c : cases) {
    kalender_.SetCalendar(c.calendar);
    ASSERT_TRUE(kalender_.SetDateText(c.date)) << c.date;
    kalender_.ConfirmDate();
    ASSERT_TRUE(kalender_.CalOpen()) << c.date;
    const std::string state = std::string(c.calendar) + " " + c.date + " (" + c.what + ")";
    CheckDateField(state);
    CheckSheet(state);
    // A piece being typed is gray on the field's background.
    QLineEdit* day = kalender_.DateCal()->DateEdt()->DateField()->Edit(TDate::First);
    day->setFocus();
    QTest::keyClick(day, Qt::Key_1);
    CheckDateField(state + ", typing");
    kalender_.ClosePopup();
  }
  // Every meaning was on show: the test saw each ink and each background of the palette.
  const DayColours& colours = DayColoursOf(DayPalette::kHighContrast);
  for (const Rgb& ink :
       {colours.otherMonth, colours.saturday, colours.sunday, colours.holiday, *colours.text}) {
    EXPECT_TRUE(inks_.count(Colour(ink).name().toStdString())) << Colour(ink).name().toStdString();
  }
  for (const Rgb& paper : {colours.preGregorian, colours.julian, *colours.window}) {
    EXPECT_TRUE(papers_.count(Colour(paper).name().toStdString()))
        << Colour(paper).name().toStdString();
  }
  EXPECT_TRUE(papers_.count("#00ff00")) << "no selected day seen";
}

// The property repaints what is already shown, both ways.
TEST_F(DayContrast, SwitchingRepaintsTheShownFieldAndSheet) {
  ASSERT_TRUE(kalender_.SetDateText("29.12.2024"));  // a Sunday
  kalender_.ConfirmDate();
  const QLineEdit* edit = kalender_.DateCal()->DateEdt()->DateField()->Edit(TDate::First);
  const QLabel* sunday = kalender_.DateCal()->MoCal()->WeekDayLabel(7);
  for (const bool on : {false, true}) {
    kalender_.SetHighContrast(on);
    EXPECT_EQ(kalender_.HighContrast(), on);
    const QColor red =
        Colour(DayColoursOf(on ? DayPalette::kHighContrast : DayPalette::kDefault).sunday);
    EXPECT_EQ(edit->palette().color(QPalette::Text), red) << on;
    EXPECT_EQ(sunday->palette().color(QPalette::WindowText), red) << on;
  }
}

}  // namespace
}  // namespace kal
