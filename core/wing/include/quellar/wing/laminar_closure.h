// The laminar closure of the integral boundary layer and the envelope eN
// transition rate, as published by Drela & Giles (1987, AIAA J. 25(10)):
// fits to the Falkner-Skan family of profiles in terms of the shape
// parameter H (incompressible here, so Hk = H) and the momentum-thickness
// Reynolds number Re_theta.
#pragma once

namespace quellar {

// The kinetic-energy shape parameter H* of a laminar profile of shape H.
double LaminarEnergyShape(double h);
// Its derivative dH*/dH (zero at H = 4, where the direct march separates).
double LaminarEnergyShapeSlope(double h);
// Re_theta * Cf / 2, the skin friction.
double LaminarFriction(double h);
// Re_theta * 2 CD / H*, the dissipation (CD the dissipation coefficient).
double LaminarDissipation(double h);

// The envelope of the Orr-Sommerfeld amplification: the growth of the
// amplification exponent n with Re_theta (dn / dRe_theta), the Re_theta at
// which growth begins, and the growth along the surface dn/dxi for a
// boundary layer of momentum thickness `theta` (Falkner-Skan similarity
// turns dRe_theta into dxi).
double EnvelopeGrowthPerReTheta(double h);
double EnvelopeOnsetReTheta(double h);
double EnvelopeGrowthAlongSurface(double h, double re_theta, double theta);

}  // namespace quellar
