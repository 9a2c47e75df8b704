// Clipping against an upright rectangle, and whether a point lies inside a
// polygon: what a tiled drawing asks of each tile. Coordinates are any one
// frame (display_list.h's millimetres, say); a rectangle is closed, its edges
// part of it.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "quellar/drawing/display_list.h"

namespace quellar {

// The part of the segment from `a` to `b` inside the closed rectangle `r`
// (Liang and Barsky's parametric clipping), from the end nearer `a`; none when
// they do not meet. A segment touching an edge or a corner meets it, as a
// segment of no length (a point) does that lies within it.
std::optional<std::pair<DrawPoint, DrawPoint>> ClipSegment(DrawPoint a, DrawPoint b,
                                                           const DrawBounds& r);

// The part of the closed polygon through `corners` inside the closed
// rectangle `r` (Sutherland and Hodgman's clipping, edge by edge): its corners
// in order, none when they do not meet. A concave polygon that the rectangle
// cuts in two comes back as one polygon whose two parts are joined along the
// rectangle's edge (which fills and outlines the same inside).
std::vector<DrawPoint> ClipPolygon(const std::vector<DrawPoint>& corners, const DrawBounds& r);

// Whether `p` lies inside the closed polygon through `corners` by the
// even-odd rule (a point on an edge may fall either way).
bool PolygonContains(const std::vector<DrawPoint>& corners, DrawPoint p);

}  // namespace quellar
