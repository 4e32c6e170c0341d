#pragma once
// What the simulated LC reports at one moment, in the units of the instrument status record: flows in
// ml/min, pressures in psi, temperatures in °C, the run time in minutes.

#include <string>

struct LcState {
    bool pumpOn = false;
    bool running = false;
    bool postRunning = false;
    bool injectCycle = false;
    bool runActive = false; // a gradient run without injection
    bool purgePrime = false;
    bool lamp = false;
    bool detectorAcquiring = false;
    int dadScan = 0;
    float runMinutes = 0.0f;
    float flow = 0.0f;
    float auxFlow = 0.0f;
    float percentA = 100.0f;
    float percentB = 0.0f;
    float percentC = 0.0f;
    float pressure = 0.0f;
    float auxPressure = 0.0f;
    float columnTemperature = 0.0f;
    float sampleTemperature = 0.0f;
    int ventValve = 0;
    int solventSelectValve = 1;
    int injectorValve = 1;
    int streamSelectValve = 1;
    int divertValve = 1;
    int error = 1; // state words: 0 unknown, 1 good, 2 fault
    int notReady = 1;
    std::string errorText;
    std::string notReadyText;
    std::string statusText = "Idle";
};
