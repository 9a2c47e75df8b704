// The designs a designer window starts from.
#pragma once

#include "quellar/wing/design.h"

namespace quellar::designer {

// "Novo": one unnamed panel, root 250 mm, half span 500 mm, tip 150 mm,
// sweep 150 mm, margin 10 %.
Design NewDesign();

// The sample shown when there is nothing else to start from: a two-panel
// flying wing named "Asa de exemplo".
Design SampleDesign();

// One panel with the calculator's root, tip and sweep (mm) and a half span
// of 500 mm, unnamed.
Design DesignFromCalculator(double root, double tip, double sweep);

}  // namespace quellar::designer
