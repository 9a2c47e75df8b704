// How the half wing at true scale is spread over printed pages: a grid of
// overlapping tiles that covers it. All lengths in millimetres.
#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "quellar/wing/design.h"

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

// One printed page of the grid: its column and row (0-based) and the part of
// the drawing it shows.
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
  int columns = 0;          // the grid's columns, first to last printed
  int rows = 0;             // the grid's rows, first to last printed
  std::vector<Tile> tiles;  // the printed tiles, row by row, each from left
                            // to right; empty when the grid over the extent
                            // would take more than kMaxLaidOutTiles
};

// The half wing's outline in drawing coordinates: the leading edge from the
// root to the tip, then the trailing edge back. Requires a valid planform.
QPolygonF HalfWingOutline(const Design& design);

// What a tile must carry to be printed, in drawing coordinates: the half
// wing's outline, and the marks: the NP, the CG, its limits and the 25 %
// point at the root, the 25 %-MAC point at its station, and at every
// station the CG's distance from the leading edge.
struct TemplateContent {
  QPolygonF outline;
  std::vector<QLineF> marks;  // points as lines of no length
};
TemplateContent ContentOfTemplate(const Design& design, const DesignAnalysis& analysis);

// Whether the closed rectangle `window` holds part of the outline (its
// inside or its edge) or of a mark.
bool CarriesContent(const QRectF& window, const TemplateContent& content);

// Lays the half wing of a valid design out on pages whose printable area
// (inside the margins) is `printable`, under a kTileFooterHeight footer. The
// extent is the outline and every mark (NP, CG and its limits, 25 % point),
// kTileLabelRoom to the left and kTileExtentMargin on the other sides. The
// grid's steps are kTileOverlap shorter than the window; of the grids over
// the outline and the marks (their origin tried at 1/32 of a step apart)
// the one with the fewest tiles carrying them is taken, preferring one that
// also holds the names left of the root, then the most central; only the
// tiles carrying something are printed, and the columns and rows are
// counted from the first printed. Requires a printable area wider than
// kTileOverlap and taller than kTileFooterHeight + kTileOverlap.
TemplateLayout LayOutTemplate(const Design& design, const DesignAnalysis& analysis,
                              const QSizeF& printable);

// Where the rib templates go, on pages showing `window` (the tiles' window)
// each: whole ribs stacked down a page, as many as fit, each at the left;
// a rib larger than the window tiled like the wing, its grid from its
// extent's top-left corner by steps kTileOverlap shorter than the window,
// only the tiles carrying part of it printed. Drawing coordinates are each
// rib's own.
struct RibPlacement {
  std::size_t rib = 0;
  QPointF offset;  // a page's point, mm from the window's top-left, is the drawing's plus this
};
struct RibPage {
  std::vector<RibPlacement> ribs;  // the whole ribs on the page, or the tiled one
  int tile = -1;                   // a tile's index in its rib's grid; -1: whole ribs
};
struct RibLayout {
  std::vector<RibPage> pages;
  // One per rib: its printed tiles when it is tiled (none otherwise).
  std::vector<TemplateLayout> grids;
  // The pages needed: pages.size(), or more when a rib's grid would take
  // more than kMaxLaidOutTiles (it is then not laid out).
  long needed = 0;
};
// `extents` and `contents` are the ribs' (RibExtent, RibContent); requires a
// window wider and taller than kTileOverlap.
RibLayout LayOutRibs(const std::vector<QRectF>& extents,
                     const std::vector<TemplateContent>& contents, const QSizeF& window);

// The tile's name on paper: its column as a letter and its row as a number
// from 1 ("A1", "B1", ..., "A2"; columns past Z go on "AA", "AB", ...).
QString TileName(const Tile& tile);

}  // namespace quellar::designer
