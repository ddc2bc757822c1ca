// The desktop program: the main window "Sommerzeit" with its calendar; a date argument
// (DD.MM.YYYY or YYYY-MM-DD) selects the day.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/display_check.hpp"
#include "app/main_window.hpp"
#include "app/program_start.hpp"
#include "core/calendar/holidays.hpp"
#include "core/services/system_info.hpp"
#include "platform/desktop.hpp"
#include "platform/german_texts.hpp"

namespace {

constexpr const char* kHelp =
    "Aufruf: kalender [--kontrast] [DATUM]\n"
    "\n"
    "Öffnet das Hauptfenster \"Sommerzeit\" mit dem Kalender. Ein DATUM in der Form TT.MM.JJJJ\n"
    "oder JJJJ-MM-TT (zum Beispiel 24.12.2024 oder 2024-12-24) wählt diesen Tag vor; ohne\n"
    "DATUM zeigt der Kalender den 30.04.1916, den Tag der ersten Umstellung auf Sommerzeit.\n"
    "\n"
    "  --kontrast   Datumsfelder und Monatsblatt in Farben mit hohem Kontrast\n"
    "               (jede Schrift mindestens 4,5:1 zu ihrem Hintergrund)\n"
    "  -h, --help   diese Hilfe zeigen und beenden\n"
    "  --version    die Version nennen und beenden\n"
    "\n"
    "Das Befehlszeilenprogramm heißt kal (kal --help).\n";

// Without a display Qt would abort; say so in German instead. A platform named on the
// command line or in the environment is Qt's to judge.
bool DisplayAvailable(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0) return true;
  }
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// scripts/bench times the start from outside: with KALENDER_MARK_SHOWN set, one line on
// standard output tells it the main window has been painted for the first time.
class FirstPaintMark : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // After this paint has ended, not in its middle.
      QTimer::singleShot(0, [] {
        std::fputs("kalender: shown\n", stdout);
        std::fflush(stdout);
      });
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kHelp, stdout);
      return EXIT_SUCCESS;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      const std::string version = "kalender " + kal::ProgramVersion() + "\nFeiertagstabellen " +
                                  kal::HolidayTablesVersion() + "\n";
      std::fputs(version.c_str(), stdout);
      return EXIT_SUCCESS;
    }
  }
  if (!DisplayAvailable(argc, argv)) {
    std::fputs(
        "kalender: Keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist "
        "gesetzt). Das Befehlszeilenprogramm kal arbeitet ohne Anzeige (kal --help).\n",
        stderr);
    return EXIT_FAILURE;
  }
  const std::string unreachable = kal::UnreachableDisplayMessage(argc, argv);
  if (!unreachable.empty()) {
    std::fputs(unreachable.c_str(), stderr);
    return EXIT_FAILURE;
  }
  QApplication application(argc, argv);
  kal::InstallGermanTranslations(application);
  kal::InstallDesktopServices();
  const auto windows = kal::StartProgram(QApplication::arguments().mid(1));
  if (!qEnvironmentVariableIsEmpty("KALENDER_MARK_SHOWN")) {
    windows->main->installEventFilter(new FirstPaintMark(&application));
  }
  windows->main->show();
  return application.exec();
}
