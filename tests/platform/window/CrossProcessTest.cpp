#include "platform/base/SessionScope.h"
#include "platform/system/FrameReader.h"
#include "platform/system/UnixSocket.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/window/MessageHooks.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WireMessage.h"
#include "tests/platform/window/PeerMessages.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RawSessionPeer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace PeerMessages;

constexpr UINT KillPeer = WM_USER + 20;
constexpr UINT Posted = WM_USER + 21;

// Gives the handle as decimal text, so that it can travel to the peer as a command line argument.
std::string Number(HWND window) {
    return std::to_string(ValueOfHandle(window));
}

// Does nothing; its address is what the test of refused messages needs.
void NoTimer(HWND, UINT, UINT_PTR, DWORD) {}

std::string SocketOf(pid_t process) {
    return RawSessionPeer::SocketOf(process);
}

struct HookedCopyData {
    WPARAM sentHere = 1;
    ULONG_PTR tag = 0;
    LRESULT answer = 0;
    int calls = 0;
};
HookedCopyData hooked;

LRESULT SeeCopyDataSent(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent->message == WM_COPYDATA) {
        ++hooked.calls;
        hooked.sentHere = wParam;
        hooked.tag = reinterpret_cast<const COPYDATASTRUCT*>(sent->lParam)->dwData;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT SeeCopyDataAnswered(int code, WPARAM wParam, LPARAM lParam) {
    const auto* answered = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (answered->message == WM_COPYDATA)
        hooked.answer = answered->lResult;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class CrossProcess : public ::testing::Test {
protected:
    CrossProcessSession session;
    RecordingWindow host{hostClass, "host", IsPeerMessage};
};

TEST_F(CrossProcess, WindowsOfAnotherProcessAreFoundAskedAndForgottenWhenItEnds) {
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "found"});
    const HWND window = peer.WaitForWindow(peerClass, "found");
    ASSERT_NE(window, nullptr);
    DWORD process = 0;
    // The thread number equals the process number because the peer's window belongs to its main
    // thread, whose id on Linux is the process id.
    EXPECT_EQ(GetWindowThreadProcessId(window, &process), static_cast<DWORD>(peer.Id()));
    EXPECT_EQ(process, static_cast<DWORD>(peer.Id()));
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(FindWindow(peerClass, "FOUND"), window) << "titles match without regard to case";
    EXPECT_EQ(FindWindow(peerClass, "another title"), nullptr);
    EXPECT_EQ(SendMessage(window, Add, 2, 40), 42);
    // Both processes register the same name on their own and must get the same number for it.
    EXPECT_EQ(SendMessage(window, RegisteredNumber),
              static_cast<LRESULT>(RegisterWindowMessage(sharedMessageName)));

    std::vector<BYTE> record = Record();
    COPYDATASTRUCT copyData;
    copyData.dwData = recordTag;
    copyData.cbData = static_cast<DWORD>(record.size());
    copyData.lpData = record.data();
    EXPECT_EQ(SendMessage(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData)),
              static_cast<LRESULT>(recordSize));

    // The peer returns its child's handle as the plain number of the answer, and that number is
    // usable as a handle here.
    const HWND child = reinterpret_cast<HWND>(SendMessage(window, ChildWindow));
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(IsWindow(child)) << "a child window, known to its process alone";
    EXPECT_FALSE(IsWindow(HandleFromValue(ValueOfHandle(child) + 4000))) << "no such window there";

    EXPECT_TRUE(PostMessage(window, Quit));
    EXPECT_EQ(peer.WaitForExit(), 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(GetWindowThreadProcessId(window, nullptr), 0u);
    EXPECT_EQ(FindWindow(peerClass, "found"), nullptr);
    // Zero is the answer of a failed send. The same request gave 42 while the peer lived, so the
    // two cannot be mistaken for each other.
    EXPECT_EQ(SendMessage(window, Add, 2, 40), 0);
    EXPECT_FALSE(PostMessage(window, Add));
}

