#pragma once
// One run of the host once the module and the kernel are there: the application and its main frame,
// then either the frame for a person (file choosers, until the frame is closed) or the scripted
// session. The kernel is watched while the frame is there. The frame and everything of the module in
// it have gone when the run goes.

#include "apps/orvantis/OrvantisOptions.h"
#include "apps/orvantis/preview/GradientPreviewWindow.h"
#include "platform/frames/CWinApp.h"

#include <memory>

class DemoEnvironment;
class InletKernelWindow;
class KernelWatch;
class OrvantisFrame;
class QtPresentation;
class StatusPublishing;
class VirtualClock;

class OrvantisRun {
public:
    // `clock` is the session's virtual clock, for the scripted session.
    OrvantisRun(const OrvantisOptions& options, QtPresentation& presentation, InletKernelWindow& kernel,
                VirtualClock* clock);
    ~OrvantisRun();
    OrvantisRun(const OrvantisRun&) = delete;
    OrvantisRun& operator=(const OrvantisRun&) = delete;

    // The exit code (OrvantisOptions::ExitCode); failures are told on the error output.
    int Run(const DemoEnvironment& environment);

private:
    int RunForAPerson(OrvantisFrame& frame);
    int RunScriptedSession(OrvantisFrame& frame, const DemoEnvironment& environment);
    static void UseFileDialogs(OrvantisFrame& frame);
    bool WatchKernel(OrvantisFrame& frame);

    const OrvantisOptions& m_options;
    QtPresentation& m_presentation;
    InletKernelWindow& m_kernel;
    VirtualClock* m_clock;
    CWinApp m_application{"Orvantis"};
    HWND m_frameWindow = nullptr;
    GradientPreviewWindow m_gradientPreview;
    std::unique_ptr<StatusPublishing> m_publishing;
    // Goes before the frame: it reports to the frame's view.
    std::unique_ptr<KernelWatch> m_watch;
};
