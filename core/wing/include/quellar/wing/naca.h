// The NACA four- and five-digit sections, made from their published
// formulas: the four-digit mean line and thickness, and the five-digit mean
// lines, normal (LP0XX) and reflexed (LP1XX).
#pragma once

#include <string_view>
#include <variant>

#include "quellar/wing/airfoil.h"

namespace quellar {

// The half thickness of the four- and five-digit sections at chord fraction
// x in [0, 1], for a section whose greatest thickness is `thickness` (0.12
// for NACA 0012): 5 t (0.2969 sqrt(x) - 0.1260 x - 0.3516 x^2 + 0.2843 x^3
// - 0.1015 x^4); the trailing edge is left open, as published (0.00126 at
// x = 1 for t = 0.12).
double NacaHalfThickness(double thickness, double x);

// The section of a four- or five-digit designation given as its digits
// ("2412", "23112"), named "NACA " and the digits, with its camber line and
// its contour. Four digits MPTT: camber M % at P tenths of the chord,
// thickness TT % (M and P both 0 or both not). Five digits LPQTT: design
// lift coefficient 0.15 L (L from 1 to 9), greatest camber near P / 20 of the
// chord, Q 0 for the normal mean lines (P from 1 to 5) and 1 for the
// reflexed ones (P from 2 to 5), thickness TT % (TT from 1 to 99 in both).
// Otherwise the reason in Portuguese.
std::variant<Airfoil, AirfoilError> NacaAirfoil(std::string_view digits);

}  // namespace quellar
