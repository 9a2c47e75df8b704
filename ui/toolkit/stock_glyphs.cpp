#include "toolkit/stock_glyphs.h"

#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace quellar::ui {
namespace {

// One check mark: a short stroke down to the right, then a long one up to
// the right, `origin` being the left end of the short stroke.
QPainterPath CheckMark(QPointF origin) {
  QPolygonF outline;
  for (const QPointF& p : {QPointF(0, 6), QPointF(2.2, 3.8), QPointF(4.6, 6.2), QPointF(10.8, 0),
                           QPointF(13, 2.2), QPointF(4.6, 10.6)}) {
    outline << origin + p;
  }
  outline << outline.front();
  QPainterPath path;
  path.addPolygon(outline);
  return path;
}

// Back to front: the second mark overlaps the first with its own edges.
QList<QPainterPath> DoubleCheckMarks() {
  return {CheckMark(QPointF(0, 1.5)), CheckMark(QPointF(4.8, 7))};
}

// An arc of the circle around `centre` from `start` degrees sweeping `sweep`
// degrees (counter-clockwise positive), thickened into a band, with an
// arrowhead at its end pointing along the direction of travel.
QPainterPath ChasingArrow(QPointF centre, qreal radius, qreal start, qreal sweep) {
  const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  QPainterPath arc;
  arc.arcMoveTo(circle, start);
  arc.arcTo(circle, start, sweep);
  QPainterPathStroker stroker;
  stroker.setWidth(2.6);
  stroker.setCapStyle(Qt::FlatCap);
  QPainterPath band = stroker.createStroke(arc);

  const QPointF tip_base = arc.currentPosition();
  const QPointF to_centre = centre - tip_base;
  const qreal length = std::hypot(to_centre.x(), to_centre.y());
  const QPointF inward = to_centre / length;
  // Travel direction: perpendicular to the radius, turning with the sweep.
  const QPointF travel =
      sweep < 0 ? QPointF(inward.y(), -inward.x()) : QPointF(-inward.y(), inward.x());
  QPolygonF head;
  head << tip_base + inward * 3.2 << tip_base - inward * 3.2 << tip_base + travel * 3.6
       << tip_base + inward * 3.2;
  QPainterPath arrow;
  arrow.addPolygon(head);
  return band.united(arrow).simplified();
}

QList<QPainterPath> ChasingArrows() {
  const QPointF centre(9, 9);
  // Qt's angles run counter-clockwise from three o'clock; y grows downwards.
  // Upper arrow: from the left over the top to the right (clockwise).
  const QPainterPath upper = ChasingArrow(centre, 6, 190, -150);
  // Lower arrow: from the right along the bottom to the left (clockwise).
  const QPainterPath lower = ChasingArrow(centre, 6, 10, -150);
  return {upper, lower};
}

// The glyph's parts, drawn back to front.
QList<QPainterPath> GlyphParts(Glyph glyph) {
  switch (glyph) {
    case Glyph::kAll:
      return DoubleCheckMarks();
    case Glyph::kRetry:
      return ChasingArrows();
    case Glyph::kNone:
      break;
  }
  return {};
}

class GlyphEngine : public QIconEngine {
 public:
  explicit GlyphEngine(Glyph glyph) : glyph_(glyph), parts_(GlyphParts(glyph)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const QSizeF design = GlyphSize(glyph_);
    const qreal scale = std::min(rect.width() / design.width(), rect.height() / design.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.x() + (rect.width() - design.width() * scale) / 2,
                       rect.y() + (rect.height() - design.height() * scale) / 2);
    painter->scale(scale, scale);
    painter->setPen(Qt::NoPen);
    for (const QPainterPath& path : parts_) {
      if (mode == QIcon::Disabled) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::white, 1.0));
        painter->drawPath(path.translated(1, 1));
        painter->setPen(QPen(QColor(128, 128, 128), 1.0));
        painter->drawPath(path);
      } else {
        constexpr qreal kEdge = 0.9;
        painter->setPen(Qt::NoPen);
        painter->fillPath(path.translated(0.8, 0.8), QColor(0, 0, 128));
        painter->fillPath(path, QColor(0, 128, 0));
        painter->fillPath(path.subtracted(path.translated(0, kEdge)), QColor(0, 255, 0));
        painter->fillPath(path.subtracted(path.translated(0, -kEdge)), QColor(0, 0, 128));
      }
    }
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap canvas(size);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return canvas;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return GlyphSize(glyph_).scaled(size, Qt::KeepAspectRatio);
  }

  QIconEngine* clone() const override { return new GlyphEngine(glyph_); }

 private:
  Glyph glyph_;
  QList<QPainterPath> parts_;
};

}  // namespace

QSize GlyphSize(Glyph glyph) {
  switch (glyph) {
    case Glyph::kAll:
      return {18, 19};
    case Glyph::kRetry:
      return {18, 18};
    case Glyph::kNone:
      break;
  }
  return {};
}

QIcon GlyphIcon(Glyph glyph) {
  if (glyph == Glyph::kNone) return {};
  return QIcon(new GlyphEngine(glyph));
}

}  // namespace quellar::ui
