#pragma once

// TBridgeList: the window of the month sheet's year menu entry "Brückentage …". It lists the
// bridge days of a year and region, the best ratio first; Enter or a double click on an entry
// tells the owner the bridge's first leave day. A list widget, so that the keyboard and a
// screen reader use it as every list.

#include <QDialog>
#include <QString>

class QListWidget;
class QListWidgetItem;

namespace kal {

inline constexpr char kBridgeDaysEntry[] = "Brückentage …";

class TBridgeList : public QDialog {
  Q_OBJECT

 public:
  TBridgeList(int year, const QString& region, QWidget* parent = nullptr);

  QListWidget* List() const { return list_; }

 signals:
  // An entry was chosen; jd is its first leave day.
  void DayChosen(int jd);

 private:
  void Choose(QListWidgetItem* item);

  QListWidget* list_ = nullptr;
};

}  // namespace kal
