#include "platform/file_dialog.hpp"

#include <QFileDialog>
#include <utility>

namespace kal {
namespace {

QString RealDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                   const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

SaveFileQuestion& Current() {
  static SaveFileQuestion question = RealDialog;
  return question;
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                        const QString& filter) {
  return Current()(parent, caption, suggestedPath, filter);
}

ScopedSaveFileQuestion::ScopedSaveFileQuestion(SaveFileQuestion question)
    : previous_(std::move(Current())) {
  Current() = question ? std::move(question) : SaveFileQuestion(RealDialog);
}

ScopedSaveFileQuestion::~ScopedSaveFileQuestion() {
  Current() = std::move(previous_);
}

}  // namespace kal
