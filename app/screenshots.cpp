// Renders the date controls headless into PNG files, so that they can be looked at without a
// display: every mode of the date edit, the Julian calendar, the open list with its pages, a
// correction message, the version label and the program's window. "Today" is fixed, so the pictures
// do not change from day to day.

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/host_window.hpp"
#include "app/interest_window.hpp"
#include "app/main_window.hpp"
#include "app/program_screenshots.hpp"
#include "controls/date_cal.hpp"
#include "controls/date_edit.hpp"
#include "controls/kalender.hpp"
#include "controls/month_sheet.hpp"
#include "controls/sep_edit.hpp"
#include "controls/tool_panel/beam_button.hpp"
#include "controls/tool_panel/isin.hpp"
#include "controls/tool_panel/tool_panel.hpp"
#include "controls/version_label.hpp"
#include "core/services/clock.hpp"
#include "core/services/system_info.hpp"
#include "platform/german_texts.hpp"
#include "platform/message_sink.hpp"

namespace {

bool SavePicture(const QPixmap& picture, const QString& directory, const QString& name) {
  const QString path = directory + "/" + name + ".png";
  const bool saved = picture.save(path);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", path.toLocal8Bit().constData());
  return saved;
}

// The widget, and a copy three times as large for looking at small controls closely.
bool Save(QWidget& widget, const QString& directory, const QString& name) {
  const QPixmap picture = widget.grab();
  return SavePicture(picture, directory, name) &&
         SavePicture(
             picture.scaled(picture.size() * 3, Qt::KeepAspectRatio, Qt::FastTransformation),
             directory, name + "_x3");
}

// The sheet with one of its menus opened by a right click on `target`, drawn where it opens.
bool SaveWithMenu(kal::TMoCal& sheet, QWidget* target, QMenu* menu, const QString& directory,
                  const QString& name) {
  const QPoint centre = target->rect().center();
  QMouseEvent press(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QContextMenuEvent open(QContextMenuEvent::Mouse, centre, target->mapToGlobal(centre));
  QApplication::sendEvent(target, &open);
  QApplication::processEvents();
  const QPixmap menuPicture = menu->grab();
  menu->close();
  const QPoint at = target->mapTo(&sheet, centre);
  QPixmap picture(std::max(sheet.width(), at.x() + menuPicture.width()),
                  std::max(sheet.height(), at.y() + menuPicture.height()));
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawPixmap(0, 0, sheet.grab());
  painter.drawPixmap(at, menuPicture);
  painter.end();
  return SavePicture(picture, directory, name);
}

// A left click as the mouse gives it, for the widgets that act on a finished click.
void ClickOn(QWidget* widget) {
  const QPointF at = widget->rect().center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
}

template <typename T>
T* Child(QWidget& window, const char* name) {
  return window.findChild<T*>(name);
}

// The calculator after a run in Deutsche Mark, its report, its period text, and the percent
// view with its report.
bool SaveInterestWindow(const QString& directory) {
  kal::TWyZins window;
  window.show();
  QComboBox* currency = Child<QComboBox>(window, "CB_Value");
  currency->setCurrentIndex(currency->findText("DEM"));
  QComboBox* method = Child<QComboBox>(window, "CB_Rent");
  method->setCurrentIndex(method->findText("30/360 im Kalenderjahr"));
  Child<QLineEdit>(window, "Edt_Capital")->setText("2500");
  Child<QLineEdit>(window, "Edt_rent")->setText("4,75");
  window.Calendar()->SetDateText("31.01.2024");
  ClickOn(Child<QLineEdit>(window, "Edt_Ende"));
  window.Calendar()->SetDateText("15.11.2025");
  bool ok = Save(window, directory, "interest_window");
  Child<QPushButton>(window, "Btn_Text")->click();
  ok &= Save(window, directory, "interest_window_report");
  Child<QPushButton>(window, "Button1")->click();
  ClickOn(Child<QLineEdit>(window, "Edt_CalDiffText"));
  ok &= Save(window, directory, "interest_window_period_text");
  Child<QPushButton>(window, "Btn_Percent")->click();
  Child<QLineEdit>(window, "Edt_Cap1")->setText("1000");
  Child<QLineEdit>(window, "Edt_Perc2")->setText("12,5");
  Child<QPushButton>(window, "BitBtn3")->click();
  ok &= Save(window, directory, "interest_window_percent");
  Child<QPushButton>(window, "BitBtn4")->click();
  ok &= Save(window, directory, "interest_window_percent_report");
  return ok;
}

// Actual/actual over three years: the day-count rows name the years.
bool SaveInterestWindowOverThreeYears(const QString& directory) {
  kal::TWyZins window;
  window.show();
  QComboBox* method = Child<QComboBox>(window, "CB_Rent");
  method->setCurrentIndex(0);
  Child<QLineEdit>(window, "Edt_Capital")->setText("1000");
  Child<QLineEdit>(window, "Edt_rent")->setText("5");
  window.Calendar()->SetDateText("15.03.2021");
  ClickOn(Child<QLineEdit>(window, "Edt_Ende"));
  window.Calendar()->SetDateText("15.03.2023");
  return Save(window, directory, "interest_window_three_years");
}

// The composite panel with its longest message title, and with a period of three thousand
// years in the date difference.
bool SaveMessageAndLongPeriod(const QString& directory) {
  bool ok = true;
  kal::SetScreenSizeSource([] { return kal::ScreenSize{1920, 1080}; });
  {
    kal::TDateCal cal;
    cal.show();
    cal.DateEdt()->SetRouteMessages(true);
    cal.DateEdt()->DateField()->TakeDateText("01.01.3001");
    cal.DateEdt()->EvaluateDate();
    QApplication::processEvents();
    ok &= Save(cal, directory, "date_cal_message_panel");
  }
  {
    kal::TDateCal cal;
    cal.show();
    cal.SetDateText("01.01.0001");
    cal.Beam()->SetShowProgr("DateDiff");
    cal.DateEdtE()->SetDateText("30.12.2999");
    QApplication::processEvents();
    ok &= Save(cal, directory, "date_cal_long_period");
  }
  kal::SetScreenSizeSource(nullptr);
  return ok;
}

// Where the keyboard is: the focus frame on a step button, the step count, a list of the
// interest window and the main window's first button; and the pop-up in high contrast.
bool SaveFocusAndContrast(const QString& directory) {
  bool ok = true;
  kal::TCalKmo window;
  window.show();
  kal::TKalender* kalender = window.Kalender();
  kalender->SetDateText("25.12.2024");
  // As after a Tab: styles draw the focus of keyboard users.
  for (QWidget* shown : std::initializer_list<QWidget*>{&window, kalender->Popup()}) {
    shown->setAttribute(Qt::WA_KeyboardFocusChange);
  }
  QApplication::setActiveWindow(&window);
  window.findChild<QWidget*>("Btn_OpenCal")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ok &= Save(window, directory, "focus_main_window_button");
  kalender->ConfirmDate();
  QDialog* popup = kalender->Popup();
  QApplication::setActiveWindow(popup);
  QApplication::processEvents();
  kal::TBeam* beam = kalender->DateCal()->Beam();
  for (const auto& [name, focus] :
       {std::pair{"focus_popup_step_button", static_cast<QWidget*>(beam->Button("Forw"))},
        std::pair{"focus_popup_step_count", static_cast<QWidget*>(beam->Count())},
        std::pair{"focus_popup_program_button", static_cast<QWidget*>(beam->Button("Progr"))},
        std::pair{"focus_popup_region", static_cast<QWidget*>(kalender->DateCal()->LblLand())}}) {
    focus->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ok &= Save(*popup, directory, name);
  }
  kalender->SetHighContrast(true);
  QApplication::processEvents();
  ok &= Save(*popup, directory, "contrast_popup_calendar");
  kalender->SetCalendar("J");
  kalender->SetDateText("25.12.1500");
  kalender->ConfirmDate();
  QApplication::processEvents();
  ok &= Save(*popup, directory, "contrast_popup_julian");
  kalender->SetCalendar("G");
  kalender->SetDateText("06.01.1500");
  kalender->ConfirmDate();
  QApplication::processEvents();
  ok &= Save(*popup, directory, "contrast_popup_pre_gregorian");
  kalender->SetHighContrast(false);
  kalender->ClosePopup();

  kal::TWyZins interest;
  interest.show();
  interest.setAttribute(Qt::WA_KeyboardFocusChange);
  QApplication::setActiveWindow(&interest);
  interest.findChild<QWidget*>("CB_Rent")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ok &= Save(interest, directory, "focus_interest_list");
  return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  kal::InstallGermanTranslations(application);
  const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "screenshots";
  QDir().mkpath(directory);
  kal::ScopedClock clock({2024, 12, 24, 18, 30, 15, 0});
  auto sink = std::make_shared<kal::RecordingMessageSink>();
  kal::ScopedMessageSink messages(sink);
  bool ok = true;

  for (const int height : {21, 24}) {
    for (const char* modus : {"D", "A", "W", "J", "T", "TM"}) {
      kal::TDateEdt edit;
      edit.SetEditHeight(height);
      edit.SetModus(modus);
      ok &= Save(edit, directory, QString("date_edit_%1_%2").arg(modus).arg(height));
    }
  }
  {
    kal::TDateEdt edit;
    edit.SwitchCalendar();
    ok &= Save(edit, directory, "date_edit_julian");
  }
  const char* days[][2] = {{"25.12.2024", "holiday"},
                           {"28.12.2024", "saturday"},
                           {"29.12.2024", "sunday"},
                           {"04.10.1582", "pre_gregorian"}};
  for (const auto& day : days) {
    kal::TDateEdt edit;
    edit.SetDateText(day[0]);
    ok &= Save(edit, directory, QString("date_edit_%1").arg(day[1]));
  }
  {
    // The list pages are told apart by their first items; each click turns to the next.
    QWidget window;
    auto* edit = new kal::TDateEdt(&window);
    window.resize(edit->width(), 100);
    window.show();
    edit->SwitchMode();
    ok &= Save(*edit, directory, "date_edit_list_open");
    const struct {
      int row;
      const char* name;
    } pages[] = {{0, "date_edit_list_states"},
                 {0, "date_edit_list_countries"},
                 {2, "date_edit_list_austria"},
                 {8, "date_edit_list_tirol"}};
    for (const auto& page : pages) {
      edit->ListClick(page.row);
      edit->HolidayList()->scrollToTop();
      ok &= Save(*edit, directory, page.name);
    }
  }
  {
    kal::TDateEdt edit;
    edit.DateField()->TakeDateText("31.04.2023");
    edit.EvaluateDate();
    if (!sink->Messages().empty()) {
      const auto& message = sink->Messages().front();
      QMessageBox box(QMessageBox::Information, QString::fromStdString(message.title),
                      QString::fromStdString(message.text), QMessageBox::Ok);
      box.show();  // the box lays its text out when it is shown
      QApplication::processEvents();
      ok &= Save(box, directory, "correction_message");
      box.hide();
      ok &= Save(edit, directory, "date_edit_corrected");
    } else {
      ok = false;
    }
  }
  {
    // The program's window: the docked date field; then the opened pop-up in the calendar
    // state and with the deadline program.
    kal::HostWindow window;
    window.Kalender()->SetDateText("25.12.2024");
    window.show();
    QApplication::processEvents();
    ok &= Save(window, directory, "kalender_window");
    window.Kalender()->ConfirmDate();
    QApplication::processEvents();
    ok &= Save(*window.Kalender()->Popup(), directory, "kalender_popup_calendar");
    window.Kalender()->SetShowProgr("calcDate");
    QApplication::processEvents();
    ok &= Save(*window.Kalender()->Popup(), directory, "kalender_popup_deadlines");
    window.Kalender()->ClosePopup();
  }
  {
    // The main window in both picture states, then with the pop-up open over it, drawn where
    // it opens on the screen.
    kal::TCalKmo window;
    window.show();
    QApplication::processEvents();
    ok &= Save(window, directory, "main_window");
    window.SwitchPicture();
    QApplication::processEvents();
    ok &= Save(window, directory, "main_window_why");
    window.SwitchPicture();
    window.Kalender()->ConfirmDate();
    QApplication::processEvents();
    QDialog* popup = window.Kalender()->Popup();
    QPixmap combined = window.grab();
    {
      QPainter painter(&combined);
      painter.drawPixmap(popup->frameGeometry().topLeft() - window.geometry().topLeft(),
                         popup->grab());
    }
    ok &= SavePicture(combined, directory, "main_window_popup");
    window.Kalender()->ClosePopup();
  }
  {
    kal::TMoCal sheet;
    sheet.show();
    const struct {
      int jd;
      bool gregorian;
      const char* name;
    } sheets[] = {{2460669, true, "month_sheet_2024_12"},  // 24.12.2024
                  {2299160, true, "month_sheet_1582_10_gregorian"},
                  {2299160, false, "month_sheet_1582_10_julian"},
                  {1721426, false, "month_sheet_0001_01_julian"}};
    for (const auto& month : sheets) {
      sheet.ShowMonth(month.jd, month.gregorian, "D-NI");
      ok &= Save(sheet, directory, month.name);
    }
    sheet.ShowMonth(2460669, true, "D-NI");
    // Reached by Tab: the chosen cell ringed in the focus colour.
    QApplication::setActiveWindow(&sheet);
    sheet.setFocus(Qt::TabFocusReason);
    ok &= Save(sheet, directory, "month_sheet_focused");
    sheet.clearFocus();
    ok &=
        SaveWithMenu(sheet, sheet.DayLabel(30), sheet.DayMenu(), directory, "month_sheet_day_menu");
    ok &= SaveWithMenu(sheet, sheet.YearLabel(), sheet.YearMenu(), directory,
                       "month_sheet_year_menu");
    kal::TWyVersion label;
    label.adjustSize();
    ok &= Save(label, directory, "version_label");
    // The tool panel in the composite panel, its owner.
    kal::SetScreenSizeSource([] { return kal::ScreenSize{1920, 1080}; });
    kal::TDateCal window;
    window.SetDateText("31.01.2024");
    window.show();
    kal::TBeam* beam = window.Beam();
    ok &= Save(*beam, directory, "tool_panel_calendar");
    const struct {
      const char* program;
      const char* name;
    } programs[] = {{"calcDate", "tool_panel_deadlines"},
                    {"Hours", "tool_panel_hours"},
                    {"DateDiff", "tool_panel_date_difference"},
                    {"Computer", "tool_panel_computer"},
                    {"WKN", "tool_panel_isin"}};
    for (const auto& shown : programs) {
      beam->SetShowProgr(shown.program);
      if (auto* isin = qobject_cast<kal::TIsinProgram*>(beam->ShownProgram())) {
        isin->WknEdit()->setText("555750");
      }
      QApplication::processEvents();
      ok &= Save(*beam, directory, shown.name);
    }
    ok &= Save(window, directory, "date_cal_tool_panel");
    beam->SetShowProgr("Calendar");
    beam->SearchMenu()->popup(beam->mapToGlobal(QPoint(232, 21)));
    QApplication::processEvents();
    ok &= Save(*beam->SearchMenu(), directory, "tool_panel_search_menu");
    beam->SearchMenu()->close();
    kal::SetScreenSizeSource(nullptr);
  }
  {
    kal::TSepEdt number;
    number.SetFloatValue(1234567.891L);
    ok &= Save(number, directory, "numeric_edit");
  }
  ok &= kal::RenderToolPrograms(
      [&directory](QWidget& widget, const QString& name) { return Save(widget, directory, name); });
  ok &= SaveInterestWindow(directory);
  ok &= SaveInterestWindowOverThreeYears(directory);
  ok &= SaveMessageAndLongPeriod(directory);
  ok &= SaveFocusAndContrast(directory);
  return ok ? 0 : 1;
}
