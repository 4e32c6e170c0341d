#pragma once
// Methods the preview tests share: timetables that exercise the plan's shapes.

#include "host/method/CorvanMirelMethod.h"
#include "host/method/PumpGradient.h"

#include <string>
#include <vector>

namespace PreviewMethods {

// One gradient row: minutes, %B, %C, flow (µl/min).
struct Row {
    float minutes;
    float percentB;
    float percentC;
    float flow;
};

inline CorvanMirelMethod Method(float runMinutes, Row initial, const std::vector<Row>& rows,
                                float auxInitial = 0.0f, const std::vector<Row>& auxRows = {}) {
    CorvanMirelMethod method;
    method.pumpInitialCons->runTime = runMinutes;
    method.pumpInitialCons->percentB = initial.percentB;
    method.pumpInitialCons->percentC = initial.percentC;
    method.pumpInitialCons->flow = initial.flow;
    method.pumpInitialCons->auxFlow = auxInitial;
    for (const Row& row : rows)
        method.pumpGradient->AddEntry({row.minutes, row.percentB, row.percentC, 0.0f, row.flow, 6});
    for (const Row& row : auxRows)
        method.auxPumpGradient->AddEntry({row.minutes, 0.0f, 0.0f, 0.0f, row.flow, 6});
    return method;
}

// Binary: B up and down again, the flow raised slower than the pump's ramp.
inline CorvanMirelMethod BinaryGradient() {
    return Method(3.0f, {0, 5, 0, 10}, {{1.0f, 60, 0, 10}, {1.5f, 95, 0, 20}, {2.0f, 5, 0, 20}});
}

// Ternary with the flow raised within three seconds, faster than the pump can follow.
inline CorvanMirelMethod FlowStep() {
    return Method(2.0f, {0, 20, 30, 5}, {{0.5f, 20, 30, 5}, {0.55f, 20, 30, 30}, {1.5f, 50, 10, 30}});
}

// Binary with the auxiliary pump C up and off again.
inline CorvanMirelMethod AuxiliaryPump() {
    return Method(2.5f, {0, 10, 0, 8}, {{2.0f, 40, 0, 8}}, 2.0f, {{1.0f, 0, 0, 8}, {2.0f, 0, 0, 0}});
}

// Rows outside what the pump delivers, as a hand-edited file may hold them.
inline CorvanMirelMethod OutOfRange() {
    return Method(2.0f, {0, -10, 0, 5}, {{1.0f, 150, 20, 5}, {1.5f, 40, 90, -3}});
}

} // namespace PreviewMethods
