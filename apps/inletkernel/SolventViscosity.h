#pragma once
// Viscosity of a water/organic mix and the column back pressure it gives. A water/acetonitrile-like
// mix is more viscous in the middle than either solvent alone, so the pressure rises and falls again
// as a gradient runs from water to organic, as it does on a real column.

class SolventViscosity {
public:
    static constexpr double WaterCentipoise = 0.89;
    static constexpr double OrganicCentipoise = 0.37;
    // Column permeability: psi per µl/min at one centipoise.
    static constexpr double PsiPerFlowCentipoise = 330.0;

    // `organicFraction` 0 (all water) to 1 (all organic), clamped.
    static double Centipoise(double organicFraction);
    static float Pressure(float microlitresPerMinute, double organicFraction);
};
