#include "display_list_painter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QVector>
#include <variant>

namespace quellar::designer {
namespace {

QColor ColourOf(const Colour& c) { return QColor(c.red, c.green, c.blue, c.alpha); }

QPen PenOf(const Stroke& stroke, double scale) {
  QPen pen(ColourOf(stroke.colour), stroke.width * scale);
  pen.setCosmetic(stroke.width == 0);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (!stroke.dash.empty() && stroke.width > 0) {
    // Qt's pattern is in pen widths.
    QVector<qreal> pattern;
    for (double mm : stroke.dash) pattern << mm / stroke.width;
    pen.setDashPattern(pattern);
  }
  return pen;
}

QPolygonF PolygonOf(const std::vector<DrawPoint>& points, QPointF origin, double scale) {
  QPolygonF polygon;
  for (const DrawPoint& p : points) polygon << origin + QPointF(p.x, p.y) * scale;
  return polygon;
}

void PaintText(QPainter& painter, const DrawText& text, QPointF origin, double scale) {
  QFont font(QStringLiteral("Liberation Sans"));
  // The size in the device's points: millimetres at `scale` device units.
  const double dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 96;
  font.setPointSizeF(text.size * scale * 72 / dpi);
  font.setBold(text.weight == TextWeight::kBold);
  painter.setFont(font);
  painter.setPen(ColourOf(text.colour));
  const QFontMetricsF metrics(font, painter.device());
  const QString words = QString::fromStdString(text.text);
  const double width = metrics.horizontalAdvance(words);
  double x = 0;
  if (text.anchor == TextAnchor::kMiddle) x = -width / 2;
  if (text.anchor == TextAnchor::kEnd) x = -width;
  double y = 0;  // the baseline, down from the anchor
  switch (text.baseline) {
    case TextBaseline::kBaseline:
      break;
    case TextBaseline::kTop:
      y = metrics.ascent();
      break;
    case TextBaseline::kMiddle:
      y = (metrics.ascent() - metrics.descent()) / 2;
      break;
    case TextBaseline::kBottom:
      y = -metrics.descent();
      break;
  }
  painter.save();
  painter.translate(origin + QPointF(text.at.x, text.at.y) * scale);
  if (text.rotation != 0) painter.rotate(text.rotation);
  painter.drawText(QPointF(x, y), words);
  painter.restore();
}

}  // namespace

void PaintDisplayList(QPainter& painter, const DisplayList& list, QPointF origin, double scale) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const DisplayItem& item : list.items) {
    if (const auto* line = std::get_if<DrawLine>(&item)) {
      painter.setPen(PenOf(line->stroke, scale));
      painter.setBrush(Qt::NoBrush);
      const QPolygonF points = PolygonOf(line->points, origin, scale);
      if (line->closed) {
        painter.drawPolygon(points);
      } else {
        painter.drawPolyline(points);
      }
    } else if (const auto* area = std::get_if<DrawArea>(&item)) {
      if (area->stroke) {
        painter.setPen(PenOf(*area->stroke, scale));
      } else {
        painter.setPen(Qt::NoPen);
      }
      painter.setBrush(ColourOf(area->fill));
      painter.drawPolygon(PolygonOf(area->points, origin, scale), Qt::WindingFill);
    } else {
      PaintText(painter, std::get<DrawText>(item), origin, scale);
    }
  }
  painter.restore();
}

}  // namespace quellar::designer
