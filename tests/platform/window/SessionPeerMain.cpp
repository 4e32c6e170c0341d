// Another process of a test's session (ORVANTIS_SESSION), for the tests of the session across processes:
//   serve <title>              a window of class SessionPeer answering PeerMessages until Quit; of
//                              them it takes those IsPeerMessage names from other processes
//   copydata <window>          sends the 3200-byte record to the window; exits 0 when it answered 1
//   atom <window> <name>       adds the atom, tells the window during a send, deletes it and tells it
//                              again; exits 0 when both were answered 1

#include "platform/testing/RecordingWindow.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"
#include "tests/platform/window/PeerMessages.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace PeerMessages;

// Base 0 lets the handle be written in decimal or, with a 0x prefix, in hexadecimal. Text that
// starts with no number gives the value 0.
HWND WindowFrom(const char* text) {
    return HandleFromValue(static_cast<std::uintptr_t>(std::strtoull(text, nullptr, 0)));
}

// Sets up every answer before the message loop starts, then stays in the loop until Quit. What a
// handler returns is the sender's answer, which is how a test sees what happened in this process.
int Serve(const std::string& title) {
    RecordingWindow window(peerClass, title, IsPeerMessage);
    CWnd child;
    child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &window, 7);
    window.OnReceive(ChildWindow,
                     [&child](WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(child.m_hWnd); });
    window.OnReceive(Add, [](WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; });
    // Never returns, so the loop below handles nothing more once this message arrives, and the
    // process has to be ended from outside.
    window.OnReceive(Hang, [](WPARAM, LPARAM) -> LRESULT {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    });
    // Sends back to the window in wParam while the first sender is still waiting for this answer.
    // The added 100 tells a nested send that was answered 0 from a handler that did not run. The
    // text is a local, which is enough because SendMessage returns only after the call is over;
    // cbData is 11, without the closing null.
    window.OnReceive(CallBack, [&window](WPARAM wParam, LPARAM) {
        const std::string text = "called back";
        COPYDATASTRUCT copyData;
        copyData.dwData = recordTag;
        copyData.cbData = static_cast<DWORD>(text.size());
        copyData.lpData = const_cast<char*>(text.data());
        return 100 + SendMessage(reinterpret_cast<HWND>(wParam), WM_COPYDATA,
                                 reinterpret_cast<WPARAM>(window.m_hWnd),
                                 reinterpret_cast<LPARAM>(&copyData));
    });
    // Makes a handler that sends Add with 2 and 3 back to the window in wParam and waits at most
    // the given milliseconds. A host that adds them makes the answer 105; `answer` starts at 0 so
    // that the sum is defined even when the send brings no result.
    const auto blockingCallBack = [](UINT limit) {
        return [limit](WPARAM wParam, LPARAM) {
            DWORD_PTR answer = 0;
            SendMessageTimeout(reinterpret_cast<HWND>(wParam), Add, 2, 3, SMTO_BLOCK, limit, &answer);
            return static_cast<LRESULT>(100 + answer);
        };
    };
    // The session's limit is read once, here, and not at each message.
    window.OnReceive(BlockingCallBack, blockingCallBack(CWindowSession::Current().SendLimit()));
    window.OnReceive(WaitForTheHost, blockingCallBack(60000));
    // Takes lParam as an address in this process's own memory, so a number that is a good pointer
    // in the sender means nothing here. The same handler serves a fixed message and a registered
    // one.
    const auto readAddress = [](WPARAM, LPARAM lParam) { return *reinterpret_cast<const LRESULT*>(lParam); };
    window.OnReceive(ReadsAddress, readAddress);
    window.OnReceive(RegisterWindowMessage(readsAddressName), readAddress);
    // PostQuitMessage only asks the loop to end, so this handler still returns its 1 to the
    // sender.
    window.OnReceive(Quit, [](WPARAM, LPARAM) {
        PostQuitMessage(0);
        return LRESULT(1);
    });
    // Registers the name afresh in this process, so the sender can compare the number with its
    // own.
    window.OnReceive(RegisteredNumber, [](WPARAM, LPARAM) {
        return static_cast<LRESULT>(RegisterWindowMessage(sharedMessageName));
    });
    // Answers the byte count as it arrived here, which shows the sender how much came across.
    window.OnReceive(WM_COPYDATA, [](WPARAM, LPARAM lParam) {
        return static_cast<LRESULT>(reinterpret_cast<const COPYDATASTRUCT*>(lParam)->cbData);
    });
    return CWindowSession::Current().RunMessageLoop();
}

int SendRecord(HWND host) {
    std::vector<BYTE> record = Record();
    COPYDATASTRUCT copyData;
    copyData.dwData = recordTag;
    copyData.cbData = static_cast<DWORD>(record.size());
    copyData.lpData = record.data();
    return SendMessage(host, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData)) == 1 ? 0 : 1;
}

// The atom exists during the first send and has been deleted by the second, and the order of these
// calls is the whole test. An atom of 0 means adding failed, and the exit code is then 1 whatever
// the window answered.
int ShareAtom(HWND host, const char* name) {
    const ATOM atom = GlobalAddAtom(name);
    const LRESULT during = SendMessage(host, AtomDuringCall, 0, atom);
    GlobalDeleteAtom(atom);
    const LRESULT after = SendMessage(host, AtomAfterCall, 0, atom);
    return atom != 0 && during == 1 && after == 1 ? 0 : 1;
}

} // namespace

// Exit code 2 marks a wrong command line, apart from the 1 of a send that was not answered as
// expected. `arguments` leaves out the program name, so arguments[1] and argv[2] are the same
// text.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2) {
        std::cerr << "usage: test_platform_window_peer serve|copydata|atom ...\n";
        return 2;
    }
    const std::string& mode = arguments[0];
    if (mode == "serve")
        return Serve(arguments[1]);
    if (mode == "copydata")
        return SendRecord(WindowFrom(argv[2]));
    if (mode == "atom" && arguments.size() == 3)
        return ShareAtom(WindowFrom(argv[2]), argv[3]);
    std::cerr << "test_platform_window_peer: unknown mode " << mode << "\n";
    return 2;
}
