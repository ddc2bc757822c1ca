// The print module that `kal` opens only for --pdf, so that its other commands never load
// Qt: it starts a QGuiApplication on the offscreen platform (no display needed) and hands
// back the PDF's bytes.

#include <QGuiApplication>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "print/calendar_pages.hpp"

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QGuiApplication* application = nullptr;

// Closed when kal exits, before Qt's own clean-up, so that the font database gives back
// what fontconfig holds.
void CloseApplication() {
  delete application;
  application = nullptr;
}

// One application for the life of the process; Qt cannot start twice.
void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  qInstallMessageHandler(Quiet);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt sets the C locale from the environment; kal's number texts must not change with it.
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  static int argc = 1;
  static char name[] = "kal";
  static char* argv[] = {name, nullptr};
  application = new QGuiApplication(argc, argv);
  std::atexit(CloseApplication);
  std::setlocale(LC_ALL, locale.c_str());
}

char* Copy(const char* data, std::size_t size) {
  char* copy = static_cast<char*>(std::malloc(size + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, data, size);
  copy[size] = '\0';
  return copy;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int kal_print_pdf(int yearPlanner, int year,
                                                                    int month, const char* region,
                                                                    int julian, char** data,
                                                                    std::size_t* size,
                                                                    char** error) {
  *data = nullptr;
  *error = nullptr;
  *size = 0;
  EnsureApplication();
  const QByteArray pdf = yearPlanner != 0
                             ? kal::print::YearPlannerPdf(year, region, julian != 0)
                             : kal::print::MonthPagePdf(month, year, region, julian != 0);
  if (pdf.isEmpty()) {
    const char* message = "Die PDF-Datei ließ sich nicht erzeugen.";
    *error = Copy(message, std::strlen(message));
    return 0;
  }
  *data = Copy(pdf.constData(), static_cast<std::size_t>(pdf.size()));
  if (*data == nullptr) return 0;
  *size = static_cast<std::size_t>(pdf.size());
  return 1;
}

extern "C" __attribute__((visibility("default"))) void kal_print_free(char* buffer) {
  std::free(buffer);
}
