// The host watching its kernel, with the module's displays: a kernel that is killed or stops
// answering shows as the communication error on the status view and the dialog bar within 2 s while
// the host still answers a click, and a kernel started again brings the status back.

#include "apps/orvantis/watchdog/KernelWatch.h"

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/diagnostics/HostDiagnostics.h"
#include "apps/orvantis/screen/MenuBarPicker.h"
#include "apps/orvantis/screen/ScreenReader.h"
#include "apps/orvantis/watchdog/InProcessKernel.h"
#include "apps/orvantis/watchdog/KernelChildProcess.h"
#include "apps/orvantis/watchdog/KernelWindowProbe.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "platform/controls/ControlInput.h"
#include "platform/frames/CDialogBar.h"
#include "platform/frames/CView.h"
#include "platform/frames/CWinApp.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/SolventStatusPageIds.h"
#include "resources/dialogs/StatusDialogBarIds.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

// These tests run a real host frame, with the module loaded, against a KernelWatch that owns a
// kernel process and a probe of it. Build hands both over and opens the watch. Each test then
// advances the session's virtual clock so that the watch's checks run, and reads the lamps and
// text back from the status view and the dialog bar. Two tests keep the kernel in this process,
// and two use KernelChildProcess. A child process runs in real time, so virtual time moves the
// host on only after a real wait for the child.
constexpr int kGood = 1;
constexpr int kFault = 2;
constexpr DWORD kWithinTwoSeconds = 2000;

// The kernel's window probed as the host probes it, unless the test has stopped the kernel as
// SIGSTOP stops the kernel's process (it answers nothing and reports nothing) or made it answer late.
class StoppableProbe final : public KernelProbe {
public:
    explicit StoppableProbe(InletKernelWindow& kernel)
        : m_kernel(kernel) {}
    bool Answers() override { return !m_stopped && m_real.Answers(); }
    void Stop() {
        m_stopped = true;
        m_kernel.KillTimer(InletKernelWindow::TickTimer);
    }
    void Continue() {
        m_stopped = false;
        m_kernel.SetTimer(InletKernelWindow::TickTimer, KernelOptions{}.tickMilliseconds, nullptr);
    }
    // Every probe runs out before the kernel answers, while its reports go on.
    void AnswerLate() { m_stopped = true; }

private:
    InletKernelWindow& m_kernel;
    bool m_stopped = false;
    KernelWindowProbe m_real;
};

// Stands for the kernel's window across processes, which this build cannot reach yet: a child
// kernel answers while its process lives.
class ProcessAliveProbe final : public KernelProbe {
public:
    explicit ProcessAliveProbe(KernelChildProcess& process)
        : m_process(process) {}
    // It holds a reference to the process that the watch owns. When that same object starts a
    // fresh child, this probe answers again without being replaced.
    bool Answers() override { return !m_process.HasEnded(); }

private:
    KernelChildProcess& m_process;
};