TEST_F(CrossProcess, ACopyDataRecordFromAnotherProcessArrivesByteForByte) {
    host.Answer(WM_COPYDATA, 1);
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"copydata", Number(host.m_hWnd)});
    // Nothing else in this test dispatches messages, so the host must have given its answer by the
    // time this returns.
    EXPECT_EQ(peer.WaitForExit(), 0) << "the peer's send was answered 1";
    ASSERT_EQ(host.Count(WM_COPYDATA), 1);
    EXPECT_EQ(host.Last(WM_COPYDATA)->copyDataTag, recordTag);
    EXPECT_EQ(host.Last(WM_COPYDATA)->copyData, Record());
}

TEST_F(CrossProcess, AMessageFromAnotherProcessPassesTheHooksAsNotSentHere) {
    hooked = {};
    host.Answer(WM_COPYDATA, 1);
    const HHOOK before = SetWindowsHookEx(WH_CALLWNDPROC, SeeCopyDataSent, nullptr, 0);
    const HHOOK after = SetWindowsHookEx(WH_CALLWNDPROCRET, SeeCopyDataAnswered, nullptr, 0);
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"copydata", Number(host.m_hWnd)});
    EXPECT_EQ(peer.WaitForExit(), 0);
    UnhookWindowsHookEx(before);
    UnhookWindowsHookEx(after);
    EXPECT_EQ(hooked.calls, 1);
    EXPECT_EQ(hooked.sentHere, 0u);
    EXPECT_EQ(hooked.tag, recordTag) << "the block is there while the hook looks";
    EXPECT_EQ(hooked.answer, 1);
}

TEST_F(CrossProcess, AnAtomOfAnotherProcessIsReadDuringTheCallAndGoneAfterItsDeletion) {
    const std::string path = "/data/methods/Gradient 12.met";
    // Both start values are ones the handlers would not leave on success, so a handler that did
    // not run fails the checks at the end.
    std::string during = "unread";
    bool goneAfter = false;
    host.OnReceive(AtomDuringCall, [&](WPARAM, LPARAM atom) {
        char name[256] = {};
        GlobalGetAtomName(static_cast<ATOM>(atom), name, sizeof name);
        during = name;
        return LRESULT(1);
    });
    host.OnReceive(AtomAfterCall, [&](WPARAM, LPARAM atom) {
        char name[256] = {};
        // Looks in both directions: the number no longer gives a name, and the name no longer
        // gives a number.
        goneAfter = GlobalGetAtomName(static_cast<ATOM>(atom), name, sizeof name) == 0 &&
                    GlobalFindAtom(path.c_str()) == 0;
        return LRESULT(1);
    });
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"atom", Number(host.m_hWnd), path});
    EXPECT_EQ(peer.WaitForExit(), 0);
    EXPECT_EQ(during, path);
    EXPECT_TRUE(goneAfter);
}

TEST_F(CrossProcess, WhileItWaitsForAnAnswerItAnswersWhatThePeerSendsIt) {
    host.Answer(WM_COPYDATA, 7);
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "calls back"});
    const HWND window = peer.WaitForWindow(peerClass, "calls back");
    ASSERT_NE(window, nullptr);
    // The calls nest: this send waits, the peer sends WM_COPYDATA back to the host, the host
    // answers 7 from inside the wait, and then the peer answers 107. If the wait did not serve
    // incoming sends, each side would be waiting for the other.
    EXPECT_EQ(SendMessage(window, CallBack, reinterpret_cast<WPARAM>(host.m_hWnd)), 107);
    ASSERT_EQ(host.Count(WM_COPYDATA), 1);
    const std::vector<BYTE>& bytes = host.Last(WM_COPYDATA)->copyData;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "called back");
    EXPECT_EQ(host.Last(WM_COPYDATA)->wParam, reinterpret_cast<WPARAM>(window));
}

