/*
 * Checks the colours a static label takes and how it swaps between two pairs of them on a timer.
 * Each test drives one label subclassed onto a control of the fixture's dialog, moves the
 * session's clock by hand and then reads the label's getters, its recorded painting or the
 * messages posted to a peer window. Text and background each have a mode and a phase of their own
 * but share one timer, so a call for one kind also affects when the other changes. Several tests
 * build on the state the preceding lines left, so the order of calls matters.
 */
#include "status/CColorStaticST.h"

#include "platform/gdi/SystemColours.h"
#include "platform/testing/RecordingWindow.h"
#include "tests/status/StatusControlsDialog.h"

#include <functional>
#include <string>

namespace {

constexpr COLORREF white = RGB(255, 255, 255);

class CColorStaticSTTest : public StatusControlsTest {
protected:
    void SetUp() override {
        StatusControlsTest::SetUp();
        // Subclassing needs the control's window to exist, so it follows the base set-up. The
        // assertion ends a test early if the control is missing, as nothing after it would reach
        // the label.
        ASSERT_TRUE(label.SubclassDlgItem(IDC_TEST_LABEL, &dialog));
    }

    struct Look {
        COLORREF text;
        COLORREF background;
    };
    // The colours the label painted with: its text's colour and the fill of its brush.
    Look Painted() {
        // A failure here is reported without ending the test. The caller then gets a zeroed Look,
        // black on black, and may report colour mismatches that follow from it.
        const DisplayList& painted = Repainted(label);
        const DisplayItem* text = painted.FindText("Pressure");
        const auto fills = painted.OfKind(DisplayItemKind::FillRect);
        if (text == nullptr || fills.empty()) {
            ADD_FAILURE() << "the label was not painted with its brush";
            return {};
        }
        // The text's own background colour and the brush are separate answers to the colour
        // request. If they differed, the characters would stand in boxes of another colour.
        EXPECT_EQ(text->bkColour, fills.front()->colour) << "the background colour matches the brush";
        return {text->textColour, fills.front()->colour};
    }

    // Asks the session's timer list rather than the label, so it shows whether a timer really runs
    // and not just which id the label remembers.
    bool HasFlashTimer() {
        return session.Session().Timers().Has(label.m_hWnd, CColorStaticST::flashTimerId);
    }

