#include "apps/inletkernel/LcDetector.h"

#include <limits>

void LcDetector::LampOn() {
    if (lampOn_ || igniting_)
        return;
    igniting_ = true;
    ignition_ = 0.0;
}

void LcDetector::LampOff() {
    lampOn_ = false;
    igniting_ = false;
    acquiring_ = false;
}

void LcDetector::Step(double seconds) {
    if (igniting_) {
        ignition_ += seconds;
        if (ignition_ >= IgnitionSeconds) {
            igniting_ = false;
            lampOn_ = true;
        }
    }
    if (lampOn_ && acquiring_ && scans_ < std::numeric_limits<int>::max() - 1000.0)
        scans_ += ScansPerSecond * seconds;
}
