#pragma once
// The UV detector: its lamp takes a moment to ignite before it is on, and while it acquires it counts
// its scans.

class LcDetector {
public:
    static constexpr double IgnitionSeconds = 2.0;
    static constexpr double ScansPerSecond = 5.0;

    void LampOn();
    void LampOff();
    void StartAcquiring() { acquiring_ = true; }
    void StopAcquiring() { acquiring_ = false; }
    void Step(double seconds);

    bool IsLampOn() const { return lampOn_; }
    bool IsIgniting() const { return igniting_; }
    bool IsAcquiring() const { return acquiring_; }
    int ScanCount() const { return static_cast<int>(scans_); }

private:
    bool lampOn_ = false;
    bool igniting_ = false;
    bool acquiring_ = false;
    double ignition_ = 0.0;
    double scans_ = 0.0;
};
