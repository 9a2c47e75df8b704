// A design as the input files of AVL, the vortex-lattice program: the
// geometry file (the wing as one surface mirrored about the centre line, a
// section at the root and at every panel's tip, and the elevons as one
// control) and, with a flight weight, the mass file beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quellar/wing/design.h"

namespace quellar {

// The most points an inline airfoil gets: AVL 3.3x stops on more than 299.
inline constexpr int kAvlMaxAirfoilPoints = 250;

// The AVL input file of a design that AnalyseDesign accepted, and of its
// analysis. Lengths in millimetres (AVL takes any unit; the comments say
// which), angles in degrees; AVL's axes are ours (x back from the root's
// leading edge, y along the right half span, z up).
//
// The header: the design's name (on one line; "Quellar" when empty) as the
// title, Mach 0, no symmetry (iYsym iZsym Zsym 0 0 0), Sref Cref Bref the
// whole area, the MAC and the span, the moments about the CG at the chosen
// margin (Xref, 0, 0) and CDp 0; the flight weight, when there is one, as a
// comment (the mass is in the mass file, FormatAvlMass).
//
// One surface "Asa", 12 cosine-spaced vortices along the chord, duplicated
// about y = 0. A SECTION at the root and at each panel's tip (Xle Yle 0
// Chord Ainc = the twist, then the vortices to the next section, spaced as
// a cosine within the panel: 40 over the half span shared by panel span, at
// least 4 a panel). Its airfoil: NACA and the digits for a four-digit
// built-in, nothing for the flat plate, otherwise AIRFOIL with the contour
// inline (x/c z/c from the trailing edge over the upper surface and back;
// every k-th point when there are more than kAvlMaxAirfoilPoints, keeping
// the leading edge (0, 0) and both trailing-edge points). The line after AIRFOIL
// is "1 0 1", which AVL 3.3x reads as the range 0 to 1 and later versions
// as the trailing edge's middle, an extra point of the contour.
//
// Elevons: AVL puts a control on the part of a surface between two
// sections that both declare it. So each section bounding a panel with an
// elevon declares "elevon 1 HINGE 0 1 0 1" (gain 1, the panel's hinge, the
// hinge vector along y so that a deflection is measured in the flight
// direction as ours is, both halves together), and where the panels on
// either side of a station differ in their elevons (one has none, or the
// hinges differ), the station is written twice: the first copy closes the
// inner panel with its control and no vortices to the second, which opens
// the outer panel with its own. A positive deflection puts the trailing
// edge down, as ours does.
std::string FormatAvlGeometry(const Design& design, const DesignAnalysis& analysis);

// The AVL mass file of a design that AnalyseDesign accepted, and of its
// analysis; none when the analysis has no flight weight above 0. Comments
// with the design's name (on one line, "Quellar" when empty) and what the
// file holds; then the units of the geometry file and of the trim, "Lunit =
// 0.001 m" (millimetres), "Munit = 0.001 kg" (grams), "Tunit = 1 s"; g and
// rho of our trim speed (kGravity, kAirDensity: sea level); and the whole
// flight weight as one point mass at the CG at the chosen margin: the line
// "mass x y z Ixx Iyy Izz" = weight, analysis.cg, 0, 0, 0, 0, 0. The model's
// inertia is not known, so it is 0, as a comment says: AVL's trim and the
// speed it gives are right, its eigenmodes are not.
std::optional<std::string> FormatAvlMass(const Design& design, const DesignAnalysis& analysis);

// Where the mass file of the geometry file `avl_path` goes: the same folder
// and name with ".mass" for the extension ("asa.avl" -> "asa.mass"), the
// extension being the file name's text from its last "." on ("." at the
// start of the name or none: ".mass" is added). A name that already ends in
// ".mass" gets another (so the geometry file is never the mass file). AVL
// started as "avl asa.avl" reads the mass file of that name beside it.
std::string AvlMassPath(std::string_view avl_path);

}  // namespace quellar
