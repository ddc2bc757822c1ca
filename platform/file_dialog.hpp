#pragma once

// The question for a file to save under. Every control asks through the current question,
// so tests can answer it instead of opening a modal dialog.

#include <QString>
#include <functional>

class QWidget;

namespace kal {

// Gives the chosen path, or "" when the user cancels.
using SaveFileQuestion = std::function<QString(
    QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter)>;

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                        const QString& filter);

// Sets a question for the life of a scope (a test), then restores the one before. An empty
// question stands for the real dialog.
class ScopedSaveFileQuestion {
 public:
  explicit ScopedSaveFileQuestion(SaveFileQuestion question);
  ~ScopedSaveFileQuestion();
  ScopedSaveFileQuestion(const ScopedSaveFileQuestion&) = delete;
  ScopedSaveFileQuestion& operator=(const ScopedSaveFileQuestion&) = delete;

 private:
  SaveFileQuestion previous_;
};

}  // namespace kal
