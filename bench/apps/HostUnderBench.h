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

    bool IsReady() const { return m_ready; }
    const std::string& Error() const { return m_error; }
    // Only with the kernel in process.
    InletKernelWindow& Kernel() { return *m_kernel; }
    VirtualClock* Virtual() { return m_clock; }
    OrvantisFrame& Frame() { return *m_frame; }
    // Brings the presentation up to date, when there is one.
    void Present();
    // One report of the kernel (in process, virtual clock) taken and painted by the host and drawn by
    // the presentation; gives how many messages were still waiting after that, a backlog when above 0.
    int ReportOnce();

private:
    bool OpenKernel(int tickMilliseconds);

    std::unique_ptr<TemporarySession> m_temporarySession;
    VirtualClock* m_clock = nullptr;
    ModuleLibrary m_module;
    std::unique_ptr<InletKernelWindow> m_kernel;
    std::unique_ptr<QtPresentation> m_presentation;
    CWinApp m_application{"Orvantis"};
    OrvantisFrame* m_frame = nullptr;
    HWND m_frameWindow = nullptr;
    bool m_ready = false;
    std::string m_error;
};

// The one Qt application of the process, offscreen.
QApplication& OffscreenApplication();
