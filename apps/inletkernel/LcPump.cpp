#include "apps/inletkernel/LcPump.h"

#include <algorithm>

void LcPump::Start(bool withRamp) {
    on_ = true;
    ramp_ = withRamp;
}

void LcPump::SetTargetFlow(float microlitresPerMinute) {
    target_ = std::max(0.0f, microlitresPerMinute);
}

void LcPump::Step(double seconds) {
    const float wanted = on_ ? target_ : 0.0f;
    if (on_ && !ramp_) {
        flow_ = wanted;
        return;
    }
    const float change = static_cast<float>(RampPerSecond * std::max(0.0, seconds));
    flow_ = flow_ < wanted ? std::min(wanted, flow_ + change) : std::max(wanted, flow_ - change);
}
