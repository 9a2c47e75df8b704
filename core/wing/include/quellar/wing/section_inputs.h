// A section's airfoil as the designer's section editor offers and words it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quellar/numbers/number_format.h"
#include "quellar/wing/airfoil.h"
#include "quellar/wing/design.h"

namespace quellar {

// The airfoils a section's chooser lists: the flat plate, common NACA
// sections, then the design's imported ones by name. Any NACA four- or
// five-digit name may be typed besides.
std::vector<std::string> AirfoilChoices(const Design& design);

// A section's name as the page says it: "raiz" for 0, "ponta do painel N".
std::string SectionName(int section);

// The airfoil section `section` (0: the root, N: panel N's tip) has;
// nullopt when there is no such section or its name does not resolve.
std::optional<Airfoil> SectionAirfoilOf(const Design& design, int section);

// What thin-airfoil theory gives that airfoil, worded with its source:
// "α0 -2,08°, Cm0 -0,053 (teoria de perfil fino)"; "" without an airfoil.
std::string SectionAirfoilData(const Design& design, int section, NumberFormat format);

}  // namespace quellar
