/*
 * Checks when window timers fire, how they stop and in what order they come. A ticker window notes
 * the id and tick count of each WM_TIMER it gets. Most tests move the session's clock forward by
 * hand with Advance, so the times are exact and nothing waits. The last one installs an ordinary
 * session and runs its message loop, so there only the number and order of ticks can be checked.
 */
#include "platform/testing/TestSession.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Records each tick as (timer id, time); may kill a timer from inside its own tick.
class CTicker : public CWnd {
public:
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(), {On<WM_TIMER>(&CTicker::OnTimer)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The tick is noted before the timer is killed, so the killing tick counts too: with killAfter
    // at 2, exactly two are recorded.
    void OnTimer(UINT_PTR id) {
        ticks.emplace_back(id, GetTickCount());
        if (id == killOnTick && ++ticksBeforeKill >= killAfter)
            KillTimer(id);
    }

    std::vector<std::pair<UINT_PTR, DWORD>> ticks;
    UINT_PTR killOnTick = 0;
    int killAfter = 1;
    int ticksBeforeKill = 0;
};

class Timers : public testing::Test {
protected:
    // The timers belong to a window handle, so the window must exist before a test sets one.
    void SetUp() override {
        ASSERT_TRUE(ticker.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    }

    TestSession session;
    // Declared after the session so that it is destroyed first, while the session its window lives
    // in is still there.
    CTicker ticker;
};

TEST_F(Timers, ARepeatingTimerFiresOncePerPeriod) {
    EXPECT_EQ(ticker.SetTimer(1, 1000), 1u);
    session.Advance(5000);
    ASSERT_EQ(ticker.ticks.size(), 5u);
    EXPECT_EQ(ticker.ticks.front().second, 1000u);
    EXPECT_EQ(ticker.ticks.back().second, 5000u);
    // The clock stands at 5999 after this step, one millisecond short of the sixth tick.
    session.Advance(999);
    EXPECT_EQ(ticker.ticks.size(), 5u);
    session.Advance(1);
    EXPECT_EQ(ticker.ticks.size(), 6u);
}

TEST_F(Timers, KillingATimerInItsOwnHandlerStopsIt) {
    ticker.SetTimer(7, 1000);
    ticker.killOnTick = 7;
    ticker.killAfter = 2;
    // Long enough for ten ticks, so a count of two shows that the kill took effect.
    session.Advance(10000);
    EXPECT_EQ(ticker.ticks.size(), 2u);
    EXPECT_FALSE(ticker.KillTimer(7));
}

TEST_F(Timers, TimersFallDueInTimeOrder) {
    ticker.SetTimer(1, 300);
    ticker.SetTimer(2, 200);
    session.Advance(600);
    // Both timers are due at 600, and timer 1 comes first there.
    const std::vector<std::pair<UINT_PTR, DWORD>> expected{{2, 200}, {1, 300}, {2, 400}, {1, 600}, {2, 600}};
    EXPECT_EQ(ticker.ticks, expected);
}

TEST_F(Timers, SettingATimerAgainRestartsIt) {
    ticker.SetTimer(1, 1000);
    session.Advance(600);
    // Setting it again at 600 moves the due time from 1000 to 1600, so the clock at 1200 finds no
    // tick yet.
    ticker.SetTimer(1, 1000);
    session.Advance(600);
    EXPECT_TRUE(ticker.ticks.empty());
    session.Advance(400);
    EXPECT_EQ(ticker.ticks.size(), 1u);
}

TEST_F(Timers, ADestroyedWindowLeavesNoTimer) {
    ticker.SetTimer(1, 100);
    // The handle is copied first because the window object gives it up when it is destroyed.
    const HWND hwnd = ticker.m_hWnd;
    ticker.DestroyWindow();
    EXPECT_FALSE(session.Session().Timers().Has(hwnd, 1));
    session.Advance(1000);
    EXPECT_TRUE(ticker.ticks.empty());
    EXPECT_EQ(SetTimer(hwnd, 1, 100, nullptr), 0u);
}

TEST(RealClockTimers, TheMessageLoopRunsThemAsTheyFallDue) {
    TestSession isolation;
    // Install hands back the session it replaces, which is kept here and put back at the end.
    std::unique_ptr<CWindowSession> testSession = CWindowSession::Install(std::make_unique<CWindowSession>());
    {
        // The inner scope destroys the ticker before the sessions are swapped back, so its window
        // ends in the session that made it.
        CTicker ticker;
        ASSERT_TRUE(ticker.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
        ticker.SetTimer(3, 10);
        CWindowSession::Current().RunMessageLoop([&] { return ticker.ticks.size() >= 2; });
        ASSERT_EQ(ticker.ticks.size(), 2u);
        EXPECT_LT(ticker.ticks[0].second, ticker.ticks[1].second);
    }
    CWindowSession::Install(std::move(testSession));
}

} // namespace
