#include "apps/inletkernel/Autosampler.h"

#include <utility>

void Autosampler::StartCycle(std::string vial, float microlitres) {
    vial_ = std::move(vial);
    volume_ = microlitres;
    phase_ = Phase::Preparing;
    elapsed_ = 0.0;
}

bool Autosampler::Step(double seconds) {
    if (phase_ == Phase::Idle)
        return false;
    elapsed_ += seconds;
    if (phase_ == Phase::Preparing && elapsed_ >= PrepareSeconds) {
        phase_ = Phase::Injecting;
        elapsed_ -= PrepareSeconds;
    }
    if (phase_ == Phase::Injecting && elapsed_ >= InjectSeconds) {
        phase_ = Phase::Idle;
        return true;
    }
    return false;
}

const char* Autosampler::PhaseName() const {
    switch (phase_) {
    case Phase::Preparing:
        return "Prepare Inject";
    case Phase::Injecting:
        return "Injecting";
    case Phase::Idle:
        break;
    }
    return "Idle";
}
