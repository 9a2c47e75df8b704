#include "starting_designs.h"

namespace quellar::designer {

Design NewDesign() { return DesignFromCalculator(250, 150, 150); }

Design SampleDesign() {
  Design design;
  design.name = "Asa de exemplo";
  design.planform.root_chord = 260;
  design.planform.panels = {{120, 240, 30}, {480, 140, 210}};
  return design;
}

Design DesignFromCalculator(double root, double tip, double sweep) {
  Design design;
  design.planform.root_chord = root;
  design.planform.panels = {{500, tip, sweep}};
  return design;
}

}  // namespace quellar::designer
