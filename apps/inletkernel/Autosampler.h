#pragma once
// The autosampler's inject cycle: it prepares (draws the sample from the vial), then injects (the
// injector valve in its inject position), then the cycle ends and the run may start.

#include <string>

class Autosampler {
public:
    static constexpr double PrepareSeconds = 2.0;
    static constexpr double InjectSeconds = 2.0;
    // Injector valve positions as the status reports them.
    static constexpr int ValveInject = 1;
    static constexpr int ValveLoad = 2;

    enum class Phase { Idle, Preparing, Injecting };

    void StartCycle(std::string vial, float microlitres);
    void Abort() { m_phase = Phase::Idle; }
    // True on the step in which the injection is done.
    bool Step(double seconds);

    Phase GetPhase() const { return m_phase; }
    bool IsCycling() const { return m_phase != Phase::Idle; }
    int InjectorValve() const { return m_phase == Phase::Injecting ? ValveInject : ValveLoad; }
    const std::string& Vial() const { return m_vial; }
    float Volume() const { return m_volume; }
    // The state name the status text shows.
    const char* PhaseName() const;

private:
    Phase m_phase = Phase::Idle;
    double m_elapsed = 0.0;
    std::string m_vial;
    float m_volume = 0.0f;
};
