#include "template_layout.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quellar::designer {
namespace {

// Tiles needed to cover `length` with windows of `window` overlapping by
// kTileOverlap.
int TilesAlong(double length, double window) {
  if (length <= window) return 1;
  return static_cast<int>(std::ceil((length - kTileOverlap) / (window - kTileOverlap) - 1e-9));
}

// Whether the segment from a to b meets the closed rectangle r (Liang and
// Barsky's clipping).
bool SegmentMeetsRect(const QPointF& a, const QPointF& b, const QRectF& r) {
  double t0 = 0;
  double t1 = 1;
  const double d[2] = {b.x() - a.x(), b.y() - a.y()};
  const double lo[2] = {r.left() - a.x(), r.top() - a.y()};
  const double hi[2] = {r.right() - a.x(), r.bottom() - a.y()};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (lo[axis] > 0 || hi[axis] < 0) return false;
      continue;
    }
    double enter = lo[axis] / d[axis];
    double leave = hi[axis] / d[axis];
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    if (t0 > t1) return false;
  }
  return true;
}

// A grid of `columns` x `rows` windows from `origin`, by steps of `step`.
struct Grid {
  QPointF origin;
  int columns = 0;
  int rows = 0;
};

QRectF WindowAt(const Grid& grid, const QSizeF& window, const QSizeF& step, int column, int row) {
  return {QPointF(grid.origin.x() + column * step.width(), grid.origin.y() + row * step.height()),
          window};
}

int CarryingTiles(const Grid& grid, const QSizeF& window, const QSizeF& step,
                  const TemplateContent& content) {
  int count = 0;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      if (CarriesContent(WindowAt(grid, window, step, column, row), content)) ++count;
    }
  }
  return count;
}

}  // namespace

QPolygonF HalfWingOutline(const Design& design) {
  const std::vector<Station> stations = PlanformStations(design.planform);
  QPolygonF outline;
  for (const Station& s : stations) outline << QPointF(s.y, s.x_leading);
  for (auto s = stations.rbegin(); s != stations.rend(); ++s)
    outline << QPointF(s->y, s->x_leading + s->chord);
  return outline;
}

TemplateContent ContentOfTemplate(const Design& design, const DesignAnalysis& analysis) {
  TemplateContent content;
  content.outline = HalfWingOutline(design);
  const std::vector<Station> stations = PlanformStations(design.planform);
  for (double x : {analysis.cg_forward_limit, analysis.cg_aft_limit, analysis.cg,
                   analysis.lattice.np, analysis.geometry.np_geometric}) {
    content.marks.emplace_back(QPointF(0, x), QPointF(0, x));
  }
  const QPointF mac(analysis.geometry.mac_y, analysis.geometry.np_geometric);
  content.marks.emplace_back(mac, mac);
  for (const Station& s : stations)
    content.marks.emplace_back(QPointF(s.y, s.x_leading), QPointF(s.y, analysis.cg));
  return content;
}

bool CarriesContent(const QRectF& window, const TemplateContent& content) {
  for (const QLineF& mark : content.marks) {
    if (SegmentMeetsRect(mark.p1(), mark.p2(), window)) return true;
  }
  const QPolygonF& outline = content.outline;
  for (qsizetype i = 0; i < outline.size(); ++i) {
    if (SegmentMeetsRect(outline[i], outline[(i + 1) % outline.size()], window)) return true;
  }
  // No edge meets the window: it lies wholly inside the outline or out of it.
  return outline.containsPoint(window.center(), Qt::OddEvenFill);
}

