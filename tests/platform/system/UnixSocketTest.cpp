// Connecting to a process's socket: refused at once when nobody listens, waited out for a bounded time
// while its backlog is full.

#include "platform/system/UnixSocket.h"

#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

class UnixSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        listener = UnixSocket::Listen(path, error);
        ASSERT_TRUE(listener.IsOpen()) << error;
    }
    // Connections nobody accepts, until the next one would not be queued.
    void FillBacklog() {
        for (FileDescriptor next = UnixSocket::Connect(path); next.IsOpen(); next = UnixSocket::Connect(path))
            waiting.push_back(std::move(next));
        ASSERT_FALSE(waiting.empty());
    }

    TemporaryFolder folder;
    const std::string path = folder.File("peer");
    FileDescriptor listener;
    std::vector<FileDescriptor> waiting;
};

TEST_F(UnixSocketTest, AFullBacklogIsWaitedOutWhileTheListenerTakesConnectionsAgain) {
    FillBacklog();
    std::thread accepting([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(UnixSocket::ConnectWaitMilliseconds / 5));
        UnixSocket::Accept(listener.Get());
    });
    const FileDescriptor connected = UnixSocket::Connect(path);
    accepting.join();
    ASSERT_TRUE(connected.IsOpen()) << "a moment's full backlog refuses nobody";
    EXPECT_NE(fcntl(connected.Get(), F_GETFL) & O_NONBLOCK, 0) << "what is connected does not block";
}

TEST_F(UnixSocketTest, ABacklogThatStaysFullOrNoListenerIsRefused) {
    FillBacklog();
    EXPECT_FALSE(UnixSocket::Connect(path).IsOpen()) << "a backlog that stays full";
    listener.Close();
    EXPECT_FALSE(UnixSocket::Connect(path).IsOpen()) << "nobody listens";
}

} // namespace
