/*
 * Lights the lamp after a delay and counts scans while it is both lit and acquiring.
 */
#include "apps/inletkernel/LcDetector.h"

#include <limits>

void LcDetector::LampOn() {
    if (m_lampOn || m_igniting)
        return;
    m_igniting = true;
    m_ignition = 0.0;
}

void LcDetector::LampOff() {
    m_lampOn = false;
    m_igniting = false;
    m_acquiring = false;
}

void LcDetector::Step(double seconds) {
    if (m_igniting) {
        m_ignition += seconds;
        if (m_ignition >= IgnitionSeconds) {
            m_igniting = false;
            m_lampOn = true;
        }
    }
    // Counting stops about 1000 below the largest int, so ScanCount can still convert the total.
    if (m_lampOn && m_acquiring && m_scans < std::numeric_limits<int>::max() - 1000.0)
        m_scans += ScansPerSecond * seconds;
}
