#include "app/program_screenshots.hpp"

#include <QApplication>
#include <QCheckBox>

#include "controls/date_edit.hpp"
#include "controls/tool_panel/clock.hpp"
#include "controls/tool_panel/date_formats.hpp"

namespace kal {

bool RenderToolPrograms(const std::function<bool(QWidget&, const QString&)>& save) {
  bool ok = true;
  const struct {
    const char* dateKey;
    const char* name;
  } days[] = {{"15.12.2026D-NI", "clock_winter"},
              {"15.07.2026D-NI", "clock_summer"},
              {"01.07.1945D-BE", "clock_1945"},
              {"01.06.1890D-NI", "clock_before_standard_time"}};
  for (const auto& day : days) {
    ClockProgram clock;
    clock.SecondsBox()->setChecked(false);
    clock.SetDateKey(day.dateKey);
    clock.SetLegalTimeOfDay("12:00:00");
    clock.show();
    clock.RecomputeClockForLegalTime();
    QApplication::processEvents();
    ok &= save(clock, day.name);
  }
  const QString dateKey = "05.03.2026D-NI";
  {
    NumericFormatsProgram p7;
    p7.show();
    p7.FillNumericFormats(dateKey);
    ok &= save(p7, "date_formats_numeric");
    AlphanumericFormatsProgram p8;
    p8.show();
    p8.FillAlphanumericFormats(dateKey);
    ok &= save(p8, "date_formats_alphanumeric");
  }
  ITFormatsProgram p9(9, nullptr);
  ITFormatsProgram p10(10, p9.Inputs());
  ITFormatsProgram p11(11, p9.Inputs());
  p9.Inputs()->LoadITDate(dateKey);
  p9.Inputs()->TimeEdit()->SetTimeText("13:07:09");
  for (ITFormatsProgram* panel : {&p9, &p10, &p11}) {
    panel->show();
    QApplication::processEvents();
    ok &= save(*panel, QString("date_formats_it%1").arg(panel->Program() - 8));
    panel->hide();
  }
  return ok;
}

}  // namespace kal
