#pragma once
// What the LC takes from a method when it is loaded: the pump and auxiliary pump timetables, the run
// time, the timed events, the temperatures, the valves and the injection.

#include "apps/inletkernel/GradientProgram.h"
#include "apps/inletkernel/TimedEventList.h"

#include <string>

class CorvanMirelMethod;

class MethodProgram {
public:
    // Positions as the status reports them.
    static constexpr int VentToSystem = 0;
    static constexpr int VentToVent = 1;
    static constexpr int StreamPositionOne = 1;
    static constexpr int StreamPositionTwo = 2;

    // A method with the defaults of a new one.
    MethodProgram();
    explicit MethodProgram(const CorvanMirelMethod& method);

    GradientProgram gradient;
    GradientProgram auxiliary; // only its flow is used
    TimedEventList events;
    double runMinutes = 10.0;
    float columnTemperature = 30.0f;
    float sampleTemperature = 20.0f;
    int ventValve = VentToSystem;
    int solventSelect = 1; // A1 to A3
    int streamSelect = StreamPositionOne;
    std::string vial = "1";
    float injectionVolume = 1.0f;
    std::string path; // the file it came from, empty for the defaults
};
