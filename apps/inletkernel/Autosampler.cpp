/*
 * Runs a timed two-phase cycle: StartCycle sets it going, repeated Step calls carry it from
 * Preparing through Injecting to Idle, and Abort drops it at once.
 */
#include "apps/inletkernel/Autosampler.h"

#include <utility>

void Autosampler::StartCycle(std::string vial, float microlitres) {
    m_vial = std::move(vial);
    m_volume = microlitres;
    m_phase = Phase::Preparing;
    m_elapsed = 0.0;
}

bool Autosampler::Step(double seconds) {
    if (m_phase == Phase::Idle)
        return false;
    m_elapsed += seconds;
    if (m_phase == Phase::Preparing && m_elapsed >= PrepareSeconds) {
        m_phase = Phase::Injecting;
        // The surplus counts towards injecting: a single step of 5 s leaves 3 here, enough to end
        // the cycle in the same call.
        m_elapsed -= PrepareSeconds;
    }
    if (m_phase == Phase::Injecting && m_elapsed >= InjectSeconds) {
        m_phase = Phase::Idle;
        return true;
    }
    return false;
}

const char* Autosampler::PhaseName() const {
    switch (m_phase) {
    case Phase::Preparing:
        return "Prepare Inject";
    case Phase::Injecting:
        return "Injecting";
    case Phase::Idle:
        break;
    }
    return "Idle";
}
