// An airfoil as the wing's sections see it: its camber (mean) line on unit
// chord, leading edge at x = 0, trailing edge at x = 1, the chord line along
// x and z up, and (when it has one) its contour. Built-in sections are made
// by name ("placa plana", "NACA 2412", "NACA 23112"); others are read from
// coordinate files (airfoil_dat.h).
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quellar {

struct AirfoilPoint {
  double x = 0;
  double z = 0;

  friend bool operator==(const AirfoilPoint&, const AirfoilPoint&) = default;
};

struct Airfoil {
  std::string name;  // as shown to the user: "NACA 2412", "placa plana", a file's name line
  // The camber line from the leading edge (0, 0) to the trailing edge (1, 0),
  // x strictly increasing; at least two points.
  std::vector<AirfoilPoint> camber;
  // The outline on unit chord from the trailing edge over the upper surface
  // to the leading edge and back along the lower one; empty for the flat
  // plate.
  std::vector<AirfoilPoint> contour;
};

// Why a name or a coordinate file gave no airfoil: a Portuguese message,
// naming the line where there is one ("linha 7: “0,5x” não é um número"),
// and that line (1-based; 0 when it is about no line).
struct AirfoilError {
  std::string message;
  int line = 0;
};

// The camber lines of generated and imported sections are sampled at
// x_k = (1 - cos(k pi / kCamberIntervals)) / 2, k = 0 .. kCamberIntervals:
// dense at both edges, where the slope changes fastest.
inline constexpr int kCamberIntervals = 400;

// The k-th camber station, 0 <= k <= kCamberIntervals; exactly 0 and 1 at
// the ends.
double CamberStation(int k);

// The flat plate: the name "placa plana", a straight camber line, no contour.
Airfoil FlatPlate();

// An airfoil named the way users write one, ignoring case, the spaces
// around it and the space or hyphen after "NACA": "placa plana",
// "NACA 2412", "naca2412", "NACA-23112". Otherwise the reason in Portuguese.
std::variant<Airfoil, AirfoilError> AirfoilFromName(std::string_view name);

}  // namespace quellar
