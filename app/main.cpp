// The desktop program. Until the main window exists it opens one window with the date edit.

#include <QApplication>
#include <QWidget>

#include "controls/date_edit.hpp"
#include "platform/desktop.hpp"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kal::InstallDesktopServices();
  QWidget window;
  window.setWindowTitle("Kalender");
  window.resize(240, 140);
  auto* edit = new kal::TDateEdt(&window);
  edit->move(10, 10);
  window.show();
  return application.exec();
}
