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
    void Abort() { phase_ = Phase::Idle; }
    // True on the step in which the injection is done.
    bool Step(double seconds);

    Phase GetPhase() const { return phase_; }
    bool IsCycling() const { return phase_ != Phase::Idle; }
    int InjectorValve() const { return phase_ == Phase::Injecting ? ValveInject : ValveLoad; }
    const std::string& Vial() const { return vial_; }
    float Volume() const { return volume_; }
    // The state name the status text shows.
    const char* PhaseName() const;

private:
    Phase phase_ = Phase::Idle;
    double elapsed_ = 0.0;
    std::string vial_;
    float volume_ = 0.0f;
};
