#include "platform/qt_launcher.hpp"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace kal {

// QDesktopServices takes no window state: the mode stays with the opened program.
bool QtLauncher::Hand(const std::string& target, ShowMode /*mode*/) {
  const QString text = QString::fromStdString(target);
  // LaunchTarget passes only http(s) addresses and absolute paths of existing files.
  const QUrl url = text.startsWith('/') ? QUrl::fromLocalFile(text) : QUrl(text);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https" && scheme != "file") return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace kal
