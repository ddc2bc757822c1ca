#include "controls/bridge_days_list.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/calendar/bridge_days.hpp"
#include "core/calendar/regions.hpp"
#include "core/texts/bridge_days_text.hpp"

namespace kal {
namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TBridgeList::TBridgeList(int year, const QString& region, QWidget* parent) : QDialog(parent) {
  setObjectName("BridgeDaysWindow");
  const std::string code = region.toStdString();
  const QString name = Q(RegionNameOfCode(code));
  const QString title =
      QString("Brückentage %1 in %2").arg(year).arg(name.isEmpty() ? region : name);
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  auto* caption = new QLabel(title + ":", this);
  caption->setObjectName("BridgeDaysCaption");
  layout->addWidget(caption);
  list_ = new QListWidget(this);
  list_->setObjectName("BridgeDaysList");
  list_->setAccessibleName(title);
  caption->setBuddy(list_);
  const std::optional<BridgeYear> found = BridgesOfYear(year, {code, false, false});
  if (found) {
    for (const std::size_t i : BridgesByRatio(*found)) {
      const Bridge& bridge = found->bridges[i];
      auto* item = new QListWidgetItem(Q(BridgeLine(bridge)), list_);
      item->setData(Qt::UserRole, bridge.leave.front());
    }
  }
  if (list_->count() == 0) new QListWidgetItem("Keine Brückentage.", list_);
  list_->setCurrentRow(0);
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->setObjectName("BridgeDaysButtons");
  buttons->button(QDialogButtonBox::Close)->setText("Schließen");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Enter on the list chooses its entry, as a double click does; the dialog's default button
  // must not take it.
  connect(list_, &QListWidget::itemActivated, this, &TBridgeList::Choose);
  resize(list_->sizeHintForColumn(0) + 60, 320);
}

void TBridgeList::Choose(QListWidgetItem* item) {
  const QVariant jd = item ? item->data(Qt::UserRole) : QVariant();
  if (!jd.isValid()) return;
  emit DayChosen(jd.toInt());
  accept();
}

}  // namespace kal
