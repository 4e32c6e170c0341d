// The kernel program as another process of the host's session: found by its class, asked, and
// reporting its status to a window of this process.

#include "apps/inletkernel/KernelOptions.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/method/CorvanMirelMethod.h"
#include "module/InletKernelRequest.h"
#include "platform/system/StartProgram.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"
#include "tests/support/CrossProcessSession.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr std::size_t instrumentRecordSize = 3200;

// Runs once for each channel with the same expectations: even a kernel started with "direct" must
// send its records by WM_COPYDATA here, because an address from its memory means nothing in this
// process.
TEST(KernelProcess, IsFoundByItsClassAndReportsToAWindowOfTheHostsProcess) {
    for (const char* channel : {"copydata", "direct"}) {
        // A new session for each round keeps the previous kernel's window from being found. It is
        // declared before the peer, so the kernel process is gone before its session ends.
        CrossProcessSession session;
        // Comes before the first use of a message's Number(), in this test as in the others of
        // this file.
        InletKernelMessages::RegisterAll();
        RecordingWindow statusView("KernelProcessTestStatusView", "Status");
        statusView.Answer(WM_COPYDATA, 1);
        PeerProcess kernel(session, TEST_KERNEL_PROGRAM, {"--tick", "50", "--channel", channel});
        // The program starts on its own time, so its window has to be waited for. A single
        // FindWindow could come too early.
        const HWND window = kernel.WaitForWindow(GetInletKernelClass(), nullptr);
        ASSERT_NE(window, nullptr) << channel;
        // Shows that the window really belongs to the started program, so the messages below cross
        // a process border.
        EXPECT_EQ(GetWindowThreadProcessId(window, nullptr), static_cast<DWORD>(kernel.Id()));
        EXPECT_EQ(SendMessage(window, WM_INLETKERNEL_SYSTEMON.Number()), 1) << channel;
        EXPECT_EQ(SendMessage(window, WM_INLETKERNEL_STATUSWINDOW.Number(),
                              reinterpret_cast<WPARAM>(statusView.m_hWnd)),
                  1)
            << channel;
        // Both processes get the same number because they register the same text. The kernel uses
        // it as the tag of its copied records.
        const UINT instrumentDirect = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus_Direct");
        // The kernel's messages are delivered only while this process handles its own, so the wait
        // has to pump instead of sleeping. Three records show that the reports go on after the
        // first.
        ASSERT_TRUE(session.PumpUntil([&] {
            int records = 0;
            for (const RecordingWindow::Received& received : statusView.MessagesOf(WM_COPYDATA))
                records += received.copyDataTag == instrumentDirect ? 1 : 0;
            return records >= 3;
        })) << channel;
        for (const RecordingWindow::Received& received : statusView.MessagesOf(WM_COPYDATA)) {
            if (received.copyDataTag == instrumentDirect) {
                EXPECT_EQ(received.copyData.size(), instrumentRecordSize) << channel;
            }
        }
        EXPECT_EQ(statusView.Count(instrumentDirect), 0) << "no record's address crossed: " << channel;
    }
}

TEST(KernelProcess, TheModulesRequestsReachItWithTheMethodByAtom) {
    CrossProcessSession session;
    InletKernelMessages::RegisterAll();
    const std::filesystem::path method =
        std::filesystem::temp_directory_path() / ("kernel-process-" + session.Name() + ".mth");
    CorvanMirelMethod saved;
    ASSERT_TRUE(saved.SaveMethodToDiskFile(method.c_str()));
    PeerProcess kernel(session, TEST_KERNEL_PROGRAM, {});
    ASSERT_NE(kernel.WaitForWindow(GetInletKernelClass(), nullptr), nullptr);
    // The lookup that the module uses must lead to the same process as the direct search by class.
    EXPECT_EQ(GetWindowThreadProcessId(FindInletKernelWindow(), nullptr), static_cast<DWORD>(kernel.Id()));

    // A global atom is shared by the session's processes, so its number can stand for the path
    // where a pointer to the text could not.
    const ATOM atom = GlobalAddAtom(method.c_str());
    EXPECT_EQ(SendInletKernelRequest(WM_INLETKERNEL_METHODLOAD.Number(), 0, atom), 1)
        << "the kernel read the method's path from the atom";
    GlobalDeleteAtom(atom);
    // The number is unchanged but its name is gone. A refusal now shows that the kernel looks the
    // atom up for this request and does not reuse the path it loaded before.
    EXPECT_EQ(SendInletKernelRequest(WM_INLETKERNEL_METHODLOAD.Number(), 0, atom), 0) << "the atom is gone";

    // The host's status view is a child of its frame: the kernel takes it by asking this process.
    RecordingWindow frame("KernelProcessTestFrame", "Frame");
    CWnd statusView;
    ASSERT_TRUE(statusView.Create(nullptr, "Status", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 1));
    const UINT statusWindow = WM_INLETKERNEL_STATUSWINDOW.Number();
    EXPECT_EQ(SendInletKernelRequest(statusWindow, reinterpret_cast<WPARAM>(statusView.m_hWnd), 0), 1);
    // An offset from a real handle gives a value for which this process has no window, so asking
    // it must lead to a refusal.
    EXPECT_EQ(SendInletKernelRequest(statusWindow, ValueOfHandle(statusView.m_hWnd) + 4000, 0), 0)
        << "no such window here";
    std::filesystem::remove(method);
}

