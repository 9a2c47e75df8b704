// The turbulent closure of the integral boundary layer, as published by
// Drela & Giles (1987, AIAA J. 25(10)): Swafford's skin friction, the
// kinetic-energy shape parameter, the dissipation from the wall and the
// outer-layer shear stress, and the equilibrium shear-stress coefficient
// that the lag equation relaxes the actual one towards (incompressible:
// Hk = H).
#pragma once

namespace quellar {

double TurbulentFriction(double h, double re_theta);     // Cf
double TurbulentEnergyShape(double h, double re_theta);  // H*
// The normalised wall slip speed Us of the outer layer.
double TurbulentSlip(double h, double energy_shape);
// The dissipation coefficient CD for the maximum shear-stress coefficient
// c_tau: Cf/2 Us + c_tau (1 - Us).
double TurbulentDissipation(double h, double re_theta, double c_tau);
// The equilibrium shear-stress coefficient C_tau,EQ.
double EquilibriumShear(double h, double re_theta);
// The boundary layer's thickness delta for the lag equation.
double TurbulentThickness(double h, double theta);

}  // namespace quellar
