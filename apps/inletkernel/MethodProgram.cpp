/*
 * Copies the values the LC needs out of a method, replacing unusable numbers by defaults or limits
 * so that the simulation can use them unchecked.
 */
#include "apps/inletkernel/MethodProgram.h"

#include "host/method/CorvanMirelMethod.h"

#include <algorithm>
#include <cmath>

namespace {

// Has to come before a clamp, because clamp lets NaN through unchanged.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

MethodProgram::MethodProgram()
    : MethodProgram(CorvanMirelMethod()) {}

MethodProgram::MethodProgram(const CorvanMirelMethod& method) {
    const PumpInitialCons& initial = *method.pumpInitialCons;
    gradient = GradientProgram({0.0, initial.percentB, initial.percentC, initial.flow}, *method.pumpGradient);
    auxiliary = GradientProgram({0.0, 0.0f, 0.0f, initial.auxFlow}, *method.auxPumpGradient);
    events = TimedEventList(*method.eventTable);
    runMinutes = std::clamp(Finite(initial.runTime, 10.0f), 0.0f, 999.99f);
    columnTemperature = Finite(initial.columnTemperature, 30.0f);
    sampleTemperature = Finite(method.samplerInitialCons->sampleTemperature, 20.0f);
    ventValve = initial.ventValve == ActionVentToVent ? VentToVent : VentToSystem;
    // The method counts solvents from 0 and the status from 1, so 2 becomes 3; a value of 7 is
    // first limited to 2.
    solventSelect = std::clamp(initial.selectedSolventA, 0, 2) + 1;
    streamSelect = initial.streamSelect == ActionStreamPosition2 ? StreamPositionTwo : StreamPositionOne;
    vial = method.samplerInitialCons->vialReference.GetStdString();
    injectionVolume = Finite(method.samplerInitialCons->injectionVolume, 0.0f);
}
