#include "controls/month_sheet_accessible.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWindow>
#include <array>

#include "controls/month_sheet.hpp"
#include "platform/qt_text.hpp"

namespace kal {
namespace {

constexpr int kRows = 7;                                 // weekdays
constexpr int kColumns = kSheetWeeks;                    // weeks
constexpr int kFirstWeekHeader = kSheetCells;            // 42 to 47
constexpr int kFirstDayHeader = kSheetCells + kColumns;  // 48 to 54
constexpr int kTitleChild = kFirstDayHeader + kRows;     // 55
constexpr int kChildren = kTitleChild + 1;

QRect GlobalRect(const QWidget* widget) {
  if (!widget->isVisible()) return {};
  return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// A cell or header of the table: no widget of its own, it reads the sheet it belongs to.
class SheetPart : public QAccessibleInterface {
 public:
  SheetPart(TMoCal* sheet, int child) : sheet_(sheet), child_(child) {}

  int Child() const { return child_; }

  bool isValid() const override { return !sheet_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return sheet_ ? sheet_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return sheet_ ? QAccessible::queryAccessibleInterface(sheet_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!sheet_ || !sheet_->isVisible() || sheet_->Covered()) state.invisible = true;
    return state;
  }

 protected:
  QPointer<TMoCal> sheet_;
  int child_;
};

class DayCellFace : public SheetPart, public QAccessibleTableCellInterface {
 public:
  using SheetPart::SheetPart;

  // The sheet's own count: down each week column.
  int Cell() const { return columnIndex() * kRows + rowIndex(); }

  QString text(QAccessible::Text t) const override {
    if (!sheet_) return {};
    const SheetCell& cell = sheet_->Sheet().cells[Cell()];
    if (t == QAccessible::Name) return Q(cell.spokenName);
    if (t == QAccessible::Description) return Q(cell.spokenNote);
    return {};
  }
  QRect rect() const override {
    return sheet_ ? GlobalRect(sheet_->DayLabel(Cell() + 1)) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state = SheetPart::state();
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    state.focused = state.selected && sheet_->hasFocus();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override { return sheet_ && sheet_->SelectedCell() == Cell(); }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    return {TableChild(kFirstWeekHeader + columnIndex())};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override {
    return {TableChild(kFirstDayHeader + rowIndex())};
  }
  int columnIndex() const override { return child_ % kColumns; }
  int rowIndex() const override { return child_ / kColumns; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QAccessibleInterface* TableChild(int index) const {
    QAccessibleInterface* sheet = parent();
    return sheet ? sheet->child(index) : nullptr;
  }
};

// A week number over a column or a weekday name before a row.
class HeaderFace : public SheetPart {
 public:
  using SheetPart::SheetPart;

  bool Week() const { return child_ < kFirstDayHeader; }
  QLabel* Label() const {
    return Week() ? sheet_->WeekLabel(child_ - kFirstWeekHeader + 1)
                  : sheet_->WeekDayLabel(child_ - kFirstDayHeader + 1);
  }

  QString text(QAccessible::Text t) const override {
    if (!sheet_) return {};
    if (t == QAccessible::Name) {
      // A weekday label's hint is the full name.
      return Week() ? Q(sheet_->Sheet().weekNames[child_ - kFirstWeekHeader]) : Label()->toolTip();
    }
    if (t == QAccessible::Description && Week()) return Label()->toolTip();
    return {};
  }
  QRect rect() const override { return sheet_ ? GlobalRect(Label()) : QRect(); }
  QAccessible::Role role() const override {
    return Week() ? QAccessible::ColumnHeader : QAccessible::RowHeader;
  }
};

class SheetTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit SheetTable(TMoCal* sheet) : QAccessibleWidget(sheet, QAccessible::Table) {}
  ~SheetTable() override {
    for (const QAccessible::Id id : ids_) {
      if (id) QAccessible::deleteAccessibleInterface(id);
    }
  }

  TMoCal* Sheet() const { return static_cast<TMoCal*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Sheet()->accessibleName().isEmpty()) {
      const QString title = Q(Sheet()->Sheet().spokenTitle);
      return title.isEmpty() ? QStringLiteral("Monatsblatt") : title;
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Sheet()->Covered()) {
      state.invisible = true;
      state.focusable = false;
    }
    return state;
  }

  int childCount() const override { return Sheet()->Covered() ? 0 : kChildren; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (index == kTitleChild) return QAccessible::queryAccessibleInterface(Sheet()->TitlePanel());
    return Part(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == Sheet()->TitlePanel()) return kTitleChild;
    const auto* part = dynamic_cast<const SheetPart*>(child);
    return part && part->parent() == this ? part->Child() : -1;
  }
  QAccessibleInterface* focusChild() const override {
    if (Sheet()->hasFocus() && Sheet()->SelectedCell() >= 0) {
      return Part(MonthSheetChildOfCell(Sheet()->SelectedCell()));
    }
    return QAccessibleWidget::focusChild();
  }

  // The table. Its shape stays when the sheet is covered, so that a cell asked for by its
  // place is always there.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
    return Part(row * kColumns + column);
  }
  int selectedCellCount() const override { return Sheet()->SelectedCell() >= 0 ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    const int cell = Sheet()->SelectedCell();
    if (cell < 0) return {};
    return {Part(MonthSheetChildOfCell(cell))};
  }
  QString columnDescription(int column) const override {
    if (column < 0 || column >= kColumns) return {};
    return Q(Sheet()->Sheet().weekNames[column]);
  }
  QString rowDescription(int row) const override {
    if (row < 0 || row >= kRows) return {};
    return Sheet()->WeekDayLabel(row + 1)->toolTip();
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kColumns; }
  int rowCount() const override { return kRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Every part is made once and kept with its id, as Qt's own tables keep their cells.
  QAccessibleInterface* Part(int index) const {
    QAccessible::Id& id = ids_[index];
    if (!id) {
      SheetPart* part = index < kSheetCells
                            ? static_cast<SheetPart*>(new DayCellFace(Sheet(), index))
                            : new HeaderFace(Sheet(), index);
      id = QAccessible::registerAccessibleInterface(part);
    }
    return QAccessible::accessibleInterface(id);
  }

  mutable std::array<QAccessible::Id, kTitleChild> ids_{};
};

QAccessibleInterface* SheetFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("kal::TMoCal"))
    return new SheetTable(static_cast<TMoCal*>(object));
  return nullptr;
}

}  // namespace

void InstallMonthSheetAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(SheetFactory);
    return true;
  }();
  (void)installed;
}

int MonthSheetAccessibleChildren() {
  return kChildren;
}

int MonthSheetChildOfCell(int n) {
  return (n % kRows) * kColumns + n / kRows;
}

}  // namespace kal
