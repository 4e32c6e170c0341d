#include "apps/inletkernel/TemperatureControl.h"

#include <algorithm>
#include <cmath>

TemperatureControl::TemperatureControl(float start, float setPoint, double timeConstantSeconds)
    : value_(start)
    , setPoint_(setPoint)
    , timeConstant_(std::max(0.001, timeConstantSeconds)) {}

void TemperatureControl::Step(double seconds) {
    const double share = 1.0 - std::exp(-std::max(0.0, seconds) / timeConstant_);
    value_ = static_cast<float>(value_ + (setPoint_ - value_) * share);
}
