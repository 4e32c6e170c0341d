#pragma once
// Times in minutes compared at the hundredth of a minute that lists show them with.

#include <cmath>

inline long long TimeKey(float minutes) {
    return std::llround(static_cast<double>(minutes) * 100.0);
}

inline bool SameTime(float a, float b) {
    return TimeKey(a) == TimeKey(b);
}
