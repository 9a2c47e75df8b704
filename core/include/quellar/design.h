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

  // Every member equal, exactly (so a NaN never equals itself).
  friend bool operator==(const Design&, const Design&) = default;
};

// The recommended static-margin band, % of the MAC.
inline constexpr double kStaticMarginLow = 5;
inline constexpr double kStaticMarginHigh = 15;
// The static margins a design may hold, % of the MAC.
inline constexpr double kMinStaticMargin = -50;
inline constexpr double kMaxStaticMargin = 50;
// A weighing's readings: weights from 0 to this many grams, positions of at
// most kMaxLength in size, the battery no heavier than the model.
inline constexpr double kMaxWeight = 1000000;

// Checks a design's static margin and weighing (the planform's rules are
// ValidatePlanform's); nullopt when valid.
std::optional<DesignError> ValidateDesignValues(const Design& design);

struct DesignAnalysis {
  Geometry geometry;
  LatticeResult lattice;        // np and cl_alpha
  double static_margin = 0;     // as chosen
  double cg = 0;                // np - static_margin / 100 * mac
  double cg_aft_limit = 0;      // at kStaticMarginLow
  double cg_forward_limit = 0;  // at kStaticMarginHigh
  std::optional<BalanceResult> balance;
};

// Validates (ValidatePlanform, then ValidateDesignValues) and computes
// everything; the error names the faulty field. A planform of proportions so
// extreme (neighbouring dimensions a million times apart) that the lattice
// gives no meaningful answer (a lift slope not above 0, or an NP off the
// wing's chords) is an error for kPanels too.
// Never throws for any input (NaN, infinities, empty panel lists included).
std::variant<DesignAnalysis, DesignError> AnalyseDesign(const Design& design,
                                                        const LatticeOptions& lattice = {});

}  // namespace quellar
