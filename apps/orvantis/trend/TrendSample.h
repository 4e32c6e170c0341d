#pragma once
// What the trend keeps of one instrument status report: the plotted values in the record's own units
// (run time in minutes, pressure in psi, flows in ml/min, solvents in percent) and the run flags.

#include <cstdint>

enum class TrendTrace : std::uint8_t { Pressure, Flow, AuxFlow, PercentA, PercentB, PercentC };

struct TrendSample {
    float minutes = 0.0f;
    float pressure = 0.0f;
    float flow = 0.0f;
    float auxFlow = 0.0f;
    float percentA = 100.0f;
    float percentB = 0.0f;
    float percentC = 0.0f;
    bool running = false;
    bool runActive = false;
    bool injectCycle = false;

    // A method run or a gradient run is under way: the trend's run lasts as long as this holds.
    bool IsRunUnderWay() const { return running || runActive; }

    float Value(TrendTrace trace) const {
        switch (trace) {
        case TrendTrace::Pressure:
            return pressure;
        case TrendTrace::Flow:
            return flow;
        case TrendTrace::AuxFlow:
            return auxFlow;
        case TrendTrace::PercentA:
            return percentA;
        case TrendTrace::PercentB:
            return percentB;
        case TrendTrace::PercentC:
            return percentC;
        }
        return 0.0f;
    }

    bool operator==(const TrendSample&) const = default;
};
