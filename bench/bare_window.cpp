// The baseline of the start figure: a bare Qt program that shows one label of the main
// window's size and reports its first paint with the same mark as kalender, so that
// scripts/bench can set the two starts side by side.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdio>

namespace {

class FirstPaintMark : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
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
  QApplication app(argc, argv);
  QLabel label("Sommerzeit");
  label.resize(629, 413);
  FirstPaintMark mark;
  label.installEventFilter(&mark);
  label.show();
  return app.exec();
}
