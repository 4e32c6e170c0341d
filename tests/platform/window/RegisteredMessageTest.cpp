#include "platform/base/SessionScope.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(RegisteredMessages, TheSameNameGivesTheSameNumberInRange) {
    TestSession session;
    const UINT status = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus");
    const UINT direct = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus_Direct");
    EXPECT_GE(status, MIN_REGISTERED_MESSAGE);
    EXPECT_LE(direct, MAX_REGISTERED_MESSAGE);
    EXPECT_NE(status, direct);
    EXPECT_EQ(RegisterWindowMessage("brenmar_corvanmirel_extrastatus"), status);
    EXPECT_EQ(session.Session().RegisteredMessages().NameOf(status), "Brenmar_CorvanMirel_ExtraStatus");
}

TEST(RegisteredMessages, UnusableNamesAreRefused) {
    TestSession session;
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
    EXPECT_EQ(RegisterWindowMessage("two\nlines"), 0u);
    EXPECT_EQ(RegisterWindowMessage(std::string(256, 'n').c_str()), 0u);
}

TEST(RegisteredMessages, TwoProcessesOfASessionAgreeOnTheNumbers) {
    TestSession session;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other process registers in another order, through its own table on the same file.
        RegisteredMessageTable table;
        const UINT numbers[2] = {table.Register("WM_DONE_DRAG_DROP"), table.Register("WM_DO_DRAG_DROP")};
        const bool written =
            write(pipeEnds[1], numbers, sizeof numbers) == static_cast<ssize_t>(sizeof numbers);
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    UINT childNumbers[2] = {};
    ASSERT_EQ(read(pipeEnds[0], childNumbers, sizeof childNumbers),
              static_cast<ssize_t>(sizeof childNumbers));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(RegisterWindowMessage("WM_DO_DRAG_DROP"), childNumbers[1]);
    EXPECT_EQ(RegisterWindowMessage("wm_done_drag_drop"), childNumbers[0]);
}

TEST(RegisteredMessages, TestSessionsDoNotShareNames) {
    std::string firstSession;
    UINT first = 0;
    {
        TestSession session;
        firstSession = session.SessionName();
        RegisterWindowMessage("Padding");
        first = RegisterWindowMessage("Shared.Name");
    }
    TestSession session;
    EXPECT_NE(session.SessionName(), firstSession);
    EXPECT_EQ(RegisterWindowMessage("Shared.Name"), MIN_REGISTERED_MESSAGE);
    EXPECT_EQ(first, MIN_REGISTERED_MESSAGE + 1);
}

} // namespace
