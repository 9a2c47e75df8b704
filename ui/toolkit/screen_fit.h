// Where a window goes on a screen that may be too small for its designed
// place.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quellar::ui {

// The outer top-left corner for a window frame of `frame` size whose
// designed corner is `designed`, on a screen whose available area (without
// panels and docks) is `available`. Along each axis on its own: the
// designed coordinate when the frame fits there; otherwise the frame is
// moved just far enough for its far edge to meet the area's far edge, or
// for its near edge to meet the area's near edge when it started before the
// area; a frame larger than the area puts its top-left corner on the area's
// top-left corner, so that the caption and the first controls stay
// reachable. Sizes and places in the same (device-independent) pixels.
QPoint FitFrame(QPoint designed, QSize frame, const QRect& available);

}  // namespace quellar::ui
