// A wing design: the planform with its name, the chosen static margin, the
// unit it is shown in and an optional weighing; and everything computed from
// it.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "quellar/balance.h"
#include "quellar/planform.h"
#include "quellar/vortex_lattice.h"

namespace quellar {

enum class LengthUnit { kMillimetre, kInch };
inline constexpr double kMillimetresPerInch = 25.4;

struct Design {
  std::string name;
  Planform planform;
  double static_margin = 10;  // % of the MAC
  LengthUnit units = LengthUnit::kMillimetre;
  std::optional<BalanceReadings> balance;
};

// The recommended static-margin band, % of the MAC.
inline constexpr double kStaticMarginLow = 5;
inline constexpr double kStaticMarginHigh = 15;

struct DesignAnalysis {
  Geometry geometry;
  LatticeResult lattice;        // np and cl_alpha
  double static_margin = 0;     // as chosen
  double cg = 0;                // np - static_margin / 100 * mac
  double cg_aft_limit = 0;      // at kStaticMarginLow
  double cg_forward_limit = 0;  // at kStaticMarginHigh
  std::optional<BalanceResult> balance;
};

// Validates and computes everything; the error names the faulty field.
// Never throws for any input (NaN, infinities, empty panel lists included).
std::variant<DesignAnalysis, DesignError> AnalyseDesign(const Design& design,
                                                        const LatticeOptions& lattice = {});

}  // namespace quellar
