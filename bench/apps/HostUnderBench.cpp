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
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

HostUnderBench::HostUnderBench(Clock clock, bool withPresentation, int tickMilliseconds,
                               KernelPlace kernelPlace)
    : temporarySession_(kernelPlace == KernelPlace::InProcess ? std::make_unique<TemporarySession>("bench")
                                                              : nullptr) {
    if (withPresentation)
        OffscreenApplication();
    ControlClasses::Register();
    std::unique_ptr<::Clock> made;
    if (clock == Clock::Virtual) {
        auto virtualClock = std::make_unique<VirtualClock>();
        clock_ = virtualClock.get();
        made = std::move(virtualClock);
    }
    CWindowSession::Install(std::make_unique<CWindowSession>(std::move(made)));
    InletKernelMessages::RegisterAll();
    if (!module_.Load(MODULE_PATH, error_))
        return;
    if (kernelPlace == KernelPlace::InProcess && !OpenKernel(tickMilliseconds))
        return;
    if (withPresentation) {
        QtPresentation::Options presentationOptions;
        presentationOptions.installHandlers = false;
        presentation_ = std::make_unique<QtPresentation>(CWindowSession::Current(), presentationOptions);
    }
    frame_ = new OrvantisFrame;
    if (!frame_->Build(error_))
        return;
    frameWindow_ = frame_->GetSafeHwnd();
    application_.m_pMainWnd = frame_;
    CWindowSession::Current().DispatchPending();
    Present();
    ready_ = true;
}

bool HostUnderBench::OpenKernel(int tickMilliseconds) {
    KernelOptions options;
    options.tickMilliseconds = tickMilliseconds;
    kernel_ = std::make_unique<InletKernelWindow>(std::move(options));
    return kernel_->Open(error_);
}

HostUnderBench::~HostUnderBench() {
    if (IsWindow(frameWindow_))
        ::DestroyWindow(frameWindow_);
    application_.m_pMainWnd = nullptr;
    CWindowSession::Current().DispatchPending();
    presentation_.reset();
    kernel_.reset();
    CWindowSession::Current().DestroyAllWindows();
    module_.Unload();
}

void HostUnderBench::Present() {
    if (presentation_ == nullptr)
        return;
    presentation_->Synchronize();
    QApplication::processEvents();
}
