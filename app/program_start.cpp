#include "app/program_start.hpp"

#include <QApplication>
#include <cstdio>

#include "app/interest_window.hpp"
#include "app/main_window.hpp"
#include "controls/date_field.hpp"
#include "controls/kalender.hpp"
#include "core/calendar/day_numbers.hpp"

namespace kal {

ProgramWindows::~ProgramWindows() {
  // In the reverse order of making.
  interest.reset();
  main.reset();
}

std::unique_ptr<ProgramWindows> StartProgram(const QStringList& arguments) {
  // Screen readers, the window manager (WM_CLASS) and the desktop entry know the program by
  // this name; the initiative's name stays on its button and in the clock.
  QApplication::setApplicationName("Kalender");
  QGuiApplication::setDesktopFileName("kalender");
  QStringList dates = arguments;
  // Before any window: the weekend names of the sheet take their colour when they are made.
  if (dates.removeAll(kContrastOption) > 0) SetDayPalette(DayPalette::kHighContrast);
  auto windows = std::make_unique<ProgramWindows>();
  windows->main = std::make_unique<TCalKmo>();
  if (!dates.isEmpty() && !windows->main->Kalender()->SetDateText(
                              QString::fromStdString(DateTextOfIso(dates.first().toStdString())))) {
    std::fprintf(stderr,
                 "kalender: \"%s\" ist kein gültiges Datum (TT.MM.JJJJ oder JJJJ-MM-TT); es gilt "
                 "der 30.04.1916.\n",
                 dates.first().toLocal8Bit().constData());
  }
  // Nobody may ever show it: its form waits until someone does.
  windows->interest = std::make_unique<TWyZins>(nullptr, TWyZins::FormMaking::kWhenReached);
  // Open interest windows do not keep the program alive. quit() would first ask every window
  // to close, and an interest window showing its percent view or a report refuses (it leads
  // back to its interest view), which cancels the quit; exit() ends the loops without asking.
  QObject::connect(
      windows->main.get(), &TCalKmo::Closed, qApp, [] { QCoreApplication::exit(0); },
      Qt::QueuedConnection);
  return windows;
}

}  // namespace kal
