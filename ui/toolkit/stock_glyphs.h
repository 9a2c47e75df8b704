// The stock button icons, drawn from vector outlines so that they stay crisp
// at every size and device pixel ratio.
#pragma once

#include <QIcon>
#include <QSize>

namespace quellar::ui {

enum class Glyph {
  kNone,
  kAll,    // two overlapping check marks, 18 x 19 at 96 dpi
  kRetry,  // two arrows chasing each other around a circle, 18 x 18
};

// The icon of `glyph` (a null icon for kNone). Normal mode: dark-green bodies
// with bright-green upper edges and a navy shadow on the lower edges, on a
// transparent background. Disabled mode: a white and grey outline.
QIcon GlyphIcon(Glyph glyph);

// The glyph's size in device-independent pixels (empty for kNone).
QSize GlyphSize(Glyph glyph);

}  // namespace quellar::ui
