#include "app/picture_widget.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "core/services/settings.hpp"
#include "platform/qt_text.hpp"

namespace kal {
namespace {

Setting PictureSetting(TPicture::Kind kind) {
  switch (kind) {
    case TPicture::Kind::Background1:
      return Setting::PictureBackground1;
    case TPicture::Kind::Background2:
      return Setting::PictureBackground2;
    case TPicture::Kind::Emblem:
      return Setting::PictureEmblem;
    case TPicture::Kind::Song:
      return Setting::PictureSong;
  }
  return Setting::PictureSong;
}

}  // namespace

TPicture::TPicture(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void TPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QString named = Q(SettingValue(PictureSetting(kind_)));
  if (!named.startsWith("builtin:")) {
    const QPixmap image(named);
    if (!image.isNull()) {
      p.drawPixmap(rect(), image);  // stretched
      return;
    }
  }
  const QSizeF frame = PictureFrame(kind_);
  p.scale(width() / frame.width(), height() / frame.height());
  DrawPicture(p, kind_);
}

void TPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit RightPressed();
  QWidget::mousePressEvent(event);
}

void TPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace kal
