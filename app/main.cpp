// The desktop program. Until the main window exists it opens one window with a date field.

#include <QApplication>
#include <QWidget>

#include "controls/date_field.hpp"
#include "platform/desktop.hpp"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kal::InstallDesktopServices();
  QWidget window;
  window.setWindowTitle("Kalender");
  window.resize(240, 140);
  auto* field = new kal::TDate(&window);
  field->SetEditHeight(21);
  field->move(10, 10);
  window.show();
  return application.exec();
}