TemplateLayout LayOutTemplate(const Design& design, const DesignAnalysis& analysis,
                              const QSizeF& printable) {
  TemplateLayout layout;
  layout.window = QSizeF(printable.width(), printable.height() - kTileFooterHeight);
  const TemplateContent content = ContentOfTemplate(design, analysis);

  QRectF carried = content.outline.boundingRect();
  for (const QLineF& mark : content.marks) {
    carried |= QRectF(mark.p1(), mark.p2()).normalized().adjusted(0, 0, 1e-9, 1e-9);
  }
  layout.extent =
      QRectF(QPointF(-kTileLabelRoom, carried.top() - kTileExtentMargin),
             QPointF(carried.right() + kTileExtentMargin, carried.bottom() + kTileExtentMargin));

  const QSizeF step(layout.window.width() - kTileOverlap, layout.window.height() - kTileOverlap);
  const int columns = TilesAlong(layout.extent.width(), layout.window.width());
  const int rows = TilesAlong(layout.extent.height(), layout.window.height());
  if (static_cast<long>(columns) * rows > kMaxLaidOutTiles) {
    layout.columns = columns;
    layout.rows = rows;
    return layout;
  }

  // The grid's origin tried at `phases` places within a step before the
  // carried rectangle's corner (a large grid is only centred).
  const int phases = static_cast<long>(columns) * rows > 600 ? 1 : 32;
  Grid best;
  int best_count = std::numeric_limits<int>::max();
  bool best_names = false;
  double best_off_centre = 0;
  for (int i = 0; i < phases; ++i) {
    for (int j = 0; j < phases; ++j) {
      Grid grid;
      if (phases == 1) {
        grid.columns = columns;
        grid.rows = rows;
        grid.origin = layout.extent.center() - QPointF((columns * step.width() + kTileOverlap) / 2,
                                                       (rows * step.height() + kTileOverlap) / 2);
      } else {
        grid.origin =
            carried.topLeft() - QPointF(i * step.width() / phases, j * step.height() / phases);
        grid.columns = TilesAlong(carried.right() - grid.origin.x(), layout.window.width());
        grid.rows = TilesAlong(carried.bottom() - grid.origin.y(), layout.window.height());
      }
      const int count = CarryingTiles(grid, layout.window, step, content);
      const bool names = grid.origin.x() <= -kTileLabelRoom;
      const QPointF centre = grid.origin + QPointF((grid.columns * step.width() + kTileOverlap) / 2,
                                                   (grid.rows * step.height() + kTileOverlap) / 2);
      const double off_centre =
          std::abs(centre.x() - carried.center().x()) + std::abs(centre.y() - carried.center().y());
      if (count < best_count || (count == best_count && names && !best_names) ||
          (count == best_count && names == best_names && off_centre < best_off_centre)) {
        best = grid;
        best_count = count;
        best_names = names;
        best_off_centre = off_centre;
      }
    }
  }

  // The printed tiles, their columns and rows counted from the first printed.
  int first_column = best.columns;
  int first_row = best.rows;
  int last_column = -1;
  int last_row = -1;
  for (int row = 0; row < best.rows; ++row) {
    for (int column = 0; column < best.columns; ++column) {
      const QRectF window = WindowAt(best, layout.window, step, column, row);
      if (!CarriesContent(window, content)) continue;
      layout.tiles.push_back({column, row, window});
      first_column = std::min(first_column, column);
      first_row = std::min(first_row, row);
      last_column = std::max(last_column, column);
      last_row = std::max(last_row, row);
    }
  }
  for (Tile& tile : layout.tiles) {
    tile.column -= first_column;
    tile.row -= first_row;
  }
  layout.columns = std::max(0, last_column - first_column + 1);
  layout.rows = std::max(0, last_row - first_row + 1);
  return layout;
}

RibLayout LayOutRibs(const std::vector<QRectF>& extents,
                     const std::vector<TemplateContent>& contents, const QSizeF& window) {
  RibLayout layout;
  layout.grids.resize(extents.size());
  const QSizeF step(window.width() - kTileOverlap, window.height() - kTileOverlap);
  double used = 0;  // down the current page of whole ribs
  for (std::size_t i = 0; i < extents.size(); ++i) {
    const QRectF& extent = extents[i];
    if (extent.width() <= window.width() && extent.height() <= window.height()) {
      if (layout.pages.empty() || layout.pages.back().tile >= 0 ||
          used + extent.height() > window.height()) {
        layout.pages.emplace_back();
        used = 0;
      }
      layout.pages.back().ribs.push_back({i, QPointF(-extent.left(), used - extent.top())});
      used += extent.height();
      continue;
    }
    const int columns = TilesAlong(extent.width(), window.width());
    const int rows = TilesAlong(extent.height(), window.height());
    if (static_cast<long>(columns) * rows > kMaxLaidOutTiles) {
      layout.needed += static_cast<long>(columns) * rows;
      continue;
    }
    TemplateLayout& grid = layout.grids[i];
    grid.extent = extent;
    grid.window = window;
    grid.columns = columns;
    grid.rows = rows;
    const Grid whole{extent.topLeft(), columns, rows};
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const QRectF w = WindowAt(whole, window, step, column, row);
        if (!CarriesContent(w, contents[i])) continue;
        layout.pages.push_back({{{i, -w.topLeft()}}, static_cast<int>(grid.tiles.size())});
        grid.tiles.push_back({column, row, w});
      }
    }
  }
  layout.needed += static_cast<long>(layout.pages.size());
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
