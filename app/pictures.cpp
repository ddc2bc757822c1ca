#include "app/pictures.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "core/services/settings.hpp"
#include "platform/qt_text.hpp"

namespace kal {
namespace {

const QColor kInk(40, 40, 60);
const QColor kSun(250, 190, 30);
const QColor kNight(40, 55, 110);
// Dark enough to be read on the light sky as well as on white.
const QColor kRed(170, 20, 20);
const QColor kCream(255, 248, 220);

void DrawSun(QPainter& p, QPointF centre, double radius) {
  p.setPen(QPen(kSun, 3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.3,
               centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.7);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kSun);
  p.drawEllipse(centre, radius, radius);
}

void DrawMoon(QPainter& p, QPointF centre, double radius, const QColor& behind) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 225, 150));
  p.drawEllipse(centre, radius, radius);
  p.setBrush(behind);
  p.drawEllipse(centre + QPointF(radius * 0.45, -radius * 0.2), radius * 0.9, radius * 0.9);
}

// A clock face; the hands at the given hour and minute.
void DrawClock(QPainter& p, QPointF centre, double radius, double hour, double minute) {
  p.setPen(QPen(kInk, 4));
  p.setBrush(QColor(252, 252, 245));
  p.drawEllipse(centre, radius, radius);
  for (int i = 0; i < 60; ++i) {
    const double a = i * M_PI / 30;
    const QPointF dir(std::sin(a), -std::cos(a));
    const bool hourMark = i % 5 == 0;
    p.setPen(QPen(kInk, hourMark ? 4 : 1.5));
    p.drawLine(centre + dir * radius * (hourMark ? 0.84 : 0.9), centre + dir * radius * 0.95);
  }
  QFont font("DejaVu Sans", 1);
  font.setPixelSize(qMax(8, static_cast<int>(radius * 0.13)));
  p.setFont(font);
  p.setPen(kInk);
  for (int h = 1; h <= 12; ++h) {
    const double a = h * M_PI / 6;
    const QPointF at = centre + QPointF(std::sin(a), -std::cos(a)) * radius * 0.7;
    p.drawText(
        QRectF(at - QPointF(radius * 0.15, radius * 0.1), QSizeF(radius * 0.3, radius * 0.2)),
        Qt::AlignCenter, QString::number(h));
  }
  const auto hand = [&](double turns, double length, double width, const QColor& colour) {
    const double a = turns * 2 * M_PI;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * radius * length);
  };
  hand((hour + minute / 60) / 12, 0.5, radius * 0.06, kInk);
  hand(minute / 60, 0.78, radius * 0.04, kInk);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(centre, radius * 0.05, radius * 0.05);
}

// The switch of 1916: the night the clocks jumped from 23 to 24 o'clock.
void DrawBackground1(QPainter& p) {  // the date field lies at 284,194
  p.fillRect(QRectF(0, 0, 661, 413), Qt::white);
  QLinearGradient sky(0, 0, 661, 0);
  sky.setColorAt(0, QColor(255, 244, 200));
  sky.setColorAt(1, QColor(200, 210, 240));
  p.fillRect(QRectF(0, 0, 661, 130), sky);
  DrawSun(p, QPointF(70, 62), 26);
  DrawMoon(p, QPointF(600, 60), 26, QColor(200, 210, 240));
  // The emblem covers the lower right corner.
  DrawClock(p, QPointF(150, 220), 85, 11, 0);
  DrawClock(p, QPointF(480, 220), 85, 12, 0);
  p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(250, 250), QPointF(385, 250));
  p.drawLine(QPointF(385, 250), QPointF(370, 240));
  p.drawLine(QPointF(385, 250), QPointF(370, 260));
}

