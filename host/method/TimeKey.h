#pragma once
// Times in minutes compared at the hundredth of a minute that lists show them with ("%.2f"): two
// times are the same exactly when their shown texts are.

#include <cmath>

inline long long TimeKey(float minutes) {
    // Exact: a float's digits times 100 fit in a double.
    const double hundredths = static_cast<double>(minutes) * 100.0;
    const double nearest = std::round(hundredths);
    // An exact tie goes to the even hundredth, as the shown text rounds it.
    const bool tie = std::fabs(nearest - hundredths) == 0.5;
    return std::llround(tie ? 2.0 * std::round(hundredths / 2.0) : nearest);
}

inline bool SameTime(float a, float b) {
    return TimeKey(a) == TimeKey(b);
}
