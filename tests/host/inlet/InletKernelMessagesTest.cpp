/*
 * Checks that the inlet kernel's messages get their numbers from the running session and not from
 * constants. A message object converts to its number when used, so the tests start new sessions,
 * register other names first or fork off a second process to see whether the numbers follow. The
 * last tests send such messages through a message table and to a window found by class name.
 */
#include "host/inlet/InletKernelMessages.h"

#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/WindowApi.h"
#include "tests/host/sharedstatus/ChildProcess.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// A window that answers the help message through its message table, as the method editor view does.
class HelpWindow : public CWnd {
public:
    static const MessageTable& GetThisMessageMap() {
        // Built once and kept for the whole process, so the entry refers to the message object
        // instead of fixing a number that a later session would change. The base table comes
        // first, for messages not handled here.
        static const MessageTable table{&CWnd::GetThisMessageMap(),
                                        {OnRegistered(WM_WINDOWHELP, &HelpWindow::OnHelp)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    LRESULT OnHelp(WPARAM command, LPARAM) {
        lastCommand = command;
        // A nonzero answer, so that the sender can tell this handler from an unhandled message.
        return 1;
    }
    WPARAM lastCommand = 0;
};

TEST(InletKernelMessagesTest, EveryMessageHasItsOwnRegisteredNumber) {
    TestSession session;
    ASSERT_TRUE(InletKernelMessages::RegisterAll());
    std::set<UINT> numbers;
    for (const RegisteredMessageNumber* message : InletKernelMessages::All()) {
        SCOPED_TRACE(message->Name());
        const UINT number = *message;
        // RegisterWindowMessage gives out numbers from 0xC000 to 0xFFFF, above the ranges for
        // system and private messages.
        EXPECT_GE(number, 0xC000u);
        EXPECT_LE(number, 0xFFFFu);
        EXPECT_EQ(number, RegisterWindowMessage(message->Name()));
        numbers.insert(number);
    }
    // A set drops duplicates, so equal sizes mean that no two messages share a number.
    EXPECT_EQ(numbers.size(), InletKernelMessages::All().size());
}

TEST(InletKernelMessagesTest, NumbersFollowTheCurrentSession) {
    auto first = std::make_unique<TestSession>();
    // Copied out as a plain number, because the message object itself would give the new session's
    // number later. The first session must end before the second begins.
    const UINT inFirst = WM_INLETKERNEL_SYSTEMSTATUS;
    first.reset();

    TestSession second;
    // Names taken first make the second session number the inlet messages differently.
    RegisterWindowMessage("Another_Message");
    RegisterWindowMessage("And_Another");
    const UINT inSecond = WM_INLETKERNEL_SYSTEMSTATUS;
    EXPECT_NE(inSecond, inFirst);
    EXPECT_EQ(inSecond, RegisterWindowMessage("Orvantis_InletKernel_SystemStatus"));
}

TEST(InletKernelMessagesTest, AnotherProcessOfTheSessionGetsTheSameNumbers) {
    TestSession session;
    ChildProcess child([](ChildProcess& parent) {
        // Registered in the opposite order, so only the session's shared table can agree.
        const auto& all = InletKernelMessages::All();
        for (auto message = all.rbegin(); message != all.rend(); ++message)
            (*message)->Register();
        for (const RegisteredMessageNumber* message : all) {
            const UINT number = *message;
            // The offset from 0xC000 is sent as a single char, so 0xC005 goes out as 5. The parent
            // waits for the same offsets in the same order.
            parent.Signal(static_cast<char>(number - 0xC000));
        }
        return 0;
    });
    ASSERT_TRUE(child.Started());
    for (const RegisteredMessageNumber* message : InletKernelMessages::All()) {
        SCOPED_TRACE(message->Name());
        const UINT number = *message;
        EXPECT_TRUE(child.WaitFor(static_cast<char>(number - 0xC000)));
    }
    EXPECT_EQ(child.Wait(), 0);
}

TEST(InletKernelMessagesTest, MessageTablesDispatchTheSessionsNumber) {
    // The second round reuses the table built in the first, but under a new session, and the
    // message must still reach the handler.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TestSession session;
        RegisterWindowMessage(round == 0 ? "Shifts_The_Numbers" : "Shifts_Them_More");
        InletKernelMessages::RegisterAll();
        HelpWindow window;
        ASSERT_TRUE(window.CreateEx(0, nullptr, "Help", 0, RECT{0, 0, 10, 10}, nullptr, 0));
        EXPECT_EQ(window.SendMessage(WM_WINDOWHELP, 7, 0), 1);
        EXPECT_EQ(window.lastCommand, 7u);
    }
}

TEST(InletKernelMessagesTest, TheKernelWindowIsFoundByItsClassName) {
    TestSession session;
    EXPECT_STREQ(GetInletKernelClass(), "OrvantisInletKernel");
    RecordingWindow kernel(GetInletKernelClass(), "Inlet Kernel");
    // Searches by class name with no title given, the way a sender can find the kernel window
    // without holding its handle.
    const HWND found = FindWindow(GetInletKernelClass(), nullptr);
    EXPECT_EQ(found, kernel.GetSafeHwnd());
    EXPECT_EQ(SendMessage(found, WM_INLETKERNEL_RESETCOMMS, 0, 0), 0);
    EXPECT_EQ(kernel.Count(WM_INLETKERNEL_RESETCOMMS), 1);
}

} // namespace
