// A wing's rib templates: every section (the root, each joint between
// panels, the outermost tip) drawn at true size for the builder to cut ribs
// or foam-cutting templates from, with what helps set it up on the wing.
//
// Each template lies in its own plane: x back from its leading edge (before
// the twist), z up from its chord line, millimetres. The section is placed
// exactly as the hot-wire path places it (hotwire_path.h): its airfoil at
// the station's chord, the spar slot when asked, turned by its twist
// (leading edge up positive) about the chord line's point at the pivot
// fraction.
//
// The numbered marks tell the two people guiding a wire along a panel's
// inner and outer templates where each should be at the same moment: mark k
// on both templates is where the wire of PlanHotwireCut passes at the same
// point of its run. A joint between two panels belongs to both, so its
// template carries two sets: the inner panel's (this is its outer end) and
// the outer panel's (this is its inner end).
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "quellar/wing/design.h"
#include "quellar/workshop/hotwire_path.h"
#include "quellar/workshop/outline_offset.h"

namespace quellar {

struct RibTemplateSettings {
  double pivot = 1;  // chord fraction the twist turns about, 0 to 1 (0: leading edge; 1: trailing)
  std::optional<SparSlot> slot;  // a notch in the lower surface, as the hot wire cuts it
};

// The marks of a set are numbered 1 to kRibMarks - 1, at the wire's run
// divided in kRibMarks equal parts.
inline constexpr int kRibMarks = 10;
// The chord line's ticks are this many millimetres apart.
inline constexpr double kRibTickStep = 10;

// A numbered mark on the section's outline, and the outward unit normal of
// the outline there.
struct RibMark {
  int number = 0;
  FacePoint at;
  FacePoint outward;
};

// The marks a panel's wire sets on one of its end sections.
struct RibMarkSet {
  int panel = 0;           // 1-based
  bool outer_end = false;  // the template is the panel's outer section (else its inner one)
  std::vector<RibMark> marks;
};

// A panel's elevon hinge line across the section: square to the chord at
// the hinge's chord fraction, from the lower surface to the upper (both the
// chord line's point for a section without a contour).
struct RibHinge {
  int panel = 0;  // 1-based
  double fraction = 0;
  FacePoint lower;
  FacePoint upper;
};

struct RibTemplate {
  int station = 0;      // 0: the root; k: panel k's outer section
  std::string airfoil;  // its name as shown
  double chord = 0;
  double twist = 0;
  // The section as built: closed (the last point joins the first), in the
  // contour's order; empty for a section without a contour (the flat
  // plate), which is its chord line alone.
  std::vector<FacePoint> outline;
  FacePoint leading;  // the chord line's ends, twisted
  FacePoint trailing;
  // The CG at the chosen margin (the analysis's), measured along this
  // station's chord from its leading edge (negative ahead of it), and that
  // point of the chord line, twisted (beyond the chord line's ends when the
  // CG lies off this chord).
  double cg_from_leading = 0;
  FacePoint cg;
  // The chord line's points every kRibTickStep mm from the leading edge:
  // floor(chord / kRibTickStep) + 1 of them.
  std::vector<FacePoint> ticks;
  // The hinge lines of the panels on either side that have an elevon (one
  // line where both hinge at the same fraction), inner panel first.
  std::vector<RibHinge> hinges;
  // The marks of the panels on either side whose both end sections have a
  // contour, inner panel first.
  std::vector<RibMarkSet> marks;
};

// The templates of every station of `design`, root first, with the CG of
// `analysis` (AnalyseDesign's for this design). An error (HotwireError's
// field and its Portuguese message) for an invalid design, a pivot outside
// 0..1, a spar slot out of its ranges or not fitting a section with a
// contour, a degenerate contour. The marks come from PlanHotwireCut with no
// kerf, so where a panel's two sections are the same airfoil they lie at
// equal fractions of each outline's length (from the trailing edge's
// middle over the upper surface), and otherwise at equal fractions of each
// stretch between the points both sections share (the leading edge, the
// slot's corners). Any input; never throws.
std::variant<std::vector<RibTemplate>, HotwireError> PlanRibTemplates(
    const Design& design, const DesignAnalysis& analysis, const RibTemplateSettings& settings);

// Whether any section of `design` has an airfoil with a contour (a design
// whose sections are all flat plates has no ribs worth printing).
bool HasRibContours(const Design& design);

}  // namespace quellar
