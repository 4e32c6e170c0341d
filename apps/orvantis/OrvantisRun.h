#pragma once
// One run of the host once the module and the kernel are there: the application and its main frame,
// then either the frame for a person (file choosers, until the frame is closed) or a scripted session
// given by the program (the host knows none of its own). The kernel is watched while the frame is
// there. The frame and everything of the module in it have gone when the run goes.

#include "apps/orvantis/OrvantisOptions.h"
#include "apps/orvantis/preview/GradientPreviewWindow.h"
#include "platform/frames/CWinApp.h"

#include <functional>
#include <memory>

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

    // What a scripted session drives; `clock` is the session's virtual clock.
    struct Parts {
        QtPresentation& presentation;
        OrvantisFrame& frame;
        InletKernelWindow& kernel;
        VirtualClock* clock;
        KernelWatch& watch;
    };
    // Runs on the parts and answers the exit code.
    using ScriptedSession = std::function<int(const Parts&)>;

    // The exit code (OrvantisOptions::ExitCode); failures are told on the error output. With the
    // options' demo the scripted session runs instead of a person.
    int Run(const ScriptedSession& scripted);

private:
    int RunForAPerson(OrvantisFrame& frame);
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
