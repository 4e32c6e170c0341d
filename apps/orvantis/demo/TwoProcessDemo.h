#pragma once
// The scripted session's last step: the host and the simulated kernel as two processes of one
// session. The kernel inside the host goes (its loss shown), the watchdog's machinery starts the kernel
// program as a child, and on the real clock, never waiting more than a few seconds, the child's status
// reports must reach the status view and the bar across the processes; the child killed with SIGKILL
// must show as the communication error within 2 s, and the child started again must bring status back.

#include <chrono>
#include <functional>
#include <string>

class DemoPictures;
class DemoReport;
class KernelWatch;
class OrvantisFrame;
class QtPresentation;
class VirtualClock;

class TwoProcessDemo {
public:
    static constexpr const char* RunningPicture = "12-two-processes.png";
    static constexpr const char* KilledPicture = "12-child-killed.png";
    static constexpr const char* BackPicture = "12-child-back.png";
    static constexpr std::chrono::milliseconds StatusLimit{5000};
    static constexpr std::chrono::milliseconds LossLimit{2000};
    static constexpr std::chrono::milliseconds RestartLimit{8000};

    struct Parts {
        DemoReport& report;
        OrvantisFrame& frame;
        DemoPictures& pictures;
        QtPresentation& presentation;
        VirtualClock& clock;
        // The watch of the kernel inside the host, which this step ends.
        KernelWatch& inProcessWatch;
        std::string folder;
    };

    explicit TwoProcessDemo(Parts parts);
    void Run();

private:
    void EndInProcessKernel();
    void CheckChildReports(KernelWatch& child, int childProcess);
    void CheckCommunicationError(const std::string& when);
    bool StatusFlows() const;
    bool ShowsCommunicationError() const;
    // Runs the host on the real clock (its virtual clock kept in step) until `shown` or `limit`.
    bool WaitUntil(const std::function<bool()>& shown, std::chrono::milliseconds limit);
    void Picture(const char* name);

    Parts m_parts;
};
