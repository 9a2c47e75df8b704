#include "template_layout.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace quellar::designer {
namespace {

// Tiles needed to cover `length` with windows of `window` overlapping by
// kTileOverlap.
int TilesAlong(double length, double window) {
  if (length <= window) return 1;
  return static_cast<int>(std::ceil((length - kTileOverlap) / (window - kTileOverlap) - 1e-9));
}

}  // namespace

TemplateLayout LayOutTemplate(const Design& design, const DesignAnalysis& analysis,
                              const QSizeF& printable) {
  TemplateLayout layout;
  layout.window = QSizeF(printable.width(), printable.height() - kTileFooterHeight);

  double half_span = 0;
  double x_min = std::min({0.0, analysis.cg_forward_limit, analysis.cg_aft_limit, analysis.cg,
                           analysis.lattice.np, analysis.geometry.np_geometric});
  double x_max = std::max({0.0, analysis.cg_forward_limit, analysis.cg_aft_limit, analysis.cg,
                           analysis.lattice.np, analysis.geometry.np_geometric});
  for (const Station& station : PlanformStations(design.planform)) {
    half_span = std::max(half_span, station.y);
    x_min = std::min(x_min, station.x_leading);
    x_max = std::max(x_max, station.x_leading + station.chord);
  }
  layout.extent = QRectF(QPointF(-kTileLabelRoom, x_min - kTileExtentMargin),
                         QPointF(half_span + kTileExtentMargin, x_max + kTileExtentMargin));

  layout.columns = TilesAlong(layout.extent.width(), layout.window.width());
  layout.rows = TilesAlong(layout.extent.height(), layout.window.height());
  const double step_u = layout.window.width() - kTileOverlap;
  const double step_v = layout.window.height() - kTileOverlap;
  const double covered_u = layout.columns * step_u + kTileOverlap;
  const double covered_v = layout.rows * step_v + kTileOverlap;
  const double u0 = layout.extent.center().x() - covered_u / 2;
  const double v0 = layout.extent.center().y() - covered_v / 2;
  if (static_cast<long>(layout.columns) * layout.rows > kMaxLaidOutTiles) return layout;
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      layout.tiles.push_back(
          {column, row, QRectF(QPointF(u0 + column * step_u, v0 + row * step_v), layout.window)});
    }
  }
  return layout;
}

QString TileName(const Tile& tile) {
  QString letters;
  for (int n = tile.column + 1; n > 0; n = (n - 1) / 26) {
    letters.prepend(QChar(u'A' + (n - 1) % 26));
  }
  return letters + QString::number(tile.row + 1);
}

}  // namespace quellar::designer
