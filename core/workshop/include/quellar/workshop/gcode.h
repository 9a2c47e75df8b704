// A hot-wire cutter's program: the moves of PlanHotwireCut as G-code for a
// four-axis machine (two towers, each moving one end of the wire in its
// own plane).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"
#include "quellar/workshop/hotwire_path.h"

namespace quellar {

// The letters of the four axes: the left tower's horizontal and vertical,
// then the right tower's.
enum class GcodeAxes { kXYUV, kXYZA };

struct GcodeSettings {
  double feed = 300;  // mm/min, above 0 up to kMaxFeed
  GcodeAxes axes = GcodeAxes::kXYUV;
  // The other half of the wing: each panel's root at the right tower and
  // its tip at the left, the block still foam_offset from the left tower
  // (the mirror image of the cut, since the halves are mirror images).
  bool mirrored = false;
};

inline constexpr double kMaxFeed = 10000;

// The program cutting `panels` (1-based, in the order given; empty: every
// panel from the root outward) of `design`, one after another, in plain
// ASCII text with "\n" line ends:
//   a header of ";" comments naming the design, each panel (its span and
//   sections), the units and every setting (kerf, tower distance, the
//   block's place, feed, axes, pivot, points, lead-in, slot) and the origin;
//   G21 (mm), G90 (absolute), G1 F<feed>;
//   for each panel a comment, a move to its start, one G1 line with all four
//   axes for every point of HotwireCut::towers (lead-in, the loop, lead-out
//   to the start), then back to the origin (all axes 0) unless the lead-out
//   already ends there (a mirrored cut's start is it); between panels M0,
//   a pause to put the next block in place; M2 at the end.
// Coordinates with 3 decimals and "." whatever the locale (FormatFixed).
// Non-ASCII letters of names become their plain letters or "?" (some
// controllers read high bytes as commands). The error: a feed out of
// range, or the first fault of PlanHotwireCut (for a wing without panels,
// its planform's).
std::variant<std::string, HotwireError> FormatHotwireGcode(const Design& design,
                                                           const std::vector<int>& panels,
                                                           const HotwireSettings& settings,
                                                           const GcodeSettings& gcode);

// A tower may carry the wire's end beyond the block by at most this
// fraction of the nearer section's chord before the settings are warned of.
inline constexpr double kMaxTowerReach = 0.5;

// The warning for settings that send one tower's end of the wire far beyond
// the block (a short block far from a tower: each tower moves the wire's end
// by how much the two faces differ, times its gap to the block over the
// block's span), as a line for the dialog: the first panel and tower
// farther from the block than the block is wide whose reach beyond its face
// exceeds kMaxTowerReach times that face's chord, the reach in mm
// (`format`'s separator). "" when there is none, or the
// cut has a fault (FormatHotwireGcode's error says it).
std::string HotwireReachWarning(const Design& design, const std::vector<int>& panels,
                                const HotwireSettings& settings, const GcodeSettings& gcode,
                                NumberFormat format);

}  // namespace quellar
