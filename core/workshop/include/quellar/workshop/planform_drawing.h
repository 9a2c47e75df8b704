// What a drawing of a design's planform shows, in model millimetres: the
// numbers every drawing of the wing (the designer's picture, the printed
// template, the web page) takes, so that each draws the same wing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"

namespace quellar {

// A point of the planform: x back from the root's leading edge, y along the
// span (the right half's y >= 0), mm.
struct PlanPoint {
  double x = 0;
  double y = 0;
};

struct PlanLine {
  PlanPoint from;
  PlanPoint to;
};

struct PlanformDrawing {
  // The right half's outline: the leading edge from the root outward, then
  // the trailing edge from the outermost tip back to the root. The left
  // half is its mirror image (y to -y).
  std::vector<PlanPoint> outline;
  // Where neighbouring panels meet, leading edge to trailing edge (right half).
  std::vector<PlanLine> panel_joins;
  // Each elevon's area on the right half: hinge at the inner section, hinge
  // at the outer, trailing edge at the outer, trailing edge at the inner.
  // The hinge line runs at the hinge's fraction of the local chord.
  std::vector<std::array<PlanPoint, 4>> elevons;
  // The mean aerodynamic chord at its station, leading to trailing edge.
  PlanLine mac;
  // Positions along x: the geometric 25 % point, the lattice's NP, the CG for
  // the chosen margin and the recommended range (kStaticMarginHigh to
  // kStaticMarginLow).
  double np_geometric = 0;
  double np = 0;
  double cg = 0;
  double cg_forward_limit = 0;
  double cg_aft_limit = 0;
  // The recommended range as an area: the right half's outline between
  // cg_forward_limit and cg_aft_limit (its left half the mirror image), so
  // that it stays within the wing; empty where the range misses the wing.
  std::vector<PlanPoint> cg_band;
  // Everything above lies within x_min to x_max and |y| <= half_span.
  double half_span = 0;
  double x_min = 0;
  double x_max = 0;
};

// The drawing of a valid design from its analysis (AnalyseDesign's result).
PlanformDrawing DrawPlanform(const Design& design, const DesignAnalysis& analysis);

// A length as a drawing labels it, in `units` with its symbol: to 0.1 mm or
// 0.01 in, trailing zeros dropped ("187,5 mm", "250 mm", "7,38 in").
std::string DrawingLengthLabel(double mm, LengthUnit units, NumberFormat format);

}  // namespace quellar