// For what another process writes in its own time: waits for it, at most 10 s.
template <class Condition> bool WaitForTheChild(Condition condition) {
    // This sleeps in real time because advancing the session's clock does not make another process
    // run. 1000 sleeps of 10 ms give the 10 s, and the condition is tried once more after the last
    // sleep.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

int SharedErrorState() {
    // 0 is neither kGood nor kFault, so a read that leaves the value untouched is not taken for a
    // good status.
    int state = 0;
    OrvStatusGetInt(OrvStatusItems::ErrorState, &state);
    return state;
}

class KernelWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(module.Load(MODULE_PATH, error)) << error;
    }
    void TearDown() override {
        watch.reset();
        if (IsWindow(frameWindow))
            ::DestroyWindow(frameWindow);
        application.m_pMainWnd = nullptr;
        session.DispatchPending();
    }
    void Build(std::unique_ptr<KernelProcess> process, std::unique_ptr<KernelProbe> probe,
               KernelWatchdog::Timing timing = {}) {
        frame = new OrvantisFrame;
        std::string error;
        ASSERT_TRUE(frame->Build(error)) << error;
        frameWindow = frame->GetSafeHwnd();
        application.m_pMainWnd = frame;
        watch = std::make_unique<KernelWatch>(*frame, std::move(process), std::move(probe), timing);
        watch->SetNotes([this](const std::string& line) { notes.push_back(line); });
        ASSERT_TRUE(watch->Open(error)) << error;
    }
    HWND View() const { return frame->GetActiveView()->GetSafeHwnd(); }
    HWND Bar() const { return frame->StatusDialogBar()->GetSafeHwnd(); }
    int SolventOkLamp() const { return ScreenReader::LampState(View(), IDC_SOLVENT_OK_LAMP); }
    int BarErrorLamp() const { return ScreenReader::LampState(Bar(), IDC_BAR_ERROR_LAMP); }
    std::string GeneralStatus() const { return ScreenReader::ShownText(View(), IDC_SOLVENT_GENERAL_STATUS); }

    // The displays show the communication error, and a click on the bar's red lamp is answered
    // with its text.
    void ExpectCommunicationErrorShown(const char* text) {
        EXPECT_EQ(SolventOkLamp(), kFault);
        EXPECT_NE(GeneralStatus().find("Communication Error"), std::string::npos) << GeneralStatus();
        EXPECT_EQ(BarErrorLamp(), kFault);
        // The answer is queued before the click, since the click opens the message box and needs
        // the answer at that moment. If no box appears, the answer stays pending and the count
        // below is 1 instead of 0.
        session.ExpectMessageBox(text, IDOK);
        ControlInput::Click(ScreenReader::FindControl(Bar(), IDC_BAR_ERROR_LAMP));
        session.DispatchPending();
        EXPECT_EQ(session.MessageBoxes().PendingAnswers(), 0u) << "the click was not answered";
        ASSERT_NE(session.MessageBoxes().Last(), nullptr);
        EXPECT_EQ(session.MessageBoxes().Last()->text, text);
    }

    // Members are built in this order and destroyed in reverse, so the session exists before the
    // module and the application, and outlasts them and the watch.
    TestSession session;
    ModuleLibrary module;
    CWinApp application{"Orvantis"};
    OrvantisFrame* frame = nullptr;
    // The handle is kept beside the pointer so that TearDown can ask whether the window still
    // exists without touching the frame object.
    HWND frameWindow = nullptr;
    std::unique_ptr<KernelWatch> watch;
    std::vector<std::string> notes;
};

TEST_F(KernelWatchTest, AKernelThatDiesShowsAsTheCommunicationErrorAndStartedAgainBringsTheStatusBack) {
    InletKernelWindow kernel(KernelOptions{});
    std::string error;
    ASSERT_TRUE(kernel.Open(error)) << error;
    Build(std::make_unique<InProcessKernel>(kernel), std::make_unique<KernelWindowProbe>());
    // One virtual second lets the first checks and status reports through. The good lamps are
    // asserted first, so that the fault seen later is known to be a change.
    session.Advance(1000);
    ASSERT_EQ(SolventOkLamp(), kGood);
    ASSERT_EQ(BarErrorLamp(), kGood);

    watch->Process().Kill();
    // By the timing KernelWatchdogTest checks, a kernel killed at 1000 ms is seen as ended at 1500
    // and started again at 3500. The clock stands at 3000 here, so the error is still on show.
    session.Advance(kWithinTwoSeconds);
    ExpectCommunicationErrorShown(KernelWatchdog::EndedText);
    // The menus still work, and say what a person can do.
    session.ExpectMessageBox("The LC communication module has not been recognised.Please close down and "
                             "restart the application.",
                             IDOK);
    EXPECT_TRUE(MenuBarPicker(frameWindow).Choose("Mirel &Control", "&Reset Communications"));
    EXPECT_EQ(session.MessageBoxes().PendingAnswers(), 0u);

    // This moves the clock from 3000 to 6000 ms, past the restart at 3500 and the check that finds
    // the kernel answering, with time left for new status reports.
    session.Advance(3000);
    EXPECT_TRUE(IsWindow(kernel.GetSafeHwnd())) << "started again";
    // The restarted kernel has to be told the status window again, or its reports would not reach
    // the displays.
    EXPECT_EQ(kernel.Publisher().StatusWindow(), frame->StatusWindow());
    EXPECT_EQ(SolventOkLamp(), kGood);
    EXPECT_EQ(BarErrorLamp(), kGood);
    EXPECT_EQ(GeneralStatus(), "Idle");
}

