#pragma once

// The main window's own pictures, drawn in a fixed logical frame and scaled to wherever they
// are shown. Their texts are kept apart from the scenery under them, so that what lies under
// each text can be drawn alone and its contrast checked.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

namespace kal {

enum class PictureKind { Background1, Background2, Emblem, Song };

struct PictureCaption {
  QRectF box;  // in the picture's frame; the text is wrapped into it
  QString text;
  int pixels = 13;
  bool bold = false;
  QColor colour;
  Qt::Alignment align = Qt::AlignCenter;
};

// The logical size every drawing of the kind is made in.
QSizeF PictureFrame(PictureKind kind);
std::vector<PictureCaption> PictureCaptions(PictureKind kind);
QFont CaptionFont(const PictureCaption& caption);
int CaptionFlags(const PictureCaption& caption);

// Everything of the picture but its texts.
void DrawPictureScenery(QPainter& p, PictureKind kind);
// The whole picture in its frame.
void DrawPicture(QPainter& p, PictureKind kind);

}  // namespace kal
