// The one QPainter painter of the core's display lists (display_list.h), for
// the screen, the PDF, the printer, PNG and SVG: it draws what the list
// holds and decides nothing.
#pragma once

#include <QPainter>
#include <QPointF>

#include "quellar/drawing/display_list.h"

namespace quellar::designer {

// Paints `list` with its origin at `origin` (device units of `painter`) and
// `scale` device units per millimetre, antialiased; texts in Liberation Sans
// at their size. Leaves the painter's state as it found it.
void PaintDisplayList(QPainter& painter, const DisplayList& list, QPointF origin, double scale);

}  // namespace quellar::designer