TEST_F(CrossProcess, ASendToAPeerKilledDuringTheRequestEndsAtOnceWithZero) {
    // In milliseconds, and far longer than the test should take, so that the elapsed time tells an
    // end through the peer's death from an end through the limit.
    constexpr DWORD limit = 60000;
    session.Session().SetSendLimit(limit);
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "killed"});
    const HWND window = peer.WaitForWindow(peerClass, "killed");
    ASSERT_NE(window, nullptr);
    // Runs while the send below waits: the peer dies in the middle of its request.
    host.OnReceive(KillPeer, [&](WPARAM, LPARAM) {
        kill(peer.Id(), SIGKILL);
        return LRESULT(0);
    });
    // Must come before the send: the message stays in the queue until the send's waiting loop
    // dispatches it, by which time the request is under way.
    PostMessage(host.m_hWnd, KillPeer);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SendMessage(window, Hang), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(limit))
        << "the send ended because the peer went, not at its limit";
    EXPECT_EQ(host.Count(KillPeer), 1);
    peer.Kill();
    EXPECT_EQ(SendMessage(window, Add, 1, 1), 0);
    // A value no answer here would give (1 + 1 is 2), so an unwanted write to the result shows.
    DWORD_PTR result = 99;
    EXPECT_EQ(SendMessageTimeout(window, Add, 1, 1, SMTO_NORMAL, limit, &result), 0);
    EXPECT_EQ(result, 99u) << "nothing answered, nothing written";
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(CrossProcess, TheSocketOfAKilledProcessIsRemovedByTheNextProcessToListen) {
    // Each process listens on a socket in the runtime directory named after its process id, such
    // as peer-1234.
    const auto socketOf = [](pid_t process) {
        return std::filesystem::path(SessionScope::RuntimeDirectory()) / ("peer-" + std::to_string(process));
    };
    PeerProcess killed(session, TEST_PEER_PROGRAM, {"serve", "killed"});
    ASSERT_NE(killed.WaitForWindow(peerClass, "killed"), nullptr);
    const pid_t killedId = killed.Id();
    // SIGKILL cannot be caught, so the process gets no chance to remove its socket file.
    killed.Kill();
    ASSERT_TRUE(std::filesystem::is_socket(socketOf(killedId))) << "left behind by SIGKILL";

    PeerProcess next(session, TEST_PEER_PROGRAM, {"serve", "next"});
    // Waiting for the window makes sure the new process is up before the directory is examined.
    ASSERT_NE(next.WaitForWindow(peerClass, "next"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(socketOf(killedId)));
    EXPECT_TRUE(std::filesystem::is_socket(socketOf(next.Id())));
    EXPECT_TRUE(std::filesystem::is_socket(socketOf(getpid()))) << "a live process keeps its socket";
}

TEST_F(CrossProcess, ASendToAHangingPeerEndsAtItsLimitWhileTheCallerKeepsDispatching) {
    // Ten times the 20 ms timer interval below, which leaves room for ticks during the send.
    session.Session().SetSendLimit(200);
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "hangs"});
    const HWND window = peer.WaitForWindow(peerClass, "hangs");
    ASSERT_NE(window, nullptr);
    // True just around the send. Both handlers read it, so messages dispatched before or after the
    // wait do not count as proof.
    bool sending = false;
    bool postedDuringSend = false;
    int ticksDuringSend = 0;
    host.OnReceive(Posted, [&](WPARAM, LPARAM) {
        postedDuringSend = sending;
        return LRESULT(0);
    });
    host.OnReceive(WM_TIMER, [&](WPARAM, LPARAM) {
        ticksDuringSend += sending ? 1 : 0;
        return LRESULT(0);
    });
    // Posted ahead of the send, so it can be delivered during the send only if the wait dispatches
    // the queue.
    PostMessage(host.m_hWnd, Posted);
    host.SetTimer(1, 20, nullptr);
    sending = true;
    EXPECT_EQ(SendMessage(window, Hang), 0);
    sending = false;
    host.KillTimer(1);
    EXPECT_TRUE(postedDuringSend);
    EXPECT_GT(ticksDuringSend, 0);

    DWORD_PTR result = 99;
    // Depends on the send above having left the peer stuck in Hang. With SMTO_ABORTIFHUNG the call
    // gives up despite its 60 second limit; the SMTO_BLOCK call further down runs out its 100 ms
    // instead.
    EXPECT_EQ(SendMessageTimeout(window, Add, 1, 2, SMTO_ABORTIFHUNG, 60000, &result), 0)
        << "a hung peer is not waited for";
    EXPECT_EQ(result, 99u) << "nothing answered, nothing written";
    EXPECT_EQ(SendMessageTimeout(window, Add, 1, 2, SMTO_BLOCK, 100, &result), 0);

    constexpr DWORD limit = 60000;
    // Raised from 200 ms so that a lookup which asked the stuck peer would take the whole minute
    // and fail the time check.
    session.Session().SetSendLimit(limit);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FindWindow(peerClass, "hangs"), window);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(limit))
        << "found without asking the hung peer";
}

