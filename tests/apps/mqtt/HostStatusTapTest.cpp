// The publisher's tap in the host, listening on the frame's status relay: every report of the
// simulated kernel that the module's status view takes reaches it with the kernel's values and the
// shared error state, also after the view has been replaced, and the view shows the reports as before.

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "apps/orvantis/OrvantisCommands.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/demo/ScreenReader.h"
#include "apps/orvantis/publisher/InstrumentEvents.h"
#include "apps/orvantis/publisher/StatusRecordTap.h"
#include "platform/frames/CView.h"
#include "platform/frames/CWinApp.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/SolventStatusPageIds.h"

#include <gtest/gtest.h>

namespace {

class HostStatusTapTest : public ::testing::Test {
protected:
    HostStatusTapTest() {
        std::string error;
        EXPECT_TRUE(module_.Load(MODULE_PATH, error)) << error;
        KernelOptions options;
        EXPECT_TRUE(options.faults.AddLine("1 leak for 1", error)) << error;
        kernel_ = std::make_unique<InletKernelWindow>(options);
        EXPECT_TRUE(kernel_->Open(error)) << error;
    }
    ~HostStatusTapTest() override {
        if (IsWindow(frameWindow_))
            ::DestroyWindow(frameWindow_);
        application_.m_pMainWnd = nullptr;
        session_.DispatchPending();
    }
    OrvantisFrame& Build() {
        frame_ = new OrvantisFrame;
        // Before the frame names its relay to the kernel, so the first report is heard too.
        tap_.Listen(&frame_->StatusRelay());
        std::string error;
        EXPECT_TRUE(frame_->Build(error)) << error;
        frameWindow_ = frame_->GetSafeHwnd();
        application_.m_pMainWnd = frame_;
        session_.DispatchPending();
        return *frame_;
    }
    void Tick(int count) {
        for (int i = 0; i < count; ++i) {
            kernel_->Tick();
            session_.DispatchPending();
        }
    }

    TestSession session_;
    ModuleLibrary module_;
    std::unique_ptr<InletKernelWindow> kernel_;
    CWinApp application_{"Orvantis"};
    OrvantisFrame* frame_ = nullptr;
    HWND frameWindow_ = nullptr;
    std::vector<InstrumentSnapshot> taken_;
    StatusRecordTap tap_{[this](const InstrumentSnapshot& s) { taken_.push_back(s); }};
};

TEST_F(HostStatusTapTest, EveryReportTheStatusViewTakesReachesTheTapWithTheKernelsValues) {
    OrvantisFrame& frame = Build();
    ASSERT_EQ(kernel_->Publisher().StatusWindow(), frame.StatusWindow());
    // The kernel reports at once to a status window it is told of; the relay there passes it on.
    ASSERT_EQ(taken_.size(), 1u);
    Tick(3);
    ASSERT_EQ(taken_.size(), 4u);
    const LcState state = kernel_->Lc().State();
    EXPECT_FLOAT_EQ(taken_.back().pressure, state.pressure);
    EXPECT_EQ(taken_.back().statusText, state.statusText);
    EXPECT_EQ(taken_.back().solventSelectValve, state.solventSelectValve);

    Tick(5); // the leak is raised at one second, five reports of 200 ms in
    InstrumentEvents events;
    std::vector<InstrumentEvent> seen;
    for (const InstrumentSnapshot& snapshot : taken_)
        for (InstrumentEvent& event : events.Changes(snapshot))
            seen.push_back(event);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().kind, InstrumentEvent::Kind::FaultRaised);
    EXPECT_EQ(seen.front().text, FaultScenario::DefaultText(FaultScenario::Kind::Leak));
}

TEST_F(HostStatusTapTest, ANewDocumentsStatusViewGetsTheReportsAndTheTapStillHearsThem) {
    OrvantisFrame& frame = Build();
    const HWND first = frame.GetActiveView()->GetSafeHwnd();
    frame.SendMessage(WM_COMMAND, OrvantisCommands::FileNew, 0);
    session_.DispatchPending();
    const HWND replaced = frame.GetActiveView()->GetSafeHwnd();
    ASSERT_NE(replaced, first);
    const std::size_t before = taken_.size();
    Tick(2);
    ASSERT_EQ(taken_.size(), before + 2);
    const float temperature = kernel_->Lc().State().columnTemperature;
    EXPECT_FLOAT_EQ(taken_.back().columnTemperature, temperature);
    const std::optional<double> shown = ScreenReader::ShownNumber(replaced, IDC_SOLVENT_COLUMN_TEMPERATURE);
    ASSERT_TRUE(shown.has_value()) << "the new view shows the reports";
    EXPECT_NEAR(*shown, temperature, 0.06) << "shown to a tenth";
}

} // namespace
