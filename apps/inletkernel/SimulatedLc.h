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
    double Seconds() const { return m_clock; }

    // False while the LC does not answer (a communication loss): then no request is carried out.
    bool IsAnswering() const;
    // How late requests are answered now (a slow-answer fault), 0 normally.
    double AnswerDelaySeconds() const;

    void PumpOn(bool withRamp);
    void PumpOff();
    void TogglePurgePrime();
    void LampOn() { m_detector.LampOn(); }
    void LampOff() { m_detector.LampOff(); }
    void DetectorStart() { m_detector.StartAcquiring(); }
    void DetectorStop() { m_detector.StopAcquiring(); }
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
    const MethodProgram& Method() const { return m_method; }

private:
    void StepFaults();
    void StepRun(double seconds);
    void EndRun();
    void ApplyEvent(const CCorvanMirelExternalEvent& event);
    void ApplyComposition(const GradientProgram::Point& point, float auxFlow);
    void ApplyMethodValves();
    std::string StatusText() const;
    LcState Measure() const;

    FaultScenario m_faults;
    double m_clock = 0.0;
    MethodProgram m_method;
    LcPump m_pump;
    LcPump m_auxPump;
    Autosampler m_autosampler;
    LcDetector m_detector;
    TemperatureControl m_column{22.0f, 30.0f, 20.0};
    TemperatureControl m_sample{22.0f, 20.0f, 40.0};
    float m_percentB = 0.0f;
    float m_percentC = 0.0f;
    bool m_running = false;
    bool m_runActive = false;
    bool m_postRunning = false;
    bool m_purgePrime = false;
    double m_runSeconds = 0.0;
    double m_postRunSeconds = 0.0;
    int m_ventValve = MethodProgram::VentToSystem;
    int m_solventValve = 1;
    int m_streamValve = MethodProgram::StreamPositionOne;
    int m_divertValve = 1;
    bool m_leakStoppedPump = false;
    bool m_communicationErrorLatched = false;
    LcState m_frozen; // what was last known before the LC stopped answering
};
