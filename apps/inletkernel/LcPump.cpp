/*
 * Moves the flow towards its set point as time is stepped.
 */
#include "apps/inletkernel/LcPump.h"

#include <algorithm>

void LcPump::Start(bool withRamp) {
    m_on = true;
    m_ramp = withRamp;
}

void LcPump::SetTargetFlow(float microlitresPerMinute) {
    m_target = std::max(0.0f, microlitresPerMinute);
}

void LcPump::Step(double seconds) {
    const float wanted = m_on ? m_target : 0.0f;
    if (m_on && !m_ramp) {
        m_flow = wanted;
        return;
    }
    // Half a second allows a change of 1.0, so 0 to 5 takes 2.5 seconds; min and max prevent
    // overshoot.
    const float change = static_cast<float>(RampPerSecond * std::max(0.0, seconds));
    m_flow = m_flow < wanted ? std::min(wanted, m_flow + change) : std::max(wanted, m_flow - change);
}
