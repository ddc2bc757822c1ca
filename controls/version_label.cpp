#include "controls/version_label.hpp"

#include <QMouseEvent>
#include <QPalette>
#include <string>

#include "core/calendar/day_numbers.hpp"
#include "core/services/launcher.hpp"
#include "core/services/settings.hpp"
#include "core/services/system_info.hpp"
#include "core/texts/version_label.hpp"

namespace kal {

TWyVersion::TWyVersion(QWidget* parent) : QLabel(parent) {
  setObjectName("WyVersion");
  url_ = QString::fromStdString(SettingValue(Setting::MakerHost));
  setText(QString::fromStdString(VersionCaption(FileVersion(OwnProgramFile()))));
  // Outside the calendar's range there is no today's date, and the notice stays as it is.
  const std::string today = TodayDate();
  const std::string year = today.size() == 10 ? today.substr(6, 4) : "";
  setToolTip(QString::fromStdString(RightsNoticeUpTo(SettingValue(Setting::RightsNotice), year)));
}

QString TWyVersion::About() const {
  return QString::fromStdString(SettingValue(Setting::AboutText));
}

QColor TWyVersion::Color() const {
  return palette().color(QPalette::Window);
}

void TWyVersion::SetColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, color);
  setPalette(colours);
  setAutoFillBackground(true);
}

// The pages open in a hidden window where the platform can hide one; a failure is ignored.
void TWyVersion::mousePressEvent(QMouseEvent* event) {
  const std::string page = VersionLabelPage(event->button() == Qt::LeftButton, url_.toStdString());
  OpenDocument(page, "", "", ShowMode::Hidden);
  event->accept();
}

}  // namespace kal
