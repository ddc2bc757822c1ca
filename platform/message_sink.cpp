#include "platform/message_sink.hpp"

#include <QMessageBox>
#include <QString>
#include <utility>

namespace kal {
namespace {

std::shared_ptr<MessageSink>& Current() {
  static std::shared_ptr<MessageSink> current = std::make_shared<BoxMessageSink>();
  return current;
}

}  // namespace

void BoxMessageSink::Show(const std::string& title, const std::string& text, QWidget* parent) {
  QMessageBox box(QMessageBox::Information, QString::fromStdString(title),
                  QString::fromStdString(text), QMessageBox::Ok, parent);
  box.exec();
}

bool BoxMessageSink::Ask(const std::string& title, const std::string& text, QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, parent);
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
