#include "apps/inletkernel/SolventViscosity.h"

#include <algorithm>

double SolventViscosity::Centipoise(double organicFraction) {
    const double x = std::clamp(organicFraction, 0.0, 1.0);
    // The excess term peaks near 20 % organic, like the mixes it stands for.
    const double excess = 1.9 * x * (1.0 - x) * (1.0 - 0.6 * x);
    return WaterCentipoise * (1.0 - x) + OrganicCentipoise * x + excess;
}

float SolventViscosity::Pressure(float microlitresPerMinute, double organicFraction) {
    return static_cast<float>(PsiPerFlowCentipoise * std::max(0.0f, microlitresPerMinute) *
                              Centipoise(organicFraction));
}
