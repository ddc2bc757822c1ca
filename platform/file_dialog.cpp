#include "platform/file_dialog.hpp"

#include <QFileDialog>
#include <utility>

namespace kal {
namespace {

QString RealDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                   const QString& filter) {
  QFileDialog dialog(parent, caption, suggestedPath, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // A desktop's own dialog speaks the desktop's language; Qt's speaks the installed German.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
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
