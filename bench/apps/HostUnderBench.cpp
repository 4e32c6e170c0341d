/*
 * Builds a whole host inside the benchmark process, drives it one report at a time and takes it
 * down again. The constructor works in stages that lean on each other: control classes and window
 * session, then the module, the kernel, the presentation and last the frame; a stage that fails
 * ends it early with m_ready still false. ReportOnce then joins kernel, clock, message queue and
 * drawing into one step, all through the current CWindowSession. The destructor runs on a host
 * built only in part as well.
 */
#include "HostUnderBench.h"

#include "apps/orvantis/OrvantisFrame.h"
#include "display/QtPresentation.h"
#include "host/inlet/InletKernelMessages.h"
#include "platform/controls/ControlClasses.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualClock.h"
#include "platform/window/WindowApi.h"

#include <QApplication>

QApplication& OffscreenApplication() {
    // QApplication keeps references to argc and argv, so both are static and live as long as it
    // does.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    // Qt picks its platform plugin while the application is constructed, so the variable has to be
    // set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

HostUnderBench::HostUnderBench(Clock clock, bool withPresentation, int tickMilliseconds,
                               KernelPlace kernelPlace)
    : m_temporarySession(kernelPlace == KernelPlace::InProcess ? std::make_unique<TemporarySession>("bench")
                                                               : nullptr) {
    if (withPresentation)
        OffscreenApplication();
    ControlClasses::Register();
    std::unique_ptr<::Clock> made;
    if (clock == Clock::Virtual) {
        auto virtualClock = std::make_unique<VirtualClock>();
        // The session takes ownership of the clock; this plain pointer stays behind for Advance
        // and is null with the real clock.
        m_clock = virtualClock.get();
        made = std::move(virtualClock);
    }
    CWindowSession::Install(std::make_unique<CWindowSession>(std::move(made)));
    InletKernelMessages::RegisterAll();
    if (!m_module.Load(MODULE_PATH, m_error))
        return;
    if (kernelPlace == KernelPlace::InProcess && !OpenKernel(tickMilliseconds))
        return;
    if (withPresentation) {
        QtPresentation::Options presentationOptions;
        presentationOptions.installHandlers = false;
        m_presentation = std::make_unique<QtPresentation>(CWindowSession::Current(), presentationOptions);
    }
    m_frame = new OrvantisFrame;
    if (!m_frame->Build(m_error))
        return;
    m_frameWindow = m_frame->GetSafeHwnd();
    m_application.m_pMainWnd = m_frame;
    CWindowSession::Current().DispatchPending();
    Present();
    m_ready = true;
}

bool HostUnderBench::OpenKernel(int tickMilliseconds) {
    KernelOptions options;
    options.tickMilliseconds = tickMilliseconds;
    m_kernel = std::make_unique<InletKernelWindow>(std::move(options));
    return m_kernel->Open(m_error);
}

HostUnderBench::~HostUnderBench() {
    // The handle is still null when construction stopped early, and IsWindow then skips the call.
    if (IsWindow(m_frameWindow))
        ::DestroyWindow(m_frameWindow);
    m_application.m_pMainWnd = nullptr;
    CWindowSession::Current().DispatchPending();
    m_presentation.reset();
    m_kernel.reset();
    CWindowSession::Current().DestroyAllWindows();
    m_module.Unload();
}

int HostUnderBench::ReportOnce() {
    CWindowSession& session = CWindowSession::Current();
    m_kernel->Tick();
    m_clock->Advance(1);
    session.DispatchPending();
    Present();
    // The first dispatch handles what the tick and the clock step queued; whatever drawing queued
    // since is counted here too.
    return session.DispatchPending();
}

void HostUnderBench::Present() {
    if (m_presentation == nullptr)
        return;
    m_presentation->Synchronize();
    QApplication::processEvents();
}
