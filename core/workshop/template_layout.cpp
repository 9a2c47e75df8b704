#include "quellar/workshop/template_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "quellar/drawing/clip.h"
#include "quellar/wing/planform.h"

namespace quellar {
namespace {

double Width(const DrawBounds& r) { return r.right - r.left; }
double Height(const DrawBounds& r) { return r.bottom - r.top; }

// Tiles needed to cover `length` with windows of `window` overlapping by
// kTileOverlap.
int TilesAlong(double length, double window) {
  if (length <= window) return 1;
  return static_cast<int>(std::ceil((length - kTileOverlap) / (window - kTileOverlap) - 1e-9));
}

// A grid of `columns` x `rows` windows from `origin`, by steps of `step`.
struct Grid {
  DrawPoint origin;
  int columns = 0;
  int rows = 0;
};

DrawBounds WindowAt(const Grid& grid, SheetSize window, SheetSize step, int column, int row) {
  const double left = grid.origin.x + column * step.width;
  const double top = grid.origin.y + row * step.height;
  return {left, top, left + window.width, top + window.height};
}

int CarryingTiles(const Grid& grid, SheetSize window, SheetSize step,
                  const TemplateContent& content) {
  int count = 0;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      if (CarriesContent(WindowAt(grid, window, step, column, row), content)) ++count;
    }
  }
  return count;
}

// The printed tiles of `grid`, their columns and rows counted from the first
// printed, into `layout`.
void TakePrinted(const Grid& grid, SheetSize step, const TemplateContent& content,
                 TemplateLayout& layout) {
  int first_column = grid.columns;
  int first_row = grid.rows;
  int last_column = -1;
  int last_row = -1;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const DrawBounds window = WindowAt(grid, layout.window, step, column, row);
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
}

}  // namespace

std::vector<DrawPoint> HalfWingOutline(const Design& design) {
  const std::vector<Station> stations = PlanformStations(design.planform);
  std::vector<DrawPoint> outline;
  for (const Station& s : stations) outline.push_back({s.y, s.x_leading});
  for (auto s = stations.rbegin(); s != stations.rend(); ++s)
    outline.push_back({s->y, s->x_leading + s->chord});
  return outline;
}

TemplateContent ContentOfTemplate(const Design& design, const DesignAnalysis& analysis) {
  TemplateContent content;
  content.outline = HalfWingOutline(design);
  for (double x : {analysis.cg_forward_limit, analysis.cg_aft_limit, analysis.cg,
                   analysis.lattice.np, analysis.geometry.np_geometric}) {
    content.marks.push_back({{0, x}, {0, x}});
  }
  const DrawPoint mac{analysis.geometry.mac_y, analysis.geometry.np_geometric};
  content.marks.push_back({mac, mac});
  for (const Station& s : PlanformStations(design.planform))
    content.marks.push_back({{s.y, s.x_leading}, {s.y, analysis.cg}});
  return content;
}

bool CarriesContent(const DrawBounds& window, const TemplateContent& content) {
  for (const auto& [a, b] : content.marks) {
    if (ClipSegment(a, b, window)) return true;
  }
  const std::vector<DrawPoint>& outline = content.outline;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (ClipSegment(outline[i], outline[(i + 1) % outline.size()], window)) return true;
  }
  // No edge meets the window: it lies wholly inside the outline or out of it.
  return PolygonContains(outline,
                         {(window.left + window.right) / 2, (window.top + window.bottom) / 2});
}

