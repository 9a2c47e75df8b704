// What ComparePictures and LooksTheSame accept as the same picture and what
// not, on the wing diagram: coding noise and a label moved by a pixel (what a
// font update does) pass; a line gone, a line added, a lighter background or
// another size fail.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

#include "picture_difference.h"
#include "wing_diagram.h"

namespace {

using quellar::test::ComparePictures;
using quellar::test::LooksTheSame;

QImage Diagram() { return quellar::ui::WingDiagram().convertToFormat(QImage::Format_RGB32); }

// Adds `delta` levels to every channel of every pixel, clamped.
void AddToEveryPixel(QImage& image, const std::function<int(int, int)>& delta) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int v = qBound(0, qRed(image.pixel(x, y)) + delta(x, y), 255);
      image.setPixel(x, y, qRgb(v, v, v));
    }
  }
}

struct Case {
  const char* what;
  std::function<QImage()> make;
  bool same;
};

TEST(PictureDifference, TellsWhatTheEyeWouldTell) {
  const Case cases[] = {
      {"the picture itself", [] { return Diagram(); }, true},
      {"coding noise of two levels",
       [] {
         QImage image = Diagram();
         AddToEveryPixel(image, [](int x, int y) { return (x * 7 + y * 13) % 5 - 2; });
         return image;
       },
       true},
      {"the 'Ponta = P' label moved right by a pixel",
       [] {
         QImage image = Diagram();
         const QImage label = image.copy(QRect(QPoint(10, 357), QPoint(70, 370)));
         QPainter(&image).drawImage(11, 357, label);
         return image;
       },
       true},
      {"a line gone",
       [] {
         QImage image = Diagram();
         QPainter painter(&image);
         painter.setPen(QColor(192, 192, 192));
         painter.drawLine(54, 48, 201, 48);
         return image;
       },
       false},
      {"a line of 40 pixels added",
       [] {
         QImage image = Diagram();
         QPainter(&image).fillRect(100, 20, 40, 1, Qt::black);
         return image;
       },
       false},
      {"the background eight levels lighter",
       [] {
         QImage image = Diagram();
         AddToEveryPixel(image, [](int, int) { return 8; });
         return image;
       },
       false},
      {"a row shorter", [] { return Diagram().copy(0, 0, 254, 403); }, false},
      {"nothing", [] { return QImage(); }, false},
  };
  const QImage original = Diagram();
  ASSERT_FALSE(original.isNull());
  for (const Case& c : cases) {
    const QImage other = c.make();
    const auto d = ComparePictures(original, other);
    EXPECT_EQ(LooksTheSame(d), c.same)
        << c.what << ": mean " << d.mean_difference << ", unmatched " << d.unmatched_pixels;
    EXPECT_EQ(LooksTheSame(ComparePictures(other, original)), c.same) << c.what << ", reversed";
  }
}

}  // namespace
