#include "app/day_window.hpp"

#include <QLabel>
#include <algorithm>

#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/month_sheet.hpp"

namespace kal {
namespace {

constexpr int kMargin = 10;
// Below the opened holiday list, which grows the control to 100 pixels.
constexpr int kSheetTop = kMargin + 100 + kMargin;
constexpr int kDescriptionTop = kSheetTop;
constexpr int kDescriptionLeft = kMargin + 249 + kMargin;  // right of the sheet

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
  description_->move(kDescriptionLeft, kDescriptionTop);
  sheet_ = new TMoCal(this);
  sheet_->move(kMargin, kSheetTop);
  connect(edit_, &TDateEdt::OnChange, this, &DayWindow::ShowDescription);
  connect(edit_, &TDateEdt::OnChange, this, &DayWindow::ShowSheet);
  connect(sheet_, &TMoCal::OnClick, this, &DayWindow::TakePickedDay);
  resize(1, 1);  // grows to what the description needs
  ShowDescription();
  ShowSheet();
}

void DayWindow::ShowSheet() {
  sheet_->ShowMonth(edit_->K_JD().toInt(), edit_->Calendar() == "G", edit_->Land());
}

void DayWindow::TakePickedDay() {
  edit_->SetJDText(QString::number(sheet_->PickedJD()));
}

void DayWindow::ShowDescription() {
  description_->setText(TooltipText(edit_->K_DateText()));
  description_->adjustSize();
  const QSize needed(kDescriptionLeft + std::max(description_->width(), 123) + kMargin,
                     kDescriptionTop + std::max(description_->height(), 217) + kMargin);
  if (width() < needed.width() || height() < needed.height()) resize(needed.expandedTo(size()));
}

}  // namespace kal
