// What a template's tiled pages carry besides the drawing, as display lists
// in millimetres on the page (display_list.h; the origin at the printable
// area's top-left corner): the calibration bars and the note to print at
// true size, the flight arrow, the assembly map, the printed neighbours'
// edges and the registration marks. Worded and measured here for the
// desktop's PDF and printer and for the web page's print alike.
#pragma once

#include <string>
#include <vector>

#include "quellar/drawing/display_list.h"
#include "quellar/workshop/template_layout.h"

namespace quellar {

// Typographic points as millimetres.
inline constexpr double kMillimetresPerPoint = 25.4 / 72;

// Under a page's drawing (its window `top` mm high): two solid bars, exactly
// 100 mm and 4 in long, their lengths named beside them, and the note to
// print at true size, from the left edge.
DisplayList CalibrationBars(double top);

// The page's place, in bold at the foot of the footer that starts at `top`:
// "Asa · gabarito 1:1 · folha B1 · página 3 de 9".
DisplayList PagePlace(double top, const std::string& place);

// "página 3 de 9".
std::string PageOfCount(int page, int count);

// The flight direction: an arrow up along x = `x` from top + 24 to top + 5,
// "voo" left of it.
DisplayList FlightArrow(double x, double top);

// The printed tiles of `layout` with `drawn` (the half wing's or a rib's
// outline, in the layout's frame) on them, fitted into `box`; the tile
// `current` (an index, or -1 for none) shaded; with `text_size` > 0 (mm),
// each tile's name and page number ("A1", "p. 2"; the first tile's page
// `first_page`) at its centre.
DisplayList AssemblyMap(const DrawBounds& box, const TemplateLayout& layout,
                        const std::vector<DrawPoint>& drawn, int current, double text_size,
                        int first_page);

// On the page showing `tile` of `layout` (the window's top-left at the
// page's origin): dashed lines where the printed neighbours' edges fall,
// and every registration mark (RegistrationMarks) moved by `origin`, where
// the layout's frame's origin lands on the page: a ring of 2.5 mm with a
// cross of 8 mm.
DisplayList TileEdges(const TemplateLayout& layout, const Tile& tile, DrawPoint origin);

}  // namespace quellar
