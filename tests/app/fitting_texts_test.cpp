// Walks every window through the states a person can reach and fails on any text that is
// wider (or, for lists and memos, larger) than the room it is drawn in: the widget's own text
// room, cut further by every parent and by every widget stacked over it. CTest runs it at the
// scale factors 1 and 2 (QT_SCALE_FACTOR). It runs before the program-start cases when the
// whole binary runs in one process: a main window made after a finished event loop leaves
// later context menus unable to open.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <string>
#include <vector>

#include "app/interest_window.hpp"
#include "app/main_window.hpp"
#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/holiday_list.hpp"
#include "controls/kalender.hpp"
#include "controls/tool_panel/isin.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/services/clock.hpp"
#include "core/services/system_info.hpp"
#include "tests/support/recorded_desktop.hpp"

namespace kal {
namespace {

std::string Describe(const QWidget* widget) {
  std::string path;
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
    path = name.toStdString() + (path.empty() ? "" : "/" + path);
    if (w->isWindow()) break;
  }
  return path;
}

// Where a widget hides what lies under it: all of it when it fills its background, the
// border of a transparent frame, nothing of a transparent label or container.
QRegion HiddenUnder(const QWidget* widget) {
  const QRect all(QPoint(), widget->size());
  if (widget->autoFillBackground() || widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
    return all;
  }
  if (qobject_cast<const QLabel*>(widget)) return {};
  if (qobject_cast<const QFrame*>(widget) && !qobject_cast<const QAbstractScrollArea*>(widget)) {
    return QRegion(all) - QRegion(widget->contentsRect());
  }
  if (widget->metaObject() == &QWidget::staticMetaObject) return {};
  return all;
}

// The part of `rect` (in `widget`'s coordinates) that shows on the screen: inside every
// parent up to the window and not under a later (higher) visible sibling of the widget or of
// any of its parents. An opened drop-down list covers what lies under it for a moment; that
// is no cut. `cover` names the first widget found over the rectangle.
QRegion ShownPart(const QWidget* widget, const QRect& rect, std::string* cover = nullptr) {
  QRegion shown(rect);
  QPoint offset;  // of `widget` in the coordinates of `level`
  const QWidget* level = widget;
  while (level && !shown.isEmpty()) {
    if (level != widget) shown &= QRegion(QRect(-offset, level->size()));
    if (level->isWindow()) break;
    const QWidget* parent = level->parentWidget();
    const QObjectList& siblings = parent->children();
    const qsizetype at = siblings.indexOf(const_cast<QWidget*>(level));
    for (qsizetype i = at + 1; i < siblings.size(); ++i) {
      const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
      if (!sibling || sibling->isWindow() || !sibling->isVisible()) continue;
      if (sibling->inherits("kal::THolidayList")) continue;
      const QRegion over = HiddenUnder(sibling).translated(sibling->pos() - level->pos() - offset);
      if (cover && cover->empty() && shown.intersects(over)) *cover = Describe(sibling);
      shown -= over;
    }
    offset += level->pos();
    level = parent;
  }
  return shown;
}

// The rows the letters of `text` cover when its lines are laid out from `box`'s top: a line
// box is taller than its letters, and only the letters must not be cut.
QRect InkRows(const QFontMetrics& metrics, const QString& text, QRect box) {
  int top = box.bottom();
  int bottom = box.top();
  const QStringList lines = text.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].trimmed().isEmpty()) continue;
    const int baseline = box.top() + static_cast<int>(i) * metrics.lineSpacing() + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(lines[i]);
    top = std::min(top, baseline + ink.top());
    bottom = std::max(bottom, baseline + ink.bottom());
  }
  if (top > bottom) return box;
  box.setTop(top);
  box.setBottom(bottom);
  return box;
}

struct Cut {
  std::string where;
  std::string text;
  std::string why;
};

class RoomCheck {
 public:
  std::vector<Cut> cuts;

