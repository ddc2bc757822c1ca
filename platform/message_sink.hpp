#pragma once

// Messages to the user: modal boxes with an OK button, and Yes/No questions. Every control
// shows them through the current sink, so tests can record them instead of blocking on a
// modal box.

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace kal {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // A box with the title as caption, the text and an OK button.
  virtual void Show(const std::string& title, const std::string& text, QWidget* parent) = 0;
  // A Yes/No question; true for Yes.
  virtual bool Ask(const std::string& title, const std::string& text, QWidget* parent) = 0;
};

// The real boxes (QMessageBox).
class BoxMessageSink : public MessageSink {
 public:
  void Show(const std::string& title, const std::string& text, QWidget* parent) override;
  bool Ask(const std::string& title, const std::string& text, QWidget* parent) override;
};

// Keeps every message and question; questions get the set answer.
class RecordingMessageSink : public MessageSink {
 public:
  struct Message {
    std::string title;
    std::string text;
    bool question = false;
  };
  void Show(const std::string& title, const std::string& text, QWidget* parent) override;
  bool Ask(const std::string& title, const std::string& text, QWidget* parent) override;

  const std::vector<Message>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }
  void SetAnswer(bool yes) { answer_ = yes; }

 private:
  std::vector<Message> messages_;
  bool answer_ = false;
};

// The sink every control uses; message boxes until another sink is set. nullptr restores
// the boxes.
MessageSink& CurrentMessageSink();
void SetMessageSink(std::shared_ptr<MessageSink> sink);

// Sets a sink for the life of a scope (a test), then restores the one before.
class ScopedMessageSink {
 public:
  explicit ScopedMessageSink(std::shared_ptr<MessageSink> sink);
  ~ScopedMessageSink();
  ScopedMessageSink(const ScopedMessageSink&) = delete;
  ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

 private:
  std::shared_ptr<MessageSink> previous_;
};

// Shorthands for the current sink.
void ShowMessage(const std::string& title, const std::string& text, QWidget* parent = nullptr);
bool AskYesNo(const std::string& title, const std::string& text, QWidget* parent = nullptr);

}  // namespace kal
