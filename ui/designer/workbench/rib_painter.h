// A rib template painted at true size, for the template's rib pages and the
// SVG drawing: the section, its chord line with ticks, the CG mark, the
// elevon hinge lines, the numbered marks and a caption naming them.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"
#include "quellar/workshop/rib_template.h"
#include "template_layout.h"

namespace quellar::designer {

struct RibPaintStyle {
  NumberFormat format;
  LengthUnit units = LengthUnit::kMillimetre;
  double pivot = 1;  // the chord fraction the twist turned about, for the caption
  int stations = 0;  // how many stations the wing has, for the station's name
};

// The station's name on paper: "raiz", "junção k", "ponta".
QString StationName(std::size_t index, std::size_t count);

// "CG a 57,3 mm do bordo de ataque" (or "CG 12 mm à frente do bordo de
// ataque" when it lies ahead).
QString CgFromLeadingEdge(double distance, LengthUnit units, NumberFormat format);

// A rib's drawing coordinates are millimetres with u along the template's
// x (back, to the right) and v its -z (down the page), the origin at the
// leading edge before the twist. Everything PaintRib paints lies within
// RibExtent: the section and its marks with room for their numbers, the
// caption above them.
QRectF RibExtent(const RibTemplate& rib);

// What a page must carry to be printed, in drawing coordinates: the
// outline, and the chord line, ticks, hinge lines and marks as lines.
TemplateContent RibContent(const RibTemplate& rib);

// Paints `rib` with its drawing's origin at `origin` (device units of
// `painter`) at `scale` device units per millimetre.
void PaintRib(QPainter& painter, QPointF origin, double scale, const RibTemplate& rib,
              const RibPaintStyle& style);

}  // namespace quellar::designer
