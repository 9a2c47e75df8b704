// The reader of airfoil coordinate files (.dat): the Selig layout (a name
// line, then x y pairs from the trailing edge over the upper surface to the
// leading edge and back along the lower surface) and the Lednicer layout (a
// name line, a line with the upper and the lower surface's point counts,
// then the upper surface from the leading to the trailing edge, then the
// lower one likewise). Blank lines are ignored.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "quellar/wing/airfoil.h"

namespace quellar {

inline constexpr int kMinDatPoints = 10;
inline constexpr int kMaxDatPoints = 2000;

// The airfoil of a coordinate file's text, strictly: kMinDatPoints to
// kMaxDatPoints points, two numbers a line, x along each surface running
// one way (from the trailing to the leading edge on the upper surface, back
// on the lower), the upper surface nowhere below the lower one. The contour
// is normalised to unit chord: the leading edge (the point farthest from
// the middle of the trailing edge) at (0, 0), the trailing edge's middle at
// (1, 0); every x must then lie in [-0.01, 1.01]. The camber line is the
// mean of the two surfaces at the camber stations (CamberStation). The name
// is the first line's text, trimmed. Otherwise the reason in Portuguese,
// with the line it is about.
std::variant<Airfoil, AirfoilError> ReadAirfoilDat(std::string_view text);

// The airfoil of a contour already on unit chord (a ReadAirfoilDat result's
// contour, as a design file keeps it), named `name`, kept as it is: the
// same rules, the leading edge at (0, 0) and the trailing edge's middle at
// (1, 0) within a millionth, every coordinate finite. A fault names the
// point ("ponto 7: ...", its 1-based index as the line).
std::variant<Airfoil, AirfoilError> AirfoilFromContour(std::string name,
                                                       const std::vector<AirfoilPoint>& contour);

}  // namespace quellar
