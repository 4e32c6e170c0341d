#pragma once
// The messages some windows receive, in the order they reach them, each under the name the test
// gave its window ("button", "parent"); held against a table of ExpectedMessage rows as the classic
// system's own tests hold sequences. Windows log into it through LoggedWindow.
//
//     LoggedWindow<CButton> button;  ... button.LogInto(log, "button");
//     EXPECT_TRUE(log.Produces([&] { ControlInput::Click(button); }, click));
//
// The messages that only ask a window something or paint it (hit-tests, cursors, texts, fonts,
// dialog codes, colours, painting) are left out unless the log is told to keep them.

#include "platform/base/Types.h"
#include "platform/testing/ExpectedMessage.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class MessageLog {
public:
    struct Received {
        std::string window;
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        // WM_NOTIFY: the code its NMHDR carried, read while it was being sent.
        UINT notifyCode = 0;
    };

    void Record(const std::string& window, UINT message, WPARAM wParam, LPARAM lParam);
    void KeepEveryMessage() { m_keepEveryMessage = true; }
    const std::vector<Received>& Messages() const { return m_received; }
    void Clear() { m_received.clear(); }

    // The log from now on is held against `expected`: every row that is not optional must come, in
    // order, with the parameters it gives, and nothing else may come.
    ::testing::AssertionResult Matches(const std::vector<ExpectedMessage>& expected) const;
    // Clears the log, runs `action` and holds what it produced against `expected`.
    ::testing::AssertionResult Produces(const std::function<void()>& action,
                                        const std::vector<ExpectedMessage>& expected);

private:
    std::vector<Received> m_received;
    bool m_keepEveryMessage = false;
};
