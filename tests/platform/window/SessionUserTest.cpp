// Another user of the machine gets nothing of a session: not its files, not its block, not its
// windows. As root the tests run a child as the unused user 65534; otherwise only the credential
// check itself is tested.

#include "platform/base/SessionScope.h"
#include "platform/system/FrameReader.h"
#include "platform/system/SharedMemory.h"
#include "platform/system/SqliteRegistryBackend.h"
#include "platform/system/UnixSocket.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/window/WindowApi.h"
#include "tests/platform/window/PeerMessages.h"
#include "tests/support/CrossProcessSession.h"
#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t otherUser = 65534;

// Both ends of a socket pair belong to this process, so the peer's user is the caller's own and
// one number higher must be refused. A pipe is no socket and has no peer to ask about, which
// covers the case where the lookup itself fails.
TEST(SessionUser, TheCredentialCheckTakesOnlyAPeerOfTheGivenUser) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const FileDescriptor one(ends[0]);
    const FileDescriptor other(ends[1]);
    EXPECT_EQ(UnixSocket::PeerUser(one.Get()), getuid());
    EXPECT_TRUE(UnixSocket::PeerIsUser(one.Get(), getuid()));
    EXPECT_FALSE(UnixSocket::PeerIsUser(one.Get(), getuid() + 1));
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(pipe(pipeEnds), 0);
    const FileDescriptor readEnd(pipeEnds[0]);
    const FileDescriptor writeEnd(pipeEnds[1]);
    EXPECT_FALSE(UnixSocket::PeerIsUser(readEnd.Get(), getuid())) << "no credentials, no pass";
}

// Runs `attempt` in a child as the other user and gives its exit code (or -1).
template <class Attempt> int AsOtherUser(CrossProcessSession& session, bool keepFileAccess, Attempt attempt) {
    // The child gets a copy of this process's memory, so `attempt` can read whatever it captured.
    // Nothing it changes comes back; its exit code is the one result.
    const pid_t child = fork();
    if (child == 0) {
        // Keeping 0 as the saved user id makes the kernel leave the permitted capabilities in
        // place while it clears the effective ones. Without that, the capset below could not raise
        // one again. With all three ids at 65534 both sets are cleared.
        const uid_t saved = keepFileAccess ? 0 : otherUser;
        // The groups go first, because a process that has given up user 0 may no longer change
        // them. Extra groups left in place could open files that the other user cannot reach.
        if (setgroups(0, nullptr) != 0 || setresgid(otherUser, otherUser, otherUser) != 0 ||
            setresuid(otherUser, otherUser, saved) != 0)
            _exit(100);
        if (keepFileAccess) {
            // Passes the folder's and the socket's modes while its credentials say user 65534.
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            // Version 3 of the capability call splits its 64-bit sets into two 32-bit halves,
            // hence two elements. CAP_DAC_OVERRIDE is number 1, so it sits in the first half as
            // the value 2.
            __user_cap_data_struct data[2] = {};
            if (syscall(SYS_capget, &header, data) != 0)
                _exit(100);
            data[0].effective |= 1u << CAP_DAC_OVERRIDE;
            if (syscall(SYS_capset, &header, data) != 0)
                _exit(100);
        }
        // _exit skips the destructors and exit handlers copied from the parent, which would
        // otherwise act on the session and the test run a second time. An exit code holds 8 bits,
        // so `attempt` must return 0 to 255 and leave 100 to the failures above.
        _exit(attempt());
    }
    int code = -1;
    // Waiting is done by polling with WNOHANG while the session is pumped, since a blocking
    // waitpid would stop this process from serving the socket the child may be talking to. The
    // code stays -1 when the child was killed by a signal.
    session.PumpUntil([&] {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) != child)
            return false;
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    });
    return code;
}

