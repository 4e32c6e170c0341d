#pragma once
// The UV detector: its lamp takes a moment to ignite before it is on, and while it acquires it counts
// its scans.

class LcDetector {
public:
    static constexpr double IgnitionSeconds = 2.0;
    static constexpr double ScansPerSecond = 5.0;

    void LampOn();
    void LampOff();
    void StartAcquiring() { m_acquiring = true; }
    void StopAcquiring() { m_acquiring = false; }
    void Step(double seconds);

    bool IsLampOn() const { return m_lampOn; }
    bool IsIgniting() const { return m_igniting; }
    bool IsAcquiring() const { return m_acquiring; }
    int ScanCount() const { return static_cast<int>(m_scans); }

private:
    bool m_lampOn = false;
    bool m_igniting = false;
    bool m_acquiring = false;
    double m_ignition = 0.0;
    double m_scans = 0.0;
};
