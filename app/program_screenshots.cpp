#include "app/program_screenshots.hpp"

#include <QApplication>
#include <QCheckBox>

#include "controls/date_edit.hpp"
#include "controls/tool_panel/clock.hpp"
#include "controls/tool_panel/date_formats.hpp"

namespace kal {

bool RenderToolPrograms(const std::function<bool(QWidget&, const QString&)>& save) {
  bool ok = true;
  TBeam beam;
  beam.SetRegion("D-NI");
  beam.show();
  auto* clock = qobject_cast<ClockProgram*>(beam.Program(0));
  if (!clock) return false;
  beam.CBSek()->setChecked(false);
  const struct {
    const char* dateKey;
    const char* name;
  } days[] = {{"15.12.2026D-NI", "clock_winter"},
              {"15.07.2026D-NI", "clock_summer"},
              {"01.07.1945D-BE", "clock_1945"},
              {"01.06.1890D-NI", "clock_before_standard_time"}};
  for (const auto& day : days) {
    beam.SetDateKey(day.dateKey);
    clock->SetLegalTimeOfDay("12:00:00");
    beam.SelectProgram(0);
    QApplication::processEvents();
    ok &= save(beam, day.name);
  }
  beam.SetDateKey("05.03.2026D-NI");
  const char* formats[] = {"date_formats_numeric", "date_formats_alphanumeric", "date_formats_it1",
                           "date_formats_it2", "date_formats_it3"};
  for (int cycle = 6; cycle <= 10; ++cycle) {
    beam.SelectProgram(cycle);
    if (cycle >= 8) {
      auto* panel = qobject_cast<ITFormatsProgram*>(beam.Program(cycle));
      if (panel && panel->Inputs()) panel->Inputs()->TimeEdit()->SetTimeText("13:07:09");
    }
    QApplication::processEvents();
    ok &= save(beam, formats[cycle - 6]);
  }
  return ok;
}

}  // namespace kal
