#include "app/host_window.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/kalender.hpp"

namespace kal {

HostWindow::HostWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Kalender");
  panel_ = new QWidget(this);
  panel_->setObjectName("Panel");
  panel_->setGeometry(0, 0, 260, 64);
  kalender_ = new TKalender(panel_);
  kalender_->move(10, 10);
  kalender_->SetShowHint(true);
  facts_ = new QLabel(panel_);
  facts_->setObjectName("Facts");
  facts_->setGeometry(10, 36, 240, 20);
  facts_->setToolTip("Doppelklick auf das Datum oder Eingabetaste: der ganze Kalender");
  connect(kalender_, &TKalender::OnChange, this, &HostWindow::ShowFacts);
  // Enter in the docked date field confirms the day, which opens the pop-up.
  for (QLineEdit* edit : kalender_->DateCal()->DateEdt()->findChildren<QLineEdit*>()) {
    edit->installEventFilter(this);
  }
  setFixedSize(260, 64);
  ShowFacts();
}

void HostWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!kalender_->CalOpen()) kalender_->DockDateField(panel_);
}

bool HostWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !kalender_->CalOpen()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      kalender_->ConfirmDate();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void HostWindow::ShowFacts() {
  const QString holiday = kalender_->Holiday();
  facts_->setText(kalender_->dtWochentag() + (holiday.isEmpty() ? "" : ", " + holiday));
}

}  // namespace kal
