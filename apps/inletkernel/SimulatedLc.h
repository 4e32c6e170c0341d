#pragma once
// The simulated LC system behind the inlet kernel: the pump with its flow ramp and back pressure, the
// auxiliary pump, the loaded method with its timetables and timed events, the inject cycle, the
// detector, the column and sample temperatures, the valves, and the faults of its scenario. Time moves
// only when Step is called; requests act at once and answer whether they were taken.

#include "apps/inletkernel/Autosampler.h"
#include "apps/inletkernel/FaultScenario.h"
#include "apps/inletkernel/LcDetector.h"
#include "apps/inletkernel/LcPump.h"
#include "apps/inletkernel/LcState.h"
#include "apps/inletkernel/MethodProgram.h"
#include "apps/inletkernel/TemperatureControl.h"

class SimulatedLc {
public:
    static constexpr double PostRunSeconds = 6.0;
    static constexpr float PurgeFlow = 40.0f; // µl/min
    static constexpr double SlowAnswerSeconds = 1.5;

    explicit SimulatedLc(FaultScenario faults = {});

    void Step(double seconds);
    double Seconds() const { return clock_; }

    // False while the LC does not answer (a communication loss): then no request is carried out.
    bool IsAnswering() const;
    // How late requests are answered now (a slow-answer fault), 0 normally.
    double AnswerDelaySeconds() const;

    void PumpOn(bool withRamp);
    void PumpOff();
    void TogglePurgePrime();
    void LampOn() { detector_.LampOn(); }
    void LampOff() { detector_.LampOff(); }
    void DetectorStart() { detector_.StartAcquiring(); }
    void DetectorStop() { detector_.StopAcquiring(); }
    void LoadMethod(MethodProgram method);
    // Inject, then run the method. False while busy.
    bool RunMethod(MethodProgram method);
    // Run the gradient without injecting. False while busy.
    bool RunGradient(MethodProgram method);
    // False when nothing was running.
    bool StopMethod();
    // Clears a communication error once the LC answers again; false while it does not.
    bool ResetCommunications();

    bool IsBusy() const;
    LcState State() const;
    const MethodProgram& Method() const { return method_; }

private:
    void StepFaults();
    void StepRun(double seconds);
    void EndRun();
    void ApplyEvent(const CCorvanMirelExternalEvent& event);
    void ApplyComposition(const GradientProgram::Point& point, float auxFlow);
    void ApplyMethodValves();
    std::string StatusText() const;
    LcState Measure() const;

    FaultScenario faults_;
    double clock_ = 0.0;
    MethodProgram method_;
    LcPump pump_;
    LcPump auxPump_;
    Autosampler autosampler_;
    LcDetector detector_;
    TemperatureControl column_{22.0f, 30.0f, 20.0};
    TemperatureControl sample_{22.0f, 20.0f, 40.0};
    float percentB_ = 0.0f;
    float percentC_ = 0.0f;
    bool running_ = false;
    bool runActive_ = false;
    bool postRunning_ = false;
    bool purgePrime_ = false;
    double runSeconds_ = 0.0;
    double postRunSeconds_ = 0.0;
    int ventValve_ = MethodProgram::VentToSystem;
    int solventValve_ = 1;
    int streamValve_ = MethodProgram::StreamPositionOne;
    int divertValve_ = 1;
    bool leakStoppedPump_ = false;
    bool communicationErrorLatched_ = false;
    LcState frozen_; // what was last known before the LC stopped answering
};
