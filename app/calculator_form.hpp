#pragma once

// The building blocks both views of the interest and percent calculator are made of: the
// edit that reports clicks, the placing of controls, the colours, fonts and lists, the typing
// filter of the amounts and the binding of a run's fields to the controls that show them.

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/interest_binding.hpp"

class QComboBox;
class QLabel;
class QPushButton;

namespace kal {

inline constexpr int kEditHeight = 21;
inline constexpr int kAmountWidth = 150;

// Both rounding lists explain the two methods the same way.
extern const char* const kRoundingHint;

// An edit that tells a finished click and a double click apart from focus changes.
class ClickEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

 signals:
  void Clicked();
  void DoubleClicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

ClickEdit* AddEdit(QWidget* parent, const char* name, int left, int top, int width);
QComboBox* AddList(QWidget* parent, const char* name, int left, int top, int width);
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top);
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                       int width);

// Fixed-width digits line the amounts and the report's columns up.
QFont MonospacedFont(int pointSize);
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// The info colour of the fields a run writes.
void MarkAsResult(QLineEdit* edit);

// Without the change signal: only a person's change starts a run.
void SetQuietly(QLineEdit* edit, const std::string& text);
// An empty hint leaves the one the control has.
void SetHint(QWidget* widget, const std::string& hint);
void FillList(QComboBox* list, const std::vector<std::string>& items, const std::string& preset);

// The spoken names; every list also gets a hidden label that carries its name.
void NameForScreenReaders(std::span<const std::pair<QWidget*, const char*>> names);

// Keeps digits, "," and "." in a typed amount; the run reads them by the one rule for typed
// numbers and names at the field what it cannot read.
void FilterNumberTyping(ClickEdit* edit);
// Shows at the field, and tells a screen reader, why its number was not read.
void NameReadingProblem(QLineEdit* edit, const std::string& hint);
// The filter once, on the edit's present text.
void FilterTyping(QLineEdit* edit);

// The controls of a binding table with the fields they show, found once; the controls are
// direct children of `panel`, and a missing one is a fault of the program.
template <class Widget, class Record>
std::vector<std::pair<Widget*, std::string Record::*>> Bind(
    const QWidget* panel, std::span<const ShownIn<Record>> table) {
  std::vector<std::pair<Widget*, std::string Record::*>> bound;
  for (const auto& [name, field] : table) {
    auto* widget = panel->findChild<Widget*>(name, Qt::FindDirectChildrenOnly);
    if (!widget) qFatal("The calculator has no control %s", name);
    bound.emplace_back(widget, field);
  }
  return bound;
}

// Each field of a run in its edit, shown from its first character.
template <class Record>
void ShowFields(const std::vector<std::pair<QLineEdit*, std::string Record::*>>& bound,
                const Record& record) {
  for (const auto& [edit, field] : bound) {
    SetQuietly(edit, record.*field);
    edit->setCursorPosition(0);
  }
}

}  // namespace kal
