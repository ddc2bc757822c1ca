#include "platform/message_sink.hpp"

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <utility>

namespace kal {
namespace {

// German captions even where Qt's translations are not installed.
void SetGermanButtons(QMessageBox& box) {
  const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
      {QMessageBox::Ok, "OK"}, {QMessageBox::Yes, "&Ja"}, {QMessageBox::No, "&Nein"}};
  for (const auto& [which, caption] : captions) {
    if (QAbstractButton* button = box.button(which)) button->setText(QString::fromUtf8(caption));
  }
}

std::shared_ptr<MessageSink>& Current() {
  static std::shared_ptr<MessageSink> current = std::make_shared<BoxMessageSink>();
  return current;
}

}  // namespace

void BoxMessageSink::Show(const std::string& title, const std::string& text, QWidget* parent) {
  QMessageBox box(QMessageBox::Information, QString::fromStdString(title),
                  QString::fromStdString(text), QMessageBox::Ok, parent);
  SetGermanButtons(box);
  box.exec();
}

bool BoxMessageSink::Ask(const std::string& title, const std::string& text, QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, parent);
  SetGermanButtons(box);
  return box.exec() == QMessageBox::Yes;
}

void RecordingMessageSink::Show(const std::string& title, const std::string& text, QWidget*) {
  messages_.push_back({title, text, false});
}

bool RecordingMessageSink::Ask(const std::string& title, const std::string& text, QWidget*) {
  messages_.push_back({title, text, true});
  return answer_;
}

MessageSink& CurrentMessageSink() {
  return *Current();
}

void SetMessageSink(std::shared_ptr<MessageSink> sink) {
  Current() = sink ? std::move(sink) : std::make_shared<BoxMessageSink>();
}

ScopedMessageSink::ScopedMessageSink(std::shared_ptr<MessageSink> sink) : previous_(Current()) {
  SetMessageSink(std::move(sink));
}

ScopedMessageSink::~ScopedMessageSink() {
  Current() = std::move(previous_);
}

void ShowMessage(const std::string& title, const std::string& text, QWidget* parent) {
  CurrentMessageSink().Show(title, text, parent);
}

bool AskYesNo(const std::string& title, const std::string& text, QWidget* parent) {
  return CurrentMessageSink().Ask(title, text, parent);
}

}  // namespace kal
