#pragma once
// How far apart two pictures are to the eye, for checks that must survive a
// font or FreeType update that moves a few glyph pixels but no more.

#include <QImage>

namespace quellar::test {

struct PictureDifference {
  bool same_size = false;
  // Mean over all pixels of the largest per-channel difference, in levels
  // (0 to 255). 0 when the sizes differ.
  double mean_difference = 0;
  // Pixels of either picture that no pixel of the other, at the same place or
  // one of its eight neighbours, matches within kLevelTolerance levels on
  // every channel: ink that appeared, vanished or moved by more than a pixel.
  int unmatched_pixels = 0;
};

// A pixel matches a neighbour when no channel differs by more than this.
inline constexpr int kLevelTolerance = 48;
// What LooksTheSame allows: a mean difference of at most two levels (the
// noise of the lossy coding and glyph pixels moved), and at most 32 unmatched
// pixels (0.03 % of the wing diagram: a few glyphs reshaped by the font
// engine). Drawing the diagram's labels with no hinting instead of full
// hinting gives 1.9 levels and 4 pixels; erasing one line of it, about 150.
inline constexpr double kMaxMeanDifference = 2.0;
inline constexpr int kMaxUnmatchedPixels = 32;

// Compares `a` and `b` (any formats, read as RGB). Domain: any two images,
// null ones included (a null and a non-null image differ in size).
PictureDifference ComparePictures(const QImage& a, const QImage& b);

// True when `d` is within the tolerance above: same size, mean difference at
// most kMaxMeanDifference, at most kMaxUnmatchedPixels unmatched pixels.
bool LooksTheSame(const PictureDifference& d);

}  // namespace quellar::test
