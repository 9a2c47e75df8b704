// The lattice's loads of a wing in a test: a shape error is the test's
// failure (and empty loads).
#pragma once

#include <gtest/gtest.h>

#include <variant>

#include "quellar/wing/vortex_lattice.h"

namespace quellar {

inline WingLatticeResult Solve(const Planform& planform, const WingShape& shape = {},
                               const LatticeOptions& options = {}) {
  auto result = SolveWingLattice(planform, shape, options);
  if (const auto* error = std::get_if<WingShapeError>(&result)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<WingLatticeResult>(result);
}

}  // namespace quellar