TemplateLayout LayOutTemplate(const Design& design, const DesignAnalysis& analysis,
                              SheetSize printable) {
  TemplateLayout layout;
  layout.window = {printable.width, printable.height - kTileFooterHeight};
  const TemplateContent content = ContentOfTemplate(design, analysis);

  DisplayList everything;
  everything.Polyline("", content.outline, true, {});
  for (const auto& [a, b] : content.marks) everything.Line("", a, b, {});
  const DrawBounds carried = *everything.Bounds();
  layout.extent = {-kTileLabelRoom, carried.top - kTileExtentMargin,
                   carried.right + kTileExtentMargin, carried.bottom + kTileExtentMargin};

  const SheetSize step{layout.window.width - kTileOverlap, layout.window.height - kTileOverlap};
  const int columns = TilesAlong(Width(layout.extent), layout.window.width);
  const int rows = TilesAlong(Height(layout.extent), layout.window.height);
  if (static_cast<long>(columns) * rows > kMaxLaidOutTiles) {
    layout.columns = columns;
    layout.rows = rows;
    return layout;
  }

  // The grid's origin tried at `phases` places within a step before the
  // carried rectangle's corner (a large grid is only centred).
  const int phases = static_cast<long>(columns) * rows > 600 ? 1 : 32;
  const DrawPoint carried_centre{(carried.left + carried.right) / 2,
                                 (carried.top + carried.bottom) / 2};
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
        grid.origin = {(layout.extent.left + layout.extent.right) / 2 -
                           (columns * step.width + kTileOverlap) / 2,
                       (layout.extent.top + layout.extent.bottom) / 2 -
                           (rows * step.height + kTileOverlap) / 2};
      } else {
        grid.origin = {carried.left - i * step.width / phases,
                       carried.top - j * step.height / phases};
        grid.columns = TilesAlong(carried.right - grid.origin.x, layout.window.width);
        grid.rows = TilesAlong(carried.bottom - grid.origin.y, layout.window.height);
      }
      const int count = CarryingTiles(grid, layout.window, step, content);
      const bool names = grid.origin.x <= -kTileLabelRoom;
      const double off_centre =
          std::abs(grid.origin.x + (grid.columns * step.width + kTileOverlap) / 2 -
                   carried_centre.x) +
          std::abs(grid.origin.y + (grid.rows * step.height + kTileOverlap) / 2 - carried_centre.y);
      if (count < best_count || (count == best_count && names && !best_names) ||
          (count == best_count && names == best_names && off_centre < best_off_centre)) {
        best = grid;
        best_count = count;
        best_names = names;
        best_off_centre = off_centre;
      }
    }
  }
  TakePrinted(best, step, content, layout);
  return layout;
}

RibLayout LayOutRibs(const std::vector<DrawBounds>& extents,
                     const std::vector<TemplateContent>& contents, SheetSize window) {
  RibLayout layout;
  layout.grids.resize(extents.size());
  const SheetSize step{window.width - kTileOverlap, window.height - kTileOverlap};
  double used = 0;  // down the current page of whole ribs
  for (std::size_t i = 0; i < extents.size(); ++i) {
    const DrawBounds& extent = extents[i];
    const double width = Width(extent);
    const double height = Height(extent);
    if (width <= window.width && height <= window.height) {
      if (layout.pages.empty() || layout.pages.back().tile >= 0 ||
          layout.pages.back().ribs.front().turned || used + height > window.height) {
        layout.pages.emplace_back();
        used = 0;
      }
      layout.pages.back().ribs.push_back({i, {-extent.left, used - extent.top}, false});
      used += height;
      continue;
    }
    if (height <= window.width && width <= window.height) {
      // Turned a quarter clockwise: (x, y) goes to (-y, x), so the extent's
      // bottom edge lands at the page's left and its left edge at the top.
      layout.pages.push_back({{{i, {extent.bottom, -extent.left}, true}}, -1});
      continue;
    }
    const int columns = TilesAlong(width, window.width);
    const int rows = TilesAlong(height, window.height);
    if (static_cast<long>(columns) * rows > kMaxLaidOutTiles) {
      layout.needed += static_cast<long>(columns) * rows;
      continue;
    }
    TemplateLayout& grid = layout.grids[i];
    grid.extent = extent;
    grid.window = window;
    grid.columns = columns;
    grid.rows = rows;
    const Grid whole{{extent.left, extent.top}, columns, rows};
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const DrawBounds w = WindowAt(whole, window, step, column, row);
        if (!CarriesContent(w, contents[i])) continue;
        layout.pages.push_back(
            {{{i, {-w.left, -w.top}, false}}, static_cast<int>(grid.tiles.size())});
        grid.tiles.push_back({column, row, w});
      }
    }
  }
  layout.needed += static_cast<long>(layout.pages.size());
  return layout;
}

bool TilePrinted(const TemplateLayout& layout, int column, int row) {
  return std::any_of(layout.tiles.begin(), layout.tiles.end(),
                     [&](const Tile& tile) { return tile.column == column && tile.row == row; });
}

std::vector<DrawPoint> RegistrationMarks(const TemplateLayout& layout) {
  std::vector<DrawPoint> marks;
  const double in = 2 * kTileOverlap;
  for (const Tile& tile : layout.tiles) {
    const DrawBounds& w = tile.window;
    const double u = w.right - kTileOverlap / 2;   // strip shared with the next column
    const double v = w.bottom - kTileOverlap / 2;  // strip shared with the next row
    const bool next_column = TilePrinted(layout, tile.column + 1, tile.row);
    const bool next_row = TilePrinted(layout, tile.column, tile.row + 1);
    if (next_column) {
      marks.push_back({u, w.top + in});
      marks.push_back({u, w.bottom - in});
    }
    if (next_row) {
      marks.push_back({w.left + in, v});
      marks.push_back({w.right - in, v});
    }
    if (next_column && next_row) marks.push_back({u, v});
  }
  return marks;
}

std::string TileName(const Tile& tile) {
  std::string letters;
  for (int n = tile.column + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters + std::to_string(tile.row + 1);
}

}  // namespace quellar
