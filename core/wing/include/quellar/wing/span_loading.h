// The spanwise loading of a wing at one flight condition and its induced
// drag, from the lattice's loads: each strip's lift coefficient, its share
// of the lift relative to the reference chord, the wake's induced angle and
// the lift per unit span; the Trefftz plane's induced drag and the span
// efficiency.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "quellar/wing/planform.h"
#include "quellar/wing/vortex_lattice.h"

namespace quellar {

// One strip of the half wing, from the root outward.
struct StripLoading {
  double y = 0;  // its middle, from the centre line (mm)
  double y_inner = 0, y_outer = 0;
  double chord = 0;                     // its mean chord (mm)
  double cl = 0;                        // its lift over the dynamic pressure and its area
  double cl_c_over_cref = 0;            // cl * chord / the MAC (the reference chord)
  double induced_angle = 0;             // degrees, positive down (LatticeStrip)
  std::optional<double> lift_per_span;  // N/m, at the dynamic pressure given
};

struct SpanLoading {
  double alpha = 0;  // the wing's incidence, degrees
  double cl = 0;     // the wing's lift coefficient
  std::vector<StripLoading> strips;
  double cdi = 0;  // induced drag coefficient, Trefftz plane
  // CL^2 / (pi AR CDi); none where CDi is not above 0 (a wing without
  // lift or load).
  std::optional<double> span_efficiency;
};

// The loading at incidence `alpha` (degrees) with the elevon groups at
// `deflections` (degrees; missing groups neutral, extra ones ignored), for
// the lattice's loads of the planform whose geometry is given; each strip's
// lift per unit span at `dynamic_pressure` (Pa) when there is one.
SpanLoading LoadingAt(const WingLatticeResult& loads, const Geometry& geometry, double alpha,
                      std::span<const double> deflections = {},
                      std::optional<double> dynamic_pressure = std::nullopt);

// The same at the incidence that gives the wing the lift coefficient `cl`
// with those deflections. None when the lift slope is not above 0 or cl is
// not finite.
std::optional<SpanLoading> LoadingAtLift(const WingLatticeResult& loads, const Geometry& geometry,
                                         double cl, std::span<const double> deflections = {},
                                         std::optional<double> dynamic_pressure = std::nullopt);

}  // namespace quellar
