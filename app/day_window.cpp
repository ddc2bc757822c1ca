#include "app/day_window.hpp"

#include <QLabel>
#include <algorithm>

#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"

namespace kal {
namespace {

constexpr int kMargin = 10;
// Below the opened holiday list, which grows the control to 100 pixels.
constexpr int kDescriptionTop = kMargin + 100 + kMargin;

}  // namespace

DayWindow::DayWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Kalender");
  edit_ = new TDateEdt(this);
  edit_->move(kMargin, kMargin);
  edit_->SetShowHint(true);
  description_ = new QLabel(this);
  description_->setObjectName("Description");
  description_->setTextFormat(Qt::PlainText);
  description_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  description_->move(kMargin, kDescriptionTop);
  connect(edit_, &TDateEdt::OnChange, this, &DayWindow::ShowDescription);
  resize(1, 1);  // grows to what the description needs
  ShowDescription();
}

void DayWindow::ShowDescription() {
  description_->setText(TooltipText(edit_->K_DateText()));
  description_->adjustSize();
  const QSize needed(std::max(description_->width(), 123) + 2 * kMargin,
                     kDescriptionTop + description_->height() + kMargin);
  if (width() < needed.width() || height() < needed.height()) resize(needed.expandedTo(size()));
}

}  // namespace kal