TEST_F(CrossProcess, SendMessageTimeoutGivesTheAnswerOfAWindowOfEitherProcess) {
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "answers"});
    const HWND window = peer.WaitForWindow(peerClass, "answers");
    ASSERT_NE(window, nullptr);
    // Differs from the peer's 20 + 22 = 42, so the one result variable shows which window answered
    // last.
    host.Answer(Add, 5);
    for (const UINT flags : {SMTO_NORMAL, SMTO_BLOCK, SMTO_ABORTIFHUNG}) {
        DWORD_PTR result = 0;
        EXPECT_NE(SendMessageTimeout(window, Add, 20, 22, flags, 5000, &result), 0) << flags;
        EXPECT_EQ(result, 42u) << flags;
        EXPECT_NE(SendMessageTimeout(host.m_hWnd, Add, 0, 0, flags, 5000, &result), 0) << flags;
        EXPECT_EQ(result, 5u) << flags;
    }
    DWORD_PTR result = 99;
    EXPECT_EQ(SendMessageTimeout(nullptr, Add, 0, 0, SMTO_NORMAL, 5000, &result), 0);
    EXPECT_EQ(result, 99u) << "nothing answered, nothing written";
}

TEST_F(CrossProcess, MessagesCarryingAddressesOfThisProcessAreRefused) {
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "addresses"});
    const HWND window = peer.WaitForWindow(peerClass, "addresses");
    ASSERT_NE(window, nullptr);
    char buffer[64] = {};
    NMHDR header;
    DRAWITEMSTRUCT drawItem;
    COPYDATASTRUCT copyData;
    // Messages whose lParam is an address in this process: text, a buffer, structures and a timer
    // callback, with the reflected form of WM_NOTIFY as well. The peer could not follow such an
    // address. The WM_COPYDATA case has no record at all.
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        {WM_SETTEXT, 0, reinterpret_cast<LPARAM>("changed")},
        {WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)},
        {WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)},
        {WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&drawItem)},
        {WM_TIMER, 1, reinterpret_cast<LPARAM>(&NoTimer)},
        {WM_REFLECT_BASE + WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)},
        {WM_COPYDATA, 0, 0},
    };
    for (const auto& sent : cases) {
        EXPECT_EQ(SendMessage(window, sent.message, sent.wParam, sent.lParam), 0) << sent.message;
        EXPECT_FALSE(PostMessage(window, sent.message, sent.wParam, sent.lParam)) << sent.message;
    }
    EXPECT_FALSE(PostMessage(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData)))
        << "a posted record would outlive its call";
    EXPECT_EQ(FindWindow(peerClass, "addresses"), window) << "the title is unchanged";
    EXPECT_EQ(SendMessage(window, Add, 3, 4), 7) << "numbers pass";
}

