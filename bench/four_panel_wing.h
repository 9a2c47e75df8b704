// The benchmarks' four-panel flying wing of 2.2 m: centre section, two cranks
// and a tip; and the same wing with airfoils, washout and elevons.
#pragma once

#include <cstddef>
#include <optional>

#include "quellar/wing/design.h"

namespace quellar::bench {

inline const Planform kFourPanels = {
    300, {{150, 280, 30}, {200, 240, 60}, {250, 180, 110}, {150, 120, 90}}};

// NACA sections from root to tip, 3 degrees of washout in steps, elevons on
// the two outer panels, a flight weight of 1400 g.
inline Design FourPanelsWithAirfoils() {
  Design design;
  design.planform = kFourPanels;
  design.planform.root = {"NACA 2412", 0};
  const Section tips[] = {
      {"NACA 2412", -0.5}, {"NACA 23112", -1.2}, {"NACA 25112", -2.2}, {"NACA 0010", -3}};
  const std::optional<double> hinges[] = {std::nullopt, std::nullopt, 0.75, 0.8};
  for (std::size_t i = 0; i < 4; ++i) {
    design.planform.panels[i].tip = tips[i];
    design.planform.panels[i].elevon_hinge = hinges[i];
  }
  design.flight_weight = 1400;
  return design;
}

}  // namespace quellar::bench
