#include "airfoil_preview.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace quellar::designer {
namespace {

// The margin around the drawing, as a fraction of the area's smaller side.
constexpr double kMargin = 0.08;

struct ZRange {
  double low = 0;
  double high = 0;
};

ZRange ZRangeOf(const Airfoil& airfoil) {
  ZRange range;
  for (const auto* points : {&airfoil.contour, &airfoil.camber}) {
    for (const AirfoilPoint& p : *points) {
      if (!std::isfinite(p.z)) continue;
      range.low = std::min(range.low, p.z);
      range.high = std::max(range.high, p.z);
    }
  }
  return range;
}

QPolygonF ToDevice(const std::vector<AirfoilPoint>& points, QPointF origin, double scale) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const AirfoilPoint& p : points)
    polygon << QPointF(origin.x() + p.x * scale, origin.y() - p.z * scale);
  return polygon;
}

}  // namespace

AirfoilPreviewColours AirfoilColours() {
  return {QColor(214, 228, 245), QColor(31, 78, 140), QColor(200, 30, 30), QColor(110, 110, 110)};
}

void PaintAirfoil(QPainter& painter, const QRectF& area, const Airfoil& airfoil) {
  if (area.width() <= 0 || area.height() <= 0 || airfoil.camber.size() < 2) return;
  const double margin = kMargin * std::min(area.width(), area.height());
  const QRectF inner = area.adjusted(margin, margin, -margin, -margin);
  if (inner.width() <= 0 || inner.height() <= 0) return;
  const ZRange z = ZRangeOf(airfoil);
  const double thickness = z.high - z.low;
  const double scale =
      thickness > 0 ? std::min(inner.width(), inner.height() / thickness) : inner.width();
  // The chord centred across the area, the airfoil's z range centred down it.
  const QPointF origin(inner.center().x() - scale / 2,
                       inner.center().y() + (z.high + z.low) / 2 * scale);
  const AirfoilPreviewColours colours = AirfoilColours();

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QPointF leading = origin;
  const QPointF trailing = origin + QPointF(scale, 0);
  if (airfoil.contour.empty()) {
    // The flat plate: its camber line is its chord.
    painter.setPen(QPen(colours.outline, 2.0));
    painter.drawPolyline(ToDevice(airfoil.camber, origin, scale));
    painter.restore();
    return;
  }
  painter.setPen(QPen(colours.outline, 1.2));
  painter.setBrush(colours.fill);
  painter.drawPolygon(ToDevice(airfoil.contour, origin, scale));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours.chord, 0.8));
  painter.drawLine(leading, trailing);
  QPen camber(colours.camber, 1.0, Qt::DashLine);
  painter.setPen(camber);
  painter.drawPolyline(ToDevice(airfoil.camber, origin, scale));
  painter.restore();
}

AirfoilPreview::AirfoilPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("airfoilPreview"));
  setAccessibleName(QStringLiteral("Desenho do perfil"));
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  SetAirfoil(std::nullopt);
}

void AirfoilPreview::SetAirfoil(const std::optional<Airfoil>& airfoil) {
  airfoil_ = airfoil;
  if (!airfoil_) {
    setAccessibleDescription(QStringLiteral("Nenhum perfil"));
  } else if (airfoil_->contour.empty()) {
    setAccessibleDescription(QString::fromStdString(airfoil_->name) +
                             QStringLiteral(": uma linha reta, sem espessura"));
  } else {
    setAccessibleDescription(QString::fromStdString(airfoil_->name) +
                             QStringLiteral(": contorno, linha média tracejada e corda"));
  }
  update();
}

void AirfoilPreview::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
  if (airfoil_) {
    PaintAirfoil(painter, area, *airfoil_);
    return;
  }
  painter.setPen(QPen(AirfoilColours().chord, 1.0, Qt::DotLine));
  painter.drawLine(QPointF(area.left() + 0.1 * area.width(), area.center().y()),
                   QPointF(area.right() - 0.1 * area.width(), area.center().y()));
}

}  // namespace quellar::designer
