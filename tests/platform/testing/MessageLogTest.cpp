/*
 * Tests a log of window messages that is compared with a table of expected rows. Most cases fill
 * the log by hand through Record and ask Matches for a result that carries its own explanation.
 * The last case connects the log to a real window and checks that logging does not get in the way
 * of handling. Order counts throughout: messages are compared in the sequence in which they were
 * recorded.
 */
#include "platform/testing/MessageLog.h"

#include "platform/testing/ExpectedMessage.h"
#include "platform/testing/LoggedWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What the window got: a press, the focus, a command to itself.
void Receive(MessageLog& log) {
    // These three messages are the fixed input for the table below. Changing their order or
    // parameters changes which cases should match.
    log.Record("view", WM_LBUTTONDOWN, MK_LBUTTON, 0);
    log.Record("view", WM_SETFOCUS, 0, 0);
    log.Record("view", WM_COMMAND, 42, 0);
}

// One expected table and whether it fits the three messages from Receive. The name becomes part of
// the test's name.
struct SequenceCase {
    const char* name;
    std::vector<ExpectedMessage> expected;
    bool matches;
};

class MessageLogSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(MessageLogSequenceTest, HoldsTheMessagesAgainstTheTableInOrder) {
    MessageLog log;
    Receive(log);
    // The result is turned into a plain bool because a mismatch is the right outcome for some rows
    // and must not fail the test by itself.
    EXPECT_EQ(static_cast<bool>(log.Matches(GetParam().expected)), GetParam().matches);
}

// A row compares the parameters only where they are given, so a bare WM_COMMAND row accepts the 42
// and a row asking for 43 does not. An optional row may be passed over, also at the end of the
// table, but a required row without a message and a message without a row both spoil the match.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageLogSequenceTest,
    ::testing::Values(
        SequenceCase{
            "Exact",
            {Expect("view", WM_LBUTTONDOWN), Expect("view", WM_SETFOCUS), Expect("view", WM_COMMAND)},
            true},
        SequenceCase{"ParametersWhereGiven",
                     {Expect("view", WM_LBUTTONDOWN).WithWParam(MK_LBUTTON), Expect("view", WM_SETFOCUS),
                      Expect("view", WM_COMMAND).WithWParam(42).WithLParam(0)},
                     true},
        SequenceCase{"AWrongParameter",
                     {Expect("view", WM_LBUTTONDOWN), Expect("view", WM_SETFOCUS),
                      Expect("view", WM_COMMAND).WithWParam(43)},
                     false},
        SequenceCase{"AnOptionalRowThatCame",
                     {Expect("view", WM_LBUTTONDOWN), Expect("view", WM_SETFOCUS).Optional(),
                      Expect("view", WM_COMMAND)},
                     true},
        SequenceCase{"AnOptionalRowThatDidNotCome",
                     {Expect("view", WM_LBUTTONDOWN), Expect("view", WM_KILLFOCUS).Optional(),
                      Expect("view", WM_SETFOCUS), Expect("view", WM_COMMAND),
                      Expect("view", WM_TIMER).Optional()},
                     true},
        SequenceCase{"AMissingRow",
                     {Expect("view", WM_LBUTTONDOWN), Expect("view", WM_SETFOCUS), Expect("view", WM_COMMAND),
                      Expect("view", WM_LBUTTONUP)},
                     false},
        SequenceCase{"AMessageTooMany", {Expect("view", WM_LBUTTONDOWN), Expect("view", WM_SETFOCUS)}, false},
        SequenceCase{
            "OutOfOrder",
            {Expect("view", WM_SETFOCUS), Expect("view", WM_LBUTTONDOWN), Expect("view", WM_COMMAND)},
            false},
        SequenceCase{
            "AnotherWindow",
            {Expect("parent", WM_LBUTTONDOWN), Expect("view", WM_SETFOCUS), Expect("view", WM_COMMAND)},
            false}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST(MessageLogTest, AFailureShowsBothListsAndWhereTheyPart) {
    MessageLog log;
    Receive(log);
    // Only the middle row is wrong: the focus was gained, not lost.
    const ::testing::AssertionResult result = log.Matches(
        {Expect("view", WM_LBUTTONDOWN), Expect("view", WM_KILLFOCUS), Expect("view", WM_COMMAND)});
    ASSERT_FALSE(result);
    const std::string text = result.message();
    // Rows and messages are counted from 0, so 1 means the second of each. The text must name the
    // row that was expected and mark the message that came instead.
    EXPECT_NE(text.find("expected row 1, received message 1"), std::string::npos) << text;
    EXPECT_NE(text.find("view WM_KILLFOCUS"), std::string::npos) << text;
    EXPECT_NE(text.find("> view WM_SETFOCUS"), std::string::npos) << text;
}

TEST(MessageLogTest, LeavesOutQuestionsAndPaintingUnlessToldToKeepThem) {
    MessageLog log;
    log.Record("view", WM_NCHITTEST, 0, 0);
    log.Record("view", WM_PAINT, 0, 0);
    log.Record("view", WM_SHOWWINDOW, TRUE, 0);
    // Matching a single row proves that the two earlier messages were left out, since an extra
    // message would fail the match.
    EXPECT_TRUE(log.Matches({Expect("view", WM_SHOWWINDOW)}));
    // The log is emptied first, so the next match sees only what is recorded after the setting has
    // changed.
    log.Clear();
    log.KeepEveryMessage();
    log.Record("view", WM_NCHITTEST, 0, 0);
    EXPECT_TRUE(log.Matches({Expect("view", WM_NCHITTEST)}));
}

TEST(MessageLogTest, ALoggedWindowLogsWhatItIsSentAndStillHandlesIt) {
    TestSession session;
    MessageLog log;
    LoggedWindow<CWnd> window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Logged", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    // Logging starts after the window is made, so the messages of its creation are not in the log.
    window.LogInto(log, "window");

    // Produces runs the action and holds the messages it causes against the table.
    EXPECT_TRUE(log.Produces([&] { window.SetWindowText("Inject"); }, {Expect("window", WM_SETTEXT)}));
    CString title;
    window.GetWindowText(title);
    // The title has changed, so WM_SETTEXT still reached the window's normal handling after it was
    // logged.
    EXPECT_EQ(title, "Inject");
    // The handle still leads to the same object, so logging has not put another one in its place.
    EXPECT_EQ(CWnd::FromHandle(window.m_hWnd), &window);
}

} // namespace
