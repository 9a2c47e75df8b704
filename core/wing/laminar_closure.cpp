#include "quellar/wing/laminar_closure.h"

#include <cmath>

namespace quellar {

double LaminarEnergyShape(double h) {
  return h < 4 ? 1.515 + 0.076 * (4 - h) * (4 - h) / h : 1.515 + 0.040 * (h - 4) * (h - 4) / h;
}

double LaminarEnergyShapeSlope(double h) {
  // d/dh of c (4 - h)^2 / h = c (h^2 - 16) / h^2.
  return (h < 4 ? 0.076 : 0.040) * (h * h - 16) / (h * h);
}

double LaminarFriction(double h) {
  if (h < 7.4) return -0.067 + 0.01977 * (7.4 - h) * (7.4 - h) / (h - 1);
  const double f = 1 - 1.4 / (h - 6);
  return -0.067 + 0.022 * f * f;
}

double LaminarDissipation(double h) {
  if (h < 4) return 0.207 + 0.00205 * std::pow(4 - h, 5.5);
  const double d = (h - 4) * (h - 4);
  return 0.207 - 0.003 * d / (1 + 0.02 * d);
}

double EnvelopeGrowthPerReTheta(double h) {
  const double a = 2.4 * h - 3.7 + 2.5 * std::tanh(1.5 * h - 4.65);
  return 0.01 * std::sqrt(a * a + 0.25);
}

double EnvelopeOnsetReTheta(double h) {
  const double k = 1 / (h - 1);
  const double log10 = (1.415 * k - 0.489) * std::tanh(20 * k - 12.9) + 3.295 * k + 0.44;
  return std::pow(10.0, log10);
}

double EnvelopeGrowthAlongSurface(double h, double re_theta, double theta) {
  if (re_theta < EnvelopeOnsetReTheta(h)) return 0;
  // The Falkner-Skan profile's wall-shear parameter l = Re_theta Cf and
  // its pressure-gradient exponent m, as fitted in the same paper.
  const double l = (6.54 * h - 14.07) / (h * h);
  const double m = (0.058 * (h - 4) * (h - 4) / (h - 1) - 0.068) / l;
  return EnvelopeGrowthPerReTheta(h) * (m + 1) / 2 * l / theta;
}

}  // namespace quellar
