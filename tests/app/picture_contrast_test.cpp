// Every text of the main window's own pictures against every pixel of the scenery under it.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "app/pictures.hpp"
#include "tests/support/contrast.hpp"

namespace kal {
namespace {

using test_support::ContrastRatio;
using test_support::kTextContrast;

constexpr int kDetail = 3;  // image pixels per frame pixel, so thin lines under a text count

TEST(PictureContrast, EveryCaptionReadsOnWhatLiesUnderIt) {
  const struct {
    PictureKind kind;
    const char* name;
  } pictures[] = {{PictureKind::Background1, "Background1"},
                  {PictureKind::Background2, "Background2"},
                  {PictureKind::Emblem, "Emblem"},
                  {PictureKind::Song, "Song"}};
  for (const auto& picture : pictures) {
    const QSizeF frame = PictureFrame(picture.kind);
    QImage scenery((frame * kDetail).toSize(), QImage::Format_ARGB32);
    scenery.fill(Qt::transparent);
    QPainter painter(&scenery);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kDetail, kDetail);
    DrawPictureScenery(painter, picture.kind);
    const auto captions = PictureCaptions(picture.kind);
    ASSERT_FALSE(captions.empty()) << picture.name;
    for (const PictureCaption& caption : captions) {
      const QRectF text = QFontMetricsF(CaptionFont(caption))
                              .boundingRect(caption.box, CaptionFlags(caption), caption.text);
      const QRect under =
          QRectF(text.topLeft() * kDetail, text.size() * kDetail).toAlignedRect() & scenery.rect();
      ASSERT_FALSE(under.isEmpty())
          << picture.name << ": " << caption.text.toStdString() << " " << text.x() << ","
          << text.y() << " " << text.width() << "x" << text.height();
      double worst = 21;
      bool seeThrough = false;
      for (int y = under.top(); y <= under.bottom(); ++y) {
        for (int x = under.left(); x <= under.right(); ++x) {
          const QColor pixel = scenery.pixelColor(x, y);
          // What shows through would depend on the window behind the picture.
          if (pixel.alpha() != 255) seeThrough = true;
          worst = std::min(worst, ContrastRatio(caption.colour, pixel));
        }
      }
      EXPECT_FALSE(seeThrough) << picture.name << ": \"" << caption.text.toStdString()
                               << "\" lies partly on no drawing";
      EXPECT_GE(worst, kTextContrast)
          << picture.name << ": \"" << caption.text.toStdString() << "\"";
    }
  }
}

}  // namespace
}  // namespace kal
