// The wing diagram as the program decodes it: size, colours, where its lines
// and labels are, where nothing is drawn, and that it is decoded only once.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

#include "wing_diagram.h"

namespace {

using quellar::ui::WingDiagram;
using quellar::ui::WingDiagramDecodeCount;

constexpr int kBackground = 192;
// A pixel on a 1-pixel black line comes out of the lossy coding darker than
// this; a pixel that nothing was drawn on, however close to a line, lighter
// than kLight.
constexpr int kDark = 96;
constexpr int kLight = 140;

struct Segment {
  int x0, y0, x1, y1;
};
struct Rect {
  int left, top, right, bottom;  // inclusive
};

// Every straight line of the diagram, end points inclusive.
const Segment kLines[] = {
    {1, 98, 253, 98},
    {1, 231, 253, 231},  // panel separators
    // straight wing
    {54, 48, 201, 48},
    {54, 48, 54, 67},
    {201, 48, 201, 67},
    {128, 48, 128, 77},
    {54, 67, 128, 77},
    {201, 67, 128, 77},
    // forward-swept wing, its T dimension and the flight arrow
    {45, 128, 45, 152},
    {207, 128, 207, 152},
    {45, 128, 126, 175},
    {207, 128, 126, 175},
    {45, 152, 126, 205},
    {207, 152, 126, 205},
    {126, 175, 126, 205},
    {126, 128, 126, 175},
    {30, 141, 30, 190},
    {30, 141, 21, 151},
    {30, 141, 38, 150},
    // swept-back wing and its T dimension
    {126, 243, 22, 290},
    {126, 243, 230, 290},
    {126, 243, 126, 290},
    {22, 290, 22, 308},
    {230, 290, 230, 308},
    {126, 290, 22, 308},
    {126, 290, 230, 308},
    {230, 243, 230, 290},
};

// The dashed reference lines, as y, first x, last x.
const Segment kDashed[] = {{45, 128, 126, 128}, {126, 243, 230, 243}};

// The ends of the dimension arrows, where the arrowheads are.
const QPoint kArrowTips[] = {{126, 128}, {126, 175}, {230, 243}, {230, 290}};

// The ink boxes of the labels.
const Rect kLabels[] = {
    {30, 27, 50, 36},     {209, 52, 215, 61},
    {132, 60, 136, 67},  // T=0, P, R
    {136, 142, 156, 151}, {214, 134, 220, 143},
    {130, 182, 134, 189},                     // T<0, P, R
    {9, 196, 50, 208},    {9, 212, 47, 221},  // Direção, de Voo
    {201, 262, 221, 271}, {131, 265, 135, 272},
    {12, 295, 18, 304},  // T>0, R, P
    {12, 328, 61, 339},   {12, 343, 60, 352},
    {12, 359, 68, 368},  // Legenda:, Raiz = R, Ponta = P
    {11, 375, 86, 384},  // Tamanho = T
};

int Grey(int x, int y) { return qRed(WingDiagram().pixel(x, y)); }

// The pixels that may carry ink: every line, dash and label, widened by a
// pixel (the labels' descenders by two), and the arrowheads.
QImage InkMask() {
  QImage mask(254, 404, QImage::Format_Grayscale8);
  mask.fill(0);
  QPainter painter(&mask);
  painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
  for (const Segment& s : kLines) painter.drawLine(s.x0, s.y0, s.x1, s.y1);
  for (const Segment& s : kDashed) painter.drawLine(s.x0, s.y0, s.x1, s.y1);
  for (const QPoint& tip : kArrowTips) painter.fillRect(tip.x() - 3, tip.y() - 8, 7, 17, Qt::white);
  for (const Rect& r : kLabels) {
    painter.fillRect(QRect(QPoint(r.left - 1, r.top - 1), QPoint(r.right + 1, r.bottom + 2)),
                     Qt::white);
  }
  return mask;
}

TEST(WingDiagram, IsA254By404RgbPicture) {
  const QImage& picture = WingDiagram();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(254, 404));
  EXPECT_EQ(picture.format(), QImage::Format_RGB888);
}

TEST(WingDiagram, IsNeutralGreyEverywhere) {
  const QImage& picture = WingDiagram();
  int coloured = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
    }
  }
  EXPECT_EQ(coloured, 0);
}

TEST(WingDiagram, LinesLieWhereTheyAreDrawn) {
  for (const Segment& s : kLines) {
    // Points along the line, clear of its ends, where other lines meet it.
    for (int i = 2; i <= 8; ++i) {
      const double t = i / 10.0;
      const double x = s.x0 + t * (s.x1 - s.x0), y = s.y0 + t * (s.y1 - s.y0);
      // On a slanted line the pixel nearest the ideal line is the drawn one,
      // within half a pixel across the line.
      const bool steep = std::abs(s.y1 - s.y0) > std::abs(s.x1 - s.x0);
      const int darkest = steep ? std::min(Grey(int(std::floor(x)), int(std::lround(y))),
                                           Grey(int(std::ceil(x)), int(std::lround(y))))
                                : std::min(Grey(int(std::lround(x)), int(std::floor(y))),
                                           Grey(int(std::lround(x)), int(std::ceil(y))));
      EXPECT_LT(darkest, kDark) << "line " << s.x0 << "," << s.y0 << " - " << s.x1 << "," << s.y1
                                << " at " << x << "," << y;
    }
  }
}

