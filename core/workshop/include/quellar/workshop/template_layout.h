// How a drawing at true scale is spread over printed pages: a grid of
// overlapping tiles that covers the half wing (or a rib too large for one
// page), of which only the tiles carrying part of it are printed. All lengths
// in millimetres, in the drawing's frame of display_list.h (y down).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "quellar/drawing/display_list.h"
#include "quellar/wing/design.h"

namespace quellar {

// Neighbouring tiles show the same strip of the drawing this wide.
inline constexpr double kTileOverlap = 10;
// Room kept round the half wing for marks and dimensions.
inline constexpr double kTileExtentMargin = 15;
// Room left of the root for the names and values of the marks.
inline constexpr double kTileLabelRoom = 45;
// The strip at the foot of every tiled page: calibration bars, the printing
// note, the page's place and the assembly map.
inline constexpr double kTileFooterHeight = 30;
// Grids with more tiles than this are not laid out tile by tile.
inline constexpr long kMaxLaidOutTiles = 10000;

struct SheetSize {
  double width = 0;
  double height = 0;
  friend bool operator==(const SheetSize&, const SheetSize&) = default;
};

// One printed page of a grid: its column and row (0-based, counted from the
// first printed) and the part of the drawing it shows.
struct Tile {
  int column = 0;
  int row = 0;
  DrawBounds window;
};

struct TemplateLayout {
  DrawBounds extent;        // everything drawn, with its margins
  SheetSize window;         // the part of the drawing each page shows
  int columns = 0;          // the grid's columns, first to last printed
  int rows = 0;             // the grid's rows, first to last printed
  std::vector<Tile> tiles;  // the printed tiles, row by row, each from left
                            // to right; empty when the grid over the extent
                            // would take more than kMaxLaidOutTiles
};

// What a page must carry to be printed: a closed outline, and marks as
// segments (a point as a segment of no length).
struct TemplateContent {
  std::vector<DrawPoint> outline;
  std::vector<std::pair<DrawPoint, DrawPoint>> marks;
};

// The half wing's drawing frame is as on the designer's screen: the wing's y
// (along the span) to the right, its x (back) down the page, so the flight
// direction is up; the origin is the root's leading edge. Its outline: the
// leading edge from the root to the tip, then the trailing edge back.
// Requires a valid planform.
std::vector<DrawPoint> HalfWingOutline(const Design& design);

// The half wing's outline and its marks: the NP, the CG, its limits and the
// 25 % point at the root, the 25 %-MAC point at its station, and at every
// station the CG's distance from the leading edge.
TemplateContent ContentOfTemplate(const Design& design, const DesignAnalysis& analysis);

// Whether the closed rectangle `window` holds part of the outline (its
// inside or its edge) or of a mark.
bool CarriesContent(const DrawBounds& window, const TemplateContent& content);

// Lays the half wing of a valid design out on pages whose printable area
// (inside the margins) is `printable`, under a kTileFooterHeight footer. The
// extent is the outline and every mark, kTileLabelRoom to the left and
// kTileExtentMargin on the other sides. The grid's steps are kTileOverlap
// shorter than the window; of the grids over the outline and the marks
// (their origin tried at 1/32 of a step apart) the one with the fewest tiles
// carrying them is taken, preferring one that also holds the names left of
// the root, then the most central. Requires a printable area wider than
// kTileOverlap and taller than kTileFooterHeight + kTileOverlap.
TemplateLayout LayOutTemplate(const Design& design, const DesignAnalysis& analysis,
                              SheetSize printable);

// Where the rib templates go, on pages showing `window` each: whole ribs
// stacked down a page, as many as fit, each at the left; a rib that fits a
// page only turned a quarter (its chord down the page) goes on a page of its
// own, turned; a rib that fits neither way is tiled like the wing, its grid
// from its extent's top-left corner, only the tiles carrying part of it
// printed. Each rib's drawing frame is its own.
struct RibPlacement {
  std::size_t rib = 0;
  // A page's point, mm from the window's top-left, is the drawing's point
  // (x, y) plus this; turned, it is (-y, x) (a quarter clockwise) plus this.
  DrawPoint offset;
  bool turned = false;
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
// `extents` and `contents` are the ribs'; requires a window wider and
// taller than kTileOverlap.
RibLayout LayOutRibs(const std::vector<DrawBounds>& extents,
                     const std::vector<TemplateContent>& contents, SheetSize window);

// Where the printed tiles of `layout` are lined up, in the drawing's frame: a
// mark in the middle of every overlap strip two printed tiles share, near
// both ends of each tile's edge, and where strips cross.
std::vector<DrawPoint> RegistrationMarks(const TemplateLayout& layout);

// Whether the tile at `column`, `row` is printed.
bool TilePrinted(const TemplateLayout& layout, int column, int row);

// The tile's name on paper: its column as a letter and its row as a number
// from 1 ("A1", "B1", ..., "A2"; columns past Z go on "AA", "AB", ...).
std::string TileName(const Tile& tile);

}  // namespace quellar
