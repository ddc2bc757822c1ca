#pragma once

#include <QLineEdit>
#include <QTest>

#include "controls/date_edit.hpp"

namespace kal {

// Types hours and minutes into a time field as a person does: each piece selected, then
// its two digits.
inline void TypeHoursAndMinutes(TDateEdt* field, const char* hours, const char* minutes) {
  TDate* time = field->TimeField();
  QLineEdit* hourEdit = time->Edit(TDate::First);
  hourEdit->setFocus();
  hourEdit->selectAll();
  QTest::keyClicks(hourEdit, hours);
  QLineEdit* minuteEdit = time->Edit(TDate::Middle);
  minuteEdit->selectAll();
  QTest::keyClicks(minuteEdit, minutes);
}

}  // namespace kal
