// The nodes a panel method lays on a section's contour: the contour is
// splined through its points by arc length (natural cubic splines in x and
// z), and the nodes are spaced along it, close at the leading and trailing
// edges where the surface speed changes fastest.
#pragma once

#include <variant>
#include <vector>

#include "quellar/wing/airfoil.h"

namespace quellar {

// The default node count of the section analyses: about what the reference
// programs lay on a section, fine enough that cl moves by less than 0.002
// when it doubles.
inline constexpr int kSectionNodes = 160;

// `count` nodes (at least 20) on the contour of `airfoil` (an outline from
// the trailing edge over the upper surface to the leading edge and back,
// as Airfoil::contour is), in the same order: the first and the last are
// the contour's own end points, one node is the leading edge (the contour
// point of least x), and the rest follow the spline, half on each side.
// The flat plate, or a contour of fewer than 5 points, is refused in
// Portuguese.
std::variant<std::vector<AirfoilPoint>, AirfoilError> PanelNodes(const Airfoil& airfoil,
                                                                 int count = kSectionNodes);

}  // namespace quellar
