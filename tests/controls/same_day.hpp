#pragma once

// The calendar shows one day: the date field (unless an entry is still being typed), the
// lime cell of a shown month sheet and the tool panel's date key all name the day the date
// field has accepted. The sheet may show a day of its own without moving the date: today on
// request (its corner's right button) or a day its keys reached before Enter picks it; it
// still has one lime cell, the cell a screen reader is told is selected.

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/kalender.hpp"
#include "controls/month_sheet.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/texts/month_sheet.hpp"

namespace kal::test_support {

inline ::testing::AssertionResult SameDayEverywhere(const TKalender* kalender) {
  const TDateCal* cal = kalender->DateCal();
  const TDateEdt* edit = cal->DateEdt();
  const int jd = edit->K_JD().toInt();
  if (jd < kFirstJD || jd > kLastJD) {
    return ::testing::AssertionFailure() << "the field's day number " << jd << " is out of range";
  }
  const bool gregorian = edit->Calendar() != "J";
  const QString date =
      QString::fromStdString(FormatDate(DateOfJD(jd, gregorian ? kGregorian : kJulian)));
  if (!edit->EntryPending()) {
    const TDate* field = edit->DateField();
    const QString shown = field->Edit(TDate::Piece::First)->text() + "." +
                          field->Edit(TDate::Piece::Middle)->text() + "." +
                          field->Edit(TDate::Piece::Year)->text();
    if (shown != date) {
      return ::testing::AssertionFailure() << "the date field shows " << shown.toStdString()
                                           << ", its day is " << date.toStdString();
    }
    const QString jdShown = edit->JDField()->Edit(TDate::Piece::Year)->text();
    if (jdShown.toInt() != jd) {
      return ::testing::AssertionFailure()
             << "the day number field shows " << jdShown.toStdString() << ", the day is " << jd;
    }
  }
  const TMoCal* sheet = cal->MoCal();
  if (!sheet->isHidden()) {
    const bool ownDay = sheet->ShowsTodayOnRequest() || sheet->MovedByKeys();
    if (!ownDay && sheet->SelectedJD() != jd) {
      return ::testing::AssertionFailure()
             << "the sheet shows the day " << sheet->SelectedJD() << ", the field " << jd << " ("
             << date.toStdString() << ")";
    }
    int limeCells = 0;
    for (int n = 1; n <= kSheetCells; ++n) {
      const QLabel* cell = sheet->DayLabel(n);
      if (cell->palette().color(QPalette::Window) != QColor(0x00, 0xFF, 0x00)) continue;
      ++limeCells;
      if (!ownDay && cell->property("Tag").toInt() != jd) {
        return ::testing::AssertionFailure()
               << "the sheet's lime cell " << n << " is the day " << cell->property("Tag").toInt()
               << ", the field's is " << jd;
      }
      if (sheet->SelectedCell() != n - 1) {
        return ::testing::AssertionFailure()
               << "the lime cell is " << n << ", the selected one " << sheet->SelectedCell() + 1;
      }
    }
    if (limeCells != 1) {
      return ::testing::AssertionFailure() << limeCells << " lime cells on the sheet";
    }
  }
  // The component hands the tool panel its date string in the field's calendar, with the
  // calendar as the panel's Gregorian flag.
  const QString key = date + edit->Land();
  if (cal->Beam()->DateKey() != key || cal->Beam()->Gregorian() != gregorian) {
    return ::testing::AssertionFailure()
           << "the tool panel has the date key " << cal->Beam()->DateKey().toStdString()
           << (cal->Beam()->Gregorian() ? " (Gregorian)" : " (Julian)") << ", not "
           << key.toStdString();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kal::test_support
