// A panel cut from a foam block with a hot wire stretched between two
// towers: the wire's path around the panel's inner (root) and outer (tip)
// sections, and the moves of the towers that drive its two ends.
//
// The block lies between the towers with the panel's inner section on the
// face nearer the left tower (axes X/Y) and its outer section on the face
// nearer the right one (U/V); the block's length is the panel's span. In
// each face's plane the section is drawn at true size in the panel's frame:
// x back from the inner section's leading edge, z up from its chord line.
// The outer section's leading edge lies `sweep` behind the inner one's, and
// each section is turned by its twist (leading edge up positive) about the
// point of its chord line at the pivot fraction.
//
// The wire starts behind the trailing edge, comes forward horizontally to
// it, runs over the upper surface to the leading edge and back along the
// lower one to the trailing edge, and leaves as it came, on the kerf-offset
// outline throughout, so that what stays inside is the section itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/design.h"
#include "quellar/workshop/outline_offset.h"

namespace quellar {

// A rectangular notch in the lower surface for a spar, its middle at a
// chord fraction; the same width and depth on both sections. Its walls are
// square to the chord, its floor parallel to the chord at `depth` above the
// lower surface at the notch's middle.
struct SparSlot {
  double position = 0.3;  // chord fraction of the middle, above 0 and below 1
  double width = 0;       // mm, above the kerf
  double depth = 0;       // mm, above 0, the floor below the upper surface
};

// The defaults are the workshop's first settings: those the hot-wire dialog
// opens with before any are remembered, and quellar-cg --export-gcode's.
struct HotwireSettings {
  double kerf = 0.5;             // mm the wire melts away, 0 to kMaxKerf
  double tower_distance = 1000;  // mm between the towers' planes
  double foam_offset = 100;      // mm from the left tower's plane to the block's inner face
  double pivot = 1;     // chord fraction the twist turns about, 0 to 1 (1: the trailing edge)
  int points = 400;     // points on each section's outline, kMinHotwirePoints to kMaxHotwirePoints
  double lead_in = 20;  // mm from the start point forward to the trailing edge, above 0
  std::optional<SparSlot> slot;
};

inline constexpr double kMaxKerf = 5;
inline constexpr int kMinHotwirePoints = 20;
inline constexpr int kMaxHotwirePoints = 100000;
inline constexpr double kMaxLeadIn = 1000;

// Which setting or value stops a cut.
enum class HotwireField {
  kDesign,   // the design itself is invalid
  kPanel,    // no such panel
  kAirfoil,  // a section without a contour (the flat plate)
  kKerf,
  kTowers,  // the tower distance
  kFoam,    // the block's place
  kPivot,
  kPoints,
  kLeadIn,
  kSlot,
  kFeed,  // the G-code's feed
};

// Why there is no cut, in Portuguese, naming the setting or the section.
struct HotwireError {
  HotwireField field = HotwireField::kDesign;
  std::string message;
};

// One wire position given as its two ends' tower coordinates: X/Y on the
// left tower, U/V on the right, mm. X and U grow forward (towards the
// leading edge), Y and V up; the origin is where the wire's left end
// starts, the same origin for both towers.
struct TowerPoint {
  double x = 0;
  double y = 0;
  double u = 0;
  double v = 0;
};

// A section drawn in its face's plane and the wire's loop around it.
struct HotwireProfile {
  std::string airfoil;  // its name as shown
  double chord = 0;
  double twist = 0;
  // The section as built: the closed outline (last joins first) in the
  // contour's order, with the spar slot, scaled, twisted and placed.
  std::vector<FacePoint> outline;
  // The wire's loop: `outline` offset outward by half the kerf, starting
  // and ending (the same point twice) where the horizontal line back from
  // the trailing edge's middle meets it, in the outline's order.
  std::vector<FacePoint> loop;
  // Indices in `loop` of the points both sections share: its start, the
  // leading edge's offset, the slot's corners' offsets, its end.
  std::vector<std::size_t> keys;
};

struct HotwireCut {
  int panel = 0;  // 1-based
  double span = 0;
  double sweep = 0;
  HotwireProfile root;  // the panel's inner section
  HotwireProfile tip;   // its outer section
  // The wire on each face, point for point: the start (lead_in behind the
  // loop's start), the loop resampled to settings.points points (the first
  // and last equal), the start again. Between two shared keys each loop's
  // points lie at equal fractions of its length, the same fractions on
  // both, so the wire never twists along the cut.
  std::vector<FacePoint> root_path;
  std::vector<FacePoint> tip_path;
  // The same wire positions carried out along the wire to the towers:
  // X/Y = P + (P - Q) a / span and U/V = Q + (Q - P) b / span, with P and Q
  // the root and tip points, a the gap from the left tower to the block and
  // b from the block to the right tower; in TowerPoint's frame.
  std::vector<TowerPoint> towers;
};

// The cut of panel `panel` (1-based) of `design`, or why not: an invalid
// design (ValidatePlanform, ValidateDesignValues), no such panel, a section
// without a contour, a setting out of its range (kerf 0 to kMaxKerf, tower
// distance above 0 up to kMaxLength, the block between the towers, pivot 0
// to 1, points kMinHotwirePoints to kMaxHotwirePoints, lead-in above 0 up to
// kMaxLeadIn), a spar slot that does not fit in either section. Any finite
// or non-finite input; never throws.
std::variant<HotwireCut, HotwireError> PlanHotwireCut(const Design& design, int panel,
                                                      const HotwireSettings& settings);

// Reads a spar slot as typed on a command line, "POSITION:WIDTH:DEPTH":
// three decimal numbers (ParseDecimal with `format`) joined by ":", no
// other text. nullopt when it does not read; the values are not checked
// (PlanHotwireCut and PlanRibTemplates refuse a slot that does not fit).
std::optional<SparSlot> ParseSparSlot(std::string_view text, NumberFormat format);

}  // namespace quellar
