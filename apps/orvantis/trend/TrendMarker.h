#pragma once
// A moment of the run the trend marks: the injection, a timed event of the method that fell due, or
// where the run was aborted.

#include <string>

struct TrendMarker {
    enum class Kind { Injection, TimedEvent, Aborted };

    Kind kind = Kind::TimedEvent;
    float minutes = 0.0f;
    std::string label;

    bool operator==(const TrendMarker&) const = default;
};
