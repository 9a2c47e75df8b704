// A design drawn 1:1 for the workshop, in millimetres, as the DXF export
// lays it out: the planform seen from above, nose up, and below it every
// section's rib side by side. The drawing's x runs along the span (the
// planform's y, the right half to the right), its y forward (the planform's
// -x), so the root's leading edge is the origin.
#pragma once

#include <string>
#include <vector>

#include "quellar/wing/design.h"

namespace quellar {

struct DrawingPoint {
  double x = 0;
  double y = 0;
};

struct DrawingPolyline {
  std::vector<DrawingPoint> points;
  bool closed = true;
};

struct DrawingLine {
  DrawingPoint from;
  DrawingPoint to;
};

struct DrawingText {
  DrawingPoint at;  // the left end of the text's base line
  double height = 0;
  std::string text;  // UTF-8
};

struct DesignDrawing {
  DrawingPolyline outline;            // layer "contorno"
  std::vector<DrawingPolyline> ribs;  // layer "nervuras": the root's, then each panel tip's
  std::vector<DrawingLine> marks;     // layer "marcas"
  std::vector<DrawingText> labels;    // layer "texto": one a rib
};

// The gap between the planform and the ribs, and between ribs, mm.
inline constexpr double kDrawingGap = 20;
// The labels' height, mm.
inline constexpr double kDrawingTextHeight = 5;

// The drawing of a design that AnalyseDesign accepted, and of its analysis.
//
// Outline: both halves as one closed polyline, the leading edges from the
// left tip through the root to the right tip, then the trailing edges back
// from the right tip to the left one (the root's corners once each).
//
// Ribs: each section's airfoil contour (ResolveAirfoil) at the section's
// chord, turned by its twist about the trailing edge (positive: leading
// edge up), leading edge to the left, a closed polyline of the contour's
// points in order (a last point equal to the first left out). The flat
// plate has no contour: its rib is the chord line, turned the same way, an
// open polyline of two points. The ribs stand in a row from the left end
// of the planform, kDrawingGap apart, their highest point kDrawingGap below
// the planform's rearmost trailing edge.
//
// Marks: the MAC as a line on each half, at ±mac_y from mac_x to
// mac_x + mac; the CG (analysis.cg) as a cross on the centre line, two lines
// a tenth of the root chord long.
//
// Labels: under each rib, kDrawingGap below its lowest point, "raiz: " or
// "painel N: " and the airfoil's name as the results show it.
DesignDrawing DrawDesign(const Design& design, const DesignAnalysis& analysis);

}  // namespace quellar