TEST_F(CrossProcess, APrivateMessageItsClassDoesNotTakeFromOtherProcessesIsAnsweredZeroUnseen) {
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "guarded"});
    const HWND window = peer.WaitForWindow(peerClass, "guarded");
    ASSERT_NE(window, nullptr);
    RawSessionPeer raw(peer.Id());
    ASSERT_TRUE(raw.IsOpen());
    constexpr LPARAM notAnAddress = 0x41414141;
    const struct {
        const char* what;
        UINT message;
    } cases[] = {
        {"private", ReadsAddress},
        {"registered", RegisterWindowMessage(readsAddressName)},
    };
    std::uint32_t id = 0;
    for (const auto& message : cases) {
        ASSERT_TRUE(raw.WriteMessage(WireMessage::PostFrame, 0, window, message.message, notAnAddress))
            << message.what;
        ASSERT_TRUE(raw.WriteMessage(WireMessage::SendFrame, ++id, window, message.message, notAnAddress))
            << message.what;
        EXPECT_EQ(raw.AnswerTo(id), std::optional<std::uint64_t>(0)) << message.what;
        EXPECT_EQ(SendMessage(window, message.message, 0, notAnAddress), 0) << message.what;
        EXPECT_EQ(SendMessage(window, Add, 20, 1), 21) << "the peer lives on after the " << message.what;
    }
    ASSERT_TRUE(raw.WriteMessage(WireMessage::SendFrame, ++id, window, Add, 22));
    EXPECT_EQ(raw.AnswerTo(id), std::optional<std::uint64_t>(22)) << "what the class takes still arrives";
}

TEST_F(CrossProcess, AnAnswerCountsOnlyFromTheConnectionTheQuestionWentTo) {
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "never answers"});
    const HWND window = peer.WaitForWindow(peerClass, "never answers");
    ASSERT_NE(window, nullptr);
    RawSessionPeer forger(getpid());
    ASSERT_TRUE(forger.IsOpen());
    // Every number the questions below may have: they come one after another from the first.
    for (std::uint32_t id = 1; id <= 64; ++id)
        ASSERT_TRUE(forger.WriteAnswer(id, 0x4242));
    for (const UINT flags : {SMTO_NORMAL, SMTO_BLOCK}) {
        DWORD_PTR result = 99;
        EXPECT_EQ(SendMessageTimeout(window, Hang, 0, 0, flags, 300, &result), 0) << flags;
        EXPECT_EQ(result, 99u) << flags;
    }
}

TEST_F(CrossProcess, TwoProcessesThatBlockInSendsToEachOtherAnswerBoth) {
    host.OnReceive(Add, [](WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; });
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "blocks too"});
    const HWND window = peer.WaitForWindow(peerClass, "blocks too");
    ASSERT_NE(window, nullptr);
    DWORD_PTR result = 0;
    EXPECT_NE(SendMessageTimeout(window, BlockingCallBack, reinterpret_cast<WPARAM>(host.m_hWnd), 0,
                                 SMTO_BLOCK, 60000, &result),
              0);
    EXPECT_EQ(result, 105u) << "the peer's send, made while this one waits, was answered 5";
    EXPECT_EQ(host.Count(Add), 1);
}

// Builds a header without payload whose fields can be wrong. Encode supplies a valid frame, then
// the magic goes into bytes 0 to 3 and the length into bytes 8 to 11, lowest byte first:
// 0x12345678 becomes 78 56 34 12. The type stays as Encode wrote it.
std::vector<std::uint8_t> Header(std::uint32_t magic, std::uint16_t type, std::uint16_t reserved,
                                 std::uint32_t length) {
    std::vector<std::uint8_t> bytes = FrameReader::Encode(type, {});
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<std::uint8_t>(magic >> (8 * i));
        bytes[8 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    }
    // Writes the low byte alone, so the value should stay below 256; the test uses 7.
    bytes[6] = static_cast<std::uint8_t>(reserved);
    return bytes;
}