// What the diagnostics say of a watched kernel: whether it answers, how it runs, and when its last
// status report came, also after it has died.
TEST_F(KernelWatchTest, TheDiagnosticsSayWhetherTheKernelAnswersAndWhenItLastReported) {
    InletKernelWindow kernel(KernelOptions{});
    std::string error;
    ASSERT_TRUE(kernel.Open(error)) << error;
    Build(std::make_unique<InProcessKernel>(kernel), std::make_unique<KernelWindowProbe>());
    const HostDiagnostics diagnostics(MODULE_PATH, watch.get());
    const auto said = [&](const std::string& item) {
        for (const DiagnosticsFact& fact : diagnostics.Collect())
            if (fact.item == item)
                return fact.value;
        return std::string();
    };
    EXPECT_EQ(said("Last status report"), HostDiagnostics::NoReportYet);
    session.Advance(1000);
    EXPECT_EQ(said("Inlet kernel"), "answering; its window is there");
    EXPECT_EQ(said("Kernel runs"), "in the host's process");
    EXPECT_TRUE(said("Last status report").starts_with("0.")) << said("Last status report");

    watch->Process().Kill();
    session.Advance(kWithinTwoSeconds);
    EXPECT_TRUE(said("Inlet kernel").starts_with("lost")) << said("Inlet kernel");
    EXPECT_TRUE(said("Last status report").starts_with("2.")) << said("Last status report");
}

TEST_F(KernelWatchTest, AKernelThatStopsAnsweringIsSeenByTheProbeAndClearsWhenItAnswersAgain) {
    InletKernelWindow kernel(KernelOptions{});
    std::string error;
    ASSERT_TRUE(kernel.Open(error)) << error;
    auto probe = std::make_unique<StoppableProbe>(kernel);
    // The reference is taken before the probe is moved into Build. The watch owns the object
    // afterwards, and the test goes on steering it through this reference.
    StoppableProbe& stoppable = *probe;
    Build(std::make_unique<InProcessKernel>(kernel), std::move(probe));
    session.Advance(1000);
    ASSERT_EQ(SolventOkLamp(), kGood);

    stoppable.Stop();
    // Two missed probes in a row make the loss. With checks 500 ms apart, a kernel stopped at 1000
    // ms is lost at 2000, inside the two seconds.
    session.Advance(kWithinTwoSeconds);
    ExpectCommunicationErrorShown(KernelWatchdog::SilentText);
    EXPECT_TRUE(IsWindow(kernel.GetSafeHwnd())) << "a hung kernel is left alone";

    stoppable.Continue();
    session.Advance(1500);
    EXPECT_EQ(SolventOkLamp(), kGood);
    EXPECT_EQ(BarErrorLamp(), kGood);
}

// On a loaded machine the kernel's answers to the probe come too late, but its reports keep coming:
// no display ever shows it lost.
TEST_F(KernelWatchTest, AKernelWhoseAnswersComeLateButWhoseReportsArriveNeverShowsAsLost) {
    InletKernelWindow kernel(KernelOptions{});
    std::string error;
    ASSERT_TRUE(kernel.Open(error)) << error;
    auto probe = std::make_unique<StoppableProbe>(kernel);
    StoppableProbe& late = *probe;
    Build(std::make_unique<InProcessKernel>(kernel), std::move(probe));
    session.Advance(1000);
    ASSERT_EQ(SolventOkLamp(), kGood);

    late.AnswerLate();
    for (int second = 0; second < 10; ++second) {
        session.Advance(1000);
        ASSERT_EQ(SolventOkLamp(), kGood) << "after " << second + 1 << " s";
        ASSERT_EQ(BarErrorLamp(), kGood) << "after " << second + 1 << " s";
    }
    EXPECT_EQ(watch->Watchdog().GetState(), KernelWatchdog::State::Answering);
}

