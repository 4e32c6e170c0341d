#pragma once
// The host's main frame with the module loaded as the host loads it, the simulated LC inside the
// process on the test's virtual clock, watched as the host watches it, and a short method to run.

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/orvantis/HostDefaults.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/watchdog/InProcessKernel.h"
#include "apps/orvantis/watchdog/KernelWatch.h"
#include "apps/orvantis/watchdog/KernelWindowProbe.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/frames/CWinApp.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

class HostWithKernel : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(module.Load(MODULE_PATH, error)) << error;
        HostDefaults::WriteOnFirstStart();
        CorvanMirelMethod method;
        method.pumpInitialCons->runTime = 0.2f;
        ASSERT_TRUE(method.SaveMethodToDiskFile(methodFile.c_str()));
    }
    void TearDown() override {
        BeforeTheHostCloses();
        watch.reset();
        if (IsWindow(frameWindow))
            ::DestroyWindow(frameWindow);
        application.m_pMainWnd = nullptr;
        session.DispatchPending();
    }
    virtual void BeforeTheHostCloses() {}
    // The frame, and the kernel with `options` started and watched.
    void StartTheHost(KernelOptions options = {}) {
        kernel.emplace(std::move(options));
        frame = new OrvantisFrame;
        std::string error;
        ASSERT_TRUE(frame->Build(error)) << error;
        frameWindow = frame->GetSafeHwnd();
        application.m_pMainWnd = frame;
        watch = std::make_unique<KernelWatch>(*frame, std::make_unique<InProcessKernel>(*kernel),
                                              std::make_unique<KernelWindowProbe>());
        watch->SetNotes([](const std::string&) {});
        ASSERT_TRUE(watch->Open(error)) << error;
    }

    TestSession session;
    ModuleLibrary module;
    TemporaryFolder folder;
    // A run of 0.2 minutes.
    const std::string methodFile = folder.File("Short.corvanmirel");
    CWinApp application{"Orvantis"};
    std::optional<InletKernelWindow> kernel;
    OrvantisFrame* frame = nullptr;
    HWND frameWindow = nullptr;
    std::unique_ptr<KernelWatch> watch;
};
