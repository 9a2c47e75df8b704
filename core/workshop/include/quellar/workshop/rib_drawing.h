// A rib template as a display list at true size, for the printed template's
// rib pages, the SVG picture and the web page: the section, its chord line
// with a tick every 10 mm (a longer one every 50 mm), the elevons' hinge
// lines, the CG (a quartered circle) on the chord, the numbered marks (a
// joint's second set as "(1)" to "(9)", further out) and the caption's three
// lines above it, worded here and nowhere else.
//
// A rib's drawing frame is display_list.h's, in millimetres: x along the
// template's x (back, to the right), y its -z (down the page), the origin at
// the leading edge before the twist.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "quellar/drawing/display_list.h"
#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"
#include "quellar/workshop/rib_template.h"
#include "quellar/workshop/template_layout.h"

namespace quellar {

struct RibDrawingStyle {
  NumberFormat format;
  LengthUnit units = LengthUnit::kMillimetre;
  double pivot = 1;          // the chord fraction the twist turned about, for the caption
  std::size_t stations = 0;  // how many stations the wing has, for the station's name
};

// The station's name on paper: "raiz", "junção k", "ponta".
std::string StationName(std::size_t index, std::size_t count);

// "CG a 57,3 mm do bordo de ataque" (or "CG 12 mm à frente do bordo de
// ataque" when it lies ahead).
std::string CgFromLeadingEdge(double distance, LengthUnit units, NumberFormat format);

// The caption's three lines: what the rib is, where the CG lies on it and
// what its ticks are, whose marks and hinges it carries.
std::vector<std::string> RibCaption(const RibTemplate& rib, const RibDrawingStyle& style);

// Everything DrawRib draws lies within this, with room round it: the
// section and its marks with their numbers, the caption above them (its
// width estimated generously from its length, as the face is the view's).
DrawBounds RibExtent(const RibTemplate& rib, const RibDrawingStyle& style);

// What a page must carry to be printed: the outline, and the chord line,
// ticks, hinge lines and marks as segments.
TemplateContent RibContent(const RibTemplate& rib);

DisplayList DrawRib(const RibTemplate& rib, const RibDrawingStyle& style);

}  // namespace quellar
