/*
 * Drives the two-process check from outside, reading the host's displays through ScreenReader as a
 * user would see them and recording each finding with the report. Run first ends the in-process
 * kernel, so that a later sign of life must come from the child program, then watches, kills and
 * waits for that child. The waiting goes through WaitUntil, which also keeps the host alive by
 * dispatching messages, refreshing the presentation and advancing the virtual clock. StatusFlows
 * and ShowsCommunicationError are the two conditions it polls for. Stages must keep their order,
 * since each one starts from the display state the one before has proved.
 */
#include "apps/orvantis/demo/TwoProcessDemo.h"

#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/demo/DemoPictures.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "apps/orvantis/screen/ScreenReader.h"
#include "apps/orvantis/watchdog/KernelChildProcess.h"
#include "apps/orvantis/watchdog/KernelWatch.h"
#include "apps/orvantis/watchdog/KernelWindowProbe.h"
#include "display/QtPresentation.h"
#include "host/inlet/InletKernelMessages.h"
#include "platform/frames/CDialogBar.h"
#include "platform/frames/CView.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualClock.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/SolventStatusPageIds.h"
#include "resources/dialogs/StatusDialogBarIds.h"

#include <cmath>
#include <thread>
#include <unistd.h>

namespace {

// Pause between two polls of the displays; it also sets roughly how finely the virtual clock
// follows real time.
constexpr std::chrono::milliseconds kPollPeriod{10};

// Looks the window up by class with any title, so it finds the kernel's window whichever process
// owns it, and gives null when there is none.
HWND KernelWindow() {
    return FindWindow(GetInletKernelClass(), nullptr);
}

} // namespace

TwoProcessDemo::TwoProcessDemo(Parts parts)
    : m_parts(std::move(parts)) {}

void TwoProcessDemo::Run() {
    m_parts.report.Step("13 two processes: the kernel inside the host is ended on purpose (the host says \"" +
                        std::string(KernelWatchdog::EndedText) +
                        "\" once more), then the kernel program runs as the host's child on the real clock");
    // Must come before the child is started: both kernels use the same window class, so a
    // surviving in-process window could be found in place of the child's.
    EndInProcessKernel();
    auto process = std::make_unique<KernelChildProcess>(
        KernelChildProcess::ProgramBesideThisOne(),
        std::vector<std::string>{"--log", m_parts.folder + "/kernel-child.log"});
    // Taken before the pointer is moved into the watch. Moving a unique_ptr leaves the object
    // where it is, so the reference stays good while the watch owns the process.
    KernelChildProcess& childProcess = *process;
    KernelWatch child(m_parts.frame, std::move(process), std::make_unique<KernelWindowProbe>());
    child.SetNotes([this](const std::string& line) { m_parts.report.Note("watchdog: " + line); });
    std::string error;
    const bool open = child.Open(error);
    if (!m_parts.report.Check(open, "the watch of the kernel program is open" + (open ? "" : ": " + error)))
        return;
    // Baseline for the restart check below. Comparing with it, rather than with a fixed number,
    // leaves room for starts already counted by now.
    const int starts = child.Watchdog().Starts();
    CheckChildReports(child, childProcess.ProcessId());
    Picture(RunningPicture);

    childProcess.Kill();
    m_parts.report.Note("the child (" + childProcess.Describe() + ") is killed with SIGKILL");
    CheckCommunicationError("within 2 s of the kill");
    Picture(KilledPicture);

    // The number of the killed process tells the old child from its successor. Waiting for a
    // different number together with flowing status means a new process alone is not enough: its
    // reports must have reached the displays too.
    const pid_t killed = childProcess.ProcessId();
    const bool back =
        WaitUntil([&] { return childProcess.ProcessId() != killed && StatusFlows(); }, RestartLimit);
    m_parts.report.Check(back && child.Watchdog().Starts() > starts,
                         "the host started the kernel program again (" + childProcess.Describe() +
                             ") and its status flows to the displays again");
    Picture(BackPicture);
}

void TwoProcessDemo::EndInProcessKernel() {
    // Its loss is shown first, so what the displays show next can only come from the child; its
    // watchdog goes so it never starts the kernel inside the host again.
    m_parts.inProcessWatch.Process().Kill();
    // Checked by hand between the kill and the end of the watchdog's window, because once that
    // window is destroyed its timer can no longer bring a check about.
    m_parts.inProcessWatch.Watchdog().Check();
    m_parts.inProcessWatch.Watchdog().DestroyWindow();
    m_parts.report.Check(KernelWindow() == nullptr, "the kernel inside the host has gone with its window");
    CheckCommunicationError("once the kernel inside the host has gone,");
}