// Tells whether the other end has closed, without waiting. The poll has a zero timeout, and recv
// gives 0 at the end of the stream. If data is waiting instead, one byte of it is consumed and the
// answer is false.
bool ClosedByPeer(int fd) {
    pollfd watched{fd, POLLIN, 0};
    char byte = 0;
    return poll(&watched, 1, 0) == 1 && recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

TEST_F(CrossProcess, AFrameOfGarbageOrTooLongClosesThatConnectionAndTheReceiverGoesOn) {
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "receiver"});
    const HWND window = peer.WaitForWindow(peerClass, "receiver");
    ASSERT_NE(window, nullptr);
    const std::string socketPath = SocketOf(peer.Id());
    const std::uint8_t truncatedSend[] = {1, 0, 0};
    const std::vector<std::uint8_t> garbage(64, 0x5A);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"garbage", garbage},
        {"wrong magic", Header(0x12345678, 1, 0, 0)},
        {"too long", Header(FrameReader::magic, 1, 0, FrameReader::maxPayload + 1)},
        {"unknown type", Header(FrameReader::magic, 99, 0, 0)},
        {"reserved word set", Header(FrameReader::magic, 1, 7, 0)},
        {"a send cut short inside", FrameReader::Encode(1, truncatedSend)},
    };
    for (const auto& frame : cases) {
        FileDescriptor raw = UnixSocket::Connect(socketPath);
        ASSERT_TRUE(raw.IsOpen()) << frame.what;
        ASSERT_EQ(send(raw.Get(), frame.bytes.data(), frame.bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(frame.bytes.size()))
            << frame.what;
        EXPECT_TRUE(session.PumpUntil([&] { return ClosedByPeer(raw.Get()); })) << frame.what;
        EXPECT_EQ(SendMessage(window, Add, 20, 1), 21) << "after " << frame.what;
    }
}

// The most memory the process has held so far, in MiB.
std::size_t PeakMemoryOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(6)) / 1024;
    }
    return 0;
}

// Writes `batch` again and again until `total` bytes went or the reader closes or stops reading; the
// bytes written.
std::size_t Flood(int fd, const std::vector<std::uint8_t>& batch, std::size_t total) {
    std::size_t written = 0;
    std::size_t offset = 0;
    while (written < total) {
        pollfd watched{fd, POLLOUT, 0};
        if (poll(&watched, 1, 2000) != 1 || (watched.revents & POLLOUT) == 0)
            break;
        const ssize_t count =
            send(fd, batch.data() + offset, batch.size() - offset, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count < 0 && errno == EAGAIN)
            continue;
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
        offset = (offset + static_cast<std::size_t>(count)) % batch.size();
    }
    return written;
}

std::vector<std::uint8_t> Repeated(const std::vector<std::uint8_t>& frame, std::size_t bytes) {
    std::vector<std::uint8_t> batch;
    while (batch.size() < bytes)
        batch.insert(batch.end(), frame.begin(), frame.end());
    return batch;
}

std::vector<std::uint8_t> MessageFrame(std::uint16_t type, std::uint32_t id, HWND window, UINT message) {
    WireWriter writer;
    writer.U32(id);
    WireMessage::Write(writer, window, message, 1, 2);
    return FrameReader::Encode(type, writer.Get());
}

constexpr std::size_t floodBytes = std::size_t{256} << 20;
// What a peer may take on top of what it held before the flood, in MiB.
constexpr std::size_t floodAllowance = 96;

// Whether the process's peak stayed within the allowance; always under the address sanitizer, which
// holds freed memory back for a while, so that a peak there tells nothing of what is kept.
bool PeakWithinAllowance([[maybe_unused]] pid_t process, [[maybe_unused]] std::size_t before) {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return PeakMemoryOf(process) < before + floodAllowance;
#endif
}

