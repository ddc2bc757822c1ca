#include "app/calculator_form.hpp"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVariant>

#include "controls/date_field.hpp"
#include "core/numbers/typed_number.hpp"
#include "platform/qt_text.hpp"

namespace kal {
namespace {

constexpr int kTypedLength = 12;  // the longest capital or amount a person may type

}  // namespace

const char* const kRoundingHint =
    "Rundungsmethoden:\n\rkaufmännisch: 5 wird immer aufgerundet.\n\rmathematisch: 5 wird "
    "aufgerundet, besteht jedoch\n\r                           der wegzulassende Teil nur "
    "aus\n\r                           der einen Ziffer 5, wird auf die\n\r                   "
    "        nächste gerade Zahl gerundet.";

void ClickEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
}

void ClickEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

ClickEdit* AddEdit(QWidget* parent, const char* name, int left, int top, int width) {
  auto* edit = new ClickEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(left, top, width, kEditHeight);
  return edit;
}

QComboBox* AddList(QWidget* parent, const char* name, int left, int top, int width) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(left, top, width, kEditHeight + 2);
  return list;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->move(left, top + 2);
  label->adjustSize();
  return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                       int width) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(left, top, width, 25);
  return button;
}

QFont MonospacedFont(int pointSize) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(pointSize);
  return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette colours = widget->palette();
  colours.setColor(role, colour);
  widget->setPalette(colours);
}

void MarkAsResult(QLineEdit* edit) {
  SetColour(edit, QPalette::Base, edit->palette().color(QPalette::ToolTipBase));
}

void SetQuietly(QLineEdit* edit, const std::string& text) {
  const QSignalBlocker quiet(edit);
  edit->setText(Q(text));
}

void SetHint(QWidget* widget, const std::string& hint) {
  if (!hint.empty()) widget->setToolTip(TooltipText(Q(hint)));
}

void FillList(QComboBox* list, const std::vector<std::string>& items, const std::string& preset) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& item : items) list->addItem(Q(item));
  const int at = list->findText(Q(preset));
  list->setCurrentIndex(at < 0 ? 0 : at);
}

// A list's name on Linux is its chosen entry ("EUR"); what it is for reaches a screen reader
// only by a label relation. Few lists have a caption of their own, so each gets a label
// that is never shown and carries the spoken name.
void NameForScreenReaders(std::span<const std::pair<QWidget*, const char*>> names) {
  for (const auto& [widget, name] : names) widget->setAccessibleName(name);
  for (const auto& [widget, name] : names) {
    auto* list = qobject_cast<QComboBox*>(widget);
    if (!list) continue;
    auto* label = new QLabel(name, list->parentWidget());
    label->setObjectName(list->objectName() + "_Label");
    label->setBuddy(list);
    label->hide();
  }
}

void FilterNumberTyping(ClickEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { FilterTyping(edit); });
}

void NameReadingProblem(QLineEdit* edit, const std::string& hint) {
  const QString text = TooltipText(Q(hint));
  edit->setAccessibleDescription(text);
  QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), text, edit);
}

// A text beyond the typed length is refused as a length limit refuses a keystroke (a set
// length would cut the run's padded amounts).
void FilterTyping(QLineEdit* edit) {
  const QString before = edit->property("filtered").toString();
  QString filtered = Q(TypedNumberChars(edit->text().toStdString()));
  if (filtered.size() > kTypedLength)
    filtered = before.isEmpty() ? filtered.left(kTypedLength) : before;
  SetQuietly(edit, filtered.toStdString());
  edit->setProperty("filtered", filtered);
  edit->end(false);
}

}  // namespace kal
