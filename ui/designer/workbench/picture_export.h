// The planform drawing as a picture file: PNG at a chosen size, or SVG
// (with the rib templates at true size below it).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "planform_painter.h"
#include "quellar/wing/design.h"

namespace quellar::designer {

enum class PictureFormat { kPng, kSvg };

// Sizes a picture may have, pixels on each side.
inline constexpr int kMinPictureSide = 100;
inline constexpr int kMaxPictureSide = 10000;

// The format a file name asks for by its extension (".svg", any case: SVG;
// anything else: PNG).
PictureFormat PictureFormatOf(const QString& path);

// The drawing on a white picture of `size` pixels (each side within
// kMinPictureSide..kMaxPictureSide). Its labels keep their size relative to
// the picture: the picture's resolution grows with its width from 96 dpi at
// 1000 pixels (never below 96 dpi).
QImage RenderPlanformPicture(const QSize& size, const Design& design,
                             const DesignAnalysis& analysis, const PlanformPaintStyle& style);

// Writes the drawing of a valid design to `path` as `format`, `size` pixels,
// atomically. The SVG's view box is that size, and when a section has an
// airfoil with a contour (HasRibContours) it grows below (and wider, if a
// rib is) by the rib templates stacked one under another at true size
// (the core's DrawRib; pivot at the trailing edge, no spar slot): the SVG's size is
// given in millimetres, a unit of its view box being 25.4 / dpi mm at the
// picture's resolution. Returns an empty text, or why it could not be
// written (in Portuguese).
QString ExportPlanformPicture(const QString& path, PictureFormat format, const QSize& size,
                              const Design& design, const DesignAnalysis& analysis,
                              const PlanformPaintStyle& style);

}  // namespace quellar::designer