TEST_F(CrossProcess, AFloodOfFramesKeepsThePeersMemoryBoundedAndItAnswersOthers) {
    host.OnReceive(Add, [](WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; });
    const struct {
        const char* what;
        std::uint16_t type;
        std::uint32_t id;
    } cases[] = {
        {"posts while it blocks in a send", WireMessage::PostFrame, 0},
        {"sends whose answers are never read", WireMessage::SendFrame, 1},
    };
    for (const auto& flood : cases) {
        PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", flood.what});
        const HWND window = peer.WaitForWindow(peerClass, flood.what);
        ASSERT_NE(window, nullptr);
        const std::size_t before = PeakMemoryOf(peer.Id());
        ASSERT_TRUE(PostMessage(window, WaitForTheHost, reinterpret_cast<WPARAM>(host.m_hWnd)));
        RawSessionPeer raw(peer.Id());
        ASSERT_TRUE(raw.IsOpen());
        const std::vector<std::uint8_t> batch =
            Repeated(MessageFrame(flood.type, flood.id, window, Add), std::size_t{1} << 20);
        Flood(raw.Descriptor(), batch, floodBytes);
        EXPECT_TRUE(PeakWithinAllowance(peer.Id(), before))
            << flood.what << ": " << PeakMemoryOf(peer.Id()) << " MiB at the most, " << before << " before";
        EXPECT_TRUE(session.PumpUntil([&] { return host.Count(Add) == 1; })) << flood.what;
        EXPECT_EQ(SendMessage(window, Add, 20, 1), 21) << "after " << flood.what;
        host.Clear();
    }
}

// Another process of this user that opens `count` connections to a process's socket, writes `bytes` on
// each and holds them.
class ConnectionHog {
public:
    ConnectionHog(pid_t process, int count, const std::vector<std::uint8_t>& bytes = {}) {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_id = fork();
        if (m_id == 0) {
            std::vector<FileDescriptor> held;
            for (int i = 0; i < count; ++i) {
                held.push_back(UnixSocket::Connect(SocketOf(process)));
                if (held.back().IsOpen() && !bytes.empty())
                    Flood(held.back().Get(), bytes, bytes.size());
            }
            const char done = 1;
            [[maybe_unused]] const ssize_t told = write(ready[1], &done, 1);
            pause();
            _exit(0);
        }
        char done = 0;
        close(ready[1]);
        m_ready = m_id > 0 && read(ready[0], &done, 1) == 1;
        close(ready[0]);
    }
    ~ConnectionHog() {
        if (m_id > 0) {
            kill(m_id, SIGKILL);
            waitpid(m_id, nullptr, 0);
        }
    }
    ConnectionHog(const ConnectionHog&) = delete;
    ConnectionHog& operator=(const ConnectionHog&) = delete;
    bool Ready() const { return m_ready; }

private:
    pid_t m_id = -1;
    bool m_ready = false;
};

TEST_F(CrossProcess, AProcessOpeningConnectionsWithoutEndLeavesThePeerReachableByOthers) {
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "crowded"});
    const HWND window = peer.WaitForWindow(peerClass, "crowded");
    ASSERT_NE(window, nullptr);
    rlimit few{128, 128};
    ASSERT_EQ(prlimit(peer.Id(), RLIMIT_NOFILE, &few, nullptr), 0);
    ConnectionHog hog(peer.Id(), 400);
    ASSERT_TRUE(hog.Ready());
    EXPECT_EQ(SendMessage(window, Add, 20, 1), 21) << "a new connection of another process is taken";
}

TEST_F(CrossProcess, ManyConnectionsEachHoldingMostOfAFrameKeepThePeersMemoryBounded) {
    PeerProcess peer(session, TEST_PEER_PROGRAM, {"serve", "held"});
    const HWND window = peer.WaitForWindow(peerClass, "held");
    ASSERT_NE(window, nullptr);
    const std::size_t before = PeakMemoryOf(peer.Id());
    std::vector<std::uint8_t> almost =
        Header(FrameReader::magic, WireMessage::SendFrame, 0, FrameReader::maxPayload);
    almost.resize(FrameReader::maxPayload + FrameReader::headerSize - 256, 0);
    std::vector<std::unique_ptr<ConnectionHog>> hogs;
    for (int i = 0; i < 24; ++i)
        ASSERT_TRUE(hogs.emplace_back(std::make_unique<ConnectionHog>(peer.Id(), 8, almost))->Ready());
    EXPECT_TRUE(PeakWithinAllowance(peer.Id(), before))
        << PeakMemoryOf(peer.Id()) << " MiB at the most, " << before << " before";
    EXPECT_EQ(SendMessage(window, Add, 20, 1), 21);
}

} // namespace
