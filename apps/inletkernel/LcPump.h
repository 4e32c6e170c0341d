#pragma once
// The pump: delivers its set flow when on, reaching it along a ramp unless started without one, and
// ramps down to standstill when stopped. Flows in µl/min.

class LcPump {
public:
    // How fast the flow follows its set point along the ramp.
    static constexpr float RampPerSecond = 2.0f;

    void Start(bool withRamp);
    void Stop() { m_on = false; }
    void SetTargetFlow(float microlitresPerMinute);
    void Step(double seconds);

    bool IsOn() const { return m_on; }
    float Flow() const { return m_flow; }
    float TargetFlow() const { return m_target; }

private:
    bool m_on = false;
    bool m_ramp = true;
    float m_flow = 0.0f;
    float m_target = 5.0f;
};