TEST(SessionUser, AnotherUserCanNeitherReadNorWriteTheSessionsFilesNorConnect) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a child as another user; the credential check is tested alone";
    CrossProcessSession session;
    RecordingWindow window(PeerMessages::hostClass, "guarded");
    // The atom, the message, the block and the registry value give the session something of each
    // kind before the child tries to reach it.
    ASSERT_NE(GlobalAddAtom("guarded atom"), 0);
    ASSERT_NE(RegisterWindowMessage("Guarded.Message"), 0u);
    SharedMemory block = SharedMemory::Create("GLOBAL_STATUS_INLET", 64);
    ASSERT_TRUE(block.IsAttached());
    // An open folder, so only the registry file's own mode guards it.
    TemporaryFolder folder;
    chmod(folder.Path().c_str(), 0755);
    const std::string registryPath = folder.File("registry.db");
    {
        // The inner scope closes the registry backend before the child is started, so the file is
        // tried while this test no longer uses it.
        SqliteRegistryBackend registry(registryPath);
        registry.WriteValue(RegistryHive::LocalMachine, RegistryPath::Parse("Software\\Guarded").value(),
                            "Value", RegistryValue(DWORD{1}));
    }
    // Names and paths are collected before the fork, so the child works on plain strings and makes
    // bare system calls, without going through the session's own classes.
    const std::string runtime = SessionScope::RuntimeDirectory();
    const std::vector<std::string> files = {runtime + "/atoms", runtime + "/registered-messages",
                                            registryPath};
    const std::string blockName = block.SystemName();
    const std::string socketPath = session.Session().Link().SocketPath();

    // Each kind of success sets a bit, so 0 means that everything was refused. The sum stays below
    // 100 and cannot be taken for a failed change of user.
    const int reached = AsOtherUser(session, false, [&] {
        int bits = 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            // Reading and writing are separate permissions, so both are tried; either one that
            // succeeds sets the file's bit.
            for (const int mode : {O_RDONLY, O_WRONLY}) {
                const int fd = open(files[i].c_str(), mode);
                bits |= fd >= 0 ? 1 << i : 0;
            }
        }
        bits |= shm_open(blockName.c_str(), O_RDONLY, 0) >= 0 ? 1 << 4 : 0;
        bits |= shm_open(blockName.c_str(), O_RDWR, 0) >= 0 ? 1 << 4 : 0;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The struct is zeroed and one byte is held back, so the path stays terminated even if it
        // has to be cut.
        socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        bits |= connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 1 << 5 : 0;
        return bits;
    });
    ASSERT_NE(reached, 100) << "the child could not become user 65534";
    EXPECT_EQ(reached, 0)
        << "bits: 1 atoms, 2 registered messages, 4 window list, 8 registry, 16 shared block, 32 socket";
}

// Builds the bytes of a call by hand, so that the child can send them over a bare socket. The
// fields add up to 4 + 8 + 4 + 8 + 8 + 1 = 33 bytes, which Encode then wraps in a frame.
std::vector<std::uint8_t> AddRequest(HWND window) {
    std::vector<std::uint8_t> payload;
    // Writes the lowest byte first: little(258, 4) appends 2, 1, 0, 0.
    const auto little = [&payload](std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            payload.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    little(1, 4);
    little(ValueOfHandle(window), 8);
    little(PeerMessages::Add, 4);
    little(2, 8);
    little(3, 8);
    little(0, 1);
    return FrameReader::Encode(1, payload);
}

// Here the child keeps its power over file modes, so the folder and the socket let it connect and
// the credential check is the one barrier left to test.
TEST(SessionUser, AProcessOfAnotherUserThatReachesTheSocketIsRefusedByItsCredentials) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a child as another user; the credential check is tested alone";
    CrossProcessSession session;
    RecordingWindow window(PeerMessages::hostClass, "guarded");
    // The window has an answer ready, so a request that did get through would be counted and
    // answered.
    window.Answer(PeerMessages::Add, 5);
    const std::string socketPath = session.Session().Link().SocketPath();
    const std::vector<std::uint8_t> request = AddRequest(window.m_hWnd);

    // 0: connected, and closed without an answer; 1: answered; 2: could not connect; 3: no end seen.
    const int outcome = AsOtherUser(session, true, [&] {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return 2;
        // MSG_NOSIGNAL matters because the server may already have closed the connection: a
        // SIGPIPE would kill the child and hide the outcome. The result is ignored, as a failed
        // send is one form of refusal.
        send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        pollfd watched{fd, POLLIN, 0};
        // A hang-up wakes poll as well, though only POLLIN was asked for. Twenty seconds without
        // any event ends as outcome 3.
        if (poll(&watched, 1, 20000) != 1)
            return 3;
        // Closed (an end of stream, or reset over the unread request) rather than answered.
        char byte = 0;
        return recv(fd, &byte, 1, 0) > 0 ? 1 : 0;
    });
    if (outcome == 100 || outcome == 2)
        GTEST_SKIP() << "this machine does not let a child keep passing file modes as another user";
    EXPECT_EQ(outcome, 0);
    // A missing answer alone would not prove much; the count shows that the message never reached
    // the window.
    EXPECT_EQ(window.Count(PeerMessages::Add), 0);
}

} // namespace