// A file that does not exist yet gives an empty text, so the log can be polled before the kernel
// has created it.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

int Occurrences(const std::string& text, const std::string& piece) {
    int count = 0;
    // The search goes on one character after each hit, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// This process starts the kernel as its host; a second host of the session, the host program itself,
// finds the kernel answering and names its own status window, which the kernel refuses: the
// reports keep coming here.
TEST(KernelProcess, OnlyTheHostThatStartedItNamesItsStatusWindow) {
    CrossProcessSession session;
    InletKernelMessages::RegisterAll();
    RecordingWindow statusView("KernelProcessTestStatusView", "Status");
    statusView.Answer(WM_COPYDATA, 1);
    const TemporaryFolder folder;
    const std::filesystem::path log = folder.Path() / "kernel.log";
    // The variable is set only around the start. The kernel inherits this process as its host, and
    // the second host started below does not inherit the variable.
    setenv(KernelOptions::HostProcessVariable, std::to_string(getpid()).c_str(), 1);
    // The log is the only view this test has of what the other process decides, so both the second
    // naming and the refusal are read from it.
    PeerProcess kernel(session, TEST_KERNEL_PROGRAM, {"--tick", "50", "--log", log.string()});
    unsetenv(KernelOptions::HostProcessVariable);
    const HWND window = kernel.WaitForWindow(GetInletKernelClass(), nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(SendMessage(window, WM_INLETKERNEL_STATUSWINDOW.Number(),
                          reinterpret_cast<WPARAM>(statusView.m_hWnd)),
              1);
    const auto records = [&] { return statusView.MessagesOf(WM_COPYDATA).size(); };
    // The reports must be running before the second host appears, otherwise their continuing later
    // would prove nothing.
    ASSERT_TRUE(session.PumpUntil([&] { return records() >= 3; }));

    // The second host gets an empty home, so no user settings reach it, and no display. The shared
    // session name is what lets it find this kernel.
    const std::string home = (folder.Path() / "home").string();
    const ProgramStart other = StartProgram(ORVANTIS_PATH, {},
                                            {{"HOME", home},
                                             {"XDG_CONFIG_HOME", home + "/.config"},
                                             {"ORVANTIS_SESSION", session.Name()},
                                             {"QT_QPA_PLATFORM", "offscreen"},
                                             {"DISPLAY", ""},
                                             {"WAYLAND_DISPLAY", ""}});
    ASSERT_TRUE(other) << other.error;
    // The first mention in the log comes from this test's own request, so the second one tells
    // that the other host has asked as well.
    const bool named = session.PumpUntil([&] { return Occurrences(Read(log), "status window") >= 2; });
    // Drops the records that arrived before the second request, so the three counted next must
    // have been sent after it.
    statusView.Clear();
    const bool reporting = session.PumpUntil([&] { return records() >= 3; });
    // Its end is waited for with this process's messages running: the kernel's reports come on.
    kill(other.processId, SIGTERM);
    session.PumpUntil([&] { return kill(other.processId, 0) != 0; });
    WaitForProgramExit(other.processId);
    // The result was only stored above and is checked here, because an ASSERT before the kill
    // would leave the test and the other program running.
    ASSERT_TRUE(named) << "the other host named its window: " << Read(log);
    EXPECT_NE(Read(log).find("status window refused"), std::string::npos) << Read(log);
    EXPECT_TRUE(reporting) << "the reports went to the other host";
}

} // namespace