TEST(WingDiagram, ReferenceLinesAreDashed) {
  for (const Segment& s : kDashed) {
    int dark = 0, gaps = 0;
    bool inDash = false;
    for (int x = s.x0; x <= s.x1; ++x) {
      const bool d = Grey(x, s.y0) < kDark;
      dark += d;
      if (inDash && !d) ++gaps;
      inDash = d;
    }
    const int length = s.x1 - s.x0 + 1;
    EXPECT_LT(Grey(s.x0, s.y0), kDark);
    EXPECT_LT(Grey(s.x1, s.y0), kDark);
    // Dashes of about 5 pixels, gaps of 3 or 4.
    EXPECT_GE(gaps, length / 10);
    EXPECT_LE(gaps, length / 8);
    EXPECT_NEAR(double(dark) / length, 5.0 / 8.5, 0.08);
  }
}

TEST(WingDiagram, DimensionArrowsHaveNarrowHeads) {
  for (const QPoint& tip : kArrowTips) {
    // The tip touches the edge being measured; the head widens away from it
    // to 5 pixels, the shaft alone runs on.
    const int inward = tip.y() == 128 || tip.y() == 243 ? 1 : -1;
    EXPECT_LT(Grey(tip.x(), tip.y()), kDark);
    for (int dx : {-2, 2}) EXPECT_LT(Grey(tip.x() + dx, tip.y() + 6 * inward), kDark);
    for (int dx : {-3, 3}) EXPECT_GT(Grey(tip.x() + dx, tip.y() + 6 * inward), kLight);
    for (int dx : {-2, 2}) EXPECT_GT(Grey(tip.x() + dx, tip.y() + 12 * inward), kLight);
  }
}

TEST(WingDiagram, LabelsFillTheirBoxes) {
  for (const Rect& r : kLabels) {
    // Ink in the first and last columns and rows of the box (a pixel of
    // leeway for the font's rounding), none in the ring around it.
    auto darkIn = [](int left, int top, int right, int bottom) {
      int darkest = 255;
      for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) darkest = std::min(darkest, Grey(x, y));
      return darkest < kDark;
    };
    const QString where = QStringLiteral("label at %1,%2").arg(r.left).arg(r.top);
    EXPECT_TRUE(darkIn(r.left, r.top, r.left, r.bottom)) << where.toStdString();
    EXPECT_TRUE(darkIn(r.right - 1, r.top, r.right, r.bottom)) << where.toStdString();
    EXPECT_TRUE(darkIn(r.left, r.top, r.right, r.top)) << where.toStdString();
    EXPECT_TRUE(darkIn(r.left, r.bottom - 1, r.right, r.bottom)) << where.toStdString();
    EXPECT_FALSE(darkIn(r.left - 2, r.top - 2, r.right + 2, r.top - 2)) << where.toStdString();
    EXPECT_FALSE(darkIn(r.left - 2, r.bottom + 2, r.right + 2, r.bottom + 2))
        << where.toStdString();
    EXPECT_FALSE(darkIn(r.left - 2, r.top, r.left - 2, r.bottom)) << where.toStdString();
    EXPECT_FALSE(darkIn(r.right + 2, r.top, r.right + 2, r.bottom)) << where.toStdString();
  }
}

TEST(WingDiagram, NothingIsDrawnElsewhere) {
  // Away from the drawing no pixel is dark; 8 x 8 blocks that hold no part of
  // the drawing are the flat background, exactly.
  const QImage mask = InkMask();
  int darkOutside = 0, offBackground = 0, flatBlocks = 0;
  for (int y = 0; y < 404; ++y)
    for (int x = 0; x < 254; ++x)
      darkOutside += qGray(mask.pixel(x, y)) == 0 && Grey(x, y) < kLight;
  for (int by = 0; by + 8 <= 404; by += 8) {
    for (int bx = 0; bx + 8 <= 254; bx += 8) {
      bool empty = true;
      for (int y = by; y < by + 8; ++y)
        for (int x = bx; x < bx + 8; ++x) empty = empty && qGray(mask.pixel(x, y)) == 0;
      if (!empty) continue;
      ++flatBlocks;
      for (int y = by; y < by + 8; ++y)
        for (int x = bx; x < bx + 8; ++x) offBackground += Grey(x, y) != kBackground;
    }
  }
  EXPECT_EQ(darkOutside, 0);
  EXPECT_EQ(offBackground, 0);
  EXPECT_GT(flatBlocks, 1000);  // most of the picture is background
}

TEST(WingDiagram, HiddenEdgeHoldsOnlyBackgroundAndSeparatorEnds) {
  // Image1 shows columns 0 to 248 and rows 0 to 400; what lies beyond is
  // background but for the last pixels of the two separator lines.
  for (int y = 0; y < 404; ++y) {
    for (int x = 249; x < 254; ++x) {
      if (y == 98 || y == 231) {
        EXPECT_LT(Grey(x, y), kDark) << x << "," << y;
      } else {
        EXPECT_GT(Grey(x, y), kLight) << x << "," << y;
      }
    }
  }
  for (int y = 401; y < 404; ++y)
    for (int x = 0; x < 254; ++x) EXPECT_EQ(Grey(x, y), kBackground) << x << "," << y;
}

TEST(WingDiagram, IsDecodedOnce) {
  const QImage& first = WingDiagram();
  const QImage& again = WingDiagram();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(first.constBits(), again.constBits());
  EXPECT_EQ(WingDiagramDecodeCount(), 1);
}

}  // namespace
