// The publisher's tap in the host, listening on the frame's hook on the status reports: every report of the
// simulated kernel that the module's status view takes reaches it with the kernel's values and the
// shared error state, also after the view has been replaced, and the view shows the reports as before.

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "apps/orvantis/OrvantisCommands.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/publisher/InstrumentEvents.h"
#include "apps/orvantis/publisher/StatusRecordTap.h"
#include "apps/orvantis/screen/ScreenReader.h"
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
        EXPECT_TRUE(m_module.Load(MODULE_PATH, error)) << error;
        KernelOptions options;
        EXPECT_TRUE(options.faults.AddLine("1 leak for 1", error)) << error;
        m_kernel = std::make_unique<InletKernelWindow>(options);
        EXPECT_TRUE(m_kernel->Open(error)) << error;
    }
    ~HostStatusTapTest() override {
        if (IsWindow(m_frameWindow))
            ::DestroyWindow(m_frameWindow);
        m_application.m_pMainWnd = nullptr;
        m_session.DispatchPending();
    }
    OrvantisFrame& Build() {
        m_frame = new OrvantisFrame;
        // Before the frame names its view to the kernel, so the first report is heard too.
        m_tap.Listen(&m_frame->StatusReports());
        std::string error;
        EXPECT_TRUE(m_frame->Build(error)) << error;
        m_frameWindow = m_frame->GetSafeHwnd();
        m_application.m_pMainWnd = m_frame;
        m_session.DispatchPending();
        return *m_frame;
    }
    void Tick(int count) {
        for (int i = 0; i < count; ++i) {
            m_kernel->Tick();
            m_session.DispatchPending();
        }
    }

    TestSession m_session;
    ModuleLibrary m_module;
    std::unique_ptr<InletKernelWindow> m_kernel;
    CWinApp m_application{"Orvantis"};
    OrvantisFrame* m_frame = nullptr;
    HWND m_frameWindow = nullptr;
    std::vector<InstrumentSnapshot> m_taken;
    StatusRecordTap m_tap{[this](const InstrumentSnapshot& s) { m_taken.push_back(s); }};
};

TEST_F(HostStatusTapTest, EveryReportTheStatusViewTakesReachesTheTapWithTheKernelsValues) {
    OrvantisFrame& frame = Build();
    ASSERT_EQ(m_kernel->Publisher().StatusWindow(), frame.StatusWindow());
    // The kernel reports at once to a status window it is told of; the hook hears it there.
    ASSERT_EQ(m_taken.size(), 1u);
    Tick(3);
    ASSERT_EQ(m_taken.size(), 4u);
    const LcState state = m_kernel->Lc().State();
    EXPECT_FLOAT_EQ(m_taken.back().pressure, state.pressure);
    EXPECT_EQ(m_taken.back().statusText, state.statusText);
    EXPECT_EQ(m_taken.back().solventSelectValve, state.solventSelectValve);

    Tick(5); // the leak is raised at one second, five reports of 200 ms in
    InstrumentEvents events;
    std::vector<InstrumentEvent> seen;
    for (const InstrumentSnapshot& snapshot : m_taken)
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
    m_session.DispatchPending();
    const HWND replaced = frame.GetActiveView()->GetSafeHwnd();
    ASSERT_NE(replaced, first);
    const std::size_t before = m_taken.size();
    Tick(2);
    ASSERT_EQ(m_taken.size(), before + 2);
    const float temperature = m_kernel->Lc().State().columnTemperature;
    EXPECT_FLOAT_EQ(m_taken.back().columnTemperature, temperature);
    const std::optional<double> shown = ScreenReader::ShownNumber(replaced, IDC_SOLVENT_COLUMN_TEMPERATURE);
    ASSERT_TRUE(shown.has_value()) << "the new view shows the reports";
    EXPECT_NEAR(*shown, temperature, 0.06) << "shown to a tenth";
}

} // namespace
