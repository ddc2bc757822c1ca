#pragma once

// The question where and how to print. Every control asks through the current question, so
// tests can answer it (and print into a PDF file) instead of opening a modal dialog.

#include <functional>

class QPrinter;
class QWidget;

namespace kal {

// True when the person chose to print; the printer then holds the choice.
using PrintQuestion = std::function<bool(QWidget* parent, QPrinter& printer)>;

bool AskPrint(QWidget* parent, QPrinter& printer);

// Sets a question for the life of a scope (a test), then restores the one before. An empty
// question stands for the real dialog.
class ScopedPrintQuestion {
 public:
  explicit ScopedPrintQuestion(PrintQuestion question);
  ~ScopedPrintQuestion();
  ScopedPrintQuestion(const ScopedPrintQuestion&) = delete;
  ScopedPrintQuestion& operator=(const ScopedPrintQuestion&) = delete;

 private:
  PrintQuestion previous_;
};

}  // namespace kal
