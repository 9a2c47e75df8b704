// A design as a plane of XFLR5, the panel and lattice program: the plane's
// XML file (its "explane" format) with the wing's sections, and the
// coordinate files of the airfoils they name.
#pragma once

#include <string>
#include <vector>

#include "quellar/wing/design.h"

namespace quellar {

// The plane XML of a design that AnalyseDesign accepted, and of its
// analysis: units of millimetres and grams, a plane named after the design
// ("Quellar" when the name is empty) without a body, and one symmetric main
// wing "Asa" at the origin with a section at the root and at every panel's
// tip: y position, chord, xOffset (the leading edge behind the root's),
// dihedral 0, the twist, 13 cosine-spaced panels along the chord, the
// panels to the next section (cosine, 20 over the half span shared by
// panel span, at least 3 a panel) and the airfoil's name on both sides.
// The airfoils' names are those XFLR5 reads from Xflr5AirfoilFiles' name
// lines. The flight weight and the elevons (XFLR5 hinges them in its
// airfoils) are comments. Names and text are escaped for XML.
std::string FormatXflr5Plane(const Design& design, const DesignAnalysis& analysis);

// A coordinate file to write beside the plane file.
struct AirfoilFile {
  std::string file_name;  // "NACA_2412.dat"
  std::string text;
};

// One file for every airfoil the sections of a design that
// ValidateDesignValues accepts use, built-ins and imported ones, in the
// order the sections first name them: the Selig layout (the name line, then
// "x z" from the trailing edge over the upper surface to the leading edge
// and back along the lower one, every number the shortest text that reads
// back exactly). At most 299 points, as XFLR5 reads and analyses them: a
// longer contour keeps every k-th point along each surface, its leading
// edge and both ends. The names are the airfoils' as XFLR5 reads them back: "#" (where
// it cuts the line) as "_", no white space at the ends (Unicode's either),
// "perfil" for an empty one, "perfil " before one that reads as a point
// ("1 2"), " (2)", " (3)"... on one that came out like another; a name that
// is not all ASCII is preceded by the UTF-8 byte order mark, without which
// XFLR5 reads the system's code page. The flat plate, which has no contour,
// gets NACA 0001's (1 % thick, no camber) under its name "placa plana".
// File names hold only ASCII letters, digits, "-" and "_" (every other
// character "_", at most 60 of them), never a name some systems reserve
// (CON, NUL, COM1...), end in ".dat" and differ from each other ignoring
// case.
std::vector<AirfoilFile> Xflr5AirfoilFiles(const Design& design);

}  // namespace quellar
