// How the half wing at true scale is spread over printed pages: a grid of
// overlapping tiles that covers it. All lengths in millimetres.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <vector>

#include "quellar/design.h"

namespace quellar::designer {

// Neighbouring tiles show the same strip of the wing this wide.
inline constexpr double kTileOverlap = 10;
// Room kept round the drawing for marks and dimensions.
inline constexpr double kTileExtentMargin = 15;
// Room left of the root for the names and values of the marks.
inline constexpr double kTileLabelRoom = 45;
// The strip at the foot of every tiled page: calibration bars, the printing
// note, the page's place and the assembly map.
inline constexpr double kTileFooterHeight = 30;

// Grids with more tiles than this are not laid out tile by tile.
inline constexpr long kMaxLaidOutTiles = 10000;

// One page of the grid: its column and row (0-based) and the part of the
// drawing it shows.
struct Tile {
  int column = 0;
  int row = 0;
  QRectF window;
};

// Drawing coordinates lie as on the designer's screen: the wing's y (along
// the span) to the right, its x (back) down the page, so the flight
// direction is up; the origin is the root's leading edge.
struct TemplateLayout {
  QRectF extent;            // everything drawn, with its margins
  QSizeF window;            // the part of the drawing each page shows
  int columns = 0;          // tiles across
  int rows = 0;             // tiles down
  std::vector<Tile> tiles;  // row by row, each from left to right; empty when
                            // columns * rows > kMaxLaidOutTiles
};

// Lays the half wing of a valid design out on pages whose printable area
// (inside the margins) is `printable`, under a kTileFooterHeight footer. The
// extent is the outline and every mark (NP, CG and its limits, 25 % point),
// kTileLabelRoom to the left and kTileExtentMargin on the other sides; the
// grid is centred on it, each step kTileOverlap shorter than the window.
// Requires a printable area wider than kTileOverlap and taller than
// kTileFooterHeight + kTileOverlap.
TemplateLayout LayOutTemplate(const Design& design, const DesignAnalysis& analysis,
                              const QSizeF& printable);

// The tile's name on paper: its column as a letter and its row as a number
// from 1 ("A1", "B1", ..., "A2"; columns past Z go on "AA", "AB", ...).
QString TileName(const Tile& tile);

}  // namespace quellar::designer
