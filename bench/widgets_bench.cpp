// The widgets, offscreen: what a held step button costs the month sheet (a new sheet every
// 50 ms), what a new calendar and the first and a later opening of its pop-up cost, a new date
// in the IT panels and one step of the tool panel's forward button in the opened calendar.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>

#include "controls/date_cal.hpp"
#include "controls/kalender.hpp"
#include "controls/month_sheet.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/date_formats.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/calendar/day_numbers.hpp"
#include "core/services/clock.hpp"

namespace {

const kal::LocalDateTime kToday{2026, 12, 15, 12, 0, 0, 0};

// Fills with every hint, alternating between two months so that no label keeps its text;
// `painted` also paints the sheet once, as the window shows it.
void Fills(benchmark::State& state, bool painted) {
  kal::ScopedClock clock(kToday);
  kal::TMoCal sheet;
  sheet.show();
  const int days[] = {kal::GregorianJD(2024, 12, 24), kal::GregorianJD(2025, 1, 24)};
  int i = 0;
  for (auto _ : state) {
    sheet.ShowMonth(days[i ^= 1], true, "D-NI");
    if (painted) {
      benchmark::DoNotOptimize(sheet.grab());
    } else {
      benchmark::DoNotOptimize(sheet.DayLabel(42));
    }
  }
}

void BM_ShowMonth(benchmark::State& state) {
  Fills(state, false);
  state.SetLabel("limit:3ms");
}
BENCHMARK(BM_ShowMonth)->Unit(benchmark::kMicrosecond);

void BM_ShowMonthPainted(benchmark::State& state) {
  Fills(state, true);
}
BENCHMARK(BM_ShowMonthPainted)->Unit(benchmark::kMicrosecond);

// A held PageDown or PageUp on the focused sheet: each key shows another month, like a fill,
// and tells a screen reader the names and the chosen cell.
void BM_SheetMonthKey(benchmark::State& state) {
  kal::ScopedClock clock(kToday);
  kal::TMoCal sheet;
  sheet.show();
  QApplication::setActiveWindow(&sheet);
  sheet.setFocus(Qt::TabFocusReason);
  sheet.ShowMonth(kal::GregorianJD(2024, 12, 24), true, "D-NI");
  int i = 0;
  for (auto _ : state) {
    QKeyEvent key(QEvent::KeyPress, (i ^= 1) ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::NoModifier);
    QApplication::sendEvent(&sheet, &key);
    benchmark::DoNotOptimize(sheet.SelectedJD());
  }
  state.SetLabel("limit:3ms");
}
BENCHMARK(BM_SheetMonthKey)->Unit(benchmark::kMicrosecond);

// What a form pays for its calendar at its start: the component made and its date field
// docked.
void BM_NewKalender(benchmark::State& state) {
  kal::ScopedClock clock(kToday);
  QWidget form;
  form.show();
  for (auto _ : state) {
    auto* kalender = new kal::TKalender(&form);
    kalender->DockDateField(&form);
    state.PauseTiming();
    delete kalender;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NewKalender)->Unit(benchmark::kMillisecond);

// The first opening of a fresh calendar's pop-up, which makes what the pop-up shows.
void BM_OpenPopupFirst(benchmark::State& state) {
  kal::ScopedClock clock(kToday);
  QWidget form;
  form.show();
  for (auto _ : state) {
    state.PauseTiming();
    auto* kalender = new kal::TKalender(&form);
    kalender->DockDateField(&form);
    QApplication::processEvents();
    state.ResumeTiming();
    kalender->ConfirmDate();
    benchmark::DoNotOptimize(kalender->Popup()->grab());
    state.PauseTiming();
    delete kalender;
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetLabel("limit:30ms");
}
BENCHMARK(BM_OpenPopupFirst)->Unit(benchmark::kMillisecond);

// The pop-up as a double click on the docked date opens it again: date confirmed, sheet
// filled, tool panel in the calendar state, window shown and painted.
void BM_OpenPopup(benchmark::State& state) {
  kal::ScopedClock clock(kToday);
  QWidget form;
  auto* kalender = new kal::TKalender(&form);
  form.show();
  kalender->DockDateField(&form);
  for (auto _ : state) {
    kalender->ConfirmDate();
    benchmark::DoNotOptimize(kalender->Popup()->grab());
    state.PauseTiming();
    kalender->ClosePopup();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetLabel("limit:30ms");
}
BENCHMARK(BM_OpenPopup)->Unit(benchmark::kMillisecond);

// A tool panel as the calendar's pop-up makes it, in the calendar state.
void BM_ConstructBeam(benchmark::State& state) {
  kal::ScopedClock clock(kToday);
  for (auto _ : state) {
    kal::TBeam beam;
    benchmark::DoNotOptimize(beam.ShowProgr());
  }
}
BENCHMARK(BM_ConstructBeam)->Unit(benchmark::kMillisecond);

// A tool panel shown in a window of the pop-up's size, on a day in Lower Saxony.
struct ShownPanel {
  ShownPanel() : beam(new kal::TBeam(&window)) {
    window.resize(249, 241);
    beam->SetDateKey("05.03.2026D-NI");
    beam->SetRegion("D-NI");
    window.show();
  }
  QWidget window;
  kal::TBeam* beam;
};

// The first opening of the program at one cycle position on a fresh panel, painted as the
// user sees it; the panel's construction is not timed.
void BM_FirstOpenProgram(benchmark::State& state) {
  kal::ScopedClock clock(kToday);
  const int cycle = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto panel = std::make_unique<ShownPanel>();
    QApplication::processEvents();
    state.ResumeTiming();
    panel->beam->SelectProgram(cycle);
    benchmark::DoNotOptimize(panel->beam->grab());
    state.PauseTiming();
    panel.reset();
    state.ResumeTiming();
  }
  state.SetLabel("limit:30ms");
}
BENCHMARK(BM_FirstOpenProgram)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

// A later opening of a program the panel has made before: from the calendar state to the
// program, painted.
void BM_OpenProgramAgain(benchmark::State& state) {
  kal::ScopedClock clock(kToday);
  const int cycle = static_cast<int>(state.range(0));
  ShownPanel panel;
  kal::TBeam* beam = panel.beam;
  beam->SelectProgram(cycle);
  for (auto _ : state) {
    state.PauseTiming();
    beam->ShowCalendarState();
    QApplication::processEvents();
    state.ResumeTiming();
    beam->SelectProgram(cycle);
    benchmark::DoNotOptimize(beam->grab());
  }
}
BENCHMARK(BM_OpenProgramAgain)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

// A new date in the inputs of the three IT panels, as the owner's date change brings it; the
// two dates alternate between winter and summer time, so the zone offset changes as well.
void BM_ITDateChange(benchmark::State& state) {
  kal::ScopedClock clock(kToday);
  kal::TBeam beam;
  beam.show();
  beam.SelectProgram(8);
  for (int cycle = 9; cycle <= 10; ++cycle) beam.Program(cycle);
  auto* p9 = qobject_cast<kal::ITFormatsProgram*>(beam.Program(8));
  const char* keys[] = {"05.03.2026D-NI", "05.07.2026D-NI"};
  int i = 0;
  for (auto _ : state) {
    beam.SetDateKey(keys[i ^= 1]);
    beam.RefreshProgram();
    benchmark::DoNotOptimize(p9->ResultText());
  }
}
BENCHMARK(BM_ITDateChange)->Unit(benchmark::kMicrosecond);

// One press and release of Forw (one day) in the calendar state of the opened pop-up: the
// date change, the sheet refilled, the tool panel refreshed; `painted` also paints the window.
void StepsForward(benchmark::State& state, bool painted) {
  kal::ScopedClock clock(kToday);
  QWidget form;
  auto* kalender = new kal::TKalender(&form);
  form.show();
  kalender->DockDateField(&form);
  kalender->SetDateText("01.01.2000");
  kalender->ConfirmDate();
  kal::TBeam* beam = kalender->DateCal()->Beam();
  while (!beam->PeriodEdit()->text().startsWith("T")) {
    beam->findChild<QWidget*>("DblBtn")->setFocus();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(beam->findChild<QWidget*>("DblBtn"), &press);
    QApplication::sendEvent(beam->findChild<QWidget*>("DblBtn"), &release);
  }
  QWidget* forw = beam->Button("Forw");
  const QPointF centre = forw->rect().center();
  for (auto _ : state) {
    QMouseEvent press(QEvent::MouseButtonPress, centre, forw->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, forw->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(forw, &press);
    QApplication::sendEvent(forw, &release);
    if (painted) benchmark::DoNotOptimize(kalender->Popup()->grab());
    if (kalender->iJD() > kal::GregorianJD(2900, 1, 1)) {
      state.PauseTiming();
      kalender->SetDateText("01.01.2000");
      state.ResumeTiming();
    }
  }
  if (kalender->Date() == "01.01.2000") state.SkipWithError("Forw did not step");
}

void BM_StepForward(benchmark::State& state) {
  StepsForward(state, false);
  state.SetLabel("limit:10ms");
}
BENCHMARK(BM_StepForward)->Unit(benchmark::kMillisecond);

void BM_StepForwardPainted(benchmark::State& state) {
  StepsForward(state, true);
}
BENCHMARK(BM_StepForwardPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
