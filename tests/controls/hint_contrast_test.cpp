// The hints of the tool panel's programs are readable: their text against their background
// reaches the contrast of readable text, whatever colour the widget's own text has.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolTip>
#include <string>

#include "calendar_fixture.hpp"
#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/date_field.hpp"
#include "controls/tool_panel/isin.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "core/services/system_info.hpp"
#include "tests/support/contrast.hpp"

namespace kal {
namespace {

using test_support::ContrastRatio;
using test_support::kTextContrast;

QWidget* ShownHint() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
  }
  return nullptr;
}

class HintContrast : public CalendarTest {};

TEST_F(HintContrast, EveryHintOfEveryProgramIsReadable) {
  SetScreenSizeSource([] { return ScreenSize{1920, 1080}; });
  TDateCal cal;
  cal.show();
  cal.SetDateText("25.12.2024");
  TBeam* beam = cal.Beam();
  int hints = 0;
  for (int cycle = 0; cycle <= kCalendarCycle; ++cycle) {
    beam->SelectProgram(cycle);
    if (auto* isin = qobject_cast<TIsinProgram*>(beam->ShownProgram())) {
      isin->WknEdit()->setText("555750");
    }
    QApplication::processEvents();
    for (QWidget* widget : cal.findChildren<QWidget*>()) {
      if (!widget->isVisible() || widget->toolTip().isEmpty()) continue;
      QToolTip::showText(widget->mapToGlobal(widget->rect().center()), widget->toolTip(), widget);
      QWidget* hint = ShownHint();
      ASSERT_NE(hint, nullptr) << widget->objectName().toStdString();
      const QPalette colours = hint->palette();
      const QColor text = colours.color(hint->foregroundRole());
      const QColor background = colours.color(hint->backgroundRole());
      EXPECT_GE(ContrastRatio(text, background), kTextContrast)
          << "program " << cycle << ", hint of " << widget->objectName().toStdString() << ": "
          << text.name().toStdString() << " on " << background.name().toStdString();
      QToolTip::hideText();
      ++hints;
    }
  }
  EXPECT_GT(hints, 20);  // the walk reached the programs' hints
  SetScreenSizeSource(nullptr);
}

// The correction messages in the pop-up: red on the yellow panel.
TEST_F(HintContrast, MessagePanelTextIsReadable) {
  TDateCal cal;
  cal.show();
  cal.DateEdt()->SetRouteMessages(true);
  cal.DateEdt()->DateField()->TakeDateText("01.01.3001");
  cal.DateEdt()->EvaluateDate();
  QApplication::processEvents();
  ASSERT_TRUE(cal.Mess()->isVisible());
  const QColor panel = cal.Mess()->grab().toImage().pixelColor(2, 2);
  const QColor caption = cal.MessCaption()->palette().color(cal.MessCaption()->foregroundRole());
  const QColor text = cal.MessText()->palette().color(QPalette::Text);
  EXPECT_GE(ContrastRatio(caption, panel), kTextContrast)
      << caption.name().toStdString() << " on " << panel.name().toStdString();
  EXPECT_GE(ContrastRatio(text, panel), kTextContrast)
      << text.name().toStdString() << " on " << panel.name().toStdString();
}

}  // namespace
}  // namespace kal
