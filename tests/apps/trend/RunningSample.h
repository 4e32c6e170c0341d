#pragma once
// A report of a run under way, as the trend's tests feed it.

#include "apps/orvantis/trend/TrendSample.h"

inline TrendSample RunningSample(float minutes, float pressure = 1000.0f) {
    TrendSample sample;
    sample.minutes = minutes;
    sample.pressure = pressure;
    sample.flow = 0.005f;
    sample.percentA = 60.0f;
    sample.percentB = 40.0f;
    sample.running = true;
    return sample;
}
