/*
 * Closes the share 1 - exp(-t/T) of the gap to the set point, so while the set point holds,
 * splitting a time span changes only rounding.
 */
#include "apps/inletkernel/TemperatureControl.h"

#include <algorithm>
#include <cmath>

TemperatureControl::TemperatureControl(float start, float setPoint, double timeConstantSeconds)
    : m_value(start)
    , m_setPoint(setPoint)
    , m_timeConstant(std::max(0.001, timeConstantSeconds)) {}

void TemperatureControl::Step(double seconds) {
    const double share = 1.0 - std::exp(-std::max(0.0, seconds) / m_timeConstant);
    m_value = static_cast<float>(m_value + (m_setPoint - m_value) * share);
}
