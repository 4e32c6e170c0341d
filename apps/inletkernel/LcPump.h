#pragma once
// The pump: delivers its set flow when on, reaching it along a ramp unless started without one, and
// ramps down to standstill when stopped. Flows in µl/min.

class LcPump {
public:
    // How fast the flow follows its set point along the ramp.
    static constexpr float RampPerSecond = 2.0f;

    void Start(bool withRamp);
    void Stop() { on_ = false; }
    void SetTargetFlow(float microlitresPerMinute);
    void Step(double seconds);

    bool IsOn() const { return on_; }
    float Flow() const { return flow_; }
    float TargetFlow() const { return target_; }

private:
    bool on_ = false;
    bool ramp_ = true;
    float flow_ = 0.0f;
    float target_ = 5.0f;
};
