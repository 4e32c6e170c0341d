#pragma once
// The host as the benchmarks run it: the module loaded by path, the frame with the status view and the
// dialog bar shown, the simulated kernel reporting to it, optionally drawn by the Qt presentation
// offscreen; its own session, registry in memory, on a virtual clock or the real one. With the kernel in
// another process the host joins the session (and registry) the process already has, and finds the kernel
// as the host does.

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "platform/frames/CWinApp.h"
#include "platform/system/TemporarySession.h"

#include <memory>

class OrvantisFrame;
class QApplication;
class QtPresentation;
class VirtualClock;

class HostUnderBench {
public:
    enum class Clock { Virtual, Real };
    enum class KernelPlace { InProcess, OtherProcess };

    HostUnderBench(Clock clock, bool withPresentation, int tickMilliseconds,
                   KernelPlace kernelPlace = KernelPlace::InProcess);
    ~HostUnderBench();

    bool IsReady() const { return ready_; }
    const std::string& Error() const { return error_; }
    // Only with the kernel in process.
    InletKernelWindow& Kernel() { return *kernel_; }
    VirtualClock* Virtual() { return clock_; }
    OrvantisFrame& Frame() { return *frame_; }
    // Brings the presentation up to date, when there is one.
    void Present();

private:
    bool OpenKernel(int tickMilliseconds);

    std::unique_ptr<TemporarySession> temporarySession_;
    VirtualClock* clock_ = nullptr;
    ModuleLibrary module_;
    std::unique_ptr<InletKernelWindow> kernel_;
    std::unique_ptr<QtPresentation> presentation_;
    CWinApp application_{"Orvantis"};
    OrvantisFrame* frame_ = nullptr;
    HWND frameWindow_ = nullptr;
    bool ready_ = false;
    std::string error_;
};

// The one Qt application of the process, offscreen.
QApplication& OffscreenApplication();