// Why: in summer the clock says 13 o'clock when the sun stands highest.
void DrawBackground2(QPainter& p) {  // the date field lies at 272,94
  p.fillRect(QRectF(0, 0, 639, 393), Qt::white);
  QLinearGradient sky(0, 0, 0, 300);
  sky.setColorAt(0, QColor(190, 215, 250));
  sky.setColorAt(1, QColor(250, 250, 255));
  p.fillRect(QRectF(0, 0, 639, 300), sky);
  p.fillRect(QRectF(0, 300, 639, 93), QColor(215, 235, 200));
  QPainterPath arc;
  // The sun's way from horizon to horizon, above the clocks' captions.
  arc.moveTo(60, 260);
  arc.quadTo(320, 80, 580, 260);
  p.setPen(QPen(kSun.darker(120), 2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  DrawSun(p, QPointF(320, 170), 24);
  DrawMoon(p, QPointF(590, 40), 20, QColor(190, 215, 250));
  DrawClock(p, QPointF(120, 200), 60, 12, 0);
  DrawClock(p, QPointF(520, 200), 60, 13, 0);
}

// Day and night halves; the texts on a light ribbon across them, readable on both.
void DrawEmblem(QPainter& p) {
  const QPointF centre(52.5, 52.5);
  p.setPen(QPen(kInk, 3));
  p.setBrush(kCream);
  p.drawEllipse(centre, 50, 50);
  p.save();
  p.setClipRect(QRectF(52.5, 0, 53, 105));
  p.setBrush(kNight);
  p.setPen(Qt::NoPen);
  p.drawEllipse(centre, 48, 48);
  p.restore();
  DrawSun(p, QPointF(32, 36), 9);
  DrawMoon(p, QPointF(72, 36), 10, kNight);
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(kCream);
  p.drawRoundedRect(QRectF(1.5, 58, 102, 38), 5, 5);
}

void DrawSong(QPainter& p) {
  p.fillRect(QRectF(0, 0, 633, 85), kCream);
  p.setPen(QPen(kInk, 1));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(20, 20 + i * 10), QPointF(613, 20 + i * 10));
  p.setBrush(kInk);
  for (int i = 0; i < 6; ++i) {
    const QPointF head(80 + i * 90, 55 - (i % 3) * 10);
    p.drawEllipse(head, 6, 4.5);
    p.drawLine(head + QPointF(6, 0), head + QPointF(6, -28));
  }
}

void DrawCaption(QPainter& p, const PictureCaption& caption) {
  p.setFont(CaptionFont(caption));
  p.setPen(caption.colour);
  p.drawText(caption.box, CaptionFlags(caption), caption.text);
}

}  // namespace

QSizeF PictureFrame(PictureKind kind) {
  switch (kind) {
    case PictureKind::Background1:
      return {661, 413};
    case PictureKind::Background2:
      return {639, 393};
    case PictureKind::Emblem:
      return {105, 105};
    case PictureKind::Song:
      return {633, 85};
  }
  return {};
}

std::vector<PictureCaption> PictureCaptions(PictureKind kind) {
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
  switch (kind) {
    case PictureKind::Background1:
      return {
          {{120, 14, 420, 40}, "Sommerzeit", 32, true, kInk},
          {{120, 56, 420, 40}, "Die erste Umstellung: 30. April 1916", 16, false, kInk},
          {{90, 310, 120, 20}, "23 Uhr", 15, true, kInk},
          {{420, 310, 120, 20}, "24 Uhr", 15, true, kRed},
          {{255, 134, 150, 44}, "Die Uhren springen eine Stunde vor", 13, false, kInk},
          {{245, 262, 170, 40}, "seither zweimal im Jahr", 13, false, kInk},
          {{30, 345, 480, 24},
           "In der Nacht zum 1. Mai 1916 zum ersten Mal in Deutschland",
           13,
           false,
           kInk,
           left},
      };
    case PictureKind::Background2:
      return {
          {{10, 10, 250, 60}, "Warum?", 30, true, kRed, topLeft},
          {{10, 52, 250, 60}, "Normalzeit ist Sonnenzeit.", 15, false, kInk, topLeft},
          {{220, 210, 200, 40}, "Die Sonne steht am höchsten:", 13, false, kInk},
          {{40, 265, 160, 30}, "Normalzeit: 12 Uhr", 13, true, kInk},
          {{430, 265, 180, 30}, "Sommerzeit: 13 Uhr", 13, true, kRed},
          {{20, 310, 480, 60},
           "Im Sommer geht die Uhr der Sonne eine Stunde voraus.",
           15,
           false,
           kInk,
           topLeft},
      };
    case PictureKind::Emblem:
      return {
          {{4, 60, 97, 20}, "Normalzeit", 13, true, kRed},
          {{4, 80, 97, 14}, "statt Sommerzeit", 9, false, kInk},
      };
    case PictureKind::Song:
      return {{{0, 60, 633, 24}, Q(SettingValue(Setting::SongTitle)), 14, true, kRed}};
  }
  return {};
}

QFont CaptionFont(const PictureCaption& caption) {
  QFont font("DejaVu Sans", 1);
  font.setPixelSize(caption.pixels);
  font.setBold(caption.bold);
  return font;
}

int CaptionFlags(const PictureCaption& caption) {
  return static_cast<int>(caption.align) | Qt::TextWordWrap;
}

void DrawPictureScenery(QPainter& p, PictureKind kind) {
  switch (kind) {
    case PictureKind::Background1:
      DrawBackground1(p);
      break;
    case PictureKind::Background2:
      DrawBackground2(p);
      break;
    case PictureKind::Emblem:
      DrawEmblem(p);
      break;
    case PictureKind::Song:
      DrawSong(p);
      break;
  }
}

void DrawPicture(QPainter& p, PictureKind kind) {
  DrawPictureScenery(p, kind);
  for (const PictureCaption& caption : PictureCaptions(kind)) DrawCaption(p, caption);
}

}  // namespace kal
