#include "quellar/wing/turbulent_closure.h"

#include <algorithm>
#include <cmath>

namespace quellar {
namespace {

// Re_theta as the fits take it: below 200 they leave their data.
double Clamped(double re_theta) { return std::max(re_theta, 200.0); }

}  // namespace

double TurbulentFriction(double h, double re_theta) {
  const double log_re = std::log10(Clamped(re_theta));
  return 0.3 * std::exp(-1.33 * h) / std::pow(log_re, 1.74 + 0.31 * h) +
         0.00011 * (std::tanh(4 - h / 0.875) - 1);
}

double TurbulentEnergyShape(double h, double re_theta) {
  const double re = Clamped(re_theta);
  const double h0 = re > 400 ? 3 + 400 / re : 4;
  const double base = 1.505 + 4 / re;
  if (h < h0) return base + (0.165 - 1.6 / std::sqrt(re)) * std::pow(h0 - h, 1.6) / h;
  const double log_re = std::log(re);
  const double d = h - h0;
  return base + d * d * (0.04 / h + 0.007 * log_re / ((d + 4 / log_re) * (d + 4 / log_re)));
}

double TurbulentSlip(double h, double energy_shape) {
  return std::min(energy_shape / 2 * (1 - 4 * (h - 1) / (3 * h)), 0.98);
}

double TurbulentDissipation(double h, double re_theta, double c_tau) {
  const double us = TurbulentSlip(h, TurbulentEnergyShape(h, re_theta));
  return TurbulentFriction(h, re_theta) / 2 * us + c_tau * (1 - us);
}

double EquilibriumShear(double h, double re_theta) {
  const double energy = TurbulentEnergyShape(h, re_theta);
  const double us = TurbulentSlip(h, energy);
  return 0.015 * energy * (h - 1) * (h - 1) * (h - 1) / ((1 - us) * h * h * h);
}

double TurbulentThickness(double h, double theta) {
  return theta * (3.15 + 1.72 / (h - 1)) + h * theta;
}

}  // namespace quellar