  void Window(const QWidget* window, const std::string& state) {
    state_ = state;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisible() || widget->window() != window) continue;
      if (auto* label = qobject_cast<const QLabel*>(widget))
        Label(label);
      else if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        LineEdit(edit);
      else if (auto* button = qobject_cast<const QPushButton*>(widget))
        PushButton(button);
      else if (auto* check = qobject_cast<const QCheckBox*>(widget))
        CheckBox(check);
      else if (auto* combo = qobject_cast<const QComboBox*>(widget))
        ComboBox(combo);
      else if (auto* list = qobject_cast<const QAbstractItemView*>(widget))
        List(list);
      else if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        Memo(memo);
    }
  }

 private:
  void Fail(const QWidget* widget, const QString& text, const std::string& why) {
    cuts.push_back({state_ + ": " + Describe(widget), text.toStdString(), why});
  }

  // `needed` must lie inside `room` and be shown whole on the screen. A text wholly covered
  // (a sheet under an opened program) is out of sight, not cut.
  void Expect(const QWidget* widget, const QString& text, const QRect& needed, const QRect& room) {
    if (text.trimmed().isEmpty() || ShownPart(widget, needed).isEmpty()) return;
    if (!room.contains(needed)) {
      Fail(widget, text,
           "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
               " at " + std::to_string(needed.x()) + "," + std::to_string(needed.y()) + ", has " +
               std::to_string(room.width()) + "x" + std::to_string(room.height()) + " at " +
               std::to_string(room.x()) + "," + std::to_string(room.y()));
      return;
    }
    std::string cover;
    const QRegion hidden = QRegion(needed) - ShownPart(widget, needed, &cover);
    if (!hidden.isEmpty()) {
      const QRect box = hidden.boundingRect();
      Fail(widget, text,
           "cut at " + std::to_string(box.x()) + "," + std::to_string(box.y()) + " " +
               std::to_string(box.width()) + "x" + std::to_string(box.height()) + " by " +
               (cover.empty() ? std::string("a parent's edge") : cover));
    }
  }

  // A widget that elides on purpose shows the whole text as its hint.
  static bool ElidesWithHint(const QWidget* widget, const QString& text) {
    return widget->toolTip().contains(text);
  }

  void Label(const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || label->pixmap().cacheKey() != 0) return;
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
      indent = label->fontMetrics().horizontalAdvance('x') / 2;
    if (indent > 0) {
      const Qt::Alignment align = label->alignment();
      if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
      if (align & Qt::AlignRight) room.setRight(room.right() - indent);
      if (align & Qt::AlignTop) room.setTop(room.top() + indent);
      if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QRect needed;
    if (rich) {
      QTextDocument document;
      document.setDefaultFont(label->font());
      document.setDocumentMargin(0);
      document.setHtml(text);
      if (label->wordWrap()) document.setTextWidth(room.width());
      const QSize size(qCeil(label->wordWrap() ? document.idealWidth() : document.size().width()),
                       qCeil(document.size().height()));
      needed = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
    } else {
      const int flags = static_cast<int>(label->alignment()) |
                        (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs;
      needed = label->fontMetrics().boundingRect(room, flags, text);
      if (!label->wordWrap()) needed = InkRows(label->fontMetrics(), text, needed);
    }
    if (!ElidesWithHint(label, text)) Expect(label, text, needed, room);
  }

  void LineEdit(const QLineEdit* edit) {
    const QString text = edit->displayText();
    if (text.isEmpty()) return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    room = room.marginsRemoved(margins).adjusted(2, 0, -2, 0);  // Qt's own 2 pixels each side
    const QSize size(edit->fontMetrics().horizontalAdvance(text),
                     std::min(edit->fontMetrics().height(), room.height()));
    const QRect line = QStyle::alignedRect(
        edit->layoutDirection(), (edit->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
        size, room);
    const QRect needed = InkRows(edit->fontMetrics(), text, line);
    if (!ElidesWithHint(edit, text)) Expect(edit, text, needed, room);
  }

  void ButtonText(const QAbstractButton* button, QStyle::SubElement contents, Qt::Alignment align,
                  int extra) {
    const QString text = button->text();
    if (text.isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize size = button->fontMetrics().size(Qt::TextShowMnemonic, text);
    if (!button->icon().isNull()) size.rwidth() += button->iconSize().width() + 4;
    size.rwidth() += extra;
    size.setHeight(std::min(size.height(), room.height()));
    QString shown = text;
    shown.remove('&');
    const QRect needed = InkRows(button->fontMetrics(), shown,
                                 QStyle::alignedRect(button->layoutDirection(), align, size, room));
    Expect(button, text, needed, room);
  }

  void PushButton(const QPushButton* button) {
    ButtonText(button, QStyle::SE_PushButtonContents, Qt::AlignCenter, 0);
  }

  void CheckBox(const QCheckBox* check) {
    ButtonText(check, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter, 0);
  }

  void ComboBox(const QComboBox* combo) {
    const QString text = combo->currentText();
    if (text.isEmpty()) return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = text;
    option.subControls = QStyle::SC_All;
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, combo);
    const QSize size(combo->fontMetrics().horizontalAdvance(text), room.height());
    const QRect needed =
        QStyle::alignedRect(combo->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size, room);
    Expect(combo, text, needed, room);
  }

  // Every entry as wide as the delegate draws it; no horizontal scroll bar.
  void List(const QAbstractItemView* list) {
    const QAbstractItemModel* model = list->model();
    if (!model || model->rowCount() == 0) return;
    const QWidget* viewport = list->viewport();
    if (list->horizontalScrollBar()->isVisible()) {
      Fail(list, model->index(0, 0).data().toString(), "shows a horizontal scroll bar");
    }
    const QRect room = viewport->rect();
    for (int row = 0; row < model->rowCount(); ++row) {
      const QModelIndex index = model->index(row, 0);
      // Blanks and a "$" after a region's name are meant to lie out of sight.
      const QString text = index.data().toString();
      QString shown = text;
      if (shown.endsWith('$')) {
        shown.chop(1);
        while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
      }
      const int width = list->sizeHintForIndex(index).width() -
                        list->fontMetrics().horizontalAdvance(text) +
                        list->fontMetrics().horizontalAdvance(shown);
      const QRect visual = list->visualRect(index);
      const QRect needed(room.left(), visual.top(), width, visual.height());
      if (width > room.width()) {
        Fail(list, index.data().toString(),
             "needs " + std::to_string(width) + " px, has " + std::to_string(room.width()));
      } else if (visual.intersects(room)) {
        // Across the middle of the row: rows half out of sight at the bottom are scrolled
        // into view, not cut.
        const QRect visible = QRect(needed.left(), visual.center().y(), needed.width(), 1) & room;
        std::string cover;
        const QRegion shown = ShownPart(viewport, visible, &cover);
        if (!shown.isEmpty() && !(QRegion(visible) - shown).isEmpty()) {
          Fail(list, index.data().toString(),
               "cut by " + (cover.empty() ? std::string("a parent's edge") : cover));
        }
      }
    }
  }

  // Unwrapped lines fit the width; wrapped text fits the height unless it can be scrolled.
  void Memo(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    if (text.isEmpty()) return;
    const QWidget* viewport = memo->viewport();
    const QRect room = viewport->rect();
    const QFontMetrics metrics(memo->font());
    const int margin = qCeil(memo->document()->documentMargin());
    // Lines longer than the memo are reached with its horizontal scroll bar.
    if (memo->lineWrapMode() == QPlainTextEdit::NoWrap &&
        !memo->horizontalScrollBar()->isVisible()) {
      for (const QString& line : text.split('\n')) {
        const int width = metrics.horizontalAdvance(line) + 2 * margin;
        if (width > room.width()) {
          Fail(memo, line,
               "needs " + std::to_string(width) + " px, has " + std::to_string(room.width()));
        }
      }
    }
    const QRegion shown = ShownPart(viewport, room);
    if (shown.isEmpty()) return;
    if (!(QRegion(room) - shown).isEmpty()) Fail(memo, text.left(40), "covered or cut by a parent");
    if (memo->verticalScrollBar()->maximum() > 0 && !memo->verticalScrollBar()->isVisible()) {
      Fail(memo, text.left(40), "runs below its room without a scroll bar");
    }
  }

  std::string state_;
};

class TextRoom : public ::testing::Test {
 protected:
  TextRoom() : clock_({2026, 12, 15, 10, 30, 0, 0}) {
    SetScreenSizeSource([] { return ScreenSize{1920, 1080}; });
  }
  ~TextRoom() override { SetScreenSizeSource(nullptr); }
  void TearDown() override { ExpectNoCut(); }

  void Check(const QWidget* window, const std::string& state) {
    QApplication::processEvents();
    check_.Window(window, state);
  }
  void ExpectNoCut() {
    for (const Cut& cut : check_.cuts) {
      ADD_FAILURE() << cut.where << " \"" << cut.text << "\": " << cut.why;
    }
  }

  ScopedClock clock_;
  test_support::RecordedDesktop desktop_;
  RoomCheck check_;
};

TEST_F(TextRoom, MainWindowAndItsCalendar) {
  TCalKmo window;
  window.show();
  Check(&window, "main window");
  window.SwitchPicture();
  Check(&window, "main window, second picture");
  window.SwitchPicture();

  TKalender* kalender = window.Kalender();
  kalender->ConfirmDate();
  QDialog* popup = kalender->Popup();
  ASSERT_NE(popup, nullptr);
  TDateCal* cal = kalender->DateCal();
  TBeam* beam = cal->Beam();
  for (const char* date : {"30.04.1916", "25.12.2024", "06.01.2025", "04.10.1582"}) {
    kalender->SetDateText(date);
    Check(popup, std::string("pop-up on ") + date);
  }
  // Winter, double summer time, the first summer time: the clock and the notations differ.
  for (const char* date : {"25.12.2024", "15.07.1945", "30.04.1916"}) {
    kalender->SetDateText(date);
    for (int cycle = 0; cycle < kProgramCount; ++cycle) {
      beam->SelectProgram(cycle);
      if (auto* isin = qobject_cast<TIsinProgram*>(beam->ShownProgram())) {
        isin->WknEdit()->setText("555750");
      }
      Check(popup, std::string(date) + ", tool panel program " + std::to_string(cycle) + " " +
                       beam->ProgramTitle().toStdString());
    }
  }
  beam->SelectProgram(kCalendarCycle);
  Check(popup, "tool panel back in the calendar state");
}

TEST_F(TextRoom, LongPeriodInTheDateDifference) {
  TDateCal cal;
  cal.show();
  cal.SetDateText("01.01.0001");
  cal.Beam()->SetShowProgr("DateDiff");
  cal.DateEdtE()->SetDateText("30.12.2999");
  Check(&cal, "date difference 01.01.0001 to 30.12.2999");
  QPlainTextEdit* memo = cal.Beam()->MemoBeam();
  ASSERT_NE(memo, nullptr);
  ASSERT_FALSE(memo->toPlainText().isEmpty());
  // Its lines are a table: a wrapped line would break it.
  EXPECT_EQ(memo->document()->lineCount(), memo->document()->blockCount());
  // The last line, the working days, with one of the longest region codes.
  cal.SetLand("A-OÖ");
  cal.SetDateText("02.01.0001");
  ASSERT_TRUE(memo->toPlainText().endsWith(" Arbeitstage (Mo–Fr) in A-OÖ\n"))
      << memo->toPlainText().toStdString();
  Check(&cal, "date difference with the working days of A-OÖ");
  EXPECT_EQ(memo->document()->lineCount(), memo->document()->blockCount());
}

TEST_F(TextRoom, MessagePanel) {
  TDateCal cal;
  cal.show();
  cal.DateEdt()->SetRouteMessages(true);  // as while the pop-up is open
  cal.DateEdt()->DateField()->TakeDateText("01.01.3001");
  cal.DateEdt()->EvaluateDate();
  ASSERT_EQ(cal.MessCaption()->text(), "Außerhalb des Kalenderbereiches");
  Check(&cal, "message panel");
}

TEST_F(TextRoom, OpenedHolidayAndRegionList) {
  TDateCal cal;
  cal.show();
  cal.SetDateText("06.01.2025");
  TDateEdt* edit = cal.DateEdt();
  edit->SetLand("D-BW");
  edit->SwitchMode();
  Check(&cal, "holiday list of 2025 in D-BW");
  const struct {
    int row;
    const char* page;
  } pages[] = {{0, "state page"}, {0, "country page"}, {2, "Austria"}, {8, "Tirol"}};
  for (const auto& page : pages) {
    edit->ListClick(page.row);
    Check(&cal, std::string("list, ") + page.page);
    // The widened list still keeps the region pages' "$" markers out of sight.
    const THolidayList* list = edit->HolidayList();
    for (int row = 0; row < list->count(); ++row) {
      const QString text = list->item(row)->text();
      if (!text.endsWith('$')) continue;
      const int marker = list->visualItemRect(list->item(row)).left() +
                         list->fontMetrics().horizontalAdvance(text.chopped(1));
      EXPECT_GE(marker, list->viewport()->width()) << page.page << ": " << text.toStdString();
    }
  }
}

TEST_F(TextRoom, InterestWindowInEveryView) {
  TWyZins window;
  window.show();
  Check(&window, "interest view");
  // Actual/actual (the preset) over three years names the years in its day-count label.
  window.findChild<QLineEdit*>("Edt_Capital")->setText("1000");
  window.findChild<QLineEdit*>("Edt_rent")->setText("5");
  window.findChild<QLineEdit*>("Edt_Beginn")->setText("15.03.2021");
  window.findChild<QLineEdit*>("Edt_Ende")->setText("15.03.2023");
  window.RentClick();
  Check(&window, "interest view, actual/actual 2021 to 2023");
  QComboBox* currency = window.findChild<QComboBox*>("CB_Value");
  currency->setCurrentIndex(currency->findText("DEM"));
  window.RentClick();
  Check(&window, "interest view in Deutsche Mark");
  window.findChild<QPushButton*>("Btn_Text")->click();
  Check(&window, "interest report");
  window.findChild<QPushButton*>("Btn_Percent")->click();
  Check(&window, "percent view");
  window.findChild<QLineEdit*>("Edt_Cap1")->setText("1000");
  window.findChild<QLineEdit*>("Edt_Perc1")->setText("12,5");
  window.PercentClick(false);
  Check(&window, "percent view with results");
  window.findChild<QPushButton*>("BitBtn4")->click();
  Check(&window, "percent report");
}

}  // namespace
}  // namespace kal
