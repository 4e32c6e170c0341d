/*
 * Drives the help viewer through its static functions: ShowHelp counts a request, remembers it as
 * the last one, and returns the handler's answer, or TRUE when no handler is set. All of that is
 * state shared by the whole process, so the fixture clears it before and after each test to keep
 * one test's handler or count out of the next.
 */
#include "platform/system/HelpViewer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class HelpViewerTest : public testing::Test {
protected:
    void SetUp() override { HelpViewer::Reset(); }
    void TearDown() override { HelpViewer::Reset(); }
};

TEST_F(HelpViewerTest, RequestsAreRecordedWithoutAHandler) {
    EXPECT_FALSE(HelpViewer::LastRequest());
    EXPECT_EQ(HelpViewer::ShowHelp("Inlets.HLP", HELP_CONTEXT, 114), TRUE);
    EXPECT_EQ(HelpViewer::ShowHelp("Inlets.HLP", HELP_FINDER, 0), TRUE);
    EXPECT_EQ(HelpViewer::LastRequest(), (HelpRequest{"Inlets.HLP", HELP_FINDER, 0}));
    EXPECT_EQ(HelpViewer::RequestCount(), 2u);
}

TEST_F(HelpViewerTest, TheHandlerReceivesEachRequestAndAnswersIt) {
    std::vector<HelpRequest> shown;
    HelpViewer::SetHandler([&](const HelpRequest& request) {
        shown.push_back(request);
        return request.command == HELP_QUIT ? FALSE : TRUE;
    });
    EXPECT_EQ(HelpViewer::ShowHelp("Inlets.HLP", HELP_CONTEXT, 27), TRUE);
    EXPECT_EQ(HelpViewer::ShowHelp("", HELP_QUIT, 0), FALSE);
    EXPECT_EQ(shown, (std::vector<HelpRequest>{{"Inlets.HLP", HELP_CONTEXT, 27}, {"", HELP_QUIT, 0}}));
    EXPECT_EQ(HelpViewer::LastRequest(), (HelpRequest{"", HELP_QUIT, 0}));
}

TEST_F(HelpViewerTest, SetHandlerReturnsTheOneItReplaces) {
    int firstCalls = 0;
    // The comma expression counts the call and still yields TRUE, which tells this handler's
    // answer from its replacement's FALSE.
    HelpViewer::SetHandler([&](const HelpRequest&) { return ++firstCalls, TRUE; });
    HelpViewer::Handler first = HelpViewer::SetHandler([](const HelpRequest&) { return FALSE; });
    EXPECT_EQ(HelpViewer::ShowHelp("a.hlp", HELP_CONTENTS, 0), FALSE);
    HelpViewer::SetHandler(first);
    EXPECT_EQ(HelpViewer::ShowHelp("a.hlp", HELP_CONTENTS, 0), TRUE);
    // Only the request made after the handler was put back reached it; the one answered FALSE went
    // to the replacement.
    EXPECT_EQ(firstCalls, 1);
}

TEST_F(HelpViewerTest, AHandlerMayAskForMoreHelp) {
    HelpViewer::SetHandler([](const HelpRequest& request) {
        // The nested HELP_KEY request enters this same handler again, which answers it with TRUE,
        // so the recursion stops after one step.
        return request.command == HELP_CONTEXT ? HelpViewer::ShowHelp(request.file, HELP_KEY, 1) : TRUE;
    });
    EXPECT_EQ(HelpViewer::ShowHelp("Inlets.HLP", HELP_CONTEXT, 101), TRUE);
    // The inner request is the last one recorded, so the outer one has to be recorded before the
    // handler runs, not after it returns.
    EXPECT_EQ(HelpViewer::LastRequest(), (HelpRequest{"Inlets.HLP", HELP_KEY, 1}));
    EXPECT_EQ(HelpViewer::RequestCount(), 2u);
}

TEST_F(HelpViewerTest, ResetForgetsRequestsAndHandler) {
    HelpViewer::SetHandler([](const HelpRequest&) { return FALSE; });
    HelpViewer::ShowHelp("Inlets.HLP", HELP_CONTEXT, 27);
    HelpViewer::Reset();
    EXPECT_FALSE(HelpViewer::LastRequest());
    EXPECT_EQ(HelpViewer::RequestCount(), 0u);
    EXPECT_EQ(HelpViewer::ShowHelp("Inlets.HLP", HELP_CONTEXT, 27), TRUE);
}

} // namespace