    CColorStaticST label;
};

TEST_F(CColorStaticSTTest, StartsAsSystemTextOnWhiteWithNothingFlashing) {
    EXPECT_EQ(label.GetTextColor(), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(label.GetBkColor(), white);
    EXPECT_EQ(label.GetTextFlashMode(), 0);
    EXPECT_EQ(label.GetTextFlashPhase(), 0);
    EXPECT_EQ(label.GetBkFlashMode(), 0);
    EXPECT_EQ(label.GetBkFlashPhase(), 0);
    EXPECT_EQ(label.GetFlashTimerId(), 0U);
    EXPECT_EQ(label.GetNotifyWindow(), nullptr);
    // 1024 is WM_USER, the message counted further down when no other one is given.
    EXPECT_EQ(label.GetNotifyMessage(), 1024U);

    const Look look = Painted();
    EXPECT_EQ(look.text, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(look.background, white);
}

TEST_F(CColorStaticSTTest, TheControlAnswersItsParentsColourRequestWithItsColoursAndBrush) {
    constexpr COLORREF red = RGB(255, 0, 0);
    constexpr COLORREF blue = RGB(0, 0, 255);
    constexpr COLORREF green = RGB(0, 255, 0);
    constexpr COLORREF yellow = RGB(255, 255, 0);
    constexpr COLORREF black = RGB(0, 0, 0);
    struct Step {
        std::string what;
        std::function<void(CColorStaticST&)> act;
        Look shown;
    };
    // The steps run on one label and each starts from where the last ended. Phase 0 shows the
    // first flash colour and phase 1 the second, so the single 500 ms tick turns green on black
    // into yellow on white. Stopping one kind brings back its own colour while the other keeps its
    // flash colour.
    const Step steps[] = {
        {"own colours", [](CColorStaticST& c) { c.SetTextColor(red), c.SetBkColor(blue); }, {red, blue}},
        {"flash colours alone change nothing",
         [](CColorStaticST& c) { c.SetTextFlashColours(green, yellow), c.SetBkFlashColours(black, white); },
         {red, blue}},
        {"text flashing, phase 0", [](CColorStaticST& c) { c.FlashText(1, 2); }, {green, blue}},
        {"background flashing too, phases 0",
         [](CColorStaticST& c) { c.FlashBackground(1, 2); },
         {green, black}},
        {"after a tick, phases 1", [this](CColorStaticST&) { session.Advance(500); }, {yellow, white}},
        {"text stopped", [](CColorStaticST& c) { c.FlashText(0, 1); }, {red, white}},
        {"background stopped", [](CColorStaticST& c) { c.FlashBackground(0, 1); }, {red, blue}},
    };
    for (const Step& step : steps) {
        step.act(label);
        const Look look = Painted();
        EXPECT_EQ(look.text, step.shown.text) << step.what;
        EXPECT_EQ(look.background, step.shown.background) << step.what;
    }
}

TEST_F(CColorStaticSTTest, FlashPeriodsFollowTheSpeed) {
    struct Case {
        UINT speed;
        UINT period;
    };
    // Speeds 0, 1 and 2 stand for 2000, 1000 and 500 ms. The larger speeds tried here are
    // themselves the period in milliseconds.
    const Case cases[] = {{0, 2000}, {1, 1000}, {2, 500}, {7, 7}, {12, 12}, {250, 250}};
    for (const Case& c : cases) {
        EXPECT_EQ(CColorStaticST::FlashPeriod(c.speed), c.period) << "speed " << c.speed;
        label.FlashText(1, c.speed);
        EXPECT_EQ(label.GetFlashTimerId(), CColorStaticST::flashTimerId);
        // Stopping one millisecond short pins the period exactly: at speed 2 the phase is still 0
        // after 499 ms, 1 after 500 and 0 again after 1000.
        session.Advance(c.period - 1);
        EXPECT_EQ(label.GetTextFlashPhase(), 0) << "speed " << c.speed << ", before the first tick";
        session.Advance(1);
        EXPECT_EQ(label.GetTextFlashPhase(), 1) << "speed " << c.speed << ", first tick";
        session.Advance(c.period);
        EXPECT_EQ(label.GetTextFlashPhase(), 0) << "speed " << c.speed << ", second tick";
        // Ends the flashing so that the next speed starts with no timer running and phase 0.
        label.FlashText(0, 1);
        EXPECT_FALSE(HasFlashTimer());
    }
}

TEST_F(CColorStaticSTTest, BothKindsShareOneTimerWhosePeriodTheLaterCallSets) {
    label.FlashText(1, 2);
    // The text asked for 500 ms, but this call makes the shared period 2000 ms. Had the old period
    // survived, three ticks by 1999 ms would have left the text in phase 1.
    label.FlashBackground(1, 0);
    EXPECT_TRUE(HasFlashTimer());
    session.Advance(1999);
    EXPECT_EQ(label.GetTextFlashPhase(), 0);
    EXPECT_EQ(label.GetBkFlashPhase(), 0);
    session.Advance(1);
    EXPECT_EQ(label.GetTextFlashPhase(), 1);
    EXPECT_EQ(label.GetBkFlashPhase(), 1);

    // Stopping one kind stops the shared timer, so the other stands still in its phase.
    label.FlashBackground(0, 1);
    EXPECT_FALSE(HasFlashTimer());
    session.Advance(10000);
    // The mode still says flashing although no tick will come, so the mode alone does not tell
    // whether the colours are moving.
    EXPECT_EQ(label.GetTextFlashMode(), 1);
    EXPECT_EQ(label.GetTextFlashPhase(), 1);
    EXPECT_EQ(label.GetBkFlashPhase(), 0);
}

TEST_F(CColorStaticSTTest, TheNotifyMessageIsPostedOnEveryTickOnWhichAPhaseIsOne) {
    RecordingWindow peer("StatusControlsPeer", "Peer");
    label.SetNotifyWindow(&peer);
    // The notification is posted, not sent, so the queue must be dispatched before counting.
    // Clearing afterwards makes each result cover only the ticks since the last call.
    const auto notified = [&] {
        session.DispatchPending();
        const int count = peer.Count(WM_USER);
        peer.Clear();
        return count;
    };

    label.FlashText(1, 2);
    label.FlashBackground(1, 2);
    session.Advance(500); // both 1
    // One message per tick, even though both phases are 1.
    EXPECT_EQ(notified(), 1);
    session.Advance(500); // both 0
    EXPECT_EQ(notified(), 0);

    label.FlashText(1, 2); // text 0, background 0 and the timer restarted
    session.Advance(500);  // both 1
    EXPECT_EQ(notified(), 1);
    // Restarting one kind resets only its own phase. From here the two alternate, so each tick
    // finds one of them at 1 and posts a message.
    label.FlashBackground(1, 2); // text 1, background 0
    session.Advance(500);        // text 0, background 1
    EXPECT_EQ(notified(), 1);
    session.Advance(500); // text 1, background 0
    EXPECT_EQ(notified(), 1);

    label.SetNotifyWindow(&peer, WM_USER + 7);
    // Two ticks at 500 ms. The label's control id travels in wParam, so one window can tell
    // several labels apart.
    session.Advance(1000);
    session.DispatchPending();
    const RecordingWindow::Received* last = peer.Last(WM_USER + 7);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->wParam, static_cast<WPARAM>(IDC_TEST_LABEL));
    EXPECT_EQ(last->lParam, 0);
    EXPECT_EQ(peer.Count(WM_USER), 0);
}

TEST_F(CColorStaticSTTest, ATimerOfAnotherIdLeavesTheFlashingAlone) {
    RecordingWindow peer("StatusControlsPeer", "Peer");
    label.SetNotifyWindow(&peer);
    label.SetTimer(7, 100);
    // The foreign timer fires three times. Three is odd, so a phase that toggled on it would end
    // at 1.
    session.Advance(300);
    session.DispatchPending();
    EXPECT_EQ(label.GetTextFlashPhase(), 0);
    EXPECT_EQ(peer.Count(WM_USER), 0);
    label.KillTimer(7);
}

TEST_F(CColorStaticSTTest, DestroyStopsBothKindsAndLeavesNoTimer) {
    label.FlashText(1, 7);
    label.FlashBackground(1, 2);
    // Sending the message by hand leaves the window itself alive, so the getters can be read and
    // the flashing started again below.
    label.SendMessage(WM_DESTROY);
    EXPECT_FALSE(HasFlashTimer());
    EXPECT_EQ(label.GetFlashTimerId(), 0U);
    EXPECT_EQ(label.GetTextFlashMode(), 0);
    EXPECT_EQ(label.GetBkFlashMode(), 0);

    label.FlashText(1, 2);
    // Kept beforehand, because the timer list is searched by window handle and the label gives its
    // handle up when the window is destroyed.
    const HWND window = label.m_hWnd;
    ASSERT_TRUE(dialog.DestroyWindow());
    EXPECT_FALSE(session.Session().Timers().Has(window, CColorStaticST::flashTimerId));
    EXPECT_EQ(label.GetTextFlashMode(), 0);
}

} // namespace
