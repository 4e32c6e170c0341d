// The host program and its kernel program as a person runs them, ended from outside: told to end, the
// host goes as its frame does when closed and leaves nothing of its session behind; killed outright,
// its kernel ends too, even a kernel that was stopped.

#include "platform/system/FileDescriptor.h"
#include "platform/system/StartProgram.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kEndLimitMilliseconds = 10000;

// The parent of a process, from its /proc entry; 0 when it is gone.
pid_t ParentOf(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t end = line.rfind(')');
    if (end == std::string::npos)
        return 0;
    std::istringstream rest(line.substr(end + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    return parent;
}

// Whether the process has ended within the limit, seen through a process descriptor (it need not be
// a child of this one).
bool EndsWithin(pid_t process, int milliseconds) {
    const FileDescriptor watched(static_cast<int>(syscall(SYS_pidfd_open, process, 0U)));
    if (!watched.IsOpen())
        return errno == ESRCH;
    pollfd ended{watched.Get(), POLLIN, 0};
    return poll(&ended, 1, milliseconds) == 1;
}

class HostEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = "hostend-" + std::to_string(getpid()) + "-" + root.filename().string();
        fs::create_directories(root / "home" / ".config");
        fs::create_directory(root / "runtime");
        fs::permissions(root / "runtime", fs::perms::owner_all);
    }
    void TearDown() override {
        for (const pid_t process : {kernel, host})
            if (process > 0)
                kill(process, SIGKILL);
        if (host > 0)
            WaitForProgramExit(host);
        for (const fs::path& block : SessionBlocks())
            fs::remove(block);
    }

    // The host for a person, on the offscreen platform, with its kernel as a child process.
    void StartHost() {
        const std::string home = (root / "home").string();
        const ProgramStart started = StartProgram(ORVANTIS_PATH, {"--tick", "50"},
                                                  {{"HOME", home},
                                                   {"XDG_CONFIG_HOME", home + "/.config"},
                                                   {"XDG_RUNTIME_DIR", (root / "runtime").string()},
                                                   {"ORVANTIS_SESSION", session},
                                                   {"QT_QPA_PLATFORM", "offscreen"},
                                                   {"DISPLAY", ""},
                                                   {"WAYLAND_DISPLAY", ""}});
        ASSERT_TRUE(started) << started.error;
        host = started.processId;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (kernel <= 0 && std::chrono::steady_clock::now() < deadline) {
            for (const pid_t peer : SessionPeers())
                if (peer != host && ParentOf(peer) == host)
                    kernel = peer;
            std::this_thread::sleep_for(20ms);
        }
        ASSERT_GT(kernel, 0) << "the host started its kernel";
    }

    fs::path SessionFolder() const { return root / "runtime" / "orvantis" / session; }

    // The processes whose sockets are in the session's folder.
    std::vector<pid_t> SessionPeers() const {
        std::vector<pid_t> peers;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(SessionFolder(), error)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("peer-"))
                peers.push_back(std::stoi(name.substr(5)));
        }
        return peers;
    }

    std::vector<fs::path> SessionBlocks() const {
        std::vector<fs::path> blocks;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator("/dev/shm", error))
            if (entry.path().filename().string().starts_with("orvantis." + session + "."))
                blocks.push_back(entry.path());
        return blocks;
    }

    TemporaryFolder folder;
    const fs::path& root = folder.Path();
    std::string session;
    pid_t host = -1;
    pid_t kernel = -1;
};

class HostStopSignalTest : public HostEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(HostStopSignalTest, EndsTheHostCleanlyWithItsKernelSocketAndBlocks) {
    StartHost();
    ASSERT_GT(kernel, 0);
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(kill(host, GetParam()), 0);
    ASSERT_TRUE(EndsWithin(host, kEndLimitMilliseconds)) << "the host ended";
    EXPECT_EQ(WaitForProgramExit(host), 0) << "ended as when its frame is closed";
    host = -1;
    EXPECT_TRUE(EndsWithin(kernel, kEndLimitMilliseconds)) << "its kernel ended with it";
    EXPECT_TRUE(SessionPeers().empty()) << "no socket left in " << SessionFolder();
    EXPECT_TRUE(SessionBlocks().empty()) << SessionBlocks().front();
}

INSTANTIATE_TEST_SUITE_P(Signals, HostStopSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Terminate" : "Interrupt");
                         });

TEST_F(HostEndTest, AStoppedKernelEndsWhenItsHostIsKilled) {
    StartHost();
    ASSERT_GT(kernel, 0);
    ASSERT_EQ(kill(kernel, SIGSTOP), 0);
    ASSERT_EQ(kill(host, SIGKILL), 0);
    WaitForProgramExit(host);
    host = -1;
    EXPECT_TRUE(EndsWithin(kernel, kEndLimitMilliseconds)) << "the stopped kernel outlived its host";
}

} // namespace
