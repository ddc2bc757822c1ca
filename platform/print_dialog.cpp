#include "platform/print_dialog.hpp"

#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace kal {
namespace {

// Qt's own dialog, in German through the translations the program loads at its start.
bool RealDialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

PrintQuestion& Current() {
  static PrintQuestion question = RealDialog;
  return question;
}

}  // namespace

bool AskPrint(QWidget* parent, QPrinter& printer) {
  return Current()(parent, printer);
}

ScopedPrintQuestion::ScopedPrintQuestion(PrintQuestion question) : previous_(std::move(Current())) {
  Current() = question ? std::move(question) : PrintQuestion(RealDialog);
}

ScopedPrintQuestion::~ScopedPrintQuestion() {
  Current() = std::move(previous_);
}

}  // namespace kal
