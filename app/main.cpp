// The desktop program. Until the main window exists it opens a small form with the docked
// calendar component; a date argument (DD.MM.YYYY) selects the day.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/host_window.hpp"
#include "controls/kalender.hpp"
#include "platform/desktop.hpp"

namespace {

// Without a display Qt would abort; say so in German instead. A platform named on the
// command line or in the environment is Qt's to judge.
bool DisplayAvailable(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0) return true;
  }
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!DisplayAvailable(argc, argv)) {
    std::fputs(
        "kalender: Keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist "
        "gesetzt). Das Befehlszeilenprogramm steht als build/release/cli/kal zur Verfügung.\n",
        stderr);
    return EXIT_FAILURE;
  }
  QApplication application(argc, argv);
  kal::InstallDesktopServices();
  kal::HostWindow window;
  const QStringList arguments = QApplication::arguments().mid(1);
  if (!arguments.isEmpty() && !window.Kalender()->SetDateText(arguments.first())) {
    std::fprintf(stderr, "kalender: \"%s\" ist kein gültiges Datum (TT.MM.JJJJ); es gilt heute.\n",
                 arguments.first().toLocal8Bit().constData());
  }
  window.show();
  return application.exec();
}