// Waits once for status to flow, then reads the window's owner and the displayed values without
// further waiting. A timeout does not end the method: the remaining checks still run, so the
// report shows which parts of the path from child to display worked.
void TwoProcessDemo::CheckChildReports(KernelWatch& child, int childProcess) {
    const bool flows = WaitUntil([this] { return StatusFlows(); }, StatusLimit);
    // Stays 0 when no kernel window is found. The test for childProcess > 0 below keeps a missing
    // window and a missing child from passing as 0 equal to 0.
    DWORD windowProcess = 0;
    GetWindowThreadProcessId(KernelWindow(), &windowProcess);
    m_parts.report.Check(childProcess > 0 && static_cast<int>(windowProcess) == childProcess &&
                             windowProcess != static_cast<DWORD>(getpid()),
                         "the kernel's window is in the child's process " + std::to_string(windowProcess) +
                             ", not the host's " + std::to_string(getpid()));
    m_parts.report.Check(flows && child.Watchdog().GetState() == KernelWatchdog::State::Answering,
                         "the child answers and its status reports reach the host");
    const HWND view = m_parts.frame.GetActiveView()->GetSafeHwnd();
    const std::string status = ScreenReader::ShownText(view, IDC_SOLVENT_GENERAL_STATUS);
    m_parts.report.Check(status.find("Idle") != std::string::npos,
                         "the solvent page shows the child's status \"" + status + "\"");
    // The loss cleared the measured values: a column temperature can only be the child's.
    const std::optional<double> column = ScreenReader::ShownNumber(view, IDC_SOLVENT_COLUMN_TEMPERATURE);
    // ShownNumber gives an optional, so a field without a readable number fails the check instead
    // of being dereferenced.
    m_parts.report.Check(column && *column > 0.0,
                         "the solvent page shows the column temperature the child measures (shows \"" +
                             ScreenReader::ShownText(view, IDC_SOLVENT_COLUMN_TEMPERATURE) + "\")");
    // A frame without a status bar skips this check; the solvent page has been checked by then.
    if (CDialogBar* bar = m_parts.frame.StatusDialogBar()) {
        const std::optional<double> flow = ScreenReader::ShownNumber(bar->GetSafeHwnd(), IDC_BAR_FLOW);
        // An idle pump is accepted within a small tolerance instead of by exact equality: a shown
        // 0.0004 or -0.0004 passes, 0.001 does not.
        m_parts.report.Check(flow && std::fabs(*flow) < 0.001,
                             "the dialog bar shows the child's flow of its idle pump (shows \"" +
                                 ScreenReader::ShownText(bar->GetSafeHwnd(), IDC_BAR_FLOW) + "\")");
    }
}

// Used for both losses, with `when` opening the sentence in the report. The wait ends as soon as
// the error shows, so LossLimit is the longest delay accepted and not a fixed pause.
void TwoProcessDemo::CheckCommunicationError(const std::string& when) {
    const bool shown = WaitUntil([this] { return ShowsCommunicationError(); }, LossLimit);
    m_parts.report.Check(shown, when + " the status view and the dialog bar show the communication error");
}

// Asks for the kernel window, a good lamp, a status text without the error and, if there is a bar,
// its good lamp. Asking for them together keeps a half-updated display from counting as recovered.
bool TwoProcessDemo::StatusFlows() const {
    const HWND view = m_parts.frame.GetActiveView()->GetSafeHwnd();
    const CDialogBar* bar = m_parts.frame.StatusDialogBar();
    return KernelWindow() != nullptr &&
           ScreenReader::LampState(view, IDC_SOLVENT_OK_LAMP) == ScreenReader::kLampGood &&
           ScreenReader::ShownText(view, IDC_SOLVENT_GENERAL_STATUS).find("Communication Error") ==
               std::string::npos &&
           (bar == nullptr ||
            ScreenReader::LampState(bar->GetSafeHwnd(), IDC_BAR_ERROR_LAMP) == ScreenReader::kLampGood);
}

// Not the plain opposite of StatusFlows: with the lamp at fault but the text not yet changed, both
// give false and WaitUntil keeps polling. The kernel window is left out because the check is about
// what the displays tell the user.
bool TwoProcessDemo::ShowsCommunicationError() const {
    const HWND view = m_parts.frame.GetActiveView()->GetSafeHwnd();
    const CDialogBar* bar = m_parts.frame.StatusDialogBar();
    return ScreenReader::LampState(view, IDC_SOLVENT_OK_LAMP) == ScreenReader::kLampFault &&
           ScreenReader::ShownText(view, IDC_SOLVENT_GENERAL_STATUS).find("Communication Error") !=
               std::string::npos &&
           (bar == nullptr ||
            ScreenReader::LampState(bar->GetSafeHwnd(), IDC_BAR_ERROR_LAMP) == ScreenReader::kLampFault);
}

bool TwoProcessDemo::WaitUntil(const std::function<bool()>& shown, std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // The real time up to which the virtual clock has been advanced. It is apart from `start`,
    // which stays fixed for measuring the limit.
    Clock::time_point kept = start;
    for (;;) {
        // Pending messages are handled and the presentation brought up to date before the
        // condition is tested, so the test sees the effect of what has just arrived.
        CWindowSession::Current().DispatchPending();
        m_parts.presentation.Synchronize();
        if (shown())
            return true;
        // The limit is tested after the condition, so the condition is tried at least once and a
        // success on the last round still counts.
        const Clock::time_point now = Clock::now();
        if (now - start > limit)
            return false;
        // The host's timers (the watchdog's checks, its restart delay) run on the real time that passes.
        const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(now - kept);
        // The clock moves in whole milliseconds, and `kept` moves by the same amount so the
        // fraction is not lost. After 10.7 ms the clock advances 10 and the remaining 0.7 ms
        // counts towards the next round.
        if (passed.count() > 0) {
            m_parts.clock.Advance(static_cast<DWORD>(passed.count()));
            kept += passed;
        }
        std::this_thread::sleep_for(kPollPeriod);
    }
}

void TwoProcessDemo::Picture(const char* name) {
    // Brings the presentation up to date first, so the picture shows the state that was just
    // checked.
    m_parts.presentation.Synchronize();
    m_parts.report.Check(m_parts.pictures.TakeWindow(m_parts.frame.GetSafeHwnd(), name),
                         std::string("picture ") + name + " written");
}