TEST_F(KernelWatchTest, ReportsThatStopWhileTheKernelAnswersShowAsTheCommunicationErrorUntilTheyCome) {
    InletKernelWindow kernel(KernelOptions{});
    std::string error;
    ASSERT_TRUE(kernel.Open(error)) << error;
    const DWORD silence = KernelWatch::SilenceLimit(KernelOptions{}.tickMilliseconds);
    Build(std::make_unique<InProcessKernel>(kernel), std::make_unique<KernelWindowProbe>(),
          {.silenceForLoss = silence});
    session.Advance(3 * silence);
    ASSERT_EQ(SolventOkLamp(), kGood) << "the kernel's reports, not the host's, keep it good";

    // The kernel answers, but its reports no longer come.
    kernel.KillTimer(InletKernelWindow::TickTimer);
    // Lost within a check of the limit, shown on the bar at its next poll.
    session.Advance(silence + 500 + 1000);
    ExpectCommunicationErrorShown(KernelWatchdog::QuietText);

    kernel.SetTimer(InletKernelWindow::TickTimer, KernelOptions{}.tickMilliseconds, nullptr);
    session.Advance(silence + 500);
    EXPECT_EQ(SolventOkLamp(), kGood);
    EXPECT_EQ(BarErrorLamp(), kGood);
}

TEST_F(KernelWatchTest, AKernelProcessKilledMidRunShowsTheErrorAndAFreshOneIsStarted) {
    // The session's name in the file name keeps the log apart from those of other sessions in the
    // shared temporary folder.
    const std::string log =
        (std::filesystem::temp_directory_path() / ("kernel-" + session.SessionName() + ".log")).string();
    auto child = std::make_unique<KernelChildProcess>(
        KERNEL_PROGRAM_PATH, std::vector<std::string>{"--tick", "100", "--log", log});
    KernelChildProcess& process = *child;
    auto probe = std::make_unique<ProcessAliveProbe>(process);
    Build(std::move(child), std::move(probe));
    const pid_t first = process.ProcessId();
    ASSERT_GT(first, 0);
    // The child reports into this test's session: it was given the session's name.
    ASSERT_TRUE(WaitForTheChild([] { return SharedErrorState() == kGood; }));
    session.Advance(1000);
    ASSERT_EQ(BarErrorLamp(), kGood);
    std::ifstream written(log);
    const std::string started{std::istreambuf_iterator<char>(written), {}};
    EXPECT_NE(started.find("a status report every 100 ms"), std::string::npos) << "options passed on";

    ASSERT_EQ(kill(first, SIGKILL), 0);
    // The end is awaited in real time before the clock moves. Advancing 2 s takes almost no real
    // time, so the checks could otherwise run while the child still counts as alive.
    ASSERT_TRUE(process.WaitForEnd(10000));
    // A death by signal is given as 128 plus the signal number, the shell's convention: 128 + 9 =
    // 137 for SIGKILL.
    EXPECT_EQ(process.ExitCode(), 128 + SIGKILL);
    session.Advance(kWithinTwoSeconds);
    ExpectCommunicationErrorShown(KernelWatchdog::EndedText);

    // The restart falls about 2500 ms after the kill. The clock was 2000 ms past it for the error
    // check, and this takes it to 4000.
    session.Advance(2000);
    EXPECT_NE(process.ProcessId(), first);
    EXPECT_FALSE(process.HasEnded()) << "a fresh kernel runs";
    ASSERT_TRUE(WaitForTheChild([] { return SharedErrorState() == kGood; }));
    session.Advance(1000);
    EXPECT_EQ(BarErrorLamp(), kGood) << "the fresh kernel's status reaches the dialog bar";
    // The watch, which owns the child process object, is released before the log that the child
    // was given is removed.
    watch.reset();
    std::filesystem::remove(log);
}

TEST_F(KernelWatchTest, AKernelProgramThatIsNotThereShowsAsTheCommunicationError) {
    auto child =
        std::make_unique<KernelChildProcess>("/nonexistent/corvan-inletkernel", std::vector<std::string>{});
    // The probe needs the process object, so it is made before child is moved from and left null.
    auto probe = std::make_unique<ProcessAliveProbe>(*child);
    Build(std::move(child), std::move(probe));
    session.Advance(kWithinTwoSeconds);
    ExpectCommunicationErrorShown(KernelWatchdog::NotStartedText);
    ASSERT_FALSE(notes.empty());
    EXPECT_NE(notes.front().find("/nonexistent/corvan-inletkernel"), std::string::npos) << notes.front();
}

} // namespace
