// The airfoils of a design's sections, as the files for other programs
// name and hold them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "quellar/wing/airfoil.h"
#include "quellar/wing/design.h"

namespace quellar {

// One airfoil used by the sections: its name for the other program (unique
// among the design's, on one line), the airfoil, and whether it is one of
// the design's imported ones.
struct ExportFoil {
  std::string name;
  Airfoil airfoil;
  bool imported = false;
};

struct ExportFoils {
  std::vector<ExportFoil> foils;      // in the order the sections first use them
  std::vector<std::size_t> stations;  // the root's foil, then each panel tip's: indices into foils
};

// The airfoils of a design that ValidateDesignValues accepts (a section
// whose name does not resolve is given the flat plate). Names: an imported
// airfoil's key, a built-in's own name ("NACA 2412", "placa plana"), each
// on one line (OneLine), and " (2)", " (3)"... added where two different
// airfoils would share one.
ExportFoils CollectExportFoils(const Design& design);

// `text` on one line: every control character a space, spaces at both ends
// dropped; `fallback` when nothing is left.
std::string OneLine(std::string_view text, std::string_view fallback);

// The points of `contour` (from the trailing edge over the upper surface to
// the leading edge and back) for a program that takes at most `limit` of
// them, limit > 3: all of them, or every k-th one along each surface from
// the trailing edge and from the leading edge (the point nearest (0, 0)),
// with the leading edge and both ends kept.
std::vector<AirfoilPoint> ThinContour(const std::vector<AirfoilPoint>& contour, std::size_t limit);

// Whether a built-in airfoil's name is a four-digit NACA section ("NACA 2412").
bool IsFourDigitNaca(const ExportFoil& foil);

}  // namespace quellar
